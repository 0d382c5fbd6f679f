/*
 * Joins path parts and cuts a path down to its folder, working on the text alone without looking
 * at the disk.
 */
#include "kit/PathTools.h"

#include <filesystem>

namespace frelm::PathTools {

std::string Combine(const std::vector<std::string>& parts) {
    std::filesystem::path path;
    for (const std::string& part : parts) {
        // Appending an empty part would leave a trailing separator.
        if (!part.empty()) path /= part;
    }
    return path.string();
}

std::string ExtractFolder(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

}  // namespace frelm::PathTools
