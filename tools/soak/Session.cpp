/*
 * Runs one game from a written configuration, a set clock and a seed, and finds out from the
 * widgets on screen what a player could do next. Log lines above Info pile up through a listener
 * from launch on, and RequireQuietLog turns them into a Failure. FindWayOn alternates between
 * pressing a widget and stepping the game until play can go on.
 */
#include "soak/Session.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Workers.h"
#include "engine/scene/Time.h"
#include "engine/ui/Control.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"

namespace frelm::soak {
namespace {

constexpr std::int64_t FirstDay = 22'000 * Clock::Day;

bool IsExit(const std::string& widget) {
    constexpr const char* Endings[] = {".close", ".cancel",  ".refuse", ".collect", ".continue",
                                       ".ok",    ".outside", ".retry",  ".reward"};
    return std::ranges::any_of(Endings, [&widget](const char* ending) { return widget.ends_with(ending); });
}

// The debug menu lets one choose an advertising network for which the game has no settings.
bool IsAskedFor(std::string_view warning) {
    return warning.ends_with("MediationData for IronSource not found.");
}

}  // namespace

// The inverted seed keeps the player's random stream apart from the game's. The listener comes
// first so that warnings during launch count too, and the configuration and clock must be in place
// before the game starts.
Session::Session(const Profile& profile, const Json& config, std::uint64_t seed) : _chance(~seed) {
    Log::SetListener([this](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info && !IsAskedFor(line)) _problems.emplace_back(line);
    });
    const LaunchOptions options{
        .dataDir = profile.dataDir, .config = profile.root.Path() + "/remote.json", .seed = seed};
    Files::WriteSafely(options.config, config.Dump());
    Clock::Set(FirstDay + _chance.Int(0, 4) * Clock::Day);
    _game.emplace(options);
}

Session::~Session() {
    // The game goes first, while the listener can still take its last lines. The listener holds
    // this Session, so it must not stay behind.
    _game.reset();
    Log::SetListener({});
}

void Session::Step(int frames) {
    for (int i = 0; i < frames; ++i) _game->Step();
}

std::vector<std::string> Session::UsableWidgets() {
    std::vector<std::string> names;
    for (const WidgetReport& widget : WidgetsOnScreen()) {
        if (widget.control && widget.control->PressPoint()) names.push_back(widget.name);
    }
    return names;
}

bool Session::CanUse(const std::string& widget) {
    return std::ranges::count(UsableWidgets(), widget) > 0;
}

bool Session::IsPlaying() {
    // The order matters: the instance is tested before it is used, and a player who is not there
    // yet counts as not playing.
    if (!GameManager::Instance || GameManager::Instance->IsDecided() || Time::EffectiveScale() == 0) return false;
    const auto& player = SpawnManager::Instance->MainPlayer;
    return player && !player->Dead() && CanUse("joystick");
}

void Session::FindWayOn() {
    constexpr int Attempts = 240;
    constexpr int FramesToLook = 30;
    _game->Execute("offline off");
    _game->Execute("release");
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // A play button does not count while time stands still.
        if (IsPlaying() || (CanUse("play") && Time::EffectiveScale() > 0)) return;
        // For the first 120 attempts only exits are pressed, such as a name ending in ".close";
        // after that anything usable will do. With nothing to press, the 30 frames still pass, so
        // a screen can finish changing.
        PressSomething(attempt < Attempts / 2);
        Step(FramesToLook);
    }
    const Json state = _game->State();
    throw Failure(fmt::format("no way on in the scene {} at time scale {}; on screen: {}; usable: {}",
                              state.Find("scene")->Dump(), Time::EffectiveScale(), state.Find("texts")->Dump(),
                              UsableWidgets()));
}

void Session::PressSomething(bool exitsOnly) {
    auto widgets = UsableWidgets();
    if (exitsOnly) std::erase_if(widgets, std::not_fn(IsExit));
    if (!widgets.empty()) _game->Execute("tap " + _chance.Pick(widgets));
}

void Session::RequireQuietLog() {
    // Work in the background may still log something, so both waits come before the look at the
    // problems.
    Workers::WaitForAll();
    Files::WaitForBackground();
    if (!_problems.empty()) throw Failure(fmt::format("the log says: {}", fmt::join(_problems, "; ")));
}

}  // namespace frelm::soak
