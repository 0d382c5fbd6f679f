/*
 * Tests playback with a loopback, whose mix is measured for pitch and loudness, and without one,
 * where only the playing time is checked.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

using AudioTest = EngineTest;

constexpr int Tenth = AudioClip::SampleRate / 10;

// Half a second at 500 Hz.
ClipPtr Tone() {
    AudioClip clip;
    for (int i = 0; i < 5 * Tenth; ++i) {
        // One cycle is 64 samples, which is 500 Hz at 32000 samples a second. Half a second then
        // holds 250 whole cycles, so the tone loops without a jump.
        clip.samples.push_back(static_cast<std::int16_t>(10000 * std::sin(2 * Pi * static_cast<float>(i % 64) / 64)));
    }
    return std::make_shared<AudioClip>(std::move(clip));
}

struct Heard {
    int hertz = 0;
    int peak = 0;
};

// The last tenth of that many tenths of a second.
Heard Listen(int tenths) {
    Audio::Listen((tenths - 1) * Tenth);
    const auto mix = Audio::Listen(Tenth);
    Heard heard{.peak = std::ranges::max(mix)};
    // Each rise through zero is one cycle, and a tenth of a second is heard, so 50 rises make 500
    // Hz. One rise more or less is the tolerance of 10.
    for (std::size_t i = 1; i < mix.size(); ++i) heard.hertz += mix[i - 1] < 0 && mix[i] >= 0 ? 10 : 0;
    return heard;
}

TEST_F(AudioTest, PitchVolumeAndLoopingAreHeardInTheMix) {
    constexpr int Silence = 5;
    ASSERT_TRUE(Audio::OpenLoopback());
    AudioSource source;
    source.Play(Tone());
    const Heard plain = Listen(2);
    EXPECT_NEAR(plain.hertz, 500, 10);
    EXPECT_LT(Listen(6).peak, Silence);

    source.Play(Tone(), true, 2, 0.25f);
    // At double pitch one pass lasts a quarter of a second, so sound after 1.2 seconds has to come
    // from looping.
    const Heard looped = Listen(12);
    EXPECT_NEAR(looped.hertz, 1000, 10);
    EXPECT_NEAR(looped.peak, plain.peak / 4.0, plain.peak / 40.0);
    source.Stop();
    EXPECT_LT(Listen(3).peak, Silence);
}

TEST_F(AudioTest, WithoutADeviceASourceStillPlaysForItsLengthInRealTime) {
    Time::SetScale(0);
    AudioSource source;
    source.Play(Tone(), false, 2);
    // A quarter of a second is 15 frames, so the checks fall one frame on either side of the end.
    Run::Step(14);
    EXPECT_TRUE(source.IsPlaying());
    Run::Step(2);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace frelm
