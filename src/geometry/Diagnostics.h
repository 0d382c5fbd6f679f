#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "geometry/Point.h"

namespace frelm {

// What a construction tells of itself while it works: texts for whoever develops the geometry, and labelled points to
// pin up. Whoever runs the construction decides where they go; none of it changes the result. A hook that is not set
// drops what it is handed.
struct Diagnostics {
    std::function<void(std::string_view)> log;
    std::function<void(std::string_view)> logError;
    std::function<void(const PointList&, std::string_view)> mark;
    bool mainPlayer = false;  // the player's own, not a bot's

    template <class... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const {
        if (log) log(fmt::format(format, std::forward<Args>(args)...));
    }
    void LogError(std::string_view text) const {
        if (logError) logError(text);
    }
    void Mark(const PointList& points, std::string_view label) const {
        if (mark) mark(points, label);
    }
    void Mark(const PointPtr& point, std::string_view label) const {
        if (mark && point) mark({point}, label);
    }
};

// As the texts have it: "True" or "False".
inline const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace frelm
