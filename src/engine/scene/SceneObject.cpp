/*
 * Builds the tree of scene objects and derives their world poses from local ones. Linking, waking
 * and destroying are left to the World, which the methods call around changes to an object's own
 * fields. World poses are worked out late: a setter stores a local value and marks the subtree
 * stale, and RefreshPose later combines it with the parent's pose. Setters that take world values
 * convert them to the parent's space and go through the local ones.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/scene/World.h"

namespace frelm {
namespace {

// An axis scaled to zero has no inverse and gives 0, not infinity: (4, 6, 5) by (2, 3, 0) is (2,
// 2, 0).
Vec3 Unscale(Vec3 v, Vec3 scale) {
    const auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

void RequireAlive(const SceneObject* object) {
    if (object && !object->IsAlive()) throw std::logic_error("the destroyed object " + object->name + " was built on");
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    RequireAlive(parent);
    // From here on its handles own it, the first of them in the tree.
    SceneObject& object = *std::make_unique<SceneObject>(Key()).release();
    object.name = std::move(name);
    object._active = !parent || parent->_active;
    World::Get().Link(object, parent);
    return object;
}

void SceneObject::SetLayer(Layer layer) {
    if (std::exchange(_layer, layer) == layer) return;
    // A layer change raises the version too, though the object has not moved.
    ++_poseVersion;
    for (const auto& component : _components) component->OnLayerChanged();
}

void SceneObject::SetLayerRecursively(Layer layer) {
    SetLayer(layer);
    for (const auto& child : _children) child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) World::Get().RefreshActive(*this);
}

void SceneObject::Destroy() {
    World::Get().Doom(*this);
}

void SceneObject::KeepAcrossScenes() {
    _runLong = true;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : _children) {
        if (child->name == childName) return child.Get();
    }
    return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // A destroyed object ignores the call, while a destroyed parent throws.
    if (!IsAlive()) return;
    RequireAlive(parent);
    // Taken before relinking, because afterwards the pose would follow from the new parent.
    const Pose world = WorldPose();
    World::Get().Unlink(*this);
    World::Get().Link(*this, parent);
    // Needed even if no local value changes, as the setters mark the pose only when one does.
    MarkPoseStale();
    if (keep == Keep::World) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3.
        SetLocalScale(parent ? Unscale(world.scale, parent->WorldScale()) : world.scale);
    }
    World::Get().RefreshActive(*this);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_local.position, position) != position) MarkPoseStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == _local.rotation) return;
    _local.rotation = rotation.Normalized();  // products of rotations drift, frame after frame
    MarkPoseStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_local.scale, scale) != scale) MarkPoseStale();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * Scale(local, pose.scale);
}

// Undoes TransformPoint in reverse order. Unrotated, at x = 10 with scale 2, local 3 maps to 16,
// and (16 - 10) / 2 gives 3 again.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Pose& pose = WorldPose();
    return Unscale(pose.rotation.Inverse() * (world - pose.position), pose.scale);
}

// Reads the parent's pose on the way, so a fresh object never sits below a stale one;
// MarkPoseStale relies on that to stop early.
void SceneObject::RefreshPose() const {
    _world = _parent ? Pose{_parent->TransformPoint(_local.position), _parent->Rotation() * _local.rotation,
                            Scale(_parent->WorldScale(), _local.scale)}
                     : _local;
    _poseStale = false;
    ++_poseVersion;
}

// Everything below a stale object is stale already.
void SceneObject::MarkPoseStale() {
    if (std::exchange(_poseStale, true)) return;
    for (const auto& child : _children) child->MarkPoseStale();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    RequireAlive(this);
    Component& attached = *_components.emplace_back(component.release());
    attached._object = this;
    // A component added to an object already due for destruction must go with it.
    if (_doomed) World::Get().Doom(attached);
    World::Get().Wake(attached);
}

void SceneObject::VisitComponents(Search search, const std::function<void(Component&)>& visit) const {
    // An object switched off hides its whole branch; switches above the starting object are not
    // looked at.
    if (search == Search::Active && !_activeSelf) return;
    for (const auto& component : _components) visit(*component);
    for (const auto& child : _children) child->VisitComponents(search, visit);
}

void Build(const std::function<void()>& builder) {
    World::Get().Build(builder);
}

SceneObject& Instantiate(const Template& recipe, SceneObject* parent,
                         const std::function<void(SceneObject&)>& prepare) {
    SceneObject& object = SceneObject::Create(recipe.name, parent);
    Build([&] {
        recipe.build(object);
        // Comes after the recipe, so it finds the finished object, yet within the same Build.
        if (prepare) prepare(object);
    });
    return object;
}

}  // namespace frelm
