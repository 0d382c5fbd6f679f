#include "game/world/SkinZoneECS.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/config/PellomirsConfigs.h"
#include "game/match/Character.h"
#include "game/planet/PlanetManager.h"
#include "game/skins/SkinManager.h"
#include "game/territory/MirrorCharacter.h"
#include "kit/MathUtils.h"

namespace frelm {
namespace {

constexpr float StandingHeight = 0.8f;
constexpr float SpringSeconds = 0.3f;
constexpr float RippleSecondsPerUnit = 0.015f;

}  // namespace

void SkinZoneECS::SkinJob::Execute() {
    std::vector<bool> inside(spawnPoints->size());
    for (const auto& outline : outlines) {
        Rect box{{FlatSize, FlatSize}, {}};
        for (const Vec2 corner : outline) box.Enclose(corner);
        for (std::size_t id = 0; id < inside.size(); ++id) {
            const Vec2 place = (*spawnPoints)[id].worldPosition2D;
            if (box.Contains(place) && MathUtils::IsPointInside(ToVec3(place), outline)) inside[id] = true;
        }
    }
    for (int id = 0; id < std::ssize(inside); ++id) {
        if (isCutted ? covered[id] && !inside[id] : inside[id] && !covered[id]) ChangePoints.push_back(id);
    }
}

void SkinZoneECS::OnCreate() {
    Instance = this;
    PoolContainer = &Object().AddChild("Skin PoolContainer");
}

void SkinZoneECS::OnFirstFrame() {
    for (const PointPtr& point : ActualWorld().Data->ECSSpawnPoints) {
        PlanetECSPoints->push_back({point->worldPosition3D, point->worldPosition2D, point->worldNormal});
    }
    if (Switches().PlanetSkin) PlacePlanetDecorations();
}

void SkinZoneECS::OnDestroy() {
    skinEntitiesList.clear();
}

void SkinZoneECS::PlacePlanetDecorations() {
    const PlanetSkin& skin = SkinManager::Instance->CurrentSelectedSkinPlanet();
    std::vector<const Template*> weighted;
    for (const auto& [weight, prefab] : skin.ECSSkinDatas)
        weighted.insert(weighted.end(), std::max(weight, 0), &prefab);
    if (weighted.empty()) return;
    for (int id = 0; id < std::ssize(*PlanetECSPoints); ++id) {
        if (skin.density >= Random::Int(1, 100))
            EntityByPointId[id] = Show(*Random::Pick(weighted), id, RippleSecondsPerUnit);
    }
}

void SkinZoneECS::RefreshSkinECS(Character& character, bool isCutted) {
    if (!character.ColorItem || !character.references.MirrorCharacter) return;
    // Without decorations of its own, it matters only for those of the planet that it covers.
    if (!skinEntitiesList.contains(character) && character.ColorItem->ECSSkinPrefabs.empty() && !Switches().PlanetSkin)
        return;
    SkinEntities& record = skinEntitiesList[character];
    if (record.job) return;

    const auto work = record.job =
        std::make_shared<SkinJob>(SkinJob{.spawnPoints = PlanetECSPoints,
                                          .covered = std::vector<bool>(PlanetECSPoints->size()),
                                          .characterPosition = character.Object().Position(),
                                          .isCutted = isCutted});
    for (const auto& zone : character.references.MirrorCharacter->Zones())
        work->outlines.push_back(Outline::FlatPositions(zone->ZonePoints()));
    for (const auto& [id, entity] : record.Entities) work->covered[id] = true;
    const Job job = Workers::Chain().Submit([work] { work->Execute(); });
    StartRoutine(WaitForEndJob(character, work, job));
}

Routine SkinZoneECS::WaitForEndJob(Handle<Character> character, std::shared_ptr<SkinJob> work, Job job) {
    constexpr int PatienceFrames = 4;
    int frames = 0;
    do {
        co_await NextFrame{};
    } while (!job.IsDone() && ++frames < PatienceFrames);
    job.Complete();

    const auto record = skinEntitiesList.find(character);
    if (record == skinEntitiesList.end() || record->second.job != work) co_return;
    record->second.job = nullptr;
    if (character->ColorItem) UpdateEntities(*character, record->second, *work);
}

void SkinZoneECS::UpdateEntities(const Character& character, SkinEntities& record, const SkinJob& work) {
    const std::vector<Template>& prefabs = character.ColorItem->ECSSkinPrefabs;
    for (const int id : work.ChangePoints) {
        ReleaseEntity(EntityByPointId, id);
        if (work.isCutted) {
            ReleaseEntity(record.Entities, id);
            continue;
        }
        const float distance = Distance((*PlanetECSPoints)[id].worldPosition3D, work.characterPosition);
        record.Entities[id] =
            prefabs.empty() ? Entity{} : Show(Random::Pick(prefabs), id, distance * RippleSecondsPerUnit);
    }
}

SkinZoneECS::Entity SkinZoneECS::Show(const Template& prefab, int pointId, float delay) {
    if (!prefab) return {};
    const ECSPoint& point = (*PlanetECSPoints)[pointId];
    SceneObject& object = GetEntity(prefab);
    object.SetPosition(point.worldPosition3D + point.worldNormal * StandingHeight);
    object.SetRotation(Quat::FromTo(Vec3::Forward, point.worldNormal) *
                       Quat::AngleAxis(Random::Range(0, 360), Vec3::Forward));
    object.SetLocalScale(0);
    object.SetActive(true);
    Tweens::Scale(object, 1, SpringSeconds).SetDelay(delay).SetEase(Ease::OutBack);
    return {&prefab, &object};
}

SceneObject& SkinZoneECS::GetEntity(const Template& prefab) {
    std::vector<SceneObject*>& free = PoolManager[prefab.name];
    if (free.empty()) return Instantiate(prefab, PoolContainer);
    SceneObject& object = *free.back();
    free.pop_back();
    return object;
}

void SkinZoneECS::ReleaseEntity(std::map<int, Entity>& entities, int pointId) {
    const auto entry = entities.extract(pointId);
    SceneObject* object = entry ? entry.mapped().InstanceObject : nullptr;
    if (!object) return;
    Tweens::Kill(*object);
    object->SetActive(false);
    object->SetLayerRecursively({});
    PoolManager[entry.mapped().Prefab->name].push_back(object);
}

void SkinZoneECS::RemoveZone(Character& character) {
    const auto record = skinEntitiesList.extract(character);
    if (!record) return;
    std::map<int, Entity>& entities = record.mapped().Entities;
    while (!entities.empty()) ReleaseEntity(entities, entities.begin()->first);
}

void SkinZoneECS::SetSkinZoneLayer(Layer layer) {
    for (const auto& [character, record] : skinEntitiesList) {
        if (character->IA) continue;
        for (const auto& [id, entity] : record.Entities) {
            if (entity.InstanceObject) entity.InstanceObject->SetLayerRecursively(layer);
        }
    }
}

}  // namespace frelm
