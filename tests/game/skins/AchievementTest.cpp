/*
 * Drives the achievement manager through its counters and checks unlocking, stored validation,
 * displayed progress and descriptions. The tests set data under a key, and the achievements
 * listening to that key judge it against their objective. Add attaches a further achievement to
 * the manager's own object, for cases the built scene does not cover.
 */
#include <map>
#include <set>

#include "engine/platform/Clock.h"
#include "engine/ui/Localization.h"
#include "game/skins/AchievementKinds.h"
#include "game/skins/SkinsFixture.h"
#include "support/PlanetFixture.h"

namespace frelm {
namespace {

class AchievementTest : public SkinsFixture {
protected:
    static AchievementManager& Manager() { return *AchievementManager::Instance; }

    template <class Kind>
    static Kind& Add(int objective, const std::vector<AchievementKeys>& keys) {
        Kind* made = nullptr;
        // The fields are filled in within the same Build call that adds the component, and the
        // step after it lets the component start with them in place.
        Build([&] {
            made = &Manager().Object().Add<Kind>();
            made->objective = objective;
            made->keysToUse = keys;
            made->unlockableSkinId = "Red";
        });
        Run::Step();
        return *made;
    }
};

TEST_F(AchievementTest, ReachingTheObjectiveUnlocksTheSkinOnceAndForAll) {
    Manager().SetBestPersistentData(AchievementKeys::Kill, 2);
    // The lower value must not replace the best of 2, and the 3 under AllTimeKill belongs to
    // another key, so progress stays at 2.
    Manager().SetBestPersistentData(AchievementKeys::Kill, 1);
    Manager().IncrementPersistentData(AchievementKeys::AllTimeKill, 3);
    EXPECT_EQ(Manager().GetAchievementForSkin("Wolf1")->GetProgress(), 2);
    EXPECT_FALSE(SkinOf("Wolf1").IsUnlocked());

    Manager().SetBestPersistentData(AchievementKeys::Kill, 3);
    // With the counter deleted, the skin can stay unlocked after the relaunch only through the
    // stored validation. The state then reads 3, the objective.
    Manager().DeletePersistentData(AchievementKeys::Kill);
    Relaunch();
    EXPECT_TRUE(SkinOf("Wolf1").IsUnlocked());
    EXPECT_EQ(Manager().GetAchievementForSkin("Wolf1")->GetCurrentState(), 3);
}

TEST_F(AchievementTest, ValidationIsStoredUnderTheKeysObjectiveAndSkin) {
    Add<Achievements::PlayXGames>(20, {AchievementKeys::GamePlayed, AchievementKeys::Kill});
    Preferences::SetInt("GamePlayed", 20);
    // The line above writes the preference without going through the manager, so this call gives
    // it a change to react to.
    Manager().SetBestPersistentData(AchievementKeys::Kill, 0);
    EXPECT_TRUE(Preferences::HasKey("GamePlayed_Kill_20Red_v"));
    // Without keys, the name of the kind takes their place in the identifier.
    EXPECT_EQ(Add<Achievements::Revive>(4, {}).AchievementId(), "Revive4Red");
}

TEST_F(AchievementTest, ProgressIsShownInTheUnitsOfTheObjective) {
    const auto& pacific = Add<Achievements::PacificMapXpc>(10, {AchievementKeys::PacificScore});
    // The score is kept in hundredths of a percent: 550 is 5.5 of 10, shown as a whole 5 in the
    // progress, as 0.55 in the bar and in full in the text.
    Manager().SetPersistentData(AchievementKeys::PacificScore, 550);
    EXPECT_EQ(pacific.GetProgress(), 5);
    EXPECT_FLOAT_EQ(pacific.GetPercent(), 0.55f);
    EXPECT_EQ(pacific.GetStringCurrentState(), "5,50%");

    // 999 is 9.99 percent and must not be rounded up to the objective.
    Manager().SetPersistentData(AchievementKeys::PacificScore, 999);
    EXPECT_FALSE(pacific.IsValidated());
    // Temporary data counts towards the objective too. 4000 would be 40 percent, but progress
    // stops at 10 and the bar at 1.
    Manager().SetTemporaryData(AchievementKeys::PacificScore, 4000);
    EXPECT_TRUE(pacific.IsValidated());
    EXPECT_EQ(pacific.GetProgress(), 10);
    EXPECT_EQ(pacific.GetPercent(), 1);
}

TEST_F(AchievementTest, DescriptionsFollowTheLanguage) {
    SelectFirstWorld();
    Localization::SetLanguage("Japanese");
    EXPECT_EQ(Manager().GetAchievementForSkin("Panda")->GetDescription(), "5回復活する");
    EXPECT_EQ(Manager().GetAchievementForSkin("Unicorn")->GetDescription(), "Frelmの75%を手に入れる");

    // Also those whose description is written out rather than named.
    std::map<std::string, std::set<std::string>> texts;
    for (const char* language : {"English", "Chinese", "Japanese"}) {
        Localization::SetLanguage(language);
        for (const Achievement* achievement : Manager().Achievements())
            texts[achievement->unlockableSkinId].insert(achievement->GetDescription());
    }
    // A set drops repeated texts, so fewer than three means that some language shows the same
    // words as another.
    for (const auto& [skin, descriptions] : texts) EXPECT_EQ(descriptions.size(), 3U) << skin;
}

TEST_F(AchievementTest, OnlyAReturnAfterMoreThanADayCounts) {
    constexpr std::int64_t Hour = 3600;
    std::int64_t now = Clock::UtcNow();
    // Moves the clock on from the previous visit and raises the focus event, which is what counts
    // a return.
    const auto comeBackAfter = [&now](int hours) {
        Clock::Set(now += hours * Hour);
        Run::FocusChanged().Raise(true);
        return Manager().GetData(AchievementKeys::ConsecutiveDays);
    };
    EXPECT_EQ(comeBackAfter(23), 0);
    // 46 hours after the start but 23 after the last visit, so each visit has to renew the stored
    // time.
    EXPECT_EQ(comeBackAfter(23), 0);
    EXPECT_EQ(comeBackAfter(25), 1);
    Preferences::SetString("LastConnection", "yesterday");
    // An unreadable time earns nothing but is replaced, so the next return counts again. A gap of
    // 100 hours adds one, not four.
    EXPECT_EQ(comeBackAfter(100), 1);
    EXPECT_EQ(comeBackAfter(100), 2);
}

}  // namespace
}  // namespace frelm
