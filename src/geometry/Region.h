#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "geometry/Outline.h"

namespace frelm {

// Ground on the planet, as a set: clipping in the flat square that knows that the square wraps at the seam.
class Region {
public:
    Region();
    explicit Region(const Territory& territory);
    static Region Planet();
    // What the loop encloses. It may cross the seam; when it goes round, it encloses the nearer pole.
    static Region Inside(const PointList& loop);
    // A line that may cross the seam, thickened by that much on either side.
    static Region Along(const std::vector<Vec2>& line, float halfWidth);
    static Region Along(const std::vector<std::vector<Vec2>>& lines, float halfWidth);
    // The ground gained and the ground lost. The work is that of the edges which differ.
    static std::pair<Region, Region> Change(const Territory& before, const Territory& after);

    Region operator+(const Region& other) const;
    Region operator-(const Region& other) const;
    Region operator&(const Region& other) const;

    bool IsEmpty() const { return _loops.empty(); }
    // Of the planet's surface, 0..1.
    double Share() const;
    bool MayOverlap(const Rect& box) const;
    // 0 inside; else about the flat distance to it, across the seam too.
    float DistanceTo(Vec2 position) const;
    // Its connected parts on the planet: flat faces are joined where their stretches of the seam overlap.
    std::vector<Region> Pieces() const;

    // One anticlockwise zone for each flat face, its holes reached by bridges of no width. Points of `known` are kept
    // where they are vertices; the others are made from the surface.
    Territory ToTerritory(const Territory& known, const SurfaceSampler& surface) const;

    struct Vertex {
        long long x;
        long long y;

        auto operator<=>(const Vertex&) const = default;
    };
    using Loop = std::vector<Vertex>;

private:
    explicit Region(std::vector<Loop> loops) : _loops(std::move(loops)) {}

    std::vector<Loop> _loops;  // anticlockwise round ground, clockwise round holes
};

double Share(const Territory& territory);
// How much of the seam is owned on one edge but not on the other, or twice, in flat units.
double SeamMismatch(const Territory& territory);
// Whether an edge of the territory that `before` did not have crosses any other.
bool HasNewCrossing(const Territory& before, const Territory& after);
// The nearest place on its outlines, across the seam too; the square's own border does not count.
std::optional<Vec2> NearestOnOutline(const Territory& territory, Vec2 position);
// The outlines filed by place, for many near look-ups at once.
class OutlineLookup {
public:
    explicit OutlineLookup(const Territory& territory);
    ~OutlineLookup();
    OutlineLookup(const OutlineLookup&) = delete;
    OutlineLookup& operator=(const OutlineLookup&) = delete;

    // The nearest place on the outlines within that reach, in flat units along a meridian, across the seam too; with
    // `accept`, the nearest of the places that it takes.
    std::optional<Vec2> NearestWithin(Vec2 position, float reach, const std::function<bool(Vec2)>& accept = {}) const;

    struct Corner {
        Vec2 place;   // on the segment
        Vec2 corner;  // of an outline, on the segment's side of the seam
    };
    // Of the outlines' corners beside the segment's inside, the nearest within that reach, as `NearestWithin` measures.
    std::optional<Corner> CornerWithin(Vec2 from, Vec2 to, float reach,
                                       const std::function<bool(Vec2)>& accept = {}) const;

private:
    class Grid;
    std::unique_ptr<const Grid> _grid;
};

}  // namespace frelm
