#pragma once

#include <functional>

#include "engine/motion/Routine.h"
#include "engine/scene/Handle.h"

namespace frelm {

class SceneObject;

// A piece of behaviour or data on a scene object, made by SceneObject::Add. Object() is not yet there in a constructor.
class Component : public Tracked {
public:
    ~Component() override;

    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Created, enabled and on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return _running; }
    // Destroyed, or to be destroyed at the end of this frame.
    bool IsDoomed() const { return _doomed; }
    // Removes this component alone, at the end of the frame's updates.
    void DestroyComponent();

    // Runs the routine up to its first wait at once. It ends when this component is destroyed or its object is
    // deactivated, and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    // Calls once after that much game time, as a routine would.
    RoutineHandle After(double seconds, std::function<void()> action);
    void StopAllRoutines() { ++_routineEpoch; }

    // Once, when the object is built, wired and active; whether or not this component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first Update, and after every OnCreate of the scene.
    virtual void OnFirstFrame() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnLayerChanged() {}
    // Only for a component that had its OnCreate. Handles to everything that is destroyed with it still test true.
    virtual void OnDestroy() {}

    // First-frame hooks and updates run by rising order, then by creation.
    virtual int Order() const { return 0; }

protected:
    Component();

private:
    friend class SceneObject;
    friend class World;
    friend struct detail::RunningRoutine;

    Handle<SceneObject> _object;
    int _routineEpoch = 0;
    bool _enabled = true;
    bool _running = false;
    bool _created = false;
    bool _started = false;
    bool _doomed = false;
    bool _hasUpdate = false;
    bool _hasLateUpdate = false;
};

}  // namespace frelm
