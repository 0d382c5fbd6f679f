/*
 * Copies logged lines into two lists, all of them in one and those above Info in the other, under
 * a mutex because lines may come from several threads.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace frelm {

LogCapture::LogCapture() {
    Log::SetListener([this](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(line);
        if (level != Log::Level::Info) _problems.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The listener holds `this`, so it must not outlive the object.
    Log::SetListener({});
}

int LogCapture::Count(std::string_view text) const {
    // Searches a copy, since Lines takes the lock itself. A line counts once, however often it
    // holds the text.
    return static_cast<int>(std::ranges::count_if(
        Lines(), [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> LogCapture::Lines() const {
    const std::scoped_lock lock(_mutex);
    return _lines;
}

std::vector<std::string> LogCapture::Problems() const {
    const std::scoped_lock lock(_mutex);
    return _problems;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
    _problems.clear();
}

}  // namespace frelm
