// The twin's territory: founding it, growing it, and taking it from rivals.

#include <algorithm>

#include "engine/physics/Physics3D.h"
#include "engine/platform/Log.h"
#include "game/config/Layers.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"
#include "game/planet/PlanetManager.h"
#include "game/territory/DebugSphere.h"
#include "game/territory/MirrorCharacter.h"

namespace frelm {
namespace {

// Turns a uv of the flat world back into a point on the planet. Capture and TakeOver are handed
// this function, so the outlines they build lie on the same surface as the zones.
PointPtr Surface(Vec2 uv) {
    return ActualWorld().SampleSurface(uv);
}

PointPtr GetPointByWorldPosition(Vec3 position, Vec3 up) {
    // The ray starts two units above the position and is five long, so it finds ground down to
    // three units below. Only the planet's layer counts; where nothing is hit the caller gets null
    // and must test for it.
    const RaycastHit hit = Physics::Raycast(position + up * 2, -up, 5, Layers::Planet);
    return hit ? std::make_shared<Point>(hit.point, hit.normal, hit.uv, hit.triangleIndex, 0) : nullptr;
}

double SharedArea(const Rect& a, const Rect& b) {
    // Without the clamp to zero, boxes apart on both axes would seem to overlap: sides of -3 and
    // -3 would multiply to 9.
    const Vec2 size = Max(Min(a.max, b.max) - Max(a.min, b.min), {});
    return double{size.x} * size.y;
}

}  // namespace

Territory MirrorCharacter::Shapes() const {
    Territory territory;
    for (const auto& zone : _zones) territory.push_back(zone->Shape());
    return territory;
}

void MirrorCharacter::Init(const PointList& startPoints) {
    for (const PointPtr& point : startPoints) point->initialStartZonePoint = true;
    for (ZoneShape& shape : Capture::Start(startPoints, Surface)) Owner->AddZone(AddZone(std::move(shape)));
    ResetToInside();
}

// The place in the list also picks the planet's holey flag, so a list with fewer than three points
// is skipped without moving the later ones up. Points are copied, so the new zones share none with
// the caller.
void MirrorCharacter::InitFromBest(const std::vector<PointList>& pointsZones) {
    const std::string& planetName = ActualWorld().planetName;
    for (int i = 0; i < std::ssize(pointsZones); ++i) {
        ZoneShape shape{.isHoley = PlanetsData::IsHoley(i, planetName)};
        for (const PointPtr& point : pointsZones[i]) shape.points.push_back(point->Copy());
        if (shape.points.size() >= 3) Owner->AddZone(AddZone(std::move(shape)));
    }
    ResetToInside();
}

// Puts the zone in _zones but does not tell the character: callers that need that pass the result
// to Owner->AddZone. The reference is to the component, not to the list's slot, so it outlives
// growth of _zones.
FlatZone& MirrorCharacter::AddZone(ZoneShape shape) {
    SceneObject& object = Instantiate(references.zone2DPrefab);
    object.name = "Zone2D " + Owner->Object().name;
    FlatZone& zone = *_zones.emplace_back(object.Get<FlatZone>());
    zone.Owner = Owner;
    zone.IsHoley = shape.isHoley;
    zone.StartZone(std::move(shape.points));
    return zone;
}

// The handle must not be an element of _zones itself, since the erase moves elements while it
// still compares with it. Callers loop over a copy of the list, which also keeps their loop valid.
void MirrorCharacter::RemoveZone(const Handle<FlatZone>& zone) {
    Owner->RemoveZone(*zone);
    zone->Object().Destroy();
    std::erase(_zones, zone);
}

void MirrorCharacter::RemoveAllZones() {
    for (const auto& zone : std::vector(_zones)) RemoveZone(zone);
}

void MirrorCharacter::DestroyZones() {
    for (const auto& zone : std::exchange(_zones, {})) zone->Object().Destroy();
}

// Each new outline goes to the zone that lay most nearly there, so that its slab grows from the old one and a bot still
// knows its home. Gives the zones that changed.
std::vector<FlatZone*> MirrorCharacter::Reshape(Territory territory) {
    // Outlines that a zone already has drop out here, along with that zone, so unchanged ground is
    // not built again. What stays in spare is free to take a new outline.
    auto spare = _zones;
    std::erase_if(territory, [&spare](const ZoneShape& shape) {
        return std::erase_if(spare, [&shape](const auto& zone) { return zone->ZonePoints() == shape.points; }) > 0;
    });
    // The outlines with the most points choose their old zone first; equal ones keep their order.
    std::ranges::stable_sort(territory, std::greater(), [](const ZoneShape& shape) { return shape.points.size(); });

    std::vector<FlatZone*> changed;
    for (ZoneShape& shape : territory) {
        const auto shared = [box = Outline::Box(shape.points)](const auto& zone) {
            return SharedArea(box, zone->Collider().GetBounds());
        };
        // Bounding boxes stand in for the true overlap. If a new box shares 6 with one spare zone
        // and 2 with another, the first takes the outline. With no spare zone, or none that shares
        // anything, a new zone is made.
        const auto heir = std::ranges::max_element(spare, {}, shared);
        if (heir == spare.end() || shared(*heir) == 0) {
            changed.push_back(&AddZone(std::move(shape)));
            continue;
        }
        // The zone is noted and restarted before the erase, which makes heir invalid. It remains
        // the same object, so handles such as _zoneStart still find it.
        changed.push_back(heir->Get());
        changed.back()->IsHoley = shape.isHoley;
        changed.back()->StartZone(std::move(shape.points));
        spare.erase(heir);
    }
    // No outline was left for these, so their ground is gone. An empty territory therefore removes
    // every zone.
    for (const auto& zone : spare) RemoveZone(zone);
    WatchGround();
    return changed;
}

// The zone numbers are places in _zones, the order in which Shapes() lists them, so both must be
// taken before the territory changes. A zone that is unset or no longer owned gives -1.
Capture::Outing MirrorCharacter::CurrentOuting() const {
    const auto indexOf = [this](const Handle<FlatZone>& zone) {
        const auto found = std::ranges::find(_zones, zone);
        return found == _zones.end() ? -1 : static_cast<int>(found - _zones.begin());
    };
    return {.trail = _pointsLists,
            .zoneStart = indexOf(_zoneStart),
            .zoneEnd = indexOf(_zoneEnd),
            .indexExit = _zoneStart ? _zoneStart->IndexExit() : -1,
            .diagnostics = GeometryDiagnostics()};
}

Diagnostics MirrorCharacter::GeometryDiagnostics() const {
    // A bot's constructions would be told to nobody.
    if (!Owner || Owner.Get() != SpawnManager::Instance->MainPlayer.Get()) return {};
    // The handle is copied into the callback and tested at each call, so a message that comes
    // after the character is gone is dropped.
    const auto to = [owner = Owner](void (*hook)(const Character&, std::string_view)) {
        return [owner, hook](std::string_view text) {
            if (owner) hook(*owner, text);
        };
    };
    const auto pin = [](const PointList& points, std::string_view label) {
        if (DebugSphere::Instance) DebugSphere::Instance->DrawSphere(points, label);
    };
    return {.log = to(&GameManager::LogIfMainPlayer),
            .logError = to(&GameManager::LogErrorIfMainPlayer),
            .mark = pin,
            .mainPlayer = true};
}

void MirrorCharacter::DrawShape() {
    if (auto result = Capture::Close(Shapes(), CurrentOuting(), Surface)) Claim(std::move(*result), nullptr);
}

// The trail is emptied before the event is raised, so listeners already find it gone.
void MirrorCharacter::DrawShapeEnded() {
    _pointsLists.clear();
    _pointObstacleCounter = 0;
    ClearTrailEv.Raise();
}

// The new outlines must be in place before rivals are cut, because CutOtherZones measures them
// against Shapes(). Zones that were reshaped are handed to the owner again, just like new ones.
void MirrorCharacter::Claim(Capture::Result result, const Character* spared) {
    ++_captures;
    _repairs += result.repaired ? 1 : 0;
    for (FlatZone* zone : Reshape(std::move(result.territory))) Owner->AddZone(*zone);
    CutOtherZones(result.gain, spared);
}

bool MirrorCharacter::Overlaps(const Region& ground) const {
    constexpr double Sliver = 2e-6;
    // The cheap box test comes first and spares most zones the exact intersection. A shared part
    // no larger than Sliver counts as none, so neighbours that only touch are not cut.
    return std::ranges::any_of(_zones, [&ground](const auto& zone) {
        return ground.MayOverlap(zone->Collider().GetBounds()) && (Region({zone->Shape()}) & ground).Share() > Sliver;
    });
}

// Whoever owned any of the gain is cut, whether or not the trail went through its ground.
void MirrorCharacter::CutOtherZones(const Region& gain, const Character* spared) {
    if (_zones.empty()) Log::Error("Totaly inside : Cutter player (Ownerid = {}) zone count is null", Owner->OwnerId);
    const Territory claimed = Shapes();
    const auto isClaimed = [this](const PointPtr& point) {
        return std::ranges::any_of(_zones,
                                   [&point](const auto& zone) { return zone->IsPointInside(point->worldPosition2D); });
    };
    // The loop runs over a copy, so it stays valid even if a kill changes the list of players.
    const auto players = SpawnManager::Instance->Players;
    for (const auto& rival : players) {
        // Dead bots are passed over, but a dead player is still cut, as its ground is kept.
        // AddPointsList spares its victim this way.
        if (!rival || rival == Owner || rival == spared || (rival->Dead() && rival->IA)) continue;
        MirrorCharacter& twin = *rival->references.MirrorCharacter;
        // A rival without zones overlaps nothing, so front() below has a zone to give.
        if (!twin.Overlaps(gain)) continue;
        const FlatZone& first = *twin._zones.front();
        // A rival whose outline points all lie in our zones is eliminated. One plain zone for
        // which GetEdges finds nothing is cut directly; several zones, a holey one or one with
        // edges go through CutAsOnePiece.
        if (std::ranges::all_of(twin._zones,
                                [&](const auto& zone) { return std::ranges::all_of(zone->ZonePoints(), isClaimed); })) {
            twin.Eliminate(claimed, *Owner, "Totally inside new zone");
        } else if (twin._zones.size() == 1 && !first.IsHoley && Outline::GetEdges(first.ZonePoints()).empty()) {
            twin._zones.front()->CutFromZones(claimed, *Owner);
        } else {
            twin.CutAsOnePiece(claimed, *Owner);
        }
        Owner->SubstractZone(*rival);
    }
}

void MirrorCharacter::Adopt(Territory territory) {
    Reshape(std::move(territory));
    // The zones may have changed under a trail that is still out, so its exit is marked afresh on
    // the nearest one. With no zone left there is nothing to mark.
    if (_pointStart && !_zones.empty()) MarkExit(*NearestOwnZone(_pointStart->worldPosition2D), *_pointStart);
}

void MirrorCharacter::CutAsOnePiece(const Territory& claimed, Character& claimer) {
    // The start of the trail decides which piece survives, or the present position if there is
    // none. No result means that the rival has lost its footing and is eliminated.
    auto kept = Capture::KeepPiece(Shapes(), Region(claimed),
                                   _pointStart ? _pointStart->worldPosition2D : FlatPosition(), Surface);
    kept ? Adopt(std::move(*kept)) : Eliminate(claimed, claimer, "Player not in solution zone");
}

// The player's ground outlasts it, for a revive or the end screen, so what was taken must go from it.
void MirrorCharacter::Eliminate(const Territory& claimed, Character& claimer, const std::string& reason) {
    Character& victim = *Owner;
    if (!victim.IA) {
        // Only the largest remaining piece is kept: of shares 0.03 and 0.01, the first. If nothing
        // remains, the player is left with no zones.
        const auto pieces = (Region(Shapes()) - Region(claimed)).Pieces();
        const auto largest = std::ranges::max_element(pieces, {}, &Region::Share);
        Adopt(largest == pieces.end() ? Territory{} : largest->ToTerritory(Shapes(), Surface));
    }
    GameManager::Instance->KillPlayerInstant(claimer, victim, reason);
}

void MirrorCharacter::AddPointsList(MirrorCharacter& victim, const std::vector<Vec3>& list) {
    TakeOver::Victim taken{.territory = victim.Shapes(), .trail = Outline::Joined(victim._pointsLists)};
    // The victim's trail is kept up to and including the point nearest to us: with the third of
    // five nearest, the last two go. An empty trail has no such point, hence the test before the
    // erase.
    const auto cut = std::ranges::min_element(taken.trail, {}, [this](const PointPtr& p) {
        return Distance(p->worldPosition3D, ActualPoint->worldPosition3D);
    });
    if (cut != taken.trail.end()) taken.trail.erase(cut + 1, taken.trail.end());
    for (const Vec3 position : list) {
        // The direction from the world's origin serves as up. Positions with no ground beneath
        // them are left out.
        if (PointPtr point = GetPointByWorldPosition(position, position.Normalized()))
            taken.waypoints.push_back(std::move(point));
    }
    if (!victim._zones.empty()) {
        taken.indexExit = victim._zones.front()->IndexExit();
        if (const TakeOver::Crossing* crossing = GetRegisteredZone(*victim._zones.front())) taken.crossing = *crossing;
    }

    // The detour comes home five outline points beside where the trail left.
    constexpr int CorridorMouth = 5;
    // Must come before CurrentOuting reads it: the detour leaves and returns by the same zone.
    _zoneEnd = _zoneStart;
    Capture::Outing outing = CurrentOuting();
    // A known exit implies that _zoneStart is set. The remainder wraps round the outline: exit 58
    // of 60 points gives 63, so the way back is at 3.
    if (outing.indexExit >= 0)
        outing.pointBackIndex = (outing.indexExit + CorridorMouth) % static_cast<int>(_zoneStart->ZonePoints().size());
    Claim(TakeOver::Annex(Shapes(), std::move(outing), FlatPosition(), taken, GetPointByWorldPosition, Surface),
          victim.Owner.Get());

    // Left outside, it begins a new trail at its next step.
    if (trailCutted) Owner->CancelDeathAnimation();
    Owner->StopDrawing();
    ResetToInside();
}

}  // namespace frelm
