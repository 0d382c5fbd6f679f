#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace frelm {

struct LaunchOptions {
    std::string dataDir;  // empty for the user's own, as is the next
    std::string config;
    std::optional<Vec2> size;
    std::optional<std::uint64_t> seed;  // by chance without one
};

// Reads the options that all the programs share, and with `script` one plain argument too. Gives the status to exit
// with when there is nothing more to do: after --help and --version, and after a mistake, which it has reported.
std::optional<int> ReadCommandLine(int argc, char** argv, const std::string& description, LaunchOptions& options,
                                   std::string* script = nullptr);
// "540x960". Throws DataError for anything else, and for a size that no window could have.
Vec2 ParseSize(const std::string& text);

// The drawing that the window shows as the game's.
constexpr const char* GameIcon = "icons/frelm.svg";

// Begins a run: its first frame loads the boot scene. Throws when the data folder or an asset cannot be used.
void Launch(const LaunchOptions& options);

}  // namespace frelm
