#include "engine/storage/Resources.h"

#include <cmath>
#include <filesystem>

#include <fmt/core.h>

#include "engine/storage/Files.h"

namespace frelm::Resources {
namespace {

// The path to the number is put together on the way out, so that the common case costs no texts.
struct Beyond {
    std::string path;
};

void CheckNumbers(const Json& value) {
    if (const auto number = value.Number(); number && !(std::abs(*number) <= LargestNumber)) throw Beyond{};
    const auto within = [](const Json& member, const auto& name) {
        try {
            CheckNumbers(member);
        } catch (Beyond& beyond) {
            beyond.path = fmt::format("/{}{}", name, beyond.path);
            throw;
        }
    };
    if (const auto* array = value.If<Json::Array>()) {
        for (std::size_t i = 0; i < array->size(); ++i) within((*array)[i], i);
    } else if (const auto* object = value.If<Json::Object>()) {
        for (const auto& [key, member] : *object) within(member, key);
    }
}

DataError Missing(std::string_view name) {
    return DataError(fmt::format("the asset {} is missing", Path(name)));
}

DataError Damaged(std::string_view name, const DataError& problem) {
    return DataError(fmt::format("the asset {} {}", Path(name), problem.what()));
}

}  // namespace

std::string Path(std::string_view name) {
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/frelm";
    return folder / name;
}

std::optional<Files::PlainFile> OpenIfThere(std::string_view name, std::size_t limit) {
    try {
        return Files::PlainFile::Open(Path(name), limit);
    } catch (const DataError& problem) {
        throw Damaged(name, problem);
    }
}

Files::PlainFile Open(std::string_view name) {
    auto file = OpenIfThere(name);
    if (!file) throw Missing(name);
    return std::move(*file);
}

std::optional<std::string> Find(std::string_view name) {
    const auto file = OpenIfThere(name);
    if (!file) return std::nullopt;
    try {
        return file->ReadAll();
    } catch (const DataError& problem) {
        throw Damaged(name, problem);
    }
}

std::string Text(std::string_view name) {
    auto text = Find(name);
    if (!text) throw Missing(name);
    return std::move(*text);
}

bool LoadIfThere(std::string_view name, const std::function<void(const JsonReader&)>& read) {
    const auto text = Find(name);
    if (!text) return false;
    try {
        const Json document = Json::Parse(*text);
        try {
            CheckNumbers(document);
        } catch (const Beyond& beyond) {
            throw DataError(
                fmt::format("{} is beyond all measure", beyond.path.empty() ? "the document" : beyond.path));
        }
        read(JsonReader(document));
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", name, error.what()));
    }
    return true;
}

void Load(std::string_view name, const std::function<void(const JsonReader&)>& read) {
    if (!LoadIfThere(name, read)) throw Missing(name);
}

}  // namespace frelm::Resources
