/*
 * Turns asset names into paths beside the program, and opens, lists, reads and parses what lies
 * there. OpenIfThere is the base: Open and Find go through it, Text and LoadIfThere go through
 * Find, and Load through LoadIfThere. Absence travels upward as an empty optional or false, until
 * a caller that needs the asset turns it into the error from Missing. Failures to open, read or
 * parse are thrown again with the asset's name in front.
 */
#include "engine/storage/Resources.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <iterator>

#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/storage/Files.h"

namespace frelm::Resources {
namespace {

// The path to the number is put together on the way out, so that the common case costs no texts.
struct Beyond {
    // Stays empty when the document itself is the number, which LoadIfThere words differently.
    std::string path;
};

void CheckNumbers(const Json& value) {
    // The negated comparison also catches NaN, which fails every comparison. An infinity, as Parse
    // gives for 1e999, is caught too, while exactly 1e9 passes.
    if (const auto number = value.Number(); number && !(std::abs(*number) <= LargestNumber)) throw Beyond{};
    const auto within = [](const Json& member, const auto& name) {
        try {
            CheckNumbers(member);
        } catch (Beyond& beyond) {
            // Each level puts its own step in front: for {"a": [1, 2e9]} the array makes "/1" and
            // the object makes it "/a/1". The exception is caught by reference, so the bare throw
            // carries the change on.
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

namespace fs = std::filesystem;

// In the words of the line that names it.
std::string KindOf(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return "a plain file";
    if (S_ISDIR(status.st_mode)) return "a folder";
    if (S_ISFIFO(status.st_mode)) return "a named pipe";
    if (S_ISSOCK(status.st_mode)) return "a socket";
    return "a device";
}

// What stands where nothing could be opened: a part of the way that is no folder, or a link at the end that leads
// nowhere, or, for `folder`, something else at the end. None when there is simply nothing there.
std::optional<std::string> Obstacle(const fs::path& path, bool folder) {
    // Tests each prefix of the path in turn, from the root down, so the first part that stops the
    // way is the one named.
    fs::path way;
    for (auto part = path.begin(); part != path.end(); ++part) {
        way /= *part;
        const bool end = std::next(part) == path.end();
        struct stat status {};
        if (stat(way.c_str(), &status) == 0) {
            // For a file, whatever exists at the end counts as no obstacle; only the parts before
            // it must be folders.
            if (S_ISDIR(status.st_mode) || (end && !folder)) continue;
            if (end) return fmt::format("is {}, not a folder", KindOf(status));
            return fmt::format("lies in {}, which is {}, not a folder", way.string(), KindOf(status));
        }
        // stat follows links and lstat does not, so ENOENT from the first and success from the
        // second means a link whose target is gone. errno must be tested first, as lstat may
        // overwrite it. Other errors, such as a denied search, give no obstacle.
        if (errno != ENOENT || lstat(way.c_str(), &status) != 0) return std::nullopt;
        if (end) return "is a link to nothing";
        return fmt::format("lies in {}, which is a link to nothing, not a folder", way.string());
    }
    return std::nullopt;
}

// For an asset that is not there: missing, or, when something is, what it is.
DataError Missing(std::string_view name, bool folder = false) {
    const std::string path = Path(name);
    return DataError(fmt::format("the asset {} {}", path, Obstacle(path, folder).value_or("is missing")));
}

// No asset comes near the limit, which is the data folder's too.
DataError Damaged(std::string_view name, const DataError& problem) {
    // TooLarge is told apart by its dynamic type, so the problem must arrive by reference; a copy
    // as DataError would lose it.
    if (const auto* tooLarge = dynamic_cast<const Files::TooLarge*>(&problem))
        return DataError(
            fmt::format("the asset {} {}, larger than any asset of the game", Path(name), tooLarge->HowLarge()));
    return DataError(fmt::format("the asset {} {}", Path(name), problem.what()));
}

}  // namespace

std::string Path(std::string_view name) {
    // Worked out once, at the first call: a program at /opt/game/bin/run gives
    // /opt/game/share/frelm. The link in /proc leads to the program itself, so the working
    // directory plays no part.
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/frelm";
    return folder / name;
}

std::optional<Files::PlainFile> OpenIfThere(std::string_view name, std::size_t limit) {
    std::optional<Files::PlainFile> file;
    try {
        file = Files::PlainFile::Open(Path(name), limit);
    } catch (const DataError& problem) {
        throw Damaged(name, problem);
    }
    // No file can mean that nothing is there or that the way is blocked. Only the first may come
    // back as none, or a broken installation would pass for an optional asset left out.
    if (!file && Obstacle(Path(name), false)) throw Missing(name);
    return file;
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
        // Reading can still fail after a successful opening, so it needs the same wrapping as
        // OpenIfThere gives.
        return file->ReadAll();
    } catch (const DataError& problem) {
        throw Damaged(name, problem);
    }
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code error;
    // Both the constructor and increment report through the error code, so a failure midway ends
    // the loop and is thrown below, and no partial list is returned.
    for (fs::directory_iterator entry(Path(folder), error), end; !error && entry != end; entry.increment(error)) {
        if (const std::string name = entry->path().filename(); name.ends_with(extension))
            names.push_back(fmt::format("{}/{}", folder, name));
    }
    // Passing true lets Obstacle name a plain file that stands where the folder should be.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        throw Missing(folder, true);
    if (error) throw DataError(fmt::format("the asset {} cannot be read: {}", Path(folder), error.message()));
    // A directory is read in no particular order, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::string Text(std::string_view name) {
    auto text = Find(name);
    if (!text) throw Missing(name);
    return std::move(*text);
}

bool LoadIfThere(std::string_view name, const std::function<void(const JsonReader&)>& read) {
    // Stays outside the try, since errors from Find already name the asset.
    const auto text = Find(name);
    if (!text) return false;
    try {
        const Json document = Json::Parse(*text);
        try {
            // Runs before the reader sees anything, so a bad number is refused even in a field
            // that the reader would ignore. Beyond is no DataError and has to be converted here
            // for the outer handler to add the name.
            CheckNumbers(document);
        } catch (const Beyond& beyond) {
            throw DataError(
                fmt::format("{} is beyond all measure", beyond.path.empty() ? "the document" : beyond.path));
        }
        // The document lives only for this call, so `read` must copy what it needs and keep no
        // JsonReader.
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
