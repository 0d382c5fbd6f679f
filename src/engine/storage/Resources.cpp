#include "engine/storage/Resources.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/storage/Files.h"

namespace frelm::Resources {

std::string Path(std::string_view name) {
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/frelm";
    return folder / name;
}

std::optional<std::string> Find(std::string_view name) {
    return Files::Read(Path(name));
}

std::string Text(std::string_view name) {
    auto text = Find(name);
    if (!text) throw DataError(fmt::format("the asset {} is missing", Path(name)));
    return std::move(*text);
}

void Load(std::string_view name, const std::function<void(const JsonReader&)>& read) {
    const std::string text = Text(name);
    try {
        const Json document = Json::Parse(text);
        read(JsonReader(document));
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", name, error.what()));
    }
}

}  // namespace frelm::Resources
