// These draw into a real window, or with no display into SDL's offscreen one. scripts/bench holds them to two cores.

#include <chrono>
#include <csignal>
#include <fstream>
#include <mutex>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/platform/Window.h"
#include "engine/storage/Resources.h"
#include "playtest/Playtest.h"
#include "support/LogCapture.h"
#include "support/Widgets.h"

namespace frelm {
namespace {

constexpr int Second = 60;

void ChooseVideoDriver() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

// The game on its home screen, in the process's one window.
class WindowedGame {
public:
    WindowedGame() {
        static std::once_flag opened;
        std::call_once(opened, [] {
            ChooseVideoDriver();
            Window::Open("Frelm", "icons/frelm.svg", Vec2{540, 960});
        });
        _game.emplace(LaunchOptions{.seed = 1});
        Show(Second / 2);
    }

    void Execute(const std::string& command) { _game->Execute(command); }

    void Show(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _game->Step();
            Window::Present();
        }
    }

    // The player circles near home while the bots fill the planet.
    void PlayFor(int seconds) {
        Execute("press play");
        Execute("until /contestants/0/score > 0");
        Execute("stick 1 0");
        Execute(fmt::format("step {}", seconds * Second));
    }

    // Through whatever the end of the match puts up, and the panel that a skin unlocked on the way opens at home.
    void ReturnHome() {
        while (!Widgets::IsUsable("play") || Widgets::IsShown("skins.close") || Widgets::IsShown("planets.close")) {
            for (const char* name : {"revive.refuse", "freeSkin.refuse", "unlock.collect", "unlock.ok", "ad.close",
                                     "adBreak.reward", "end.collect", "skins.close", "planets.close"}) {
                if (Widgets::IsUsable(name)) Execute(std::string("tap ") + name);
            }
            Execute("step 29");
            Show();
        }
    }

private:
    LogCapture _quiet;
    std::optional<Playtest> _game;
};

double ResidentMebibytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// From starting the program to its first picture.
void FirstPicture(benchmark::State& state) {
    ChooseVideoDriver();
    const Files::TemporaryFolder data;
    const std::string command = fmt::format("echo $$; exec '{}' --size 540x960 --data-dir '{}' 2>&1",
                                            Resources::Path("../../bin/frelm"), data.Path());
    for ([[maybe_unused]] const auto round : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        char line[512] = {};
        const pid_t game = output && std::fgets(line, sizeof line, output.get()) ? std::stoi(line) : 0;
        bool shown = false;
        while (game > 0 && !shown && std::fgets(line, sizeof line, output.get()))
            shown = std::string_view(line).find("first picture") != std::string_view::npos;
        if (!shown) return state.SkipWithError(line);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        kill(game, SIGTERM);
        while (std::fgets(line, sizeof line, output.get())) {
        }
    }
}
BENCHMARK(FirstPicture)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// From the press on Play to the match's first picture.
void PlayToFirstPicture(benchmark::State& state) {
    WindowedGame game;
    for ([[maybe_unused]] const auto round : state) {
        game.Execute("tap play");
        game.Execute("until /scene == Game");
        Window::Present();
    }
}
BENCHMARK(PlayToFirstPicture)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// A frame and its picture. The processor time is that of all threads, the rasteriser's too.
void HomePicture(benchmark::State& state) {
    WindowedGame game;
    for ([[maybe_unused]] const auto round : state) game.Show();
}
BENCHMARK(HomePicture)->Iterations(3 * Second)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void MatchPicture(benchmark::State& state) {
    WindowedGame game;
    game.PlayFor(static_cast<int>(state.range(0)));
    game.Show(Second / 2);
    for ([[maybe_unused]] const auto round : state) game.Show();
    state.counters["MiB"] = ResidentMebibytes();
}
BENCHMARK(MatchPicture)
    ->ArgName("second")
    ->Arg(2)
    ->Arg(30)
    ->Iterations(3 * Second)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Resident memory in the third match and in the thirtieth.
void ManyMatches(benchmark::State& state) {
    WindowedGame game;
    for (int match = 0; [[maybe_unused]] const auto round : state) {
        game.PlayFor(10);
        game.Show(5);
        if (++match == 3 || match == 30) state.counters[fmt::format("MiB{}", match)] = ResidentMebibytes();
        game.Execute("release");
        game.Execute("key M");
        game.ReturnHome();
    }
}
BENCHMARK(ManyMatches)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace frelm
