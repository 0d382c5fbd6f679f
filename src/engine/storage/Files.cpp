#include "engine/storage/Files.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/Log.h"
#include "engine/platform/Workers.h"
#include "engine/scene/Run.h"
#include "engine/scene/Scenes.h"

namespace frelm::Files {

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    explicit Descriptor(int number) : _number(number) {}
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

namespace {

namespace fs = std::filesystem;

struct DataFolder {
    std::string path;
    std::optional<Descriptor> lock;
    WorkQueue disk{1};
};

// What any thread may ask of the open data folder: which one it is, by the folder itself, which a link may reach by
// another path, and the names of the files that the game has used in it. It outlives the run, as the disk's thread
// still writes after it.
struct OwnFiles {
    std::mutex mutex;
    bool open = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::set<std::string> names;
};

OwnFiles& Own() {
    static auto* const own = new OwnFiles;  // never freed, for the disk's thread
    return *own;
}

// A name that no file of the data folder can have, as it is hidden, and a number of 16 hex digits.
constexpr std::string_view ScratchPrefix = ".scratch-";
constexpr std::size_t ScratchDigits = 16;

// Beyond what the system itself follows.
constexpr int MostLinks = 40;

std::function<bool(WriteStep)> simulatedFaults;
std::string simulatedReadOnly;

bool Allowed(WriteStep step) {
    if (!simulatedFaults || !simulatedFaults(step)) return true;
    errno = ENOSPC;
    return false;
}

bool IsScratchName(std::string_view name) {
    return name.size() == ScratchPrefix.size() + ScratchDigits && name.starts_with(ScratchPrefix) &&
           name.find_first_not_of("0123456789abcdef", ScratchPrefix.size()) == std::string_view::npos;
}

bool WriteBytes(const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Where the links from `path` end, whether or not anything is there yet: `path` itself when it is no link, and none
// for links that go round in a circle. A relative link is taken from its own folder, as the system takes it.
std::optional<fs::path> LinkEnd(const fs::path& path) {
    fs::path end = path;
    for (int links = 0; links <= MostLinks; ++links) {
        std::error_code noLink;
        const fs::path next = fs::read_symlink(end, noLink);
        if (noLink) return end;
        end = next.is_absolute() ? next : end.parent_path() / next;
    }
    return std::nullopt;
}

// The same path without its links and steps back, as far as there is something there, for a line of the log.
fs::path Shown(const fs::path& path) {
    std::error_code error;
    fs::path shown = fs::weakly_canonical(path, error);
    return error ? path : shown;
}

bool IsPlainFileThere(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The plain file that a link leads to, beside which what is kept of it lies; none for what is no such link.
std::optional<fs::path> LinkedPlainFile(const std::string& path) {
    const auto end = LinkEnd(path);
    if (!end || *end == path || !IsPlainFileThere(*end)) return std::nullopt;
    return Shown(*end);
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool IsDataFolder(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return false;
    OwnFiles& own = Own();
    const std::scoped_lock lock(own.mutex);
    return own.open && status.st_dev == own.device && status.st_ino == own.inode;
}

// Whether the file is one of the data folder's that the game uses itself: the lock, a scratch file, or a file that it
// has read or written this run.
bool IsOwnFile(const fs::path& file) {
    if (!IsDataFolder(FolderOf(file))) return false;
    const std::string name = file.filename();
    OwnFiles& own = Own();
    const std::scoped_lock lock(own.mutex);
    return name.starts_with('.') || own.names.contains(name);
}

// Where a link of the data folder leads, when that is another of the game's own files, which it would overwrite.
std::optional<fs::path> OwnFileLinkedTo(const std::string& path) {
    auto end = LinkEnd(path);
    if (end && *end != path && IsOwnFile(*end)) return end;
    return std::nullopt;
}

// The first name beside the file that no earlier copy has taken.
std::string AsidePath(const std::string& path) {
    std::string aside = path + ".damaged";
    std::error_code unknown;  // then the rename says what is wrong
    for (int i = 2; fs::exists(fs::symlink_status(aside, unknown)); ++i) aside = fmt::format("{}.damaged{}", path, i);
    return aside;
}

// Whether the name is one that `AsidePath` gives.
bool IsAsideName(std::string_view name) {
    const std::size_t at = name.rfind(".damaged");
    return at != std::string_view::npos &&
           name.find_first_not_of("0123456789", at + std::string_view(".damaged").size()) == std::string_view::npos;
}

// Renames the entry itself, a link as a link.
bool RenameAside(const std::string& path, std::string& aside) {
    aside = AsidePath(path);
    return rename(path.c_str(), aside.c_str()) == 0;
}

// A damaged file that a link leads to is set aside beside itself, so that the link stays as the player made it and
// leads to the file that the game writes next. Where that folder takes no change, the link is set aside in its place.
void MoveAside(const std::string& path, std::string_view problem) {
    std::string aside;
    bool moved = false;
    if (const auto file = LinkedPlainFile(path)) moved = RenameAside(*file, aside);
    if (!moved) moved = RenameAside(path, aside);
    Log::Error("{}: {}; going on without it{}", path, problem, moved ? ", and keeping it as " + aside : "");
}

void SetLinkAside(const std::string& path, const fs::path& end) {
    std::string aside;
    const bool moved = RenameAside(path, aside);
    Log::Error("{}: is a link to {}, which the game uses itself; going on without it{}", path, Shown(end).string(),
               moved ? ", and keeping it as " + aside : "");
}

// A new file in the folder of a name that no other has, or -1. The names of the run go on from a chance beginning, so
// that one that a crash left behind is not taken again.
int CreateScratch(const fs::path& folder, std::string& scratch) {
    static std::atomic<std::uint64_t> next = std::uint64_t{std::random_device()()} << 32 | std::random_device()();
    if (std::error_code error; !simulatedReadOnly.empty() && fs::equivalent(folder, simulatedReadOnly, error)) {
        errno = EROFS;
        return -1;
    }
    for (int tries = 0; tries < 100; ++tries) {
        scratch = folder / fmt::format("{}{:016x}", ScratchPrefix, next++);
        const int file = open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

// Only the game's own, which nothing else would name so.
void ClearScratch(const fs::path& folder) {
    std::error_code ignored;
    for (fs::directory_iterator entry(folder, ignored), end; entry != end; entry.increment(ignored)) {
        if (IsScratchName(entry->path().filename().string()) && !entry->is_directory(ignored))
            fs::remove(entry->path(), ignored);
    }
}

// Clears what a crash left beside the files that the folder's links lead to, and sets aside each link to the lock or
// a scratch file, which a write would replace. Links that are kept aside already are left as they are.
void LookAtLinks(const std::string& path) {
    std::set<fs::path> folders;
    std::error_code ignored;
    for (fs::directory_iterator entry(path, ignored), end; entry != end; entry.increment(ignored)) {
        if (!entry->is_symlink(ignored) || IsAsideName(entry->path().filename().string())) continue;
        const auto linkEnd = LinkEnd(entry->path());
        if (!linkEnd) continue;
        if (IsOwnFile(*linkEnd)) {
            SetLinkAside(entry->path(), *linkEnd);
        } else if (const fs::path folder = Shown(FolderOf(*linkEnd)); !IsDataFolder(folder)) {
            folders.insert(folder);
        }
    }
    for (const fs::path& folder : folders) ClearScratch(folder);
}

// The file that a write replaces: the one that the data folder's link leads to, unless something other than a plain
// file is there. That, a link that goes round in a circle among them, is replaced itself, and so is a link to another
// of the game's own files, which is set aside first.
fs::path Target(const std::string& path) {
    const auto end = LinkEnd(path);
    if (!end || *end == path) return path;
    if (IsOwnFile(*end)) {
        SetLinkAside(path, *end);
        return path;
    }
    struct stat status {};
    if (lstat(end->c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return path;
    return Shown(*end);
}

// Replaces the file through a scratch file beside it: 0, or the error that stopped it.
int Replace(const fs::path& file, std::string_view content) {
    const fs::path folder = FolderOf(file);
    std::string scratch;
    const Descriptor out(CreateScratch(folder, scratch));
    const bool written = Allowed(WriteStep::Create) && out.IsOpen() && Allowed(WriteStep::Write) &&
                         WriteBytes(out, content) && Allowed(WriteStep::Flush) && fsync(out.Number()) == 0 &&
                         Allowed(WriteStep::Rename) && rename(scratch.c_str(), file.c_str()) == 0;
    if (!written) {
        const int reason = errno;
        if (out.IsOpen()) unlink(scratch.c_str());
        return reason;
    }
    fsync(Descriptor(folder, O_RDONLY).Number());  // the rename itself must reach the disk
    return 0;
}

// That the place itself cannot take a file, as a full disk might later.
bool TakesNoFile(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOENT || error == ENOTDIR ||
           error == ELOOP || error == ENAMETOOLONG;
}

// What kept a file from being written, and which file that was.
struct Problem {
    std::string file;
    std::string reason;
};

// Writes a file of the data folder, or any other. Where a link leads to a place that takes no file, the progress is
// worth more than the link: the file takes the link's place in the data folder, which is told once, as it is no link
// from then on.
std::optional<Problem> WriteFile(const std::string& path, std::string_view content) {
    if (content.size() > LargestDataFile)
        return Problem{path, fmt::format("it would be {} bytes, more than the game reads back", content.size())};
    const fs::path target = Target(path);
    const int error = Replace(target, content);
    if (error == 0) return std::nullopt;
    if (target == path || !TakesNoFile(error)) return Problem{target, std::strerror(error)};
    if (const int inPlace = Replace(path, content); inPlace != 0) {
        return Problem{target,
                       fmt::format("{}, nor {} in its place: {}", std::strerror(error), path, std::strerror(inPlace))};
    }
    Log::Warning("Could not write {}: {}; keeping it as {} in place of the link to it", target.string(),
                 std::strerror(error), path);
    return std::nullopt;
}

// The newest content of each file that is yet to be written, which the disk's thread may still use after the run. A
// write takes all that there are at that moment, so content that newer content replaces before its turn is never
// written.
struct Unwritten {
    enum class Failure {
        Failing,  // tried again
        Refused,  // for its size, and kept as it was
    };

    std::mutex mutex;
    std::map<std::string, std::function<std::string()>> files;
    std::map<std::string, Failure> told;  // since the file was last written
    bool handedOver = false;              // to a write that has not taken them yet
};

// On the disk's thread. Each file stands alone: whatever goes wrong with one, a throw among them, is its own failure.
void WriteUnwritten(Unwritten& unwritten) {
    using enum Unwritten::Failure;
    std::map<std::string, std::function<std::string()>> files;
    {
        const std::scoped_lock lock(unwritten.mutex);
        files.swap(unwritten.files);
        unwritten.handedOver = false;
    }
    for (auto& [path, content] : files) {
        std::optional<std::string> text;
        std::optional<Problem> problem;
        try {
            text = content();
            problem = WriteFile(path, *text);
        } catch (const std::exception& error) {
            problem = Problem{path, error.what()};
        }
        const bool refused = problem && text && text->size() > LargestDataFile;  // and would be so again
        const std::scoped_lock lock(unwritten.mutex);
        const auto told = unwritten.told.find(path);
        if (!problem) {
            if (told != unwritten.told.end() && told->second == Failing) Log::Info("Wrote {} after all", path);
            if (told != unwritten.told.end()) unwritten.told.erase(told);
            continue;
        }
        const auto failure = refused ? Refused : Failing;
        if (told == unwritten.told.end() || told->second != failure) {
            Log::Error("Could not write {}: {}; {}", problem->file, problem->reason,
                       refused ? "keeping it as it was" : "trying again until it can be");
            unwritten.told.insert_or_assign(path, failure);
        }
        if (refused) continue;
        if (text) content = [text = std::move(*text)] { return text; };
        unwritten.files.try_emplace(path, std::move(content));
    }
}

class Writer {
public:
    Writer() {
        Run::On(Run::Phase::Stored).Subscribe([this] {
            if (--_framesToWait <= 0) TryAgain();
        });
        Run::Paused().Subscribe([this](bool paused) {
            if (paused) TryAgain();
        });
        Scenes::Loading().Subscribe([this](const std::string&) { TryAgain(); });
        // By then this is gone, but not the disk's thread, which came first.
        Run::AtShutdown([unwritten = _unwritten] { HandToDisk(unwritten); });
    }

    void Write(const std::string& path, std::function<std::string()> content) {
        {
            const std::scoped_lock lock(_unwritten->mutex);
            _unwritten->files.insert_or_assign(path, std::move(content));
        }
        HandToDisk(_unwritten);
        _framesToWait = FramesBeforeRetry;
    }

private:
    // What a new write leaves unwritten is tried again a moment later, and then every few seconds.
    static constexpr int FramesBeforeRetry = 20;
    static constexpr int FramesBetweenRetries = 300;

    void TryAgain() { _framesToWait = HandToDisk(_unwritten) ? FramesBetweenRetries : FramesBeforeRetry; }

    // Whether a write was handed to the disk's thread now: not when there is nothing to write, or one is still to
    // take it.
    static bool HandToDisk(const std::shared_ptr<Unwritten>& unwritten) {
        {
            const std::scoped_lock lock(unwritten->mutex);
            if (unwritten->files.empty() || std::exchange(unwritten->handedOver, true)) return false;
        }
        Run::State<DataFolder>().disk.Submit([unwritten] { WriteUnwritten(*unwritten); });
        return true;
    }

    std::shared_ptr<Unwritten> _unwritten = std::make_shared<Unwritten>();
    int _framesToWait = FramesBeforeRetry;
};

}  // namespace

std::optional<PlainFile> PlainFile::Open(const std::string& path, std::size_t limit) {
    // Opened without waiting, as there may be a pipe with no writer there.
    auto file = std::make_unique<Descriptor>(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file->IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    struct stat status {};
    if (!file->IsOpen() || fstat(file->Number(), &status) != 0)
        throw DataError(fmt::format("cannot be read: {}", std::strerror(errno)));
    if (!S_ISREG(status.st_mode)) throw DataError("is not a plain file");
    if (static_cast<std::uintmax_t>(status.st_size) > limit) throw TooLarge(fmt::format("is {} bytes", status.st_size));
    return PlainFile(std::move(file), static_cast<std::size_t>(status.st_size), limit);
}

PlainFile::PlainFile(std::unique_ptr<Descriptor> file, std::size_t size, std::size_t limit)
    : _file(std::move(file)), _size(size), _limit(limit) {}
PlainFile::PlainFile(PlainFile&&) noexcept = default;
PlainFile& PlainFile::operator=(PlainFile&&) noexcept = default;
PlainFile::~PlainFile() = default;

std::string PlainFile::Read(std::size_t from, std::size_t to) const {
    std::string content(to > from ? to - from : 0, '\0');
    content.resize(Read(from, content.data(), content.size()));
    return content;
}

std::size_t PlainFile::Read(std::size_t from, char* into, std::size_t count) const {
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t read = pread(_file->Number(), into + filled, count - filled, static_cast<off_t>(from + filled));
        if (read == 0) break;
        if (read < 0 && errno != EINTR) throw DataError(fmt::format("cannot be read: {}", std::strerror(errno)));
        if (read > 0) filled += static_cast<std::size_t>(read);
    }
    return filled;
}

std::string PlainFile::ReadAll() const {
    std::string content;
    content.reserve(_size);
    char buffer[1 << 16];
    for (ssize_t count = 0;
         (count = pread(_file->Number(), buffer, sizeof buffer, static_cast<off_t>(content.size()))) != 0;) {
        if (count < 0 && errno != EINTR) throw DataError(fmt::format("cannot be read: {}", std::strerror(errno)));
        if (count > 0) content.append(buffer, static_cast<std::size_t>(count));
        // The size that the folder gives can be wrong, so the bytes are counted too.
        if (content.size() > _limit) throw TooLarge(fmt::format("is over {} bytes", _limit));
    }
    return content;
}

std::optional<std::string> ReadPlain(const std::string& path, std::size_t limit) {
    const auto file = PlainFile::Open(path, limit);
    if (!file) return std::nullopt;
    return file->ReadAll();
}

std::optional<std::string> Read(const std::string& path, std::size_t limit) {
    try {
        return ReadPlain(path, limit);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool WriteSafely(const std::string& path, std::string_view content) {
    std::optional<Problem> problem;
    try {
        problem = WriteFile(path, content);
    } catch (const std::exception& error) {
        problem = Problem{path, error.what()};
    }
    if (problem) Log::Error("Could not write {}: {}", problem->file, problem->reason);
    return !problem;
}

void WriteInBackground(const std::string& path, std::function<std::string()> content) {
    Run::State<Writer>().Write(path, std::move(content));
}

void SimulateFaults(std::function<bool(WriteStep)> fails) {
    simulatedFaults = std::move(fails);
}

void SimulateReadOnly(std::string folder) {
    simulatedReadOnly = std::move(folder);
}

std::string UserFolder(const char* variable, std::string_view fallback) {
    if (const char* base = std::getenv(variable); base && *base) return fs::path(base) / "frelm";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / fallback / "frelm";
}

void OpenDataFolder(std::string path) {
    if (path.empty()) path = UserFolder("XDG_DATA_HOME", ".local/share");
    std::error_code ignored;  // opening the lock says what is wrong
    fs::create_directories(path, ignored);
    DataFolder& folder = Run::State<DataFolder>();
    // Followed, a link would have the lock made wherever it leads.
    if (!folder.lock.emplace(path + "/.lock", O_RDWR | O_CREAT | O_NOFOLLOW).IsOpen()) {
        throw DataError(fmt::format("cannot use the data folder {}: {}", path,
                                    errno == ELOOP ? "its .lock is a link" : std::strerror(errno)));
    }
    if (access(path.c_str(), W_OK) != 0)
        throw DataError(fmt::format("cannot use the data folder {}: {}", path, std::strerror(errno)));
    if (flock(folder.lock->Number(), LOCK_EX | LOCK_NB) != 0) {
        throw DataError(fmt::format("another copy of the game is using the data folder {}", path));
    }
    if (struct stat status{}; stat(path.c_str(), &status) == 0) {
        OwnFiles& own = Own();
        const std::scoped_lock lock(own.mutex);
        own.open = true;
        own.device = status.st_dev;
        own.inode = status.st_ino;
        own.names.clear();
    }
    folder.path = path;
    ClearScratch(path);
    LookAtLinks(path);
    Run::State<Writer>();  // after the disk's thread, which must outlive it
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.front() != '.' &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string DataPath(std::string_view name) {
    if (!IsPlainName(name)) throw DataError(fmt::format("'{}' is not a plain file name", name));
    const std::string& folder = Run::State<DataFolder>().path;
    if (folder.empty()) throw std::logic_error("no data folder is open");
    {
        OwnFiles& own = Own();
        const std::scoped_lock lock(own.mutex);
        own.names.emplace(name);
    }
    return fs::path(folder) / name;
}

std::optional<std::string> LoadText(std::string_view name) {
    const std::string path = DataPath(name);
    if (const auto ownFile = OwnFileLinkedTo(path)) {
        SetLinkAside(path, *ownFile);
        return std::nullopt;
    }
    try {
        return ReadPlain(path);
    } catch (const DataError& error) {
        MoveAside(path, error.what());
        return std::nullopt;
    }
}

bool Load(std::string_view name, const std::function<void(const JsonReader&)>& read, std::string* text) {
    auto content = LoadText(name);
    if (!content) return false;
    try {
        const Json document = Json::Parse(*content);
        read(JsonReader(document));
        if (text) *text = std::move(*content);
        return true;
    } catch (const DataError& error) {
        MoveAside(DataPath(name), error.what());
        return false;
    }
}

bool KeepCopyAside(const std::string& path, std::string_view content) {
    // Beside the file that a link leads to, as a damaged one would be, unless that folder takes no file.
    std::string aside;
    if (const auto file = LinkedPlainFile(path)) {
        aside = AsidePath(*file);
        if (!WriteFile(aside, content)) {
            Log::Info("{}: keeping it as it was as {}", path, aside);
            return true;
        }
    }
    aside = AsidePath(path);
    if (!WriteSafely(aside, content)) {
        Log::Error("{}: could not keep a copy as {}", path, aside);
        return false;
    }
    Log::Info("{}: keeping it as it was as {}", path, aside);
    return true;
}

void WaitForBackground() {
    Run::State<DataFolder>().disk.Wait();
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "frelm-XXXXXX") {
    if (!mkdtemp(_path.data())) throw DataError(fmt::format("cannot create {}: {}", _path, std::strerror(errno)));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace frelm::Files
