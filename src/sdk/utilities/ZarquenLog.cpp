/*
 * Puts the module and tag before each SDK message and passes it to the engine's log. Debug lines
 * go out at Info level, and only while the shared verbose flag is set; warnings and errors ignore
 * it.
 */
#include "sdk/utilities/ZarquenLog.h"

#include <atomic>

#include "engine/platform/Log.h"
#include "engine/scene/Run.h"

namespace frelm::ZarquenLog {
namespace {

struct State {
    // Atomic, since one thread may log while another sets it.
    std::atomic<bool> verbose;
};

void Write(Log::Level level, Module module, std::string_view tag, std::string_view message) {
    // Indexed by the value of Module, so the names have to follow the order of its enumerators.
    constexpr const char* ModuleNames[] = {"Common", "Ads", "Analytics"};
    Log::Write(level, fmt::format("Tamblor {} - {}: {}", ModuleNames[static_cast<int>(module)], tag, message));
}

}  // namespace

void SetVerbose(bool verbose) {
    Run::SharedState<State>().verbose = verbose;
}

void LogDebug(Module module, std::string_view tag, std::string_view message) {
    if (Run::SharedState<State>().verbose) Write(Log::Level::Info, module, tag, message);
}

void LogWarning(Module module, std::string_view tag, std::string_view message) {
    Write(Log::Level::Warning, module, tag, message);
}

void LogError(Module module, std::string_view tag, std::string_view message) {
    Write(Log::Level::Error, module, tag, message);
}

}  // namespace frelm::ZarquenLog
