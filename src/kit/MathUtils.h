#pragma once

#include <span>
#include <string>

#include "engine/math/Vector.h"

namespace frelm {

class Mesh;
struct RaycastHit;

namespace MathUtils {

// The area of the closed polygon, whatever its winding.
float GetPolygonSurface(std::span<const Vec2> points);
// The mesh's vertex normals blended at the hit, in the world.
Vec3 GetMeshColliderNormal(const RaycastHit& hit, const Mesh& mesh);

// Degrees, 0 for (0, 1) and growing anticlockwise; the two are each other's inverse.
float Vector2ToAngle(Vec2 direction);
Vec2 FloatToVector2(float angle);
float GetNegativeAngle(float angle);
Vec3 TurnVector3(Vec3 direction, Vec3 angles);

// The first form leaves out the segments' starting points; the second takes both ends in.
bool SegmentIntersects(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
bool SegmentIntersects(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Vec2& intersection);
// By the even-odd rule, in the x-y plane.
bool IsPointInside(Vec3 point, std::span<const Vec2> polygon);

int BalancingRandom(std::span<const int> items, std::span<const int> weights);
// Arithmetic with + - * / % and brackets. NaN for text that does not parse.
double Evaluate(const std::string& expression);

}  // namespace MathUtils
}  // namespace frelm
