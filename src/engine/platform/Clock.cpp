/*
 * Turns times into text and back, and tells the time: the system's, until Set stops the clock.
 */
#include "engine/platform/Clock.h"

#include <atomic>
#include <ctime>

#include "engine/scene/Run.h"

namespace frelm::Clock {
namespace {

constexpr const char* Pattern = "%Y-%m-%dT%H:%M:%SZ";

// Zero means the clock runs; the shutdown hook in Set puts it back.
std::atomic<std::int64_t> stoppedAt;

}  // namespace

std::int64_t UtcNow() {
    return stoppedAt != 0 ? stoppedAt.load() : std::time(nullptr);
}

void Set(std::int64_t time) {
    stoppedAt = time;
    Run::AtShutdown([] { stoppedAt = 0; });
}

std::string Format(std::int64_t time) {
    std::tm parts{};
    char text[64] = {};
    if (gmtime_r(&time, &parts)) std::strftime(text, sizeof text, Pattern, &parts);
    return text;
}

std::string FormatDate(std::int64_t time) {
    const std::string text = Format(time);
    // The T stands at 10, which leaves "2031-04-17".
    return text.substr(0, text.find('T'));
}

std::optional<std::int64_t> Parse(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), Pattern, &parts);
    // A mismatch gives null and trailing text an earlier end, so neither passes.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return timegm(&parts);
}

}  // namespace frelm::Clock
