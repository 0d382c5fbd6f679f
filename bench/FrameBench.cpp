#include <algorithm>
#include <ctime>
#include <numeric>

#include <benchmark/benchmark.h>

#include "engine/scene/Time.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"
#include "playtest/Playtest.h"
#include "support/LogCapture.h"

namespace frelm {
namespace {

constexpr std::size_t Frames = 24000;
constexpr float LongestMatchSeconds = 200;

// Of this thread alone, so that neither the workers nor a busy machine count.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Samples {
    std::vector<double> times;
    std::size_t contestantFrames = 0;
};

// The player flies loops of changing size, and is revived at once, until the match ends or there are frames enough.
void TimeMatch(const std::string& config, std::uint64_t seed, Samples& samples) {
    Playtest game({.config = config, .seed = seed});
    game.Execute("press play");
    game.Execute("until /contestants/0/score > 0");
    float heading = 0;
    for (float seconds = 0; seconds < LongestMatchSeconds && samples.times.size() < Frames;
         seconds += Time::RealDelta()) {
        if (SpawnManager::Instance->MainPlayer->WaitingForRespawn()) game.Execute("key R");
        if (GameManager::Instance->IsDecided() || Time::EffectiveScale() == 0) return;
        heading += (1.4f + 0.5f * std::sin(seconds / 7)) * Time::RealDelta();
        try {
            game.Execute(fmt::format("stick {} {}", std::sin(heading), std::cos(heading)));
        } catch (const DataError&) {  // an offer lies over the joystick
        }
        const double before = ProcessorMilliseconds();
        game.Step();
        samples.times.push_back(ProcessorMilliseconds() - before);
        samples.contestantFrames += SpawnManager::Instance->Players.size();
    }
}

// Two long matches without drawing: the main thread's time for a frame, and how many contestants are alive on
// average, as the planet has room for far fewer than 72. Every round plays the very same frames, and each frame counts
// at its quickest, which leaves out what the machine did meanwhile.
void UndrawnFrame(benchmark::State& state) {
    const LogCapture quiet;
    const Files::TemporaryFolder folder;
    const std::string config = folder.Path() + "/remote.json";
    Files::WriteSafely(
        config,
        fmt::format(R"({{"DifficultyConfig": {{"BotCount": {}}}, "PellomirsConfigs": {{"UnlimitedRevives": true}}}})",
                    state.range(0)));

    Samples samples;
    std::vector<double> times(Frames, INFINITY);
    for ([[maybe_unused]] const auto round : state) {
        samples = {};
        for (std::uint64_t seed = 1; samples.times.size() < Frames; ++seed) TimeMatch(config, seed, samples);
        std::ranges::transform(times, samples.times, times.begin(), [](double a, double b) { return std::min(a, b); });
    }
    std::ranges::sort(times);
    state.counters["average_ms"] = std::accumulate(times.begin(), times.end(), 0.0) / Frames;
    state.counters["p99_ms"] = times[Frames * 99 / 100];
    state.counters["worst_ms"] = times.back();
    state.counters["alive"] = static_cast<double>(samples.contestantFrames) / Frames;
}
BENCHMARK(UndrawnFrame)->ArgName("bots")->Arg(18)->Arg(72)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace frelm
