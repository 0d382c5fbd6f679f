/*
 * Collects stateless helpers for plane geometry, angles, weighted choice and arithmetic given as
 * text. Both segment tests share one crossing calculation and differ in which end points they
 * accept.
 */
#include "kit/MathUtils.h"

#include <numeric>

#include <pugixml.hpp>

#include "engine/math/Random.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace frelm::MathUtils {
namespace {

// How far along each segment their lines cross; NaN when they are parallel.
Vec2 CrossingShares(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    // For (0, 0)-(2, 0) and (1, -1)-(1, 1) the turn is 4 and both shares are 2 / 4, halfway along
    // each.
    const float turn = Cross(p1 - p0, p3 - p2);
    return turn == 0 ? Vec2{NAN, NAN} : Vec2{Cross(p2 - p0, p3 - p2), Cross(p2 - p0, p1 - p0)} / turn;
}

}  // namespace

float GetPolygonSurface(std::span<const Vec2> points) {
    float sum = 0;
    // The modulo joins the last point to the first. The sum's sign depends on the winding, hence
    // the absolute value.
    for (std::size_t i = 0; i < points.size(); ++i) sum += Cross(points[i], points[(i + 1) % points.size()]);
    return std::abs(sum / 2);
}

Vec3 GetMeshColliderNormal(const RaycastHit& hit, const Mesh& mesh) {
    const auto normal = [&](int corner) { return mesh.Normals()[mesh.Triangles()[3 * hit.triangleIndex + corner]]; };
    const Vec3 blend = normal(0) * hit.barycentric.x + normal(1) * hit.barycentric.y + normal(2) * hit.barycentric.z;
    return hit.collider->Object().Rotation() * blend.Normalized();
}

float Vector2ToAngle(Vec2 direction) {
    // Adding 360 keeps the remainder from going negative: (1, 0) gives 0 - 90 + 360 = 270.
    return std::fmod(std::atan2(direction.y, direction.x) * Rad2Deg - 90 + 360, 360.0f);
}

Vec2 FloatToVector2(float angle) {
    return {-std::sin(angle * Deg2Rad), std::cos(angle * Deg2Rad)};
}

float GetNegativeAngle(float angle) {
    return angle < 0 ? angle : std::fmod(angle - 360, 360.0f);
}

Vec3 TurnVector3(Vec3 direction, Vec3 angles) {
    return Quat::Euler(angles) * direction;
}

bool SegmentIntersects(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    const Vec2 shares = CrossingShares(p0, p1, p2, p3);
    // NaN fails these comparisons, so parallel segments do not intersect, even when they overlap.
    return shares.x > 0 && shares.x <= 1 && shares.y > 0 && shares.y <= 1;
}

bool SegmentIntersects(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Vec2& intersection) {
    const Vec2 shares = CrossingShares(p0, p1, p2, p3);
    if (!Rect{{0, 0}, {1, 1}}.Contains(shares)) return false;
    intersection = Lerp(p0, p1, shares.x);
    return true;
}

bool IsPointInside(Vec3 point, std::span<const Vec2> polygon) {
    bool inside = false;
    for (std::size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[previous];
        // The first test passes only edges with ends on different sides of the point's height, so
        // a level edge never reaches the division and a shared corner is not counted twice.
        if ((point.y >= a.y) != (point.y >= b.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

int BalancingRandom(std::span<const int> items, std::span<const int> weights) {
    // Weights 1 and 3 draw from 1 to 4: a 1 is used up by the first item, and 2 to 4 go to the
    // second. The last item takes whatever is left, so its weight matters only in the sum.
    int left = Random::Int(1, std::accumulate(weights.begin(), weights.end(), 0) + 1);
    std::size_t index = 0;
    while (index + 1 < items.size() && (left -= weights[index]) > 0) ++index;
    return items[index];
}

double Evaluate(const std::string& expression) {
    std::string query = "number(";
    for (const char c : expression) {
        const bool sign = c == '+' || c == '-' || c == '*';
        // XPath does the arithmetic, and it spells division and remainder as words: "7/2" becomes
        // "7 div 2". Spaces around a minus keep it from being read as part of a name.
        query += c == '/' ? " div " : c == '%' ? " mod " : sign ? std::string{' ', c, ' '} : std::string{c};
    }
    try {
        return pugi::xpath_query((query + ")").c_str()).evaluate_number(pugi::xml_document());
    } catch (const pugi::xpath_exception&) {
        return NAN;
    }
}

}  // namespace frelm::MathUtils
