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

// A name that no file of the data folder can have, as it is hidden.
constexpr std::string_view ScratchPrefix = ".scratch-";

std::function<bool(WriteStep)> simulatedFaults;

bool Allowed(WriteStep step) {
    if (!simulatedFaults || !simulatedFaults(step)) return true;
    errno = ENOSPC;
    return false;
}

bool WriteAll(const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The first name beside the file that no earlier copy has taken.
std::string AsidePath(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int i = 2; Exists(aside); ++i) aside = fmt::format("{}.damaged{}", path, i);
    return aside;
}

void MoveAside(const std::string& path, std::string_view problem) {
    const std::string aside = AsidePath(path);
    const bool moved = rename(path.c_str(), aside.c_str()) == 0;
    Log::Error("{}: {}; going on without it{}", path, problem, moved ? ", and keeping it as " + aside : "");
}

// A new file in the folder of a name that no other has, or -1. The names of the run go on from a chance beginning, so
// that one that a crash left behind is not taken again.
int CreateScratch(const fs::path& folder, std::string& scratch) {
    static std::atomic<std::uint64_t> next = std::uint64_t{std::random_device()()} << 32 | std::random_device()();
    for (int tries = 0; tries < 100; ++tries) {
        scratch = folder / fmt::format("{}{:016x}", ScratchPrefix, next++);
        const int file = open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

void ClearScratch(const std::string& folder) {
    std::error_code ignored;
    for (fs::directory_iterator entry(folder, ignored), end; entry != end; entry.increment(ignored)) {
        if (entry->path().filename().string().starts_with(ScratchPrefix)) fs::remove(entry->path(), ignored);
    }
}

// The file that a write replaces: the one that a link leads to, when it leads to a plain file. Anything else in the
// way, a link that leads nowhere among them, is replaced itself.
fs::path Target(const std::string& path) {
    struct stat status {};
    std::error_code error;
    if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && stat(path.c_str(), &status) == 0 &&
        S_ISREG(status.st_mode)) {
        if (fs::path target = fs::canonical(path, error); !error) return target;
    }
    return fs::absolute(path);
}

// What went wrong, or nothing.
std::optional<std::string> Write(const std::string& path, std::string_view content) {
    if (content.size() > LargestDataFile)
        return fmt::format("it would be {} bytes, more than the game reads back", content.size());
    const fs::path target = Target(path);
    const fs::path folder = target.parent_path();
    std::string scratch;
    const Descriptor file(CreateScratch(folder, scratch));
    const bool written = Allowed(WriteStep::Create) && file.IsOpen() && Allowed(WriteStep::Write) &&
                         WriteAll(file, content) && Allowed(WriteStep::Flush) && fsync(file.Number()) == 0 &&
                         Allowed(WriteStep::Rename) && rename(scratch.c_str(), target.c_str()) == 0;
    if (!written) {
        const int reason = errno;
        if (file.IsOpen()) unlink(scratch.c_str());
        return std::strerror(reason);
    }
    fsync(Descriptor(folder, O_RDONLY).Number());  // the rename itself must reach the disk
    return std::nullopt;
}

// The newest content of each file that is yet to be written, which the disk's thread may still use after the run. A
// write takes all that there are at that moment, so content that newer content replaces before its turn is never
// written.
struct Unwritten {
    std::mutex mutex;
    std::map<std::string, std::function<std::string()>> files;
    std::set<std::string> failing;  // since they were last written
    bool handedOver = false;        // to a write that has not taken them yet
};

// On the disk's thread.
void WriteAll(Unwritten& unwritten) {
    std::map<std::string, std::function<std::string()>> files;
    {
        const std::scoped_lock lock(unwritten.mutex);
        files.swap(unwritten.files);
        unwritten.handedOver = false;
    }
    for (auto& [path, content] : files) {
        std::string text = content();
        const bool tooLarge = text.size() > LargestDataFile;  // and would be so again
        const auto problem = Write(path, text);
        const std::scoped_lock lock(unwritten.mutex);
        if (!problem) {
            if (unwritten.failing.erase(path) > 0) Log::Info("Wrote {} after all", path);
            continue;
        }
        if (unwritten.failing.insert(path).second) {
            Log::Error("Could not write {}: {}; {}", path, *problem,
                       tooLarge ? "keeping it as it was" : "trying again until it can be");
        }
        if (!tooLarge) unwritten.files.try_emplace(path, [text = std::move(text)] { return text; });
    }
}

class Writer {
public:
    Writer() {
        Run::On(Run::Phase::Stored).Subscribe([this] {
            if (--_framesToWait <= 0) WriteWhatIsLeft(false);
        });
        Run::Paused().Subscribe([this](bool paused) {
            if (paused) WriteWhatIsLeft(false);
        });
        Scenes::Loading().Subscribe([this](const std::string&) { WriteWhatIsLeft(false); });
        // By then this is gone, but not the disk's thread, which came first.
        Run::AtShutdown([unwritten = _unwritten] { HandOver(unwritten); });
    }

    void Write(const std::string& path, std::function<std::string()> content) {
        {
            const std::scoped_lock lock(_unwritten->mutex);
            _unwritten->files.insert_or_assign(path, std::move(content));
        }
        WriteWhatIsLeft(true);
    }

private:
    // What a new write leaves unwritten is tried again a moment later, and then every few seconds.
    static constexpr int FramesBeforeRetry = 20;
    static constexpr int FramesBetweenRetries = 300;

    void WriteWhatIsLeft(bool afterNewContent) {
        const bool retrying = HandOver(_unwritten) && !afterNewContent;
        _framesToWait = retrying ? FramesBetweenRetries : FramesBeforeRetry;
    }

    // Whether a write was handed over now: not when there is nothing to write, or one is still to take it.
    static bool HandOver(const std::shared_ptr<Unwritten>& unwritten) {
        {
            const std::scoped_lock lock(unwritten->mutex);
            if (unwritten->files.empty() || std::exchange(unwritten->handedOver, true)) return false;
        }
        Run::State<DataFolder>().disk.Submit([unwritten] { WriteAll(*unwritten); });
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
    const auto problem = Write(path, content);
    if (problem) Log::Error("Could not write {}: {}", path, *problem);
    return !problem;
}

void WriteInBackground(const std::string& path, std::function<std::string()> content) {
    Run::State<Writer>().Write(path, std::move(content));
}

void SimulateFaults(std::function<bool(WriteStep)> fails) {
    simulatedFaults = std::move(fails);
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
    ClearScratch(path);
    folder.path = std::move(path);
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
    return fs::path(folder) / name;
}

std::optional<std::string> LoadText(std::string_view name) {
    const std::string path = DataPath(name);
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
    const std::string aside = AsidePath(path);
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
