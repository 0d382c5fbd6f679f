#pragma once

#include <string>

namespace frelm::ZarquenConfig {

// The SDK's own version, which does not follow the game's.
inline std::string Version() {
    return "2.4.0";
}

}  // namespace frelm::ZarquenConfig
