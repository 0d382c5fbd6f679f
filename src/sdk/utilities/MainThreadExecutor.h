#pragma once

#include <functional>

#include "engine/scene/Run.h"

namespace frelm::MainThreadExecutor {

// Runs the action at once on the main thread, and in a later frame when called from any other.
inline void Execute(std::function<void()> action) {
    if (!action) return;
    if (Run::IsMainThread()) return action();
    Run::Post(std::move(action));
}

}  // namespace frelm::MainThreadExecutor
