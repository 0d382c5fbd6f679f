/*
 * Drives the whole game through Playtest commands. Start prepares the stored preferences and the
 * configuration file before it creates the game; the other helpers put their commands through
 * Play, while TextOf reads the widgets on screen directly.
 */
#include "support/GameTest.h"

#include <sstream>

#include "engine/scene/Run.h"
#include "engine/ui/Control.h"

namespace frelm {
namespace {

constexpr int VideoFrames = 6 * 60;

// Opens a short run of its own to write the preferences, and ends it before the game opens the
// same folder. Keys that are not named stay as they are.
void Store(const std::string& dataDir, const Json& preferences) {
    Files::OpenDataFolder(dataDir);
    Preferences::Open();
    for (const auto& [key, value] : *preferences.If<Json::Object>()) {
        if (const auto* text = value.If<std::string>()) {
            Preferences::SetString(key, *text);
        } else if (const auto* whole = value.If<std::int64_t>()) {
            // Whole numbers are stored as ints and the rest as floats: 3 goes here, 3.5 below.
            Preferences::SetInt(key, static_cast<int>(*whole));
        } else {
            Preferences::SetFloat(key, static_cast<float>(value.Number().value()));
        }
    }
    Run::Shutdown();
}

}  // namespace

void GameTest::Start(const std::string& config, const std::string& stored, std::uint64_t seed) {
    // The earlier game must be gone before Store opens a run on its folder.
    game.reset();
    const LaunchOptions options{
        .dataDir = folder.Path() + "/data", .config = folder.Path() + "/remote.json", .seed = seed};
    Store(options.dataDir, Json::Parse(stored));
    Files::WriteSafely(options.config, config);
    game.emplace(options);
}

void GameTest::StartMatch() {
    Play("press play; until /contestants/0/score > 0");
}

Json GameTest::Play(const std::string& commands) {
    std::istringstream lines(commands);
    Json answer;
    // An empty string runs nothing and gives a default Json. A command cannot itself contain ";".
    for (std::string line; std::getline(lines, line, ';');) answer = game->Execute(line);
    return answer;
}

void GameTest::WatchAd() {
    Wait("ad.close");
    // Counted from when ad.close is there, so time spent before that does not shorten the wait.
    Step(VideoFrames);
    Tap("ad.close");
}

std::optional<std::string> GameTest::TextOf(const std::string& name) {
    for (const WidgetReport& widget : WidgetsOnScreen()) {
        if (widget.name == name) return widget.text;
    }
    return std::nullopt;
}

}  // namespace frelm
