/*
 * Turns straight lines in the flat world into the points, trails and territories that the capture
 * code works on. Walk samples a line and cuts it at the seam; Block closes such a walk into a
 * territory, and OutingAlong ties one to the zones at its ends. ShareOf gives an area by formula,
 * independent of the sampled outlines.
 */
#include "support/FlatFigures.h"

#include <algorithm>

#include "game/planet/Planet.h"

namespace frelm::Figures {
namespace {

// Measures to one outline point per zone, the one that GetIndexByPosition picks. On a tie the
// earlier zone wins. The territory needs at least one zone.
int NearestZone(const Territory& territory, const Point& point) {
    const auto distance = [&point](const ZoneShape& zone) {
        return Distance(zone.points[Outline::GetIndexByPosition(zone.points, point.worldPosition2D)]->worldPosition2D,
                        point.worldPosition2D);
    };
    return static_cast<int>(std::ranges::min_element(territory, {}, distance) - territory.begin());
}

// Puts a new point in place of the old one, on the side of the seam where the old one lay.
void StickToSeam(PointPtr& point, float v) {
    point = Surface({point->Side() > 0 ? 1.0f : 0.0f, v});
    point->isEdgeOfTheWorld = true;
}

}  // namespace

PointPtr Surface(Vec2 uv) {
    static const auto planets = Planet::LoadAll();
    return planets.front().MainPlanetObject.SampleSurface(uv);
}

TrailPieces Walk(const std::vector<Vec2>& corners, float step) {
    TrailPieces pieces(1);
    const auto add = [&pieces](Vec2 flat) {
        // Wraps x round the world: 1 beyond the right edge becomes 1 from the left.
        PointPtr point = Surface({Repeat(flat.x / FlatSize, 1), flat.y / FlatSize});
        // Neighbours more than half the world apart in u have crossed the seam, as from 0.99 to
        // 0.01. Both are moved onto it at the height of the earlier one, so the two pieces meet.
        if (PointList& piece = pieces.back();
            !piece.empty() && std::abs(piece.back()->uvcoordinate.x - point->uvcoordinate.x) > 0.5f) {
            StickToSeam(piece.back(), piece.back()->uvcoordinate.y);
            StickToSeam(point, piece.back()->uvcoordinate.y);
            pieces.emplace_back();
        }
        pieces.back().push_back(point);
    };
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const int steps = CeilToInt(Distance(corners[i - 1], corners[i]) / step);
        // Leaves out the far corner, which the next edge adds as its start. An edge of 1 with a
        // step of 0.25 gives points at 0, 0.25, 0.5 and 0.75.
        for (int n = 0; n < steps; ++n)
            add(Lerp(corners[i - 1], corners[i], static_cast<float>(n) / static_cast<float>(steps)));
    }
    add(corners.back());
    return pieces;
}

Territory Block(Rect flat, float step) {
    PointList outline =
        Outline::Joined(Walk({flat.min, {flat.max.x, flat.min.y}, flat.max, {flat.min.x, flat.max.y}, flat.min}, step));
    // The walk comes back to its first corner; the outline must not hold that point twice.
    outline.pop_back();
    return Capture::Start(outline, Surface);
}

Capture::Outing OutingAlong(const Territory& territory, const std::vector<Vec2>& corners) {
    Capture::Outing outing{Walk(corners)};
    const Point& first = *outing.trail.front().front();
    outing.zoneStart = NearestZone(territory, first);
    outing.zoneEnd = NearestZone(territory, *outing.trail.back().back());
    outing.indexExit = Outline::GetNearestIndex(territory[outing.zoneStart].points, first);
    return outing;
}

double ShareOf(Rect flat) {
    // On a sphere, the area between two latitudes grows with the height between them. The full
    // height gives 1, so a quarter of the width over half the height from the equator to a pole is
    // 0.25 * 0.5 = 0.125.
    const auto height = [](float y) { return -std::cos(y / FlatSize * Pi) / 2; };
    return flat.Size().x / FlatSize * (height(flat.max.y) - height(flat.min.y));
}

}  // namespace frelm::Figures
