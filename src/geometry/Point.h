#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"

namespace frelm {

class Json;
class JsonReader;

// The flat world is the planet's texture square, this many units a side. It wraps at x = 0 and x = FlatSize, the seam;
// its top and bottom rows are the poles.
inline constexpr float FlatSize = 100;

namespace FrelmClass {

// A place on the planet, seen in 3D, in the texture and in the flat world. Trails and outlines share points.
class Point {
public:
    struct Integer {
        std::int64_t X = 0;
        std::int64_t Y = 0;

        auto operator<=>(const Integer&) const = default;
    };

    Point() = default;
    Point(Vec3 worldPosition, Vec3 normal, Vec2 uv, int triangle = -1, int outline = -1, bool edgeOfTheWorld = false,
          int listIndex = -1);

    Vec3 worldPosition3D;
    Vec3 worldNormal;
    Vec2 uvcoordinate;
    Vec2 worldPosition2D;
    int triangleIndex = -1;  // -1 for a mesh vertex, -2 for a corner
    int outlineID = -1;      // -2 is never renumbered
    int index = -1;
    bool isEdgeOfTheWorld = false;
    bool isCorner = false;
    std::shared_ptr<Point> junction;  // of a seam point: a copy of its twin on the other edge
    bool excludeFromCutResults = false;
    bool holeyZonePoint = false;
    bool initialStartZonePoint = false;

    // +1 in the right half, else -1.
    int Side() const { return uvcoordinate.x > 0.5f ? 1 : -1; }
    // The flat position times 1e13, for clipping. It is worked out once, and does not follow later moves.
    Integer IntPoint() const;
    void SetIntPoint(Integer value) { _intPoint = value; }

    // Everything but the mark of a start zone.
    std::shared_ptr<Point> Copy() const;
    // Only its place and numbers: what another point's `junction` holds.
    std::shared_ptr<Point> Twin() const;

    Json ToJson() const;
    static std::shared_ptr<Point> FromJson(const JsonReader& json);

private:
    mutable Integer _intPoint;
};

}  // namespace FrelmClass

using FrelmClass::Point;
using PointPtr = std::shared_ptr<Point>;
using PointList = std::vector<PointPtr>;

// Makes the point of the planet's mesh that has exactly that texture coordinate.
using SurfaceSampler = std::function<PointPtr(Vec2 uv)>;

Json ToJson(const PointList& points);
PointList PointsFromJson(const JsonReader& json);

}  // namespace frelm
