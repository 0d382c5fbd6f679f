#pragma once

#include <mutex>

#include "engine/platform/Log.h"
#include "engine/scene/Scenes.h"

namespace frelm {

std::string TypeName(const std::type_info& type);

// The base of a component that exists once in a scene. It is looked up, never created.
template <class T>
class SingletonMB : public Component {
public:
    // Null while there is none.
    static T* Instance() {
        static std::mutex lock;
        static Handle<T> instance;
        const std::scoped_lock held(lock);
        if (instance) return instance.Get();
        const auto found = Scenes::FindAll<T>();
        if (found.size() > 1)
            Log::Warning("Il y a plusieurs managers du meme type sur la scène : {}", TypeName(typeid(T)));
        instance = found.empty() ? nullptr : found.front();
        return instance.Get();
    }

    // Nothing while there is none.
    static void SetActive(bool active) {
        if (T* instance = Instance()) instance->Object().SetActive(active);
    }

    void OnDestroy() override { OnDestroySpecific(); }

protected:
    virtual void OnDestroySpecific() {}
};

// Makes the component the run's one of its kind, unless there is one: its object is then destroyed, and this is false.
template <class T>
bool BecomeRunLong(T& component, Handle<T>& instance) {
    if (instance) {
        component.Object().Destroy();
        return false;
    }
    instance = component;
    component.Object().KeepAcrossScenes();
    return true;
}

}  // namespace frelm
