/*
 * Listens to the mixer through a loopback and judges the loudest sample, with the sound on and
 * off, and for the burst when all bots die together.
 */
#include <algorithm>

#include "engine/audio/Audio.h"
#include "support/GameTest.h"

namespace frelm {
namespace {

using SoundTest = GameTest;

// Over the next second. The mixer's dither alone stays below ten.
bool IsAudible() {
    return std::ranges::max(Audio::Listen(AudioClip::SampleRate)) > 100;
}

TEST_F(SoundTest, TheGameIsHeardUnlessItsSoundIsOff) {
    for (const bool on : {true, false}) {
        Start("{}", on ? "{}" : R"({"SOUNDON": 0})");
        ASSERT_TRUE(Audio::OpenLoopback());
        EXPECT_FALSE(IsAudible());
        Play("press skins.open; step 30");
        EXPECT_EQ(IsAudible(), on) << "a click";
        StartMatch();
        // Listened to and dropped, so that the next second is judged without the click.
        Audio::Listen(5 * AudioClip::SampleRate);
        EXPECT_EQ(IsAudible(), on) << "the match's ambience";
    }
}

TEST_F(SoundTest, KillingEveryBotAtOnceDoesNotClip) {
    Start();
    StartMatch();
    Step(60);
    ASSERT_TRUE(Audio::OpenLoopback());
    Play("key M; step 1");
    const int peak = std::ranges::max(Audio::Listen(AudioClip::SampleRate));
    EXPECT_GT(peak, 1000);
    // 32767 * 0.9 is 29490.3, so a peak of 29490 still passes.
    EXPECT_LT(peak, INT16_MAX * 0.9);
}

}  // namespace
}  // namespace frelm
