/*
 * Checks how settings reach the game: remote values over defaults, features chosen by cohort,
 * saved choices, and sounds that can be turned off. Boot starts the SDK with a JSON configuration
 * and builds the offers and the switches. The values are still the defaults until frames have run,
 * so the tests call Run::Step before they look for the remote ones. Features are hung below their
 * manager before that first frame. The sound tests count what is playing or listen to the mixed
 * samples.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "game/config/FeatureManager.h"
#include "game/config/PellomirsConfigs.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/config/Save.h"
#include "game/config/SoundManager.h"
#include "game/planet/PlanetManager.h"
#include "scenes/offers/Offers.h"
#include "support/SdkTest.h"

namespace frelm {
namespace {

using testing::HasSubstr;
using State = AbstractFeature::State;

class ConfigTest : public SdkTest {
protected:
    void Boot(const std::string& configuration) {
        Start(configuration);
        BuildOffers();
        SceneObject::Create("switches").Add<PellomirsConfigsManager>();
    }

    template <class Feature>
    static Feature& AddFeature(SceneObject& manager, State state, const std::string& group = {}) {
        auto& feature = manager.AddChild("feature").Add<Feature>();
        feature.state = state;
        feature.ABGroup = group;
        return feature;
    }

    static SoundManager& AddSounds() {
        auto& sounds = SceneObject::Create("sounds").Add<SoundManager>();
        sounds.references = Sounds::Load();
        return sounds;
    }
};

TEST_F(ConfigTest, RemoteValuesReplaceTheDefaultsOnceTheSdkIsUpButForTheAdBreak) {
    Boot(
        R"({"DifficultyConfig": {"BotCount": 0}, "PellomirsConfigs": {"PlanetMap": true}, "AdBreakConfig": {"RequiredKills": 1}})");
    // No frame has run yet, so these are the defaults in spite of the JSON above.
    EXPECT_EQ(Remote().DifficultyConfig.BotCount, 18);
    EXPECT_EQ(HomeSceneName(), "Home");

    Run::Step(2);
    EXPECT_EQ(Remote().DifficultyConfig.BotCount, 0);
    // Left out of the JSON, so the default stays; the 0 above was given and counts as a value.
    EXPECT_EQ(Remote().DifficultyConfig.BotSpeedRatio, 0.8f);
    // The ad break is the exception: the 1 that was sent does not replace the default 3.
    EXPECT_EQ(Remote().AdBreakConfig.RequiredKills, 3);
    EXPECT_EQ(HomeSceneName(), "Home2");
    EXPECT_TRUE(Switches().Antiscuicide);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(ConfigTest, TheSwitchesDescribeTheirFirstSix) {
    PellomirsConfigs switches;
    switches.NoBanner = true;
    switches.Leaderboard = true;
    // Leaderboard is on but is not among the first six, so it must not show; Antiscuicide and
    // AirPlaneFight are true by default.
    EXPECT_EQ(switches.ToString(),
              "Antiscuicide = True / FSAt3Kill = False / FSAtEachGames = False / AirPlaneFight = True / "
              "NoBanner = True / UnlimitedRevives = False");
}

TEST_F(ConfigTest, ASenselessValueIsLoggedByNameAndTheOthersStillCount) {
    Boot(R"({"DifficultyConfig": {"BotCount": 5000, "KillTrailSpeed": 0, "BotSpeedRatio": 1},
             "RewardedISConfig": {"RewardValue": -5, "PopupDuration": null}, "PellomirsConfigs": {"AirPlaneFight": 0}})");
    Run::Step(2);
    EXPECT_EQ(Remote().DifficultyConfig.BotCount, 18);
    EXPECT_EQ(Remote().DifficultyConfig.KillTrailSpeed, 100);
    // Taken although its neighbours in the same object are refused: values are checked one by one.
    EXPECT_EQ(Remote().DifficultyConfig.BotSpeedRatio, 1);
    EXPECT_EQ(Remote().RewardedInterstitialConfig.RewardValue, 50);
    EXPECT_TRUE(Switches().AirPlaneFight);
    EXPECT_THAT(log.Problems(), testing::UnorderedElementsAre(HasSubstr("BotCount"), HasSubstr("KillTrailSpeed"),
                                                              HasSubstr("RewardValue"), HasSubstr("PopupDuration"),
                                                              HasSubstr("AirPlaneFight")));
}

TEST_F(ConfigTest, TheCohortsVariantsOverrideTheValidatedOnes) {
    Start(R"({"cohort": "B"})");
    SceneObject& root = SceneObject::Create("features");
    auto& flags = root.Add<FeatureManager>();
    // The cohort is B, so this variant must win over the validated FeverMode added next.
    AddFeature<FeverMode>(root, State::Testing, "B").FeverModeType = FeatureManager::FEVERMODETYPE::Kill;
    AddFeature<FeverMode>(root, State::Validated);
    AddFeature<CollectX2>(root, State::Validated);
    AddFeature<AutoFS>(root, State::Testing, "b");
    AddFeature<FSAtLoss>(root, State::Canceled, "B");
    AddFeature<NoBanner>(root, State::Validated).Object().SetActive(false);
    SceneObject& second = SceneObject::Create("again");
    second.Add<FeatureManager>();
    AddFeature<ForgivingDeath>(second, State::Validated);
    Run::Step();

    EXPECT_TRUE(flags.HasFever(FeatureManager::FEVERMODETYPE::Kill) && flags.CollectX2);
    // In turn: b is not the cohort B, a canceled feature stays off even for its cohort, an
    // inactive object does not count, and neither does a feature below a second manager.
    EXPECT_FALSE(flags.AutoFS || flags.FSAtLoss || flags.NoBanner || flags.ForgivingDeath);
}

TEST_F(ConfigTest, ChoicesAreEmptyUntilMadeAndStarsGatherOnlyWhilePlanetsAreLocked) {
    EXPECT_EQ(Save::GetLastSessionStars() + Save::GetStars(), 0);
    for (const auto get :
         {Save::GetLastUsedSkin, Save::GetDefaultSkin, Save::GetLastUsedWorldSkin, Save::GetLastUsedZone})
        EXPECT_EQ(get(), "");
    Save::SetLastUsedZone("Star");
    EXPECT_EQ(Preferences::GetString("ShapePref"), "Star");

    Save::SetStars(30);
    Save::RemoveStars(50);
    EXPECT_EQ(Save::GetStars(), 0);
    Save::SetLastSessionStars(40);
    EXPECT_TRUE(Save::CheckUnlockPlanet(40));
    EXPECT_FALSE(Save::CheckUnlockPlanet(41));
    Save::UnlockPlanet(10);
    // Unlike RemoveStars, which stops at 0, UnlockPlanet takes its price in full: 0 - 10 = -10.
    EXPECT_EQ(Save::GetStars(), -10);

    // Stars are only gathered while there is a planet left for them to unlock.
    Build([] { SceneObject::Create("planets").Add<PlanetManager>().planetList.resize(2); });
    Save::AddStars(25);
    // -10 + 25 = 15. One of the two planets is still locked here; the unlock below leaves none, so
    // the next 25 are not added.
    EXPECT_EQ(Save::GetStars(), 15);
    PlanetsData::UnlockPlanet();
    Save::AddStars(25);
    EXPECT_EQ(Save::GetStars(), 15);
}

TEST_F(ConfigTest, FiftySoundsPlayAtOnceAndAreStoppedByClip) {
    SoundManager& sounds = AddSounds();
    sounds.Play(&Sounds::FeverLoop, true);
    for (int i = 0; i < 49; ++i) sounds.Play(&Sounds::Coin);
    sounds.StopSound(&Sounds::Kill);
    // One loop and 49 coins fill the limit of 50. Stopping Kill, which is not playing, takes none
    // away.
    EXPECT_EQ(sounds.PlayingCount(), 50);
    Wait(3);
    // The coins have ended by now; the loop goes on.
    EXPECT_EQ(sounds.PlayingCount(), 1);

    for (int i = 0; i < 60; ++i) sounds.Play(&Sounds::FeverLoop, true);
    EXPECT_EQ(sounds.PlayingCount(), 50);
    sounds.StopSound(&Sounds::FeverLoop);
    EXPECT_EQ(sounds.PlayingCount(), 0);
}

// The loudest sample of what the manager plays over the next half second.
int LoudestOfNextHalfSecond() {
    return std::ranges::max(Audio::Listen(AudioClip::SampleRate / 2));
}

TEST_F(ConfigTest, AClipSoundsOnceAFrameFromTheVeryFirstFrame) {
    ASSERT_TRUE(Audio::OpenLoopback());
    SoundManager& sounds = AddSounds();
    // Frame 0 matters: the rule of once a frame must not take a clip for already played in it.
    ASSERT_EQ(Time::FrameCount(), 0);
    sounds.Play(&Sounds::Kill);
    const int once = LoudestOfNextHalfSecond();
    EXPECT_GT(once, 1000);

    Run::Step();
    for (int i = 0; i < 12; ++i) sounds.Play(&Sounds::Kill);
    // Twelve requests in one frame sound like one, within a twentieth.
    EXPECT_NEAR(LoudestOfNextHalfSecond(), once, once / 20);
}

TEST_F(ConfigTest, SoundThatIsTurnedOffStaysOff) {
    AddSounds().ToggleSound(false);
    Restart();
    SoundManager& sounds = AddSounds();
    sounds.Clic();
    // The choice outlives the restart, though the manager is a new one.
    EXPECT_EQ(sounds.PlayingCount(), 0);
}

}  // namespace
}  // namespace frelm
