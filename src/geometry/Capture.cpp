#include "geometry/Capture.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "geometry/TrailClosing.h"

namespace frelm::Capture {
namespace {

constexpr double LossAllowed = 0.0005;  // shares of the planet
constexpr double OverlapAllowed = 1e-6;
constexpr double SeamTolerance = 0.01;  // flat units
constexpr float TrailThickness = 0.001f;
constexpr double Dust = 1e-9;  // of the planet: what clipping leaves beside a line that encloses nothing

// The trail, run on to the outline at both ends.
std::vector<Vec2> Line(const Territory& before, const PointList& trail) {
    auto line = Outline::FlatPositions(trail);
    line.insert(line.begin(), NearestOnOutline(before, line.front()).value_or(line.front()));
    line.push_back(NearestOnOutline(before, line.back()).value_or(line.back()));
    return line;
}

// A place on the outlines: the zone, and how far round its outline from the first point, in world units.
struct Along {
    int zone = -1;
    float at = 0;
    float round = 0;  // the whole way
    Vec3 world;
};

// The outlines, with the walk round each from its first point to every point: measured once, for many places.
class Walks {
public:
    explicit Walks(const Territory& territory) : _territory(territory) {
        for (const ZoneShape& zone : territory) {
            const PointList& outline = zone.points;
            std::vector<float>& walked = _walked.emplace_back(1, 0.0f);
            for (std::size_t i = 0; i < outline.size(); ++i) {
                walked.push_back(walked.back() + Distance(outline[i]->worldPosition3D,
                                                          outline[(i + 1) % outline.size()]->worldPosition3D));
            }
        }
    }

    Along Locate(Vec2 place) const {
        if (place.x < 0) place.x += FlatSize;
        if (place.x > FlatSize) place.x -= FlatSize;
        int zone = -1;
        std::size_t edge = 0;
        float along = 0;
        float shortest = INFINITY;
        for (int z = 0; z < std::ssize(_territory); ++z) {
            const PointList& outline = _territory[z].points;
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Vec2 a = outline[i]->worldPosition2D;
                const Vec2 ab = outline[(i + 1) % outline.size()]->worldPosition2D - a;
                const float t = ab == Vec2{} ? 0 : Clamp01(Dot(place - a, ab) / ab.SqrLength());
                if (const float off = (a + ab * t - place).SqrLength(); off < shortest) {
                    shortest = off;
                    zone = z;
                    edge = i;
                    along = t;
                }
            }
        }
        if (zone < 0) return {};
        const PointList& outline = _territory[zone].points;
        const std::vector<float>& walked = _walked[zone];
        return {zone, walked[edge] + (walked[edge + 1] - walked[edge]) * along, walked.back(),
                Lerp(outline[edge]->worldPosition3D, outline[(edge + 1) % outline.size()]->worldPosition3D, along)};
    }

private:
    const Territory& _territory;
    std::vector<std::vector<float>> _walked;  // of each zone: to each point, and then the whole way
};

// Whether the second place lies on another stretch of the outlines than the first: on another zone, or reached from it
// by a walk round the outline much longer than the way across.
bool Elsewhere(const Walks& walks, const Along& a, Vec2 to) {
    constexpr float Slack = 1;  // world units
    const Along b = walks.Locate(to);
    if (a.zone != b.zone) return true;
    const float walk = std::abs(a.at - b.at);
    return std::min(walk, a.round - walk) > 2 * Distance(a.world, b.world) + Slack;
}

bool Elsewhere(const Territory& before, Vec2 from, Vec2 to) {
    const Walks walks(before);
    return Elsewhere(walks, walks.Locate(from), to);
}

// Where the trail passes so near an outline that its ribbon covers the gap: the short lines that close each such gap,
// and so seal off the ground beyond as though the trail touched the outline there. The ribbon runs on between the
// trail's points, so a corner that it passes nearer than either point beside it is sealed off too. Beside its ends the
// trail leaves and meets the walls that it joins, and there it seals off the nearest other stretch of outline than the
// one at that end, though that one lies nearer: across a strip narrower than the ribbon, its first step out covers both
// walls.
std::vector<std::vector<Vec2>> Seals(const Territory& before, const PointList& trail) {
    constexpr float RibbonHalfWidth = 0.5f;  // world units
    const float radius = trail.empty() ? 0 : trail.front()->worldPosition3D.Length();
    if (radius <= 0) return {};
    // As the look-up measures: in flat units along a meridian, of which there are 100 from pole to pole.
    const float reach = RibbonHalfWidth * FlatSize / (Pi * radius);
    const OutlineLookup lookup(before);
    const std::vector<Vec2> positions = Outline::FlatPositions(trail);
    std::vector<std::optional<Vec2>> near;
    near.reserve(positions.size());
    for (const Vec2 position : positions) near.push_back(lookup.NearestWithin(position, reach));
    const auto clear = [](const std::optional<Vec2>& place) { return !place; };
    const auto first = static_cast<std::size_t>(std::ranges::find_if(near, clear) - near.begin());
    const auto last =
        static_cast<std::size_t>(std::ranges::find_if(near | std::views::reverse, clear).base() - near.begin());
    const bool allNear = first == near.size();
    // With no clear ground the whole trail is beside one end or the other: its first half beside where it left.
    const std::size_t split = allNear ? near.size() / 2 : first;
    const auto beside = [&](std::size_t i) { return near[i] && (allNear || i < first || i >= last); };
    // A step between two points is beside an end where either point is.
    const auto stepBeside = [&](std::size_t i) { return allNear || i < first || i + 1 >= last; };
    std::optional<Walks> walks;
    std::array<Along, 2> ends;
    const auto elsewhere = [&](std::size_t i) {
        if (!walks) {
            walks.emplace(before);
            ends = {walks->Locate(trail.front()->worldPosition2D), walks->Locate(trail.back()->worldPosition2D)};
        }
        return [&walks, &end = ends[i < split ? 0 : 1]](Vec2 place) { return Elsewhere(*walks, end, place); };
    };
    std::vector<std::vector<Vec2>> seals;
    for (std::size_t i = 0; i < near.size(); ++i) {
        const std::optional<Vec2> place = beside(i) ? lookup.NearestWithin(positions[i], reach, elsewhere(i)) : near[i];
        if (place) seals.push_back({positions[i], *place});
    }
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        const auto corner = stepBeside(i) ? lookup.CornerWithin(positions[i], positions[i + 1], reach, elsewhere(i))
                                          : lookup.CornerWithin(positions[i], positions[i + 1], reach);
        if (corner) seals.push_back({corner->place, corner->corner});
    }
    return seals;
}

// A construction splices a trail that keeps off the seam in at the vertices nearest to its inner ends, the points next
// to where it left and came back, and not at those ends. Across a strip a few steps wide, an inner end may lie nearer
// the wall opposite; spliced in there, the trail parts nothing, and the strip that it crossed stays free.
bool AttachesBesideItsEnds(const Territory& before, const Outing& outing) {
    if (outing.trail.size() != 1 || outing.trail.front().size() < 3) return false;
    const PointList& trail = outing.trail.front();
    if (trail.front()->isEdgeOfTheWorld || trail.back()->isEdgeOfTheWorld) return false;
    const auto elsewhere = [&before](int zone, const Point& end, const Point& inner) {
        if (zone < 0 || zone >= std::ssize(before)) return false;
        const PointList& outline = before[zone].points;
        return Elsewhere(before, end.worldPosition2D,
                         outline[Outline::GetNearestIndex(outline, inner)]->worldPosition2D);
    };
    return elsewhere(outing.zoneStart, *trail[0], *trail[1]) ||
           elsewhere(outing.zoneEnd, *trail.back(), *trail[trail.size() - 2]);
}

// What the trail takes from the free ground: the line and its seals, a hair wide.
Region Parting(const Territory& before, const PointList& trail, float halfWidth) {
    auto lines = Seals(before, trail);
    lines.push_back(Line(before, trail));
    return Region::Along(lines, halfWidth);
}

bool IsOld(const Territory& before, const ZoneShape& zone) {
    return std::ranges::find(before, zone.points, &ZoneShape::points) != before.end();
}

// A construction builds its outlines of the old ones, the trail and the seam, joined by short links. An edge that
// strays far from all of them bounds ground that the trail never closed off.
bool StraysFromTheTrail(const Territory& before, const Territory& after, const TrailPieces& trail) {
    constexpr float Reach = 3;  // world units: many steps of the trail, and more than any link needs
    const float radius = trail.empty() || trail.front().empty() ? 0 : trail.front().front()->worldPosition3D.Length();
    if (radius <= 0) return false;
    const auto alongTheSeam = [](const Point& a, const Point& b) {
        return a.worldPosition2D.x == b.worldPosition2D.x &&
               (a.worldPosition2D.x <= 0 || a.worldPosition2D.x >= FlatSize);
    };
    std::optional<OutlineLookup> lookup;
    for (const ZoneShape& zone : after) {
        if (IsOld(before, zone)) continue;
        const PointList& outline = zone.points;
        for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++) {
            const Point& a = *outline[previous];
            const Point& b = *outline[i];
            if (a.holeyZonePoint || b.holeyZonePoint || a.isCorner || b.isCorner || alongTheSeam(a, b)) continue;
            const float length = Distance(a.worldPosition3D, b.worldPosition3D);
            if (length <= 2 * Reach) continue;
            if (!lookup) {
                // Each piece of the trail there and back, as an outline of no area.
                Territory walls = before;
                for (const PointList& piece : trail) {
                    if (piece.size() > 1)
                        walls.push_back({Outline::Joined({piece, {piece.rbegin() + 1, piece.rend() - 1}})});
                }
                lookup.emplace(walls);
            }
            const int steps = CeilToInt(length / Reach * 2);
            for (int step = 1; step < steps; ++step) {
                const Vec2 place = Lerp(a.worldPosition2D, b.worldPosition2D, static_cast<float>(step) / steps);
                if (!lookup->NearestWithin(place, Reach * FlatSize / (Pi * radius))) return true;
            }
        }
    }
    return false;
}

bool HasNewOverlap(const Territory& before, const Territory& after) {
    for (auto a = after.begin(); a != after.end(); ++a) {
        for (auto b = after.begin(); b != a; ++b) {
            if ((IsOld(before, *a) && IsOld(before, *b)) || !Outline::Box(a->points).Overlaps(Outline::Box(b->points)))
                continue;
            if ((Region({*a}) & Region({*b})).Share() > OverlapAllowed) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<Result> Close(const Territory& before, const Outing& outing, const SurfaceSampler& surface) {
    const PointList trail = Outline::Joined(outing.trail);
    if (before.empty() || trail.empty()) return std::nullopt;
    // A construction splices the trail in where it ends, and knows nothing of where it seals.
    if (Seals(before, trail).empty() && !AttachesBesideItsEnds(before, outing)) {
        try {
            Territory after = Construct(before, outing, surface);
            if (auto gain = Check(before, after); gain && !StraysFromTheTrail(before, after, outing.trail))
                return Result{std::move(after), std::move(*gain)};
        } catch (const Cancelled& cancelled) {
            // The repair needs nothing of what the construction lacked: a trail of a point or two still parts a
            // narrow inlet.
            outing.diagnostics.LogError(cancelled.what());
        }
    }
    Territory after = Repair(before, outing.trail, surface);
    Region gain = Region::Change(before, after).first;
    // Only a trail that neither encloses ground nor joins two pieces of the territory is of no use.
    const bool encloses = (gain - Parting(before, trail, 2 * TrailThickness)).Share() > Dust;
    if (!encloses && Region(after).Pieces().size() >= Region(before).Pieces().size()) return std::nullopt;
    return Result{std::move(after), std::move(gain), true};
}

Territory Construct(const Territory& before, const Outing& outing, const SurfaceSampler& surface) {
    return TrailClosing(before, outing, surface).DrawShape();
}

std::optional<Region> Check(const Territory& before, const Territory& after) {
    if (std::ranges::any_of(after, [](const ZoneShape& zone) { return zone.points.size() < 3; })) return std::nullopt;
    if (SeamMismatch(after) > SeamTolerance || HasNewCrossing(before, after)) return std::nullopt;
    auto [gain, loss] = Region::Change(before, after);
    if (loss.Share() > LossAllowed || gain.Share() > (1 - Share(before)) / 2 || HasNewOverlap(before, after))
        return std::nullopt;
    return std::move(gain);
}

Territory Repair(const Territory& before, const TrailPieces& trail, const SurfaceSampler& surface) {
    const auto free =
        (Region::Planet() - Region(before) - Parting(before, Outline::Joined(trail), TrailThickness)).Pieces();
    const auto largest = std::ranges::max_element(free, {}, &Region::Share);
    return (largest == free.end() ? Region::Planet() : Region::Planet() - *largest).ToTerritory(before, surface);
}

Territory Start(const PointList& outline, const SurfaceSampler& surface) {
    for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++) {
        if (std::abs(outline[i]->uvcoordinate.x - outline[previous]->uvcoordinate.x) > 0.5f)
            return Region::Inside(outline).ToTerritory({{outline}}, surface);
    }
    return {{outline}};
}

std::optional<Territory> KeepPiece(const Territory& victim, const Region& taken, Vec2 anchor,
                                   const SurfaceSampler& surface) {
    constexpr float Reach = 0.25f;  // a contestant counts as inside while any corner of it is
    const auto pieces = (Region(victim) - taken).Pieces();
    const auto kept =
        std::ranges::min_element(pieces, {}, [anchor](const Region& piece) { return piece.DistanceTo(anchor); });
    if (kept == pieces.end() || kept->DistanceTo(anchor) > Reach) return std::nullopt;
    Territory territory = kept->ToTerritory(victim, surface);
    return territory.empty() ? std::nullopt : std::optional(std::move(territory));
}

}  // namespace frelm::Capture
