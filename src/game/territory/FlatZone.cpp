/*
 * Keeps a zone's outline in step with its collider and decides what the owner keeps when a rival
 * claims ground. New outlines enter through GenerateZoneCollider, which stores the points and then
 * passes their flat positions to the collider. CutFromZones subtracts the claim and hands the
 * outcome to the owner's MirrorCharacter: one kept piece, a cut as one piece, or elimination.
 */
#include "game/territory/FlatZone.h"

#include <algorithm>

#include "game/config/Constants.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/territory/DebugSphere.h"
#include "game/territory/MirrorCharacter.h"
#include "geometry/CutSystem.h"

namespace frelm {

void FlatZone::OnCreate() {
    _zone2DCollider = Object().Get<PolygonCollider2D>();
}

void FlatZone::StartZone(PointList points) {
    if (Outline::SignedArea(points) < 0) std::ranges::reverse(points);
    GenerateZoneCollider(std::move(points));
    Outline::SetIds(_zonePoints);
}

int FlatZone::GenerateZoneCollider(PointList first, PointList second) {
    // Equal areas favour the first. An empty choice leaves outline and collider as they were,
    // though its number is still returned.
    const bool keepsFirst = Outline::Area(first) >= Outline::Area(second);
    if (PointList& chosen = keepsFirst ? first : second; !chosen.empty()) {
        _zonePoints = std::move(chosen);
        RefreshZoneCollider();
    }
    return keepsFirst ? 1 : 2;
}

void FlatZone::RefreshZoneCollider() {
    _zone2DCollider->SetPoints(Outline::FlatPositions(_zonePoints));
}

void FlatZone::SetOwner(Character& owner) {
    Owner = owner;
    OnNewOwner.Raise();
}

bool FlatZone::IsPointsInside(const PointList& points) const {
    return std::ranges::all_of(points, [this](const PointPtr& point) { return IsPointInside(point->worldPosition2D); });
}

bool FlatZone::ContainsPoint(const std::vector<Handle<FlatZone>>& zones, Vec2 position) {
    return std::ranges::any_of(
        zones, [position](const auto& zone) { return zone && Outline::ContainsPoint(zone->ZonePoints(), position); });
}

void FlatZone::CutFromZones(const Territory& claimed, Character& claimer) {
    if (Tuning().Debug && DebugSphere::Instance) DebugSphere::Instance->BeginCut(*Owner);
    MirrorCharacter& twin = *Owner->references.MirrorCharacter;
    auto pieces = CutSystem::Cut(_zonePoints, claimed);
    // Fewer than three points enclose nothing, and left in they would distort the count of pieces
    // used below.
    std::erase_if(pieces, [](const PointList& piece) { return piece.size() < 3; });
    if (std::ranges::any_of(pieces, [](const PointList& piece) { return Outline::SignedArea(piece) < 0; })) {
        return twin.CutAsOnePiece(claimed, claimer);  // a hole needs a bridge, which these pieces do not have
    }

    const PointPtr& exit = twin.PointStart();
    if (!exit) std::ranges::reverse(pieces);  // of two pieces underfoot, the last stays
    const auto holdsOwner = [&](const PointList& piece) {
        // While the owner is outside, a piece qualifies by having a point at exactly the position
        // where it left.
        if (exit) return std::ranges::find(piece, exit->worldPosition2D, &Point::worldPosition2D) != piece.end();
        // A single piece is judged by the claim, not by its own outline: the owner keeps it unless
        // its position lies in a claimed shape.
        if (pieces.size() == 1)
            return std::ranges::none_of(claimed, [&](const ZoneShape& zone) {
                return Outline::ContainsPoint(zone.points, twin.FlatPosition());
            });
        return std::ranges::any_of(twin.Probes(), [&](Vec2 probe) { return Outline::ContainsPoint(piece, probe); });
    };
    if (const auto kept = std::ranges::find_if(pieces, holdsOwner); kept != pieces.end())
        return twin.Adopt({{std::move(*kept)}});

    // The first match wins: with the exit point lost, two pieces give "Player not in solution
    // zone" and one gives "Exit point has been taken".
    const char* reason = pieces.empty()      ? "Solution is empty"
                         : pieces.size() > 1 ? "Player not in solution zone"
                         : exit              ? "Exit point has been taken"
                                             : "";
    twin.Eliminate(claimed, claimer, reason);
}

}  // namespace frelm
