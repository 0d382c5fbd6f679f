/*
 * Filters the plugin's log lines by level and hands them to a custom logger if one is set, else to
 * the game's log. The level and the logger are shared by the whole run; the level is atomic, while
 * the logger is read and replaced under a mutex.
 */
#include "sdk/hovra/HovraLogger.h"

#include <atomic>

#include "engine/platform/Log.h"
#include "engine/scene/Run.h"

namespace frelm::Zarquen::HOVRA::HovraLogger {
namespace {

struct State {
    std::atomic<LogLevel> level = LogLevel::Debug;
    std::mutex mutex;
    std::shared_ptr<ICustomLogger> custom;
};

}  // namespace

LogLevel CurrentLogLevel() {
    return Run::SharedState<State>().level;
}

void SetCurrentLogLevel(LogLevel level) {
    Run::SharedState<State>().level = level;
}

std::shared_ptr<ICustomLogger> CustomLogger() {
    State& state = Run::SharedState<State>();
    const std::scoped_lock lock(state.mutex);
    // The copy keeps the logger alive for its caller even if another thread replaces it meanwhile.
    return state.custom;
}

void SetCustomLogger(std::shared_ptr<ICustomLogger> logger) {
    State& state = Run::SharedState<State>();
    const std::scoped_lock lock(state.mutex);
    state.custom = std::move(logger);
}

void Log(std::string_view message, LogLevel level) {
    // The levels rise from None to Debug. With the current level at Error, a Warning is higher and
    // is dropped; at None, every line is.
    if (level == LogLevel::None || level > CurrentLogLevel()) return;
    if (const auto custom = CustomLogger()) return custom->Log(TAG, message, level);

    using frelm::Log::Level;
    // Debug lines are written as Info.
    const Level severity = level == LogLevel::Error     ? Level::Error
                           : level == LogLevel::Warning ? Level::Warning
                                                        : Level::Info;
    frelm::Log::Write(severity, fmt::format("{} {}", TAG, message));
}

// Catches only what derives from std::exception; anything else passes through to the caller.
void Guard(std::string_view prefix, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        LogError(fmt::format("{}{}", prefix, error.what()));
    }
}

}  // namespace frelm::Zarquen::HOVRA::HovraLogger
