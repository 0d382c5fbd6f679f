/*
 * Ties together a point's place in 3D, in the texture and in the flat world, and takes it to and
 * from JSON. The constructor derives the flat position from the texture coordinate and fixes the
 * integer position at once. A loaded point starts from the default constructor instead, takes both
 * positions as stored, and gets its integer position at the first request.
 */
#include "geometry/Point.h"

#include "engine/storage/Json.h"

namespace frelm {

Point::Point(Vec3 worldPosition, Vec3 normal, Vec2 uv, int triangle, int outline, bool edgeOfTheWorld, int listIndex)
    : worldPosition3D(worldPosition),
      worldNormal(normal),
      uvcoordinate(uv),
      worldPosition2D(uv * FlatSize),
      triangleIndex(triangle),
      outlineID(outline),
      index(listIndex),
      isEdgeOfTheWorld(edgeOfTheWorld) {
    IntPoint();
}

Point::Integer Point::IntPoint() const {
    constexpr double Scale = 1e13;
    // A pair of zeros means not worked out yet, so SetIntPoint({}) makes the next call derive the
    // value again. The far edge gives 100 * 1e13 = 1e15, well within 64 bits.
    if (_intPoint == Integer{})
        _intPoint = {static_cast<std::int64_t>(worldPosition2D.x * Scale),
                     static_cast<std::int64_t>(worldPosition2D.y * Scale)};
    return _intPoint;
}

PointPtr Point::Copy() const {
    auto copy = std::make_shared<Point>(*this);
    copy->initialStartZonePoint = false;
    return copy;
}

PointPtr Point::Twin() const {
    // The constructor works out the flat position again from the texture coordinate, so one that
    // was set by hand is not carried over. The junction stays empty, which ends the chain that
    // ToJson follows.
    return std::make_shared<Point>(worldPosition3D, worldNormal, uvcoordinate, triangleIndex, outlineID,
                                   isEdgeOfTheWorld, index);
}

Json Point::ToJson() const {
    return Json::Object{{"worldPosition3D", worldPosition3D},
                        {"worldNormal", worldNormal},
                        {"uvcoordinate", uvcoordinate},
                        {"worldPosition2D", worldPosition2D},
                        {"triangleIndex", triangleIndex},
                        {"outlineID", outlineID},
                        {"index", index},
                        {"isEdgeOfTheWorld", isEdgeOfTheWorld},
                        {"isCorner", isCorner},
                        {"junction", junction ? junction->ToJson() : Json()},
                        {"FlatZone", Json()},
                        {"excludeFromCutResults", excludeFromCutResults},
                        {"holeyZonePoint", holeyZonePoint},
                        {"initialStartZonePoint", initialStartZonePoint}};
}

PointPtr Point::FromJson(const JsonReader& json) {
    auto point = std::make_shared<Point>();
    json.Read("worldPosition3D", point->worldPosition3D);
    json.Read("worldNormal", point->worldNormal);
    json.Read("uvcoordinate", point->uvcoordinate);
    json.Read("worldPosition2D", point->worldPosition2D);
    json.Read("triangleIndex", point->triangleIndex);
    json.Read("outlineID", point->outlineID);
    json.Read("index", point->index);
    json.Read("isEdgeOfTheWorld", point->isEdgeOfTheWorld);
    json.Read("isCorner", point->isCorner);
    if (json.Has("junction")) point->junction = FromJson(json["junction"]);
    json.Read("excludeFromCutResults", point->excludeFromCutResults);
    json.Read("holeyZonePoint", point->holeyZonePoint);
    json.Read("initialStartZonePoint", point->initialStartZonePoint);

    // The margin forgives rounding: flat positions from -0.1 to 100.1 pass. Both coordinates are
    // tested because they were read independently.
    constexpr Rect Square{{-0.001f, -0.001f}, {1.001f, 1.001f}};
    if (!Square.Contains(point->uvcoordinate) || !Square.Contains(point->worldPosition2D / FlatSize))
        json.Fail("lies off the planet");
    return point;
}

Json ToJson(const PointList& points) {
    Json::Array list;
    for (const PointPtr& point : points) list.push_back(point->ToJson());
    return list;
}

PointList PointsFromJson(const JsonReader& json) {
    PointList points;
    for (const JsonReader& item : json.Items()) points.push_back(Point::FromJson(item));
    return points;
}

}  // namespace frelm
