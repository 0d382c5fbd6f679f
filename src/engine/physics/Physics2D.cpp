/*
 * Places 2D collider outlines in the world and answers queries about them. Shape rebuilds the
 * placed outline only when asked for it after a move or a new set of points, and both queries go
 * through it, so they need no update step.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/ColliderWorld.h"

namespace frelm {

template class Trigger<Collider2D>;

Collider2D::Collider2D(std::vector<Vec2> points, bool filled, float radius)
    : _points(std::move(points)), _filled(filled), _radius(radius) {}

void Collider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    // Zero stands for no pose, so the next Shape call rebuilds even if the object has not moved.
    _shapeVersion = 0;
}

const Shape2D& Collider2D::Shape() const {
    const SceneObject& object = Object();
    if (std::exchange(_shapeVersion, object.PoseVersion()) == object.PoseVersion()) return _shape;

    const Vec3 scale = object.WorldScale();
    const Vec2 origin = object.Position().XY();
    const Vec2 right = object.Right().XY() * scale.x;
    const Vec2 up = object.Up().XY() * scale.y;
    std::vector<Vec2> placed;
    // One extra place for the closing point that Shape2D may append.
    placed.reserve(_points.size() + 1);
    for (const Vec2 point : _points) placed.push_back(origin + right * point.x + up * point.y);
    _shape = Shape2D(std::move(placed), _filled, _radius * std::abs(scale.x));
    return _shape;
}

BoxCollider2D::BoxCollider2D(Vec2 size)
    : Collider2D({size / -2, Vec2{size.x, -size.y} / 2, size / 2, Vec2{-size.x, size.y} / 2}, true) {}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    const Shape2D circle({center}, false, radius);
    return ColliderWorld<Collider2D>::Get().Select(layers,
                                                   [&](const Collider2D& c) { return c.Shape().Overlaps(circle); });
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
    const Vec2 end = origin + direction.Normalized() * maxDistance;
    std::vector<RaycastHit2D> hits;
    // Crossings are sought on the bare line without its radius, so a circle, being a lone point,
    // is never hit. With maxDistance 10 and t 0.3 the distance is 3.
    ColliderWorld<Collider2D>::Get().ForEach(layers, [&](Collider2D& collider) {
        if (const auto t = collider.Shape().FirstCrossing(origin, end))
            hits.push_back({&collider, Lerp(origin, end, *t), *t * maxDistance});
    });
    std::ranges::sort(hits, IsNearer<RaycastHit2D>);
    return hits;
}

}  // namespace frelm
