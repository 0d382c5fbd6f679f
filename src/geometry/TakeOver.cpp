/*
 * Gives a killer the land of a victim, by a detour if possible and by a plain union of ground if
 * not. The detour lengthens the killer's trail with the victim's trail, a walk round the victim's
 * first zone and a way back beside the path, and then goes through the ordinary capture
 * construction and check. The index helpers throw `Cancelled` when an outline is too short, which
 * `ByDetour` catches and turns into no result. `Annex` then falls back on a corridor along both
 * trails, added to the two territories.
 */
#include "geometry/TakeOver.h"

#include <algorithm>

namespace frelm::TakeOver {

using namespace Outline;

namespace {

constexpr int Gap = 5;  // outline points left out between where the detour meets the victim's zone and where it leaves
constexpr float CorridorHalfWidth = 0.2f;

int Count(const PointList& points) {
    return static_cast<int>(points.size());
}

// Both ends included; empty when `last` is just before `first`.
PointList Run(const PointList& points, int first, int last) {
    // With `first` 4, a `last` of 3 gives an empty run and a `last` of 2 throws.
    if (first < 0 || last >= Count(points) || last < first - 1)
        throw Cancelled("the outline is too short for the detour");
    return {points.begin() + first, points.begin() + last + 1};
}

// Unlike `Run`, this gives an empty list when nothing would be left. Five points with 0 and 2
// dropped give the first three.
PointList AllBut(const PointList& points, int front, int back) {
    return Count(points) > front + back ? Run(points, front, Count(points) - 1 - back) : PointList{};
}

// From one index on, round to just short of the entry.
PointList RoundTo(const PointList& zone, int from, int entry) {
    // The walk stops short of the entry so that the detour does not close on itself. In a zone of
    // 20 points with `from` 10 and `entry` 10 it takes 10 to 18, then 0 to 4; the last point is
    // left out where the run passes the end of the list. With `from` 8 and `entry` 3 the stop
    // falls before the end, and it takes 8 to 16.
    const int last = Count(zone) - 1;
    return entry <= Gap ? Run(zone, from, last + entry - Gap - 1)
                        : Joined({Run(zone, from, last - 1), Run(zone, 0, entry - Gap - 1)});
}

PointList ZonePointsWithEntryIndex(const PointList& zone, int entry) {
    const int count = Count(zone);
    if (entry == 0) return Run(zone, 0, count - Gap - 1);
    // The entry is the last point here, so the walk takes it and goes straight on from index 0.
    if (entry == count - 1) return Joined({{zone[entry]}, Run(zone, 0, entry - Gap - 1)});
    if (entry < Gap) return Run(zone, entry, entry + std::max(count - Gap - 2, 0));
    return entry == Gap ? Run(zone, entry, entry) : RoundTo(zone, entry, entry);
}

PointList ReturnPath(const PointList& out, const Point& entry, const Point& last, const GroundProbe& ground) {
    // The way back keeps as far aside as the walk round the zone left open between its two ends,
    // within 0.05 to 0.5.
    const float offset = Clamp(Distance(entry.worldPosition3D, last.worldPosition3D), 0.05f, 0.5f);
    PointList back;
    Vec3 aside;
    for (int i = Count(out) - 1; i >= 0; --i) {
        const Point& point = *out[i];
        // The first point of the path has none before it to give a direction, so it reuses the
        // offset direction of the point after it.
        if (i > 0) aside = Cross(point.worldNormal, out[i - 1]->worldPosition3D - point.worldPosition3D).Normalized();
        // Places with no ground below are skipped, so the way back may have fewer points than the
        // way out.
        if (PointPtr beside = ground(point.worldPosition3D + aside * offset, point.worldNormal))
            back.push_back(std::move(beside));
    }
    return back;
}

// The way round a zone that the killer's trail went right through, by where the victim left it.
PointList RoundCrossedZone(const PointList& trail, const Victim& victim) {
    const PointList& zone = victim.territory.front().points;
    const auto [trailExit, enter, exit] = victim.crossing;
    const int left = victim.indexExit;
    const int count = Count(zone);
    // From the killer's last exit to the cut, then back along the victim's trail to where it left
    // the zone. The waypoint nearest the cut is dropped.
    const auto home = [&] {
        return Joined({Run(trail, trailExit, Count(trail) - 1), Reversed(AllBut(victim.waypoints, 0, 1))});
    };
    // The opposite sense: from the cut back along the killer's trail towards the zone.
    const auto down = [&](int to) { return Reversed(AllBut(trail, to, 1)); };
    // With `exit` 4 and `enter` 20 this takes 4 to 14. It gives at least the exit point, even when
    // the two are close.
    const auto upToEntry = [&] { return Run(zone, exit, exit + std::max(enter - exit - Gap, 1) - 1); };
    if (enter < exit) {
        // The order of the three indices on the outline decides the route. Here the victim's exit
        // comes between the killer's two crossings, so the outline from `left` to `exit` is
        // replaced by a loop out along the victim's trail and back along the killer's.
        if (enter < left && left < exit)
            return Joined({Run(zone, enter, left - 1), AllBut(victim.waypoints, 1, 0), down(trailExit + 1),
                           RoundTo(zone, exit, enter)});
        if (exit < left && left < count)
            return Joined({Run(zone, enter, exit - 1), home(), RoundTo(zone, left, enter)});
        if (left >= 1 && left < enter)
            return Joined({Run(zone, enter, exit - 1), home(), Run(zone, left, left + enter - Gap - 1)});
    } else {
        if (exit < left && left < enter)
            return Joined(
                {Run(zone, enter, count - 2), Run(zone, 0, exit - 1), home(), Run(zone, left, enter - Gap - 1)});
        if (left >= 1 && left < exit)
            return Joined(
                {Run(zone, enter, count - 2), Run(zone, 0, left - 1), victim.waypoints, down(trailExit), upToEntry()});
        if (enter < left && left < count)
            return Joined({Run(zone, enter, left - 1), victim.waypoints, down(trailExit + 1), upToEntry()});
    }
    // No case fits when the victim's exit is unknown or falls on one of the crossings; the detour
    // then has no part round the zone.
    return {};
}

PointList Detour(const PointList& trail, const Victim& victim, const GroundProbe& ground) {
    const PointList& zone = victim.territory.front().points;
    if (victim.crossing.enterZonePointIndex >= 0 && victim.crossing.exitZonePointIndex >= 0) {
        const PointList keep = AllBut(trail, 0, 2);
        const PointList out = Joined({keep, RoundCrossedZone(trail, victim)});
        return Joined(
            {out, ReturnPath(keep, At(zone, victim.crossing.enterZonePointIndex), At(out, Count(out) - 1), ground)});
    }
    const PointList way = Joined({trail, Reversed(AllBut(victim.waypoints, 0, 1))});
    // An exit index that is missing or out of range becomes 0, so the walk starts at a point that
    // exists.
    const int entry = victim.indexExit >= 0 && victim.indexExit < Count(zone) ? victim.indexExit : 0;
    const PointList out = Joined({way, ZonePointsWithEntryIndex(zone, entry)});
    // The retraced part drops points near both ends of the way: of six points, 1 to 3 remain. Of
    // three or four just the first goes, and below three nothing is retraced.
    const PointList retraced = Count(way) < 3 ? PointList{} : AllBut(way, 1, Count(way) > 4 ? 2 : 0);
    return Joined({out, ReturnPath(retraced, At(zone, entry), At(out, Count(out) - 1), ground)});
}

std::optional<Capture::Result> ByDetour(const Territory& killer, Capture::Outing outing, const Victim& victim,
                                        const GroundProbe& ground, const SurfaceSampler& surface) {
    constexpr double ShareLeftOut = 0.02;
    // `Detour` reads the victim's first zone, so an empty territory must be turned away first.
    if (victim.territory.empty() || outing.pointBackIndex < 0) return std::nullopt;
    try {
        if (outing.trail.empty()) outing.trail.emplace_back();
        outing.trail.front() = Detour(outing.trail.front(), victim, ground);
        Territory after = Capture::Construct(killer, outing, surface);
        auto gain = Capture::Check(killer, after);
        // What counts is the victim's land missing from the gain, relative to its size: of a
        // victim with 0.10 of the planet, up to 0.002 may be left out.
        if (!gain || (Region(victim.territory) - *gain).Share() > ShareLeftOut * Share(victim.territory))
            return std::nullopt;
        return Capture::Result{std::move(after), std::move(*gain)};
    } catch (const Cancelled& cancelled) {
        outing.diagnostics.LogError(cancelled.what());
        return std::nullopt;
    }
}

}  // namespace

Capture::Result Annex(const Territory& killer, Capture::Outing outing, Vec2 killerPosition, const Victim& victim,
                      const GroundProbe& ground, const SurfaceSampler& surface) {
    // The positions are read before `outing` is moved into the attempt below.
    auto corridor = FlatPositions(Joined(outing.trail));
    if (auto result = ByDetour(killer, std::move(outing), victim, ground, surface)) return std::move(*result);

    corridor.push_back(killerPosition);
    // The victim's trail runs from its start to the cut, so it is reversed to lead on from the
    // killer to the victim's land.
    for (const Vec2 position : FlatPositions(Reversed(victim.trail))) corridor.push_back(position);
    const Region own(killer);
    // A corridor that starts off the killer's ground is led to the nearest place on its outline,
    // so that the parts are joined. With no outline to be found, the point is merely repeated.
    if (own.DistanceTo(corridor.front()) > 0)
        corridor.insert(corridor.begin(), NearestOnOutline(killer, corridor.front()).value_or(corridor.front()));
    corridor.push_back(NearestOnOutline(victim.territory, corridor.back()).value_or(corridor.back()));

    Region annexed = Region::Along(corridor, CorridorHalfWidth) + Region(victim.territory);
    // The braced list is evaluated from left to right, so `annexed` is used for the union before
    // it is moved.
    return {(own + annexed).ToTerritory(killer, surface), std::move(annexed), true};
}

}  // namespace frelm::TakeOver
