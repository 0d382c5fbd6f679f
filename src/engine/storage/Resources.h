#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

// The game's assets, by their path in the folder ../share/frelm beside the program. Each is read as a plain file, of
// no more than Files::LargestDataFile bytes unless a limit is given; a DataError for one that is not names the asset
// and says what is wrong with it. An asset is missing only when nothing is there: one whose way passes through
// something that is no folder, or that is a link to nothing, is damaged, and the error says what stands there.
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
// The assets in a folder of them whose names end in `extension`, by name, each as "folder/name". Throws a DataError
// when the folder is missing, is none, or cannot be read.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// These throw a DataError that names the file, and the field that `read` could not use.
std::string Text(std::string_view name);
void Load(std::string_view name, const std::function<void(const JsonReader&)>& read);
// The same, but false when there is no such asset.
bool LoadIfThere(std::string_view name, const std::function<void(const JsonReader&)>& read);

}  // namespace frelm::Resources
