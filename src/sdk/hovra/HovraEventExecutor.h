#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace frelm::Zarquen::HOVRA::Internal {

// Runs the plugin's callbacks on the main thread, once a frame. They wait for as long as there is no executor.
class HovraEventExecutor final : public Component {
public:
    static constexpr const char* ExecutorName = "HovraEventExecutor";

    HovraEventExecutor();

    static void InitializeIfNeeded();
    // Any thread. What a callback queues runs in the next frame.
    static void ExecuteOnMainThread(std::function<void()> callback);

    void Update() override;
    void OnDisable() override;

private:
    struct Queue;

    static inline Handle<HovraEventExecutor> _instance;
    Queue& _queue;
};

}  // namespace frelm::Zarquen::HOVRA::Internal
