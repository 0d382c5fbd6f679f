#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"

namespace frelm {

// How far along the ray it enters the box; 0 when it starts inside.
std::optional<float> EnterBox(const Bounds& box, Vec3 origin, Vec3 direction, float maxDistance);

// A tree of boxes over triangles. Its leaves are runs of consecutive triangles, which in a grid or a strip lie
// together: that makes it cheap enough to build for a long wall in the frame of a capture.
class TriangleTree {
public:
    using Triangle = std::array<Vec3, 3>;

    struct Hit {
        int triangle;
        float distance;
        Vec3 weights;
        Vec3 normal;  // on the ray's side
    };

    explicit TriangleTree(std::vector<Triangle> triangles);

    Bounds Box() const { return _nodes.empty() ? Bounds{} : _nodes.front().box; }
    std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
    bool OverlapsSphere(Vec3 center, float radius) const;

private:
    // Stored depth first: a node's first child follows it, and `next` is where to go when its box is missed.
    struct Node {
        Bounds box;
        int next = 0;
        int firstTriangle = -1;  // of a leaf
    };

    void Grow(Node* firstLeaf, Node* endLeaf);
    template <class Enters, class Visit>
    void Walk(Enters enters, Visit visit) const;

    std::vector<Triangle> _triangles;
    std::vector<Node> _nodes;
};

}  // namespace frelm
