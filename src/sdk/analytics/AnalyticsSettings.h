#pragma once

#include <chrono>

namespace frelm {

class JsonReader;

struct AnalyticsSettings {
    // How long a frame must take to count as such.
    std::chrono::milliseconds badFrame{};
    std::chrono::milliseconds terribleFrame{};

    // Null, and an error in the log, when the asset is missing.
    static const AnalyticsSettings* Load();
    static AnalyticsSettings Read(const JsonReader& asset);
};

}  // namespace frelm
