#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/Trigger.h"

namespace frelm {

// A shape in the x-y plane that follows its object's transform. Any of them can be a trigger.
class Collider2D : public Trigger<Collider2D> {
public:
    // In the object's space.
    const std::vector<Vec2>& Points() const { return _points; }

    // These are in the world, and answer for a disabled or destroyed collider too.
    const Shape2D& Shape() const;
    const Rect& GetBounds() const { return Shape().Box(); }
    bool OverlapPoint(Vec2 point) const { return Shape().Contains(point); }
    bool Touches(const Collider2D& other) const { return other.Shape().Overlaps(Shape()); }

protected:
    Collider2D(std::vector<Vec2> points, bool filled, float radius = 0);

    void SetPoints(std::vector<Vec2> points);

private:
    std::vector<Vec2> _points;
    bool _filled;
    float _radius;
    mutable Shape2D _shape;
    mutable std::uint32_t _shapeVersion = 0;
};

// A filled, even-odd area of either winding, concave or not.
class PolygonCollider2D final : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vec2> points = {}) : Collider2D(std::move(points), true) {}
    using Collider2D::SetPoints;
};

// An open line through its points.
class EdgeCollider2D final : public Collider2D {
public:
    explicit EdgeCollider2D(std::vector<Vec2> points = {}) : Collider2D(std::move(points), false) {}
    using Collider2D::SetPoints;
};

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size);
};

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius) : Collider2D({Vec2{}}, false, radius) {}
};

struct RaycastHit2D {
    Collider2D* collider;
    Vec2 point;
    float distance;
};

// Queries see a new, moved or reshaped collider at once.
namespace Physics2D {

// In order of creation.
std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());
// Where the ray first crosses the outline of each polygon, box and edge; nearest first.
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                                     LayerMask layers = LayerMask::All());

}  // namespace Physics2D
}  // namespace frelm
