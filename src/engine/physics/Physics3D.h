#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Trigger.h"

namespace frelm {

class Collider;
class Mesh;
class TriangleTree;

// Tests false, with a zero point, for a miss.
struct RaycastHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;  // of the flat face, on the ray's side
    float distance = 0;
    // Only for a mesh:
    int triangleIndex = -1;
    Vec3 barycentric;  // the weights of the triangle's three corners
    Vec2 uv;

    explicit operator bool() const { return collider.IsReadable(); }
};

// A 3D shape that follows its object's transform. Only a SphereCollider can be a trigger.
class Collider : public Trigger<Collider> {
public:
    // In the world.
    const Bounds& GetBounds() const;
    // `direction` has length 1. Spheres and boxes are not hit from inside; meshes are hit from both sides.
    virtual RaycastHit Raycast(Vec3 origin, Vec3 direction, float maxDistance) = 0;
    // Spheres and boxes are solid; a mesh is only its faces.
    virtual bool OverlapsSphere(Vec3 center, float radius) const = 0;
    virtual bool Touches(const Collider& /*other*/) const { return false; }

protected:
    virtual Bounds LocalBounds() const = 0;
    virtual Bounds WorldBounds() const;
    void Reshaped() { _boundsVersion = 0; }

private:
    mutable Bounds _bounds;
    mutable std::uint32_t _boundsVersion = 0;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : _center(center), _radius(radius) {}

    RaycastHit Raycast(Vec3 origin, Vec3 direction, float maxDistance) override;
    bool OverlapsSphere(Vec3 center, float radius) const override;
    bool Touches(const Collider& other) const override;

private:
    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;

    Vec3 _center;
    float _radius;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3::One) : _size(size) {}

    RaycastHit Raycast(Vec3 origin, Vec3 direction, float maxDistance) override;
    bool OverlapsSphere(Vec3 center, float radius) const override;

private:
    Bounds LocalBounds() const override { return {_size / -2, _size / 2}; }

    Vec3 _size;
};

// No ray slips between two of its triangles. The object's scale must be uniform.
class MeshCollider final : public Collider {
public:
    MeshCollider();
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh);
    ~MeshCollider() override;

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    // Takes the shape that the mesh has now; set it again after changing it.
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    RaycastHit Raycast(Vec3 origin, Vec3 direction, float maxDistance) override;
    bool OverlapsSphere(Vec3 center, float radius) const override;

private:
    Bounds LocalBounds() const override;

    std::shared_ptr<const Mesh> _mesh;
    std::unique_ptr<TriangleTree> _tree;
};

// Queries see a new, moved or reshaped collider at once. Directions are normalised here; a zero one hits nothing.
namespace Physics {

inline constexpr float Unlimited = 1e9f;

RaycastHit Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = LayerMask::All());
// The nearest hit of each collider, nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = LayerMask::All());
// In order of creation.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());

}  // namespace Physics
}  // namespace frelm
