#include "kit/ObjectPool.h"

#include <algorithm>

namespace frelm {

void ObjectPool::OnFirstFrame() {
    if (_pool.empty()) Reallocate();
}

// The probe's stride grows, so a free copy can be missed; the pool then grows a little early.
SceneObject& ObjectPool::GetNext() {
    for (;; Reallocate()) {
        const int size = static_cast<int>(_pool.size());
        for (int stride = 1; stride < size; ++stride) {
            _index = (_index + stride) % size;
            if (SceneObject& copy = *_pool[_index]; !copy.IsActiveSelf()) {
                copy.SetActive(true);
                return copy;
            }
        }
    }
}

void ObjectPool::Reallocate() {
    const int growth = std::max(_pool.empty() ? initialSize : reallocationSize, 1);
    for (int i = 0; i < growth; ++i) _pool.emplace_back(CreatePoolObject());
}

void ObjectPool::ResetAll() {
    for (const auto& copy : _pool) copy->SetActive(false);
}

SceneObject& ObjectPool::CreatePoolObject() {
    return Instantiate(prefab, &Object(), [](SceneObject& copy) { copy.SetActive(false); });
}

}  // namespace frelm
