/*
 * Picks a trial by name from the command line, runs it and prints its summary or its failure. The
 * exit status is 0 when it held, 1 when it threw and 2 for wrong arguments.
 */
#include <cstdlib>
#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "engine/storage/Files.h"
#include "soak/Trials.h"

namespace {

using namespace frelm;

constexpr const char* Usage = R"(Usage: frelm-soak TRIAL AMOUNT [SEED]
  matches MINUTES  plays against the bots
  monkey INPUTS    taps, drags and types at random, under random remote switches
  odd INPUTS       does the same on absurd stored values
  twice INPUTS     does the same twice, and compares
  kill ROUNDS      kills the game while it saves
  disk ROUNDS      lets the disk fill up while it saves
)";

// The names here must match those in Usage.
const std::map<std::string, std::string (*)(std::uint64_t, int)> Trials{
    {"matches", soak::PlayMatches}, {"monkey", soak::PlayAtRandom},  {"odd", soak::PlayOnOddValues},
    {"twice", soak::PlayTwice},     {"kill", soak::KillWhileSaving}, {"disk", soak::FillTheDisk}};

// A tap on a link must not open the browser.
void HideBrowser(const std::string& folder) {
    std::filesystem::create_symlink("/bin/true", folder + "/xdg-open");
    setenv("PATH", folder.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is no number gives 0 and so leads to the usage, as does a missing amount, before
    // argv[1] is touched.
    const int amount = argc > 2 ? static_cast<int>(std::strtol(argv[2], nullptr, 10)) : 0;
    if (argc > 4 || amount <= 0 || !Trials.contains(argv[1])) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    const std::string name = fmt::format("frelm-soak {} {} {}", argv[1], amount, seed);
    try {
        // Declared ahead of the trial so that the folder lasts as long as it runs.
        const Files::TemporaryFolder programs;
        HideBrowser(programs.Path());
        fmt::print("{}: {}\n", name, Trials.at(argv[1])(seed, amount));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: FAILED: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}
