#pragma once

#include <vector>

#include "engine/scene/Run.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

// The scene module's own bookkeeping: it takes objects and components through their lives. Game code has no use for it.
class World {
public:
    static World& Get() { return Run::State<World>(); }

    const std::vector<Handle<SceneObject>>& Roots() const { return _roots; }
    void Link(SceneObject& object, SceneObject* parent);
    void Unlink(SceneObject& object);

    void Build(const std::function<void()>& builder);
    // Calls the hooks that the component's state now asks for.
    void Wake(Component& component);
    void RefreshRunning(Component& component);
    void RefreshActive(SceneObject& object);

    void Doom(SceneObject& object);
    void Doom(Component& component);

    void RunFirstFrames();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyDoomed();

    enum class Spare { RunLong, Nothing };
    void Clear(Spare spare);
    int LingeringCount();

private:
    void SpreadActive(SceneObject& object, std::vector<Handle<Component>>& affected);
    void Bury(Tracked& dead);
    void ForgetFreed();

    std::vector<Handle<SceneObject>> _roots;
    std::vector<Handle<Component>> _heldBack;
    std::vector<Handle<Component>> _unstarted;
    std::vector<Handle<Component>> _updated;
    std::vector<Handle<Component>> _lateUpdated;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<Lifeline> _dead;
    int _buildDepth = 0;
};

}  // namespace frelm
