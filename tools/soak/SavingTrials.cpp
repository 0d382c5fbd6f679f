// A run is played once undisturbed, to learn what it holds after each frame, and then again in a process of its own
// that comes to grief. Whatever that leaves on the disk must be what the run held at some moment of its last second.

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <limits>
#include <map>
#include <thread>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/Run.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "game/planet/Planet.h"
#include "game/planet/PlanetsData.h"
#include "sdk/services/PurchaseFile.h"
#include "soak/Monkey.h"
#include "soak/Trials.h"

namespace frelm::soak {
namespace {

using Frame = std::int64_t;

constexpr Frame FramesAtRisk = 60;
constexpr int RoundsPerRun = 8;

// The one that the match is played on.
const std::string& World() {
    static const std::string world = Planet::LoadAll().front().MainPlanetObject.planetName;
    return world;
}

// One member for each file.
Json Belongings() {
    const auto& owned = PurchaseFile::Instance().Owned();
    return Json::Object{{"preferences", Preferences::All()},
                        {"purchases", Json::Array(owned.begin(), owned.end())},
                        {"record", PlanetsData::GetData(World()).score}};
}

// It begins with a purchase and a new record, which chance alone might not get to. The game stores once more as it
// quits, after its last frame.
void Play(const Profile& profile, std::uint64_t seed, const std::function<void()>& afterFrame,
          const std::function<void()>& atQuit = {}) {
    constexpr int Inputs = 150;
    Session session(profile, Json::Parse(R"({"DifficultyConfig": {"BotCount": 3}})"), seed);
    afterFrame();
    Run::On(Run::Phase::Stored).Subscribe(afterFrame);
    if (atQuit) Run::Quitting().Subscribe(atQuit);
    for (const char* command : {"press noAds.bar", "press store.confirm"}) session.Game().Execute(command);
    session.FindWayOn();
    for (const char* command : {"press play", "until /contestants/0/score > 0", "key M"})
        session.Game().Execute(command);
    session.FindWayOn();
    Monkey(session, Inputs);
    session.Step(2 * FramesAtRisk);
}

// For each file, what the undisturbed run held for it from which frame on.
class History {
public:
    explicit History(std::uint64_t seed) {
        // What quitting stores counts as the next frame's.
        Play(
            Profile(), seed, [this] { Record(Time::FrameCount()); },
            [this] {
                Record(Time::FrameCount() + 1);
                _lastRecord = PlanetsData::GetData(World()).ToJson();
            });
    }

    // A frame in which one of the files changes, each file being as likely as the others.
    Frame PickChange(RandomStream& chance) const {
        const auto& changes = std::next(_files.begin(), chance.Int(0, static_cast<int>(_files.size())))->second;
        return std::next(changes.begin(), chance.Int(1, static_cast<int>(changes.size())))->first;
    }

    // The frame in which the match is won.
    Frame Win() const {
        const auto& changes = _files.at("record");
        if (changes.size() < 2) throw Failure("the match was not won");
        return std::next(changes.begin())->first;
    }

    // The whole of it, as the game quits.
    const Json& LastRecord() const { return _lastRecord; }

    bool Held(const std::string& file, const Json& content, Frame from, Frame to) const {
        const auto& changes = _files.at(file);
        auto first = changes.upper_bound(from);
        if (first != changes.begin()) --first;
        return std::any_of(first, changes.upper_bound(to),
                           [&](const auto& change) { return change.second == content; });
    }

private:
    void Record(Frame frame) {
        const Json now = Belongings();
        for (const auto& [file, content] : *now.If<Json::Object>()) {
            auto& changes = _files[file];
            if (changes.empty() || changes.rbegin()->second != content) changes[frame] = content;
        }
    }

    std::map<std::string, std::map<Frame, Json>> _files;
    Json _lastRecord;
};

// The last frame that the other process finished with a working disk.
std::atomic<Frame>& LastGoodFrame() {
    static void* const shared =
        mmap(nullptr, sizeof(std::atomic<Frame>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw Failure("cannot share memory");
    return *static_cast<std::atomic<Frame>*>(shared);
}

// A disk that fills up for a while does so as the match is won, and has room again before the game quits.
enum class Mishap { Kill, FullDisk, FullDiskForAWhile };

void Strike(Mishap mishap, RandomStream& chance) {
    if (mishap == Mishap::Kill) {
        const std::chrono::microseconds delay(chance.Int(0, 4000));
        std::thread([delay] {
            std::this_thread::sleep_for(delay);
            raise(SIGKILL);
        }).detach();
    } else {
        // From now on every write breaks off after its first few bytes.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(chance.Int(0, 16));
        if (mishap == Mishap::FullDisk) limit.rlim_max = limit.rlim_cur;
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
}

void MakeRoom() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The disk is full from frame `when` to frame `roomAgain`.
[[noreturn]] void PlayToGrief(const Profile& profile, std::uint64_t seed, Mishap mishap, Frame when, Frame roomAgain,
                              RandomStream& chance) {
    bool struck = false;
    bool full = false;
    try {
        Play(profile, seed, [&] {
            if (!full) LastGoodFrame() = Time::FrameCount();
            Files::WaitForBackground();  // at the real pace, the disk keeps up with the frames
            if (Time::FrameCount() >= when && !std::exchange(struck, true)) {
                Strike(mishap, chance);
                full = mishap != Mishap::Kill;
            }
            if (full && Time::FrameCount() >= roomAgain) {
                MakeRoom();
                full = false;
            }
        });
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
}

// Once the disk has room again, what the game stores as it quits is all that it held.
void RequireRecent(const Profile& profile, const History& history, Mishap mishap) {
    const bool roomAgain = mishap == Mishap::FullDiskForAWhile;
    Files::OpenDataFolder(profile.dataDir);
    Preferences::Open();
    const Json found = Belongings();
    const bool sameRecord = PlanetsData::GetData(World()).ToJson() == history.LastRecord();
    Run::Shutdown();
    const Frame end = LastGoodFrame();
    for (const auto& [file, content] : *found.If<Json::Object>()) {
        if (!history.Held(file, content, roomAgain ? end : end - FramesAtRisk, end + 1))
            throw Failure(fmt::format("after frame {}, the {} came back as {}", end, file, content.Dump()));
    }
    if (roomAgain && !sameRecord) throw Failure("the record came back other than the game held it as it quit");
}

void RequirePlayable(const Profile& profile, std::uint64_t seed) {
    Session session(profile, Json::Object{}, seed);
    session.FindWayOn();
    session.RequireQuietLog();
}

// The rounds take turns at the mishaps.
std::string Try(const std::vector<Mishap>& mishaps, std::uint64_t seed, int rounds) {
    RandomStream chance(seed);
    std::optional<History> history;
    for (int round = 0; round < rounds; ++round) {
        if (round % RoundsPerRun == 0) history.emplace(seed = chance.Bits());
        const Mishap mishap = mishaps[static_cast<std::size_t>(round) % mishaps.size()];
        const bool forAWhile = mishap == Mishap::FullDiskForAWhile;
        const Frame when = forAWhile ? history->Win() - 1 : history->PickChange(chance) + chance.Int(-1, 2);
        const Frame roomAgain = forAWhile ? when + chance.Int(1, FramesAtRisk) : std::numeric_limits<Frame>::max();
        const Profile profile;
        LastGoodFrame() = 0;
        const pid_t child = fork();
        if (child == 0) PlayToGrief(profile, seed, mishap, when, roomAgain, chance);
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) throw Failure("cannot start a process");
        const bool killed = mishap == Mishap::Kill && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (status != 0 && !killed) throw Failure(fmt::format("the game broke down in round {}", round + 1));
        RequireRecent(profile, *history, mishap);
        RequirePlayable(profile, seed);
    }
    return fmt::format("{} rounds, nothing lost", rounds);
}

}  // namespace

std::string KillWhileSaving(std::uint64_t seed, int rounds) {
    return Try({Mishap::Kill}, seed, rounds);
}

std::string FillTheDisk(std::uint64_t seed, int rounds) {
    return Try({Mishap::FullDisk, Mishap::FullDiskForAWhile}, seed, rounds);
}

}  // namespace frelm::soak
