#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "playtest/Playtest.h"
#include "support/LogCapture.h"

namespace frelm {

// The real game from its boot scene, on a data folder of its own. A command that fails throws, which fails the test.
class GameTest : public testing::Test {
protected:
    // Runs the game up to its home screen under that remote configuration, having ended the run before, if any.
    // `stored` is a JSON object of preferences that it finds when it starts.
    void Start(const std::string& config = "{}", const std::string& stored = "{}", std::uint64_t seed = 1);
    // Presses Play, and runs until the player has ground.
    void StartMatch();

    // Commands of frelm-playtest, with ";" between them; gives the last one's answer.
    Json Play(const std::string& commands);
    void Step(int frames = 1) { Play("step " + std::to_string(frames)); }
    void Wait(const std::string& name) { Play("wait " + name); }
    // Waits until the widget can be used.
    void Tap(const std::string& name) { Play("press " + name); }
    // Sits through the advertisement that is coming, and closes it.
    void WatchAd();

    static bool IsShown(const std::string& name) { return TextOf(name).has_value(); }
    static std::optional<std::string> TextOf(const std::string& name);

    LogCapture log;
    Files::TemporaryFolder folder;
    std::optional<Playtest> game;
};

}  // namespace frelm
