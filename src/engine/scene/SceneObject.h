#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace frelm {

// Which objects a search looks at.
enum class Search { Active, All };

// A named place in the scene's tree, with a transform and components.
class SceneObject final : public Tracked {
    struct Key {};  // only Create makes one

public:
    explicit SceneObject(Key) {}

    // A new active object at its parent's origin, or at the root of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string childName) { return Create(std::move(childName), this); }

    std::string name;
    std::string tag;

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    void SetLayerRecursively(Layer layer);

    bool IsActiveSelf() const { return _activeSelf; }
    // Active itself, and so are all above it.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    // Destroys it, its components and its children at the end of the frame's updates. From now on it gets no
    // first-frame hook and no update, and is out of all physics queries.
    void Destroy();
    bool IsDoomed() const { return _doomed; }
    // Lets a root object outlast scene loads.
    void KeepAcrossScenes();

    // Tree. Copy Children() before a loop that adds or moves any.
    SceneObject* Parent() const { return _parent; }
    const std::vector<Handle<SceneObject>>& Children() const { return _children; }
    SceneObject* FindChild(std::string_view childName) const;
    enum class Keep { Local, World };
    // It becomes the last child; null makes it a root.
    void SetParent(SceneObject* parent, Keep keep = Keep::Local);

    // Transform, relative to the parent.
    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3::One * scale); }

    // Transform, in the world. Scales multiply axis by axis, so nothing is ever sheared.
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 WorldScale() const { return WorldPose().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * Vec3::Right; }
    Vec3 Up() const { return Rotation() * Vec3::Up; }
    Vec3 Forward() const { return Rotation() * Vec3::Forward; }
    void LookAt(Vec3 target, Vec3 up = Vec3::Up) { SetRotation(Quat::Look(target - Position(), up)); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Differs from its last value whenever the world transform or the layer may have changed.
    std::uint32_t PoseVersion() const {
        WorldPose();
        return _poseVersion;
    }

    // Adds a component. Its OnCreate runs at once when the object is active, unless a build is under way (see Build).
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *made;
        using Inherited = void (Component::*)();
        made->Component::_hasUpdate = !requires {
            { &T::Update } -> std::same_as<Inherited>;
        };
        made->Component::_hasLateUpdate = !requires {
            { &T::LateUpdate } -> std::same_as<Inherited>;
        };
        Attach(std::move(made));
        return component;
    }

    const std::vector<Handle<Component>>& Components() const { return _components; }

    // The searches give null, or an empty list, when they find nothing. They include this object, and go depth first.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(&*component)) return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> matches;
        VisitComponents(search, [&matches](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) matches.push_back(match);
        });
        return matches;
    }

    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        const auto matches = GetAllInChildren<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

private:
    friend class World;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::One;
    };

    const Pose& WorldPose() const {
        if (_poseStale) RefreshPose();
        return _world;
    }
    void RefreshPose() const;
    void MarkPoseStale();
    void Attach(std::unique_ptr<Component> component);
    void VisitComponents(Search search, const std::function<void(Component&)>& visit) const;

    SceneObject* _parent = nullptr;
    std::vector<Handle<SceneObject>> _children;
    std::vector<Handle<Component>> _components;
    Pose _local;
    mutable Pose _world;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _poseStale = true;
    Layer _layer;
    bool _activeSelf = true;
    bool _active = true;
    bool _doomed = false;
    bool _runLong = false;
};

// Runs the builder, holding back the OnCreate of every component that it adds until it has returned; they then run in
// the order of adding. Builds may nest: the outermost one releases them.
void Build(const std::function<void()>& builder);

// A recipe for a scene object. Two templates of one name are taken to be the same recipe.
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// A new object from the template. `prepare` may place and wire it before any OnCreate runs.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr,
                         const std::function<void(SceneObject&)>& prepare = {});

}  // namespace frelm
