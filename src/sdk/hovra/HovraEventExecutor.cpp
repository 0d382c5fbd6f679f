/*
 * Carries callbacks from other threads to the main thread. ExecuteOnMainThread puts them in a
 * queue that belongs to the run, and Update takes the whole queue once a frame and calls them in
 * order.
 */
#include "sdk/hovra/HovraEventExecutor.h"

#include <atomic>

#include "engine/platform/Log.h"
#include "engine/scene/Run.h"
#include "engine/scene/SceneObject.h"

namespace frelm::Zarquen::HOVRA::Internal {

struct HovraEventExecutor::Queue {
    void Enqueue(std::function<void()> callback) {
        const std::scoped_lock lock(_mutex);
        _eventQueue.push_back(std::move(callback));
        _isQueueEmpty = false;
    }

    // Takes no lock in a frame with nothing to run.
    std::vector<std::function<void()>> TakeAll() {
        // If a callback is queued just after this check, it is taken in the next frame.
        if (_isQueueEmpty) return {};
        const std::scoped_lock lock(_mutex);
        _isQueueEmpty = true;
        // The lock covers only the swap, so a callback can queue another without a deadlock.
        return std::exchange(_eventQueue, {});
    }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _eventQueue;
    std::atomic<bool> _isQueueEmpty = true;
};

HovraEventExecutor::HovraEventExecutor() : _queue(Run::SharedState<Queue>()) {}

void HovraEventExecutor::InitializeIfNeeded() {
    if (_instance) return;
    SceneObject& object = SceneObject::Create(ExecutorName);
    object.KeepAcrossScenes();
    _instance = object.Add<HovraEventExecutor>();
}

void HovraEventExecutor::ExecuteOnMainThread(std::function<void()> callback) {
    // An empty function is dropped here, since calling it would throw.
    if (callback) Run::SharedState<Queue>().Enqueue(std::move(callback));
}

void HovraEventExecutor::Update() {
    for (const auto& callback : _queue.TakeAll()) {
        // Caught one by one, so that a failing callback does not stop those after it.
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Error("[{}] Exception during event execution: {}", ExecutorName, error.what());
        }
    }
}

void HovraEventExecutor::OnDisable() {
    // Lets InitializeIfNeeded create a new executor, but leaves the handle alone if it already
    // points to another one.
    if (_instance == this) _instance = nullptr;
}

}  // namespace frelm::Zarquen::HOVRA::Internal
