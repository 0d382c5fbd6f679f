/*
 * Moves objects and components through their lives by flags and lists of handles. Wake creates and
 * enables a component and lists it in _unstarted, from where RunFirstFrames puts it into the
 * sorted lists that the update passes walk. Doom only marks and lists, so hooks may call it;
 * DestroyDoomed later runs the last hooks, marks the doomed as dead and drops their handles. Hooks
 * may call back into this class, which is why a flag is set before the hook that it guards.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace frelm {
namespace {

bool RunsBefore(const Handle<Component>& a, const Handle<Component>& b) {
    // The lower order goes first and the id settles ties: order 0 with id 9 runs before order 1
    // with id 2.
    return std::pair(a->Order(), a.Id()) < std::pair(b->Order(), b.Id());
}

void InsertInOrder(std::vector<Handle<Component>>& list, const Handle<Component>& component) {
    list.insert(std::ranges::upper_bound(list, component, RunsBefore), component);
}

template <class T>
void DropDead(std::vector<Handle<T>>& list) {
    std::erase_if(list, [](const Handle<T>& handle) { return !handle; });
}

}  // namespace

void World::Link(SceneObject& object, SceneObject* parent) {
    object._parent = parent;
    (parent ? parent->_children : _roots).emplace_back(object);
    // Doom has already walked the parent's children, so one that is linked later must be doomed
    // here.
    if (parent && parent->_doomed) Doom(object);
}

void World::Unlink(SceneObject& object) {
    std::erase(object._parent ? object._parent->_children : _roots, &object);
    object._parent = nullptr;
}

void World::Build(const std::function<void()>& builder) {
    ++_buildDepth;
    try {
        builder();
    } catch (...) {
        // Otherwise the depth would stay above zero and later components would be held back for
        // good.
        --_buildDepth;
        throw;
    }
    if (--_buildDepth > 0) return;
    // The list is taken out first, as an OnCreate may run a build of its own that fills _heldBack
    // again.
    for (const auto& component : std::exchange(_heldBack, {})) {
        if (component) Wake(*component);
    }
}

void World::Wake(Component& component) {
    if (!component._created && !component._doomed) {
        if (_buildDepth > 0) {
            _heldBack.emplace_back(component);
        } else if (component.Object()._active) {
            component._created = true;
            component.OnCreate();
        }
    }
    RefreshRunning(component);
}

void World::RefreshRunning(Component& component) {
    const bool wanted = component._created && component._enabled && component.Object()._active;
    if (wanted && !component._running && !component._doomed) {
        component._running = true;
        // A component that is disabled and enabled again before its first frame is listed twice;
        // RunFirstFrames skips the second entry by _started.
        if (!component._started) _unstarted.emplace_back(component);
        component.OnEnable();
    } else if (!wanted && component._running) {
        component._running = false;
        component.OnDisable();
    }
}

// The whole subtree changes before any hook runs, so that hooks never see it half done.
void World::RefreshActive(SceneObject& object) {
    std::vector<Handle<Component>> affected;
    SpreadActive(object, affected);
    for (const auto& component : affected) Wake(*component);
}

void World::SpreadActive(SceneObject& object, std::vector<Handle<Component>>& affected) {
    const bool active = object.IsAlive() && object._activeSelf && (!object._parent || object._parent->_active);
    // Children depend on this object only through _active, so when that stays the same nothing
    // below it can change.
    if (active == object._active) return;
    object._active = active;
    for (const auto& component : object._components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component);
    }
    for (const auto& child : object._children) SpreadActive(*child, affected);
}

void World::Doom(SceneObject& object) {
    if (std::exchange(object._doomed, true)) return;
    _doomedObjects.emplace_back(object);
    for (const auto& component : object._components) Doom(*component);
    for (const auto& child : object._children) Doom(*child);
}

void World::Doom(Component& component) {
    if (!std::exchange(component._doomed, true)) _doomedComponents.emplace_back(component);
}

void World::RunFirstFrames() {
    // A first-frame hook may wake further components; they get their own first frame in the next
    // round of this same call.
    while (!_unstarted.empty()) {
        auto batch = std::exchange(_unstarted, {});
        std::ranges::sort(batch, RunsBefore);
        for (const auto& component : batch) {
            // One that is not running is dropped with _started still false, so RefreshRunning
            // lists it again once it runs.
            if (!component->_running || component->_doomed || std::exchange(component->_started, true)) continue;
            if (component->_hasUpdate) InsertInOrder(_updated, component);
            if (component->_hasLateUpdate) InsertInOrder(_lateUpdated, component);
            component->OnFirstFrame();
        }
    }
}

void World::RunUpdates() {
    // Hooks that wake or doom components leave this list alone: the new wait in _unstarted and the
    // doomed stay until DestroyDoomed.
    for (const auto& component : _updated) {
        if (component->_running && !component->_doomed) component->Update();
    }
}

void World::RunLateUpdates() {
    for (const auto& component : _lateUpdated) {
        if (component->_running && !component->_doomed) component->LateUpdate();
    }
}

void World::DestroyDoomed() {
    if (_doomedObjects.empty() && _doomedComponents.empty()) return;

    // By index: a hook may doom more.
    for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
        Component& component = *_doomedComponents[i];
        if (std::exchange(component._running, false)) component.OnDisable();
        if (component._created) component.OnDestroy();
    }

    const auto objects = std::exchange(_doomedObjects, {});
    const auto components = std::exchange(_doomedComponents, {});
    ForgetFreed();
    for (const auto& object : objects) {
        object->WorldPose();  // a dead object keeps its last place, though it loses its parent
        Bury(*object);
    }
    for (const auto& component : components) {
        Bury(*component);
        DropDead(component->Object()._components);
    }
    // A pass of its own, because the world poses taken above need the parents still linked. With
    // no parent left, the local pose becomes the world pose.
    for (const auto& object : objects) {
        if (object->_parent) DropDead(object->_parent->_children);
        object->_parent = nullptr;
        object->_local = object->_world;
        object->_active = false;
    }
    DropDead(_roots);
    for (auto* list : {&_heldBack, &_unstarted, &_updated, &_lateUpdated}) DropDead(*list);
}

void World::Bury(Tracked& dead) {
    // Handles may still hold the object, so only its cell is marked; the lifeline lets ForgetFreed
    // see when the object is gone.
    dead._cell->alive = false;
    _dead.emplace_back(dead);
}

void World::ForgetFreed() {
    std::erase_if(_dead, [](const Lifeline& dead) { return !dead._cell->object; });
}

void World::Clear(Spare spare) {
    // Again and again, for whatever a destruction hook creates.
    do {
        DestroyDoomed();
        for (auto root = _roots.rbegin(); root != _roots.rend(); ++root) {
            if (spare == Spare::Nothing || !(*root)->_runLong) Doom(**root);
        }
    } while (!_doomedObjects.empty());

    // Newest first, so that a component's destructor still finds its object.
    auto dead = std::exchange(_dead, {});
    std::ranges::sort(dead, std::greater(), [](const Lifeline& lifeline) { return lifeline._cell->id; });
    for (const Lifeline& lifeline : dead) detail::Free(lifeline._cell);
}

int World::LingeringCount() {
    ForgetFreed();
    return static_cast<int>(_dead.size());
}

}  // namespace frelm
