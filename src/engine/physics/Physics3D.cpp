/*
 * Gives spheres, boxes and meshes their world bounds, ray hits and sphere overlaps, and builds the
 * world-wide queries on them. A query walks the lists of ColliderWorld and asks a shape itself
 * only if its world box is within reach. Boxes and meshes take the ray or sphere into the object's
 * own space, while spheres read centre and radius from the cached bounds. Those are worked out
 * again on demand, after a new pose or a call to Reshaped.
 */
#include "engine/physics/Physics3D.h"

#include "engine/physics/ColliderWorld.h"
#include "engine/physics/TriangleTree.h"
#include "engine/render/Mesh.h"

namespace frelm {

template class Trigger<Collider>;

namespace {

Vec3 Abs(Vec3 v) {
    return Max(v, -v);
}

Vec3 NearestIn(const Bounds& box, Vec3 point) {
    return Min(Max(point, box.min), box.max);
}

// The position in the object's turned but unscaled space, where distances are those of the world.
Vec3 Unturned(const SceneObject& object, Vec3 position) {
    return object.Rotation().Inverse() * (position - object.Position());
}

template <class Visit>
void CastAtEach(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Visit visit) {
    direction = direction.Normalized();
    if (direction == Vec3::Zero) return;
    ColliderWorld<Collider>::Get().ForEach(layers, [&](Collider& collider) {
        if (!EnterBox(collider.GetBounds(), origin, direction, maxDistance)) return;
        if (RaycastHit hit = collider.Raycast(origin, direction, maxDistance)) visit(std::move(hit));
    });
}

}  // namespace

const Bounds& Collider::GetBounds() const {
    if (std::exchange(_boundsVersion, Object().PoseVersion()) != Object().PoseVersion()) _bounds = WorldBounds();
    return _bounds;
}

Bounds Collider::WorldBounds() const {
    const SceneObject& object = Object();
    const Bounds local = LocalBounds();
    const Vec3 center = object.TransformPoint(local.Center());
    // Each turned half axis adds the size of its x, y and z parts to the reach. A cube of half
    // size 1, turned 45 degrees about y, reaches 0.707 + 0.707 = 1.414 along x.
    const Vec3 half = Scale(local.Extents(), object.WorldScale());
    const Vec3 reach = Abs(object.Right() * half.x) + Abs(object.Up() * half.y) + Abs(object.Forward() * half.z);
    return {center - reach, center + reach};
}

Bounds SphereCollider::LocalBounds() const {
    return {_center - Vec3::One * _radius, _center + Vec3::One * _radius};
}

// The result is a cube whose half side is the radius times the largest axis scale: 0.5 at scale
// (1, -3, 2) gives 1.5. The methods below rely on this when they take Extents().x as the world
// radius.
Bounds SphereCollider::WorldBounds() const {
    const Vec3 scale = Abs(Object().WorldScale());
    const Vec3 reach = Vec3::One * (_radius * std::max({scale.x, scale.y, scale.z}));
    const Vec3 center = Object().TransformPoint(_center);
    return {center - reach, center + reach};
}

RaycastHit SphereCollider::Raycast(Vec3 origin, Vec3 direction, float maxDistance) {
    const Vec3 toCenter = GetBounds().Center() - origin;
    const float radius = GetBounds().Extents().x;
    // Radius squared less the squared distance from the centre to the ray's line. With radius 5
    // and the centre 10 ahead and 3 aside, half the chord is 4 and the hit lies at 10 - 4 = 6.
    // From inside the sphere the distance comes out negative, hence a miss.
    const float halfChordSquared = radius * radius - ProjectOnPlane(toCenter, direction).SqrLength();
    if (halfChordSquared < 0) return {};
    const float distance = Dot(toCenter, direction) - std::sqrt(halfChordSquared);
    if (distance < 0 || distance > maxDistance) return {};
    return {this, origin + direction * distance, (direction * distance - toCenter).Normalized(), distance};
}

bool SphereCollider::OverlapsSphere(Vec3 center, float radius) const {
    return Distance(center, GetBounds().Center()) <= radius + GetBounds().Extents().x;
}

// Hands its own sphere to the other shape, so one OverlapsSphere per shape serves every pairing.
bool SphereCollider::Touches(const Collider& other) const {
    return other.OverlapsSphere(GetBounds().Center(), GetBounds().Extents().x);
}

RaycastHit BoxCollider::Raycast(Vec3 origin, Vec3 direction, float maxDistance) {
    const Vec3 half = Abs(Scale(_size, Object().WorldScale())) / 2;
    const Vec3 from = Unturned(Object(), origin);
    const Vec3 along = Object().Rotation().Inverse() * direction;
    const auto distance = EnterBox({-half, half}, from, along, maxDistance);
    // EnterBox gives 0 for a start inside the box or on its surface.
    if (!distance || *distance == 0) return {};

    const Vec3 point = from + along * *distance;
    // The point lies on the face whose axis has the largest |point| - half. With half (1, 2, 3)
    // and point (-1, 0.5, 1) these are 0, -1.5 and -2, so x wins, and the negative x makes the
    // normal -Right.
    const Vec3 face = std::ranges::max({Vec3::Right, Vec3::Up, Vec3::Forward}, {},
                                       [&](Vec3 axis) { return Dot(Abs(point) - half, axis); });
    return {this, origin + direction * *distance, Object().Rotation() * (Dot(point, face) < 0 ? -face : face),
            *distance};
}

bool BoxCollider::OverlapsSphere(Vec3 center, float radius) const {
    const Vec3 half = Abs(Scale(_size, Object().WorldScale())) / 2;
    const Vec3 local = Unturned(Object(), center);
    return Distance(local, NearestIn({-half, half}, local)) <= radius;
}

MeshCollider::MeshCollider() : MeshCollider(nullptr) {}

MeshCollider::MeshCollider(std::shared_ptr<const Mesh> mesh) {
    SetMesh(std::move(mesh));
}

// Defined here because unique_ptr needs the complete TriangleTree to delete it, and the header
// only declares that class.
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    std::vector<TriangleTree::Triangle> triangles;
    if (_mesh) {
        const auto& vertices = _mesh->Vertices();
        const auto& indices = _mesh->Triangles();
        triangles.reserve(indices.size() / 3);
        // Triangle k takes the indices 3k to 3k + 2, which Raycast counts on to find its uvs; one
        // or two indices left over at the end are ignored.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            triangles.push_back({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
        }
    }
    // Made without a mesh too, so that the other methods find a tree, if an empty one.
    _tree = std::make_unique<TriangleTree>(std::move(triangles));
    Reshaped();
}

Bounds MeshCollider::LocalBounds() const {
    return _tree->Box();
}

RaycastHit MeshCollider::Raycast(Vec3 origin, Vec3 direction, float maxDistance) {
    // The direction is turned but not scaled, so lengths in the tree are world lengths divided by
    // the scale: at scale 2 a limit of 10 becomes 5, and a hit at 3 lies 6 away.
    const float scale = Object().WorldScale().x;
    const Quat rotation = Object().Rotation();
    const auto local =
        _tree->Raycast(Object().InverseTransformPoint(origin), rotation.Inverse() * direction, maxDistance / scale);
    if (!local) return {};

    const float distance = local->distance * scale;
    RaycastHit hit{this,          origin + direction * distance, rotation * local->normal, distance, local->triangle,
                   local->weights};
    if (const auto& uvs = _mesh->Uvs(); !uvs.empty()) {
        const auto* corners = &_mesh->Triangles()[3 * static_cast<std::size_t>(local->triangle)];
        // From the first corner, so that a coordinate which all three share comes out exactly.
        const Vec2 first = uvs[corners[0]];
        hit.uv = first + (uvs[corners[1]] - first) * local->weights.y + (uvs[corners[2]] - first) * local->weights.z;
    }
    return hit;
}

bool MeshCollider::OverlapsSphere(Vec3 center, float radius) const {
    return _tree->OverlapsSphere(Object().InverseTransformPoint(center), radius / Object().WorldScale().x);
}

RaycastHit Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    RaycastHit nearest;
    CastAtEach(origin, direction, maxDistance, layers, [&](RaycastHit hit) {
        // Id breaks ties, so the result does not depend on the order of the lists.
        if (!nearest || IsNearer(hit, nearest)) nearest = std::move(hit);
    });
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    CastAtEach(origin, direction, maxDistance, layers, [&](RaycastHit hit) { hits.push_back(std::move(hit)); });
    std::ranges::sort(hits, IsNearer<RaycastHit>);
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return ColliderWorld<Collider>::Get().Select(layers, [&](const Collider& collider) {
        return Distance(center, NearestIn(collider.GetBounds(), center)) <= radius &&
               collider.OverlapsSphere(center, radius);
    });
}

}  // namespace frelm
