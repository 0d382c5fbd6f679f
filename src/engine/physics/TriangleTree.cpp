/*
 * Finds the nearest triangle on a ray, or whether a sphere reaches one, without testing every
 * triangle. The constructor groups the triangles into leaves, and Grow lays a binary tree of boxes
 * over them in one depth-first array. Walk runs through that array for both queries and, when a
 * box is missed, jumps over its subtree by `next`. The triangles stay in the order given, so a
 * hit's index means the same to the caller.
 */
#include "engine/physics/TriangleTree.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace frelm {
namespace {

constexpr int TrianglesPerLeaf = 8;
constexpr std::array Axes{&Vec3::x, &Vec3::y, &Vec3::z};

glm::dvec3 Precise(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 Single(glm::dvec3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

std::optional<TriangleTree::Hit> Intersect(const TriangleTree::Triangle& corners, Vec3 origin, Vec3 direction) {
    // Triangles reach this share past their edges, which closes the hairline where doubled vertices differ by rounding.
    constexpr double Overlap = 1e-4;
    const glm::dvec3 ab = Precise(corners[1]) - Precise(corners[0]);
    const glm::dvec3 ac = Precise(corners[2]) - Precise(corners[0]);
    const glm::dvec3 across = glm::cross(Precise(direction), ac);
    // Near zero when the ray runs along the plane or the triangle has no area. It is positive when
    // cross(ab, ac) points against the ray, so its sign turns the normal to the ray's side below.
    const double determinant = glm::dot(ab, across);
    if (std::abs(determinant) < 1e-14) return std::nullopt;

    const glm::dvec3 offset = Precise(origin) - Precise(corners[0]);
    const double b = glm::dot(offset, across) / determinant;
    if (b < -Overlap || b > 1 + Overlap) return std::nullopt;
    const glm::dvec3 along = glm::cross(offset, ab);
    const double c = glm::dot(Precise(direction), along) / determinant;
    const double distance = glm::dot(ac, along) / determinant;
    if (c < -Overlap || b + c > 1 + Overlap || distance < 0) return std::nullopt;

    // Within the overlap a weight may be slightly negative; it is raised to 0 and the three are
    // scaled to sum to 1 again.
    const glm::dvec3 weights{std::max(1 - b - c, 0.0), std::max(b, 0.0), std::max(c, 0.0)};
    return TriangleTree::Hit{.distance = static_cast<float>(distance),
                             .weights = Single(weights / (weights.x + weights.y + weights.z)),
                             .normal = Single(glm::normalize(glm::cross(ab, ac)) * std::copysign(1.0, determinant))};
}

// True near an edge, or over the face and near its plane. A triangle of no area has a zero normal
// and is tested by its edges alone.
bool Reaches(const TriangleTree::Triangle& corners, Vec3 center, float radius) {
    const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    bool overFace = normal != Vec3::Zero;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3 edge = corners[(i + 1) % 3] - corners[i];
        const Vec3 offset = center - corners[i];
        const float along = edge == Vec3::Zero ? 0 : Clamp01(Dot(offset, edge) / edge.SqrLength());
        if (Distance(offset, edge * along) <= radius) return true;
        overFace = overFace && Dot(Cross(edge, offset), normal) >= 0;
    }
    return overFace && std::abs(Dot(center - corners[0], normal)) <= radius * normal.Length();
}

}  // namespace

// Keeps the latest entry and the earliest exit over the three axes. From (-3, 0, 0) along +x into
// a box from -1 to 1, x gives 2 and 4, so the result is 2. From inside it is 0, and with
// maxDistance 1 there is none.
std::optional<float> EnterBox(const Bounds& box, Vec3 origin, Vec3 direction, float maxDistance) {
    float enter = 0;
    float leave = maxDistance;
    for (const auto axis : Axes) {
        // Along an axis that the ray does not move on, these are infinite; a NaN from 0 * infinity changes nothing.
        const float inverse = 1 / direction.*axis;
        const float toMin = (box.min.*axis - origin.*axis) * inverse;
        const float toMax = (box.max.*axis - origin.*axis) * inverse;
        // The running value must come first: std::max and std::min return their first argument
        // when the second is NaN.
        enter = std::max(enter, inverse < 0 ? toMax : toMin);
        leave = std::min(leave, inverse < 0 ? toMin : toMax);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

TriangleTree::TriangleTree(std::vector<Triangle> triangles) : _triangles(std::move(triangles)) {
    std::vector<Node> leaves;
    for (int i = 0; i < std::ssize(_triangles); ++i) {
        if (i % TrianglesPerLeaf == 0)
            leaves.push_back({.box = {_triangles[i][0], _triangles[i][0]}, .firstTriangle = i});
        for (const Vec3 corner : _triangles[i]) leaves.back().box.Enclose(corner);
    }
    for (Node& leaf : leaves) {
        const Vec3 margin = Vec3::One * (leaf.box.Extents().Length() * 1e-3f);  // against rounding in the box test
        leaf.box = {leaf.box.min - margin, leaf.box.max + margin};
    }
    _nodes.reserve(2 * leaves.size());
    if (!leaves.empty()) Grow(leaves.data(), leaves.data() + leaves.size());
}

// Writes a node before its children and, once they are in, sets `next` to the first index past the
// subtree. Three leaves give root 0, leaf 1, inner node 2 and leaves 3 and 4, with `next` 5, 2, 5,
// 4 and 5.
void TriangleTree::Grow(Node* firstLeaf, Node* endLeaf) {
    const std::size_t at = _nodes.size();
    _nodes.push_back(*firstLeaf);
    if (endLeaf - firstLeaf > 1) {
        Bounds box = firstLeaf->box;
        for (const Node* leaf = firstLeaf; leaf != endLeaf; ++leaf) box.Enclose(leaf->box);
        _nodes[at] = {.box = box};
        const auto longest = std::ranges::max(Axes, {}, [&](auto axis) { return box.Extents().*axis; });
        Node* middle = firstLeaf + (endLeaf - firstLeaf) / 2;
        // min + max is twice the centre, which sorts the same. Halving by count leaves neither
        // side empty and keeps the recursion shallow.
        std::ranges::nth_element(firstLeaf, middle, endLeaf, {},
                                 [&](const Node& n) { return n.box.min.*longest + n.box.max.*longest; });
        Grow(firstLeaf, middle);
        Grow(middle, endLeaf);
    }
    _nodes[at].next = static_cast<int>(_nodes.size());
}

template <class Enters, class Visit>
void TriangleTree::Walk(Enters enters, Visit visit) const {
    for (int at = 0; at < std::ssize(_nodes);) {
        const Node& node = _nodes[at];
        if (!enters(node.box)) {
            at = node.next;
            continue;
        }
        // A first child directly follows its parent; for a leaf this equals `next`.
        ++at;
        if (node.firstTriangle < 0) continue;
        const int end = std::min(node.firstTriangle + TrianglesPerLeaf, static_cast<int>(_triangles.size()));
        for (int i = node.firstTriangle; i < end; ++i) visit(i);
    }
}

std::optional<TriangleTree::Hit> TriangleTree::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    std::optional<Hit> nearest;
    Walk([&](const Bounds& box) { return EnterBox(box, origin, direction, maxDistance).has_value(); },
         [&](int triangle) {
             const auto hit = Intersect(_triangles[triangle], origin, direction);
             if (!hit || hit->distance > maxDistance) return;
             nearest = hit;
             nearest->triangle = triangle;
             // Both lambdas see the shorter limit, so boxes beyond the nearest hit so far are
             // skipped.
             maxDistance = hit->distance;
         });
    return nearest;
}

bool TriangleTree::OverlapsSphere(Vec3 center, float radius) const {
    const Bounds around{center - Vec3::One * radius, center + Vec3::One * radius};
    bool reached = false;
    // Once a triangle is reached, the boxes still to come are refused, so no more triangles are
    // tested.
    Walk([&](const Bounds& box) { return !reached && box.Overlaps(around); },
         [&](int triangle) { reached = reached || Reaches(_triangles[triangle], center, radius); });
    return reached;
}

}  // namespace frelm
