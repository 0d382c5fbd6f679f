/*
 * Reads the samples of every clip named in sounds.json and checks how loud they get and how they
 * begin and end.
 */
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/storage/Resources.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

using BakedSounds = EngineTest;

TEST_F(BakedSounds, AreAudibleAndNeitherClipNorClick) {
    Resources::Load("sounds.json", [](const JsonReader& recipes) {
        for (const auto& [name, recipe] : recipes.Members()) {
            SCOPED_TRACE(name);
            const auto& samples = AudioClip::Load(name)->samples;
            int peak = 0;
            int largestStep = 0;
            for (std::size_t i = 1; i < samples.size(); ++i) {
                peak = std::max(peak, std::abs(samples[i]));
                largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
            }
            EXPECT_GT(peak, INT16_MAX / 10);
            EXPECT_LT(peak, INT16_MAX * 0.95);

            if (recipe.Has("loop")) {
                // A loop must run on in a straight line from its end to its start: after 100 and
                // 110 the first sample should be near 120, within a quarter of the clip's largest
                // step.
                const int expectedNext = 2 * samples.back() - samples[samples.size() - 2];
                EXPECT_LT(std::abs(samples.front() - expectedNext), largestStep / 4);
            } else {
                EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 10);
            }
        }
    });
}

}  // namespace
}  // namespace frelm
