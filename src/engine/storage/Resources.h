#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

// The game's assets, by their path in the folder ../share/frelm beside the program. Each is read as a plain file, of
// no more than Files::LargestDataFile bytes unless a limit is given; a DataError for one that is not names the asset
// and says what is wrong with it.
namespace frelm::Resources {

// No authored number comes near this: the largest, in the flags' drawings, is near 5e5. A number beyond it would
// break what it sizes, places or times, so an asset that holds one is damaged, whatever its reader would make of it.
constexpr double LargestNumber = 1e9;

std::string Path(std::string_view name);

// None when there is no such asset.
std::optional<Files::PlainFile> OpenIfThere(std::string_view name, std::size_t limit = Files::LargestDataFile);
// Throws a DataError also when there is no such asset.
Files::PlainFile Open(std::string_view name);
// None when there is no such asset.
std::optional<std::string> Find(std::string_view name);

// These throw a DataError that names the file, and the field that `read` could not use.
std::string Text(std::string_view name);
void Load(std::string_view name, const std::function<void(const JsonReader&)>& read);
// The same, but false when there is no such asset.
bool LoadIfThere(std::string_view name, const std::function<void(const JsonReader&)>& read);

}  // namespace frelm::Resources
