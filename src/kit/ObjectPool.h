#pragma once

#include "engine/scene/SceneObject.h"

namespace frelm {

// Copies of one template, which are handed out by activating them and come back by being deactivated. It only grows.
class ObjectPool : public Component {
public:
    Template prefab;
    int initialSize = 24;
    int reallocationSize = 24;

    const std::vector<Handle<SceneObject>>& pool() const { return _pool; }

    SceneObject& GetNext();
    template <class T>
    T& GetNext() {
        return *GetNext().Get<T>();
    }
    void Reallocate();
    void ResetAll();
    // Under the pool's object, inactive.
    SceneObject& CreatePoolObject();

    void OnFirstFrame() override;

private:
    std::vector<Handle<SceneObject>> _pool;
    int _index = -1;
};

}  // namespace frelm
