#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

// The log, written to standard error. Any thread may write to it.
namespace frelm::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

// While one is set, lines go to it in place of standard error, one call at a time.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace frelm::Log
