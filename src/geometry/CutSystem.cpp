/*
 * Takes ground away from one outline with Clipper, which works on bare integer coordinates, then
 * turns the resulting vertices back into outline points. Cut fills a map from integer position to
 * source point while it hands the outlines over, and looks each solution vertex up in that map.
 * CompareList matches by pointer, so a copied point counts as a different one.
 */
#include "geometry/CutSystem.h"

#include <algorithm>
#include <map>

#include <clipper.hpp>

namespace frelm::CutSystem {

std::vector<PointList> Cut(const PointList& zoneBase, const Territory& zoneToSubstract) {
    if (zoneToSubstract.empty()) return {zoneBase};

    struct Source {
        const PointPtr* point;
        bool borrowed;
    };
    std::map<Point::Integer, Source> dictionaryPoints;
    // Without this flag Clipper drops vertices in the middle of straight edges, and their points
    // would be lost.
    ClipperLib::Clipper clipEngine(ClipperLib::ioPreserveCollinear);
    const Rect box = Outline::Box(zoneBase);
    const auto add = [&](const PointList& outline, ClipperLib::PolyType role) {
        ClipperLib::Path path;
        for (const PointPtr& point : outline) {
            path.emplace_back(point->IntPoint().X, point->IntPoint().Y);
            if (box.Contains(point->worldPosition2D))
                dictionaryPoints[point->IntPoint()] = {&point, role == ClipperLib::ptClip};
        }
        clipEngine.AddPath(path, role, true);
    };
    // The base goes in first: where a zone has a point at the same integer position, the zone's
    // entry replaces it and the piece gets a copy.
    add(zoneBase, ClipperLib::ptSubject);
    for (const ZoneShape& zone : zoneToSubstract) {
        if (Outline::Box(zone.points).Overlaps(box)) add(zone.points, ClipperLib::ptClip);
    }
    ClipperLib::Paths solution;
    clipEngine.Execute(ClipperLib::ctDifference, solution, ClipperLib::pftEvenOdd);

    std::vector<PointList> result;
    for (const ClipperLib::Path& path : solution) {
        // The piece stays in the result even if dropped vertices leave it with fewer than three
        // points.
        PointList& piece = result.emplace_back();
        for (const ClipperLib::IntPoint& vertex : path) {
            const auto found = dictionaryPoints.find({vertex.X, vertex.Y});
            if (found == dictionaryPoints.end()) continue;
            const PointPtr& point = *found->second.point;
            if (!point->excludeFromCutResults) piece.push_back(found->second.borrowed ? point->Copy() : point);
        }
        // Points of the base are shared, so this renumbers them in the base too.
        SetIds(piece);
    }
    return result;
}

bool CompareList(const std::vector<PointList>& lists, const PointList& path) {
    const auto inPath = [&path](const PointPtr& point) { return std::ranges::find(path, point) != path.end(); };
    return std::ranges::all_of(
        lists, [&](const PointList& list) { return list.size() == path.size() && std::ranges::all_of(list, inPath); });
}

}  // namespace frelm::CutSystem
