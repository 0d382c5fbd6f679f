#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Json.h"

// Files, and the player's data folder.
namespace frelm::Files {

// Far more than any file that the game writes, of which the records of a world are the largest, at about 1.3 MB. A
// larger one is damaged, and reading it whole to find that out would take a long moment and much memory; so none is
// written either.
constexpr std::size_t LargestDataFile = 16 << 20;

// An open file, closed with it.
class Descriptor;

// A file of more bytes than its reader takes. It says that the game writes none so large, as is true of the data
// folder; a reader of other files says why with `HowLarge`, which tells only the size.
class TooLarge : public DataError {
public:
    explicit TooLarge(const std::string& howLarge)
        : DataError(howLarge + ", far more than the game writes"), _howLarge(howLarge) {}
    const std::string& HowLarge() const { return _howLarge; }

private:
    std::string _howLarge;
};

// A plain file, or a link to one, open for reading. Another kind of file, as a pipe with no writer or a device, is
// never waited for.
class PlainFile {
public:
    // None when there is nothing there, also when a part of the path is no folder or a link leads nowhere. Throws
    // DataError for another kind of file and for one that cannot be read, and TooLarge for one of more than `limit`
    // bytes.
    static std::optional<PlainFile> Open(const std::string& path, std::size_t limit = LargestDataFile);
    PlainFile(PlainFile&& other) noexcept;
    PlainFile& operator=(PlainFile&& other) noexcept;
    ~PlainFile();

    // As the folder gave it when the file was opened.
    std::size_t Size() const { return _size; }
    // The bytes from `from` to `to`, fewer where the file ends first. Throws DataError when they cannot be read.
    std::string Read(std::size_t from, std::size_t to) const;
    // The same, into `count` bytes there; says how many it read.
    std::size_t Read(std::size_t from, char* into, std::size_t count) const;
    // All its bytes. Throws DataError when they cannot be read, and TooLarge when they are more than the limit, of
    // which no more is read.
    std::string ReadAll() const;

private:
    PlainFile(std::unique_ptr<Descriptor> file, std::size_t size, std::size_t limit);

    std::unique_ptr<Descriptor> _file;
    std::size_t _size;
    std::size_t _limit;
};

// The bytes of a plain file, or of a link to one; none when there is nothing there. Throws as PlainFile does.
std::optional<std::string> ReadPlain(const std::string& path, std::size_t limit = LargestDataFile);
// The same, none for all that it throws for.
std::optional<std::string> Read(const std::string& path, std::size_t limit = LargestDataFile);
bool Exists(const std::string& path);

// The one way a file is written: scratch file, flush to disk, rename. After a failure, which is logged, or a crash at
// any moment, the file is the old one or the new one. The scratch file lies beside it, under a hidden name of its
// own, which no other file can take from it. For a link, it lies beside the file that the link leads to, which is the
// one replaced, or made when its folder is there. Where that place takes no file, as a folder that cannot be written
// or a read-only disk, the file takes the link's place, and a line says so. A link to another of the game's own files
// in the data folder is set aside as damaged. Content that no reader would take back, larger than `LargestDataFile`,
// is refused. Any thread.
bool WriteSafely(const std::string& path, std::string_view content);

// Writes the file on the disk's thread, after what was handed over before, with what `content` gives there; only the
// newest content of each file counts. One that could not be written is tried again at the next chance, until it is
// written or newer content takes its place: the next file handed over, a pause, a scene load, the end of the run, and
// otherwise a moment later, then every few seconds; so is one whose content throws. A file that starts failing is
// logged once, and once more when it is written again. Content that is refused for its size is not tried again, and
// is told of once too, apart from a failing disk. All are done when the run has ended.
void WriteInBackground(const std::string& path, std::function<std::string()> content);

// For tests: the steps for which `fails` answers true go wrong.
enum class WriteStep { Create, Write, Flush, Rename };
void SimulateFaults(std::function<bool(WriteStep)> fails);
// For tests: the folder takes no file, as on a read-only disk; none when empty.
void SimulateReadOnly(std::string folder);

// Creates and locks the folder for this run, and clears the scratch files that a crash left in it and beside the files
// that its links lead to; an empty path means the user's own. A link there to the lock or a scratch file is set aside
// as damaged. Throws when it is unusable or in use, and when its lock is a link, which would lead elsewhere.
void OpenDataFolder(std::string path);
// Whether the name stays inside a folder that it is joined to.
bool IsPlainName(std::string_view name);
// Throws for a name that is not plain.
std::string DataPath(std::string_view name);
// $variable/frelm, or ~/fallback/frelm.
std::string UserFolder(const char* variable, std::string_view fallback);

// The bytes of a file of the data folder. None when there is none, and when it is damaged: no plain file, or one that
// cannot be read or is larger than any that the game writes. That is logged, and the file is moved aside, never
// overwritten; behind a link, beside the file that the link leads to, and the link stays. A link to another of the
// game's own files in the folder is damaged itself.
std::optional<std::string> LoadText(std::string_view name);
// Hands a file of the data folder to `read`, and its bytes to `text` when it is given. False when there is none, and
// when it is damaged, as for `LoadText` or because `read` says so by throwing DataError.
bool Load(std::string_view name, const std::function<void(const JsonReader&)>& read, std::string* text = nullptr);
// For a reader that had to leave out part of a file: keeps a copy of what it held when it was read, where `Load` would
// have moved it, before it is written anew. False when no copy could be made, which is logged. Any thread.
bool KeepCopyAside(const std::string& path, std::string_view content);

// Until what was handed over has been written, or has failed.
void WaitForBackground();

// A fresh folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace frelm::Files
