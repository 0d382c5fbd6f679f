#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/storage/Json.h"

// The game's assets, by their path in the folder ../share/frelm beside the program.
namespace frelm::Resources {

std::string Path(std::string_view name);
std::optional<std::string> Find(std::string_view name);

// These throw a DataError that names the file, and the field that `read` could not use.
std::string Text(std::string_view name);
void Load(std::string_view name, const std::function<void(const JsonReader&)>& read);

}  // namespace frelm::Resources
