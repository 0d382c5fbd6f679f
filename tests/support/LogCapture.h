#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace frelm {

// Collects the log while it exists. One at a time.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    // How many lines hold that text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    std::vector<std::string> Lines() const;
    // The warnings and errors.
    std::vector<std::string> Problems() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _problems;
};

}  // namespace frelm
