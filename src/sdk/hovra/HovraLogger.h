#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string_view>

// The plugin's log. Any thread.
namespace frelm::Zarquen::HOVRA::HovraLogger {

inline constexpr std::string_view TAG = "[HovraSdk]";

enum class LogLevel { None, Error, Warning, Debug };

class ICustomLogger {
public:
    virtual ~ICustomLogger() = default;
    virtual void Log(std::string_view tag, std::string_view message, LogLevel level) = 0;
};

// Lines above this level are dropped. Debug at first.
LogLevel CurrentLogLevel();
void SetCurrentLogLevel(LogLevel level);

// Takes the lines in place of the game's log.
std::shared_ptr<ICustomLogger> CustomLogger();
void SetCustomLogger(std::shared_ptr<ICustomLogger> logger);

void Log(std::string_view message, LogLevel level);
inline void LogError(std::string_view message) {
    Log(message, LogLevel::Error);
}
inline void LogError(const std::exception& error) {
    LogError(error.what());
}
inline void LogWarning(std::string_view message) {
    Log(message, LogLevel::Warning);
}
inline void LogDebug(std::string_view message) {
    Log(message, LogLevel::Debug);
}

// Runs the action, and turns what it throws into an error line that begins with the prefix.
void Guard(std::string_view prefix, const std::function<void()>& action);

}  // namespace frelm::Zarquen::HOVRA::HovraLogger

namespace frelm {
namespace HovraLogger = Zarquen::HOVRA::HovraLogger;
}  // namespace frelm
