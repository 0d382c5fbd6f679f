/*
 * Keeps the bodies that show the flat zones on the planet and sums the contestants' areas from
 * them. RefreshFlatZones swaps in new bodies at once and tracks their slabs in a Calculation,
 * shared by the map and the slab callbacks; the last slab leads to OnCalculationComplete, which
 * animates the bodies and reports the score. A newer change or RemovePlayer cancels a rebuild
 * still pending. For the end screens, the player's meshes are raised on another thread and passed
 * on in Update.
 */
#include "game/world/WorldMapManager.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Workers.h"
#include "game/config/Constants.h"
#include "game/config/Layers.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"
#include "game/planet/PlanetManager.h"
#include "game/skins/Skin.h"
#include "game/territory/MirrorCharacter.h"
#include "game/world/CustomPool.h"
#include "game/world/SkinZoneECS.h"
#include "game/world/Zone3D.h"
#include "kit/VibrationUtils.h"

namespace frelm {
namespace {

void KillAll(const std::vector<Handle<Zone3D>>& bodies) {
    for (const auto& body : bodies) {
        if (body) body->Kill();
    }
}

// The meshes are a slab, its wall, a slab, its wall. A wall's vertices are ground, top, ground, top.
void Raise(std::vector<MeshData>& meshes, float height) {
    for (std::size_t i = 0; i < meshes.size(); i += 2) {
        MeshData& slab = meshes[i];
        for (std::size_t v = 0; v < slab.vertices.size(); ++v) slab.vertices[v] += slab.normals[v] * height;
        auto& wall = meshes[i + 1].vertices;
        // A top moves along the line from the ground below it: with ground at 10, top at 10.2 and
        // a height of 0.3, it ends at 10.5.
        for (std::size_t top = 1; top < wall.size(); top += 2)
            wall[top] += (wall[top] - wall[top - 1]).Normalized() * height;
    }
}

}  // namespace

void WorldMapManager::RefreshFlatZones(Character& character, FlatZones changed, const FlatZones& removed,
                                       bool isCutted) {
    // Duplicates have to go: a zone listed twice would get two bodies, the second taking the first
    // for its old one.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    std::erase_if(changed, [](const auto& zone) { return !zone || zone->Object().IsDoomed(); });
    if (changed.empty() && removed.empty()) return;
    Cancel(character);
    if (!_planetPoints) _planetPoints = std::make_shared<VertexList>(VectorToVertex(ActualWorld().Data->PlanetPoints));

    // The slab callbacks hold this pointer as well, so the calculation outlives its entry in the
    // map when Cancel takes that out.
    const auto calculation = calculations[character] = std::make_shared<Calculation>(Calculation{character, isCutted});
    for (const auto& zone : removed) {
        // Off the map at once, so its area no longer counts, though the body stays in sight until
        // the rebuild completes.
        if (const auto entry = zone3D.extract(zone)) calculation->removed.push_back(entry.mapped());
    }
    for (const auto& zone : changed) {
        auto& body = SceneObject::Create("Zone3D " + character.Object().name).Add<Zone3D>();
        body.oldZone = std::exchange(zone3D[zone], body);
        if (isCutted && body.oldZone) body.oldZone->animationTween.Complete();
        calculation->zones.emplace_back(body);
        // The callbacks run from ActivateCallbacks, after this loop, so the list of zones is full
        // before OnSlabFinished compares its count with it. Of three zones, the third slab
        // completes the rebuild.
        body.Generate(*zone, _planetPoints, Bind(*this, [this, calculation] { OnSlabFinished(*calculation); }));
    }
    // With removals alone no slab will ever report, so the rebuild is completed here.
    if (changed.empty()) OnCalculationComplete(*calculation);
    if (!character.IA && !isCutted) VibrationUtils::Vibrate(VibrationType::Light);
}

void WorldMapManager::OnSlabFinished(Calculation& calculation) {
    if (!calculation.canceled) {
        if (++calculation.CalculationDone == calculation.zones.size()) OnCalculationComplete(calculation);
    } else if (calculation.character) {
        // Its zone may be one that the next change left alone, and whose area nothing else will report.
        GameManager::Instance->OnScoreChange(*calculation.character);
    }
}

void WorldMapManager::OnCalculationComplete(const Calculation& calculation) {
    // Once off the map, the rebuild can no longer be cancelled.
    const auto keep = calculations.extract(calculation.character);
    // The removed bodies left zone3D when the rebuild began, so with the character gone they have
    // to be killed from this list.
    if (!calculation.character) return KillAll(calculation.removed);
    Character& character = *calculation.character;
    // The player's bodies do not listen to OnDestroyCallback, unlike those of the others, so the
    // new ones are killed by hand.
    if (character.Score() >= 1) {
        character.OnDestroyCallback.Raise();
        KillAll(calculation.zones);
    }

    const float time = calculation.IsCutted ? 0 : Tuning().ZoneAnimationTime;
    for (const auto& body : calculation.zones) {
        if (body) body->Animation(time);
    }
    After(time, [removed = calculation.removed] { KillAll(removed); });
    GameManager::Instance->OnScoreChange(character);
    SkinZoneECS::Instance->RefreshSkinECS(character, calculation.IsCutted);
}

// The flag reaches callbacks still to come, which then just report the score. Bodies without a
// slab keep showing their old one, as Animation does not replace it before there are triangles.
void WorldMapManager::Cancel(Character& character) {
    const auto entry = calculations.extract(character);
    if (!entry) return;
    entry.mapped()->canceled = true;
    for (const auto& body : entry.mapped()->zones) {
        if (body) body->Animation(-1);
    }
    KillAll(entry.mapped()->removed);
}

void WorldMapManager::RemovePlayer(Character& character, const FlatZones& zones) {
    Cancel(character);
    // Also those that it lost, but had not reported yet.
    std::erase_if(zone3D, [&](const auto& entry) {
        const bool owned = entry.first->Owner == &character || std::ranges::find(zones, entry.first) != zones.end();
        if (owned) KillAll({entry.second});
        return owned;
    });
}

std::vector<Zone3D*> WorldMapManager::BodiesOf(const Character& character) const {
    std::vector<Zone3D*> bodies;
    for (const auto& [zone, body] : zone3D) {
        if (body && zone->Owner == &character) bodies.push_back(body.Get());
    }
    return bodies;
}

// A changed zone counts with its former area until its new slab is there, so a score asked for in
// between does not lose it.
float WorldMapManager::GetSurfaceSize(const Character& character) const {
    float surface = 0;
    for (const Zone3D* body : BodiesOf(character)) surface += body->surfaceSize;
    return surface;
}

float WorldMapManager::GetScorePercent(const Character& character) const {
    return GetSurfaceSize(character) / ActualWorld().PlanetSurface;
}

PointPtr WorldMapManager::GetPointAtUVCoordinate(Vec2 uv, bool extendToNeighbourCells) {
    return ActualWorld().GetPointAtUVCoordinate(uv, extendToNeighbourCells);
}

void WorldMapManager::CalculateFinishMeshes(float score) {
    if (score >= 1)
        return GameManager::Instance->GameOverCallback(
            {{ActualWorld().vertices100Percent, ActualWorld().normals100Percent, ActualWorld().triangles100Percent}});

    const Constants& tuning = Tuning();
    const float divisor =
        tuning.HomeZoneDisplacement * (PlanetManager::Instance->IsSatellite() ? tuning.HomeSatelliteSize : 1);
    std::vector<MeshData> meshes;
    // The player's flat zones may have gone with it; their bodies stay for the end screens.
    for (const auto& zone : Player().references.MirrorCharacter->Zones()) {
        const auto entry = zone3D.find(zone);
        if (entry == zone3D.end() || !entry->second) continue;
        for (const Mesh* mesh : {&entry->second->BodyMesh(), &entry->second->SideMesh()})
            meshes.push_back({mesh->Vertices(), mesh->Normals(), mesh->Triangles()});
    }
    // What the scene has to supply is read before the thread starts; the work gets just the
    // meshes, the height and a sender. The meshes already stand ZoneDisplacement above the ground,
    // so only the rest is added: a planet size of 10, a divisor of 20 and a displacement of 0.2
    // give 0.5 - 0.2 = 0.3.
    Workers::OwnThread().Submit([meshes = std::move(meshes),
                                 height = ActualWorld().planetSize / divisor - tuning.ZoneDisplacement,
                                 send = meshThreadInfoQueue.Sender()]() mutable {
        Raise(meshes, height);
        send(std::move(meshes));
    });
}

void WorldMapManager::Update() {
    for (auto& meshes : meshThreadInfoQueue.TakeDue()) GameManager::Instance->GameOverCallback(std::move(meshes));
}

void WorldMapManager::Generate100PercentZone() {
    Player().OnDestroyCallback.Raise();
    for (Zone3D* body : BodiesOf(Player())) {
        Log::Info("Destroy zone");
        body->Kill();
    }
    SceneObject& endZone = SceneObject::Create("EndZone");
    endZone.SetLayer(Layers::AllCameras);
    _endZoneRenderer = endZone.Add<MeshRenderer>(CustomPool::Instance->GetMesh(),
                                                 Share({.shader = "zone-slab",
                                                        .colors = {{"_Color", Player().ColorItem->zoneColor}},
                                                        .floats = {{"_hight", 0}, {"_lerp", 1}}}));
    _endZoneRenderer->mesh->Set(ActualWorld().vertices100Percent, ActualWorld().normals100Percent,
                                ActualWorld().triangles100Percent);
    _endZoneRenderer->castShadows = true;
}

// Reaches only the bodies that exist now: the wall of one built later starts on Layers::Zone3D
// again.
void WorldMapManager::SetMainPlayerZoneLayer(Layer layer) {
    for (const Zone3D* body : BodiesOf(Player())) {
        body->Object().SetLayer(layer);
        body->SideObject().SetLayer(layer);
    }
    SkinZoneECS::Instance->SetSkinZoneLayer(layer);
}

void WorldMapManager::OnDestroy() {
    // The pool may have gone first, and then there is nothing to give the mesh back to.
    if (_endZoneRenderer && CustomPool::Instance) CustomPool::Instance->ReleaseMesh(_endZoneRenderer->mesh);
}

}  // namespace frelm
