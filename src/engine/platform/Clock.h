#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The one source of dates. A time is whole seconds since 1970, in UTC.
namespace frelm::Clock {

inline constexpr std::int64_t Day = 24 * 60 * 60;

std::int64_t UtcNow();
// Stops the clock at that time for the rest of the run.
void Set(std::int64_t time);

std::string Format(std::int64_t time);      // 2031-04-17T09:30:00Z
std::string FormatDate(std::int64_t time);  // 2031-04-17
std::optional<std::int64_t> Parse(const std::string& text);

}  // namespace frelm::Clock
