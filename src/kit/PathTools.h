#pragma once

#include <string>
#include <vector>

namespace frelm::PathTools {

// An absolute part discards those before it.
std::string Combine(const std::vector<std::string>& parts);
// Up to and including the last "/"; the path itself when it has none.
std::string ExtractFolder(const std::string& path);

}  // namespace frelm::PathTools
