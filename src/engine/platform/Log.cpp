/*
 * Sends each line, under one lock, to the listener if one is set and otherwise to a standard error
 * logger built on first need.
 */
#include "engine/platform/Log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace frelm::Log {
namespace {

std::mutex mutex;
std::function<void(Level, std::string_view)> listener;

spdlog::logger MakeLogger() {
    // This kind of sink does no locking of its own and relies on the mutex that Write holds.
    spdlog::logger logger("frelm", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.set_pattern("%T.%e %^%l%$: %v");
    return logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    // Runs with the lock held, so a listener must not log.
    if (listener) return listener(level, line);
    static spdlog::logger logger = MakeLogger();
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(Levels[static_cast<int>(level)], line);
}

void SetListener(std::function<void(Level, std::string_view)> newListener) {
    const std::scoped_lock lock(mutex);
    listener = std::move(newListener);
}

}  // namespace frelm::Log
