#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "playtest/Playtest.h"

namespace frelm::soak {

// What a trial throws when the game has not stood up to it.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A player's folders, empty at first.
struct Profile {
    Files::TemporaryFolder root;
    std::string dataDir = root.Path() + "/data";
};

// A run of the game under a clock that stands still, so that the seed decides everything. One at a time.
class Session {
public:
    Session(const Profile& profile, const Json& config, std::uint64_t seed);
    ~Session();

    Playtest& Game() { return *_game; }
    // For the one who plays; the game has its own.
    RandomStream& Chance() { return _chance; }

    void Step(int frames);
    static std::vector<std::string> UsableWidgets();
    static bool CanUse(const std::string& widget);
    // The player is alive, with the joystick free and game time running.
    static bool IsPlaying();

    // Answers whatever is on the screen as a patient person would, until the home screen or a match is running.
    // Throws Failure when that never comes.
    void FindWayOn();
    // Throws Failure for the warnings and errors that were logged since the last call.
    void RequireQuietLog();

private:
    void PressSomething(bool exitsOnly);

    RandomStream _chance;
    std::vector<std::string> _problems;
    std::optional<Playtest> _game;
};

}  // namespace frelm::soak
