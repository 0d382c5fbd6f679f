/*
 * Plays the home screens as a player would. Start boots the game, with a remote configuration and
 * a save as JSON where a test needs them, and Play runs short scripts of taps, waits and
 * expectations. Load changes the scene directly and runs two frames. A skin can be worn as a
 * preview, for one match or for good, and several tests tell these apart by comparing Worn with
 * what the preferences hold. A test also fails if a problem was logged, as TearDown checks.
 */
#include <regex>

#include <gmock/gmock.h>

#include "engine/motion/Animator.h"
#include "engine/platform/Device.h"
#include "engine/ui/Control.h"
#include "engine/ui/Localization.h"
#include "game/config/Save.h"
#include "game/home/ChipManager.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUISkins.h"
#include "game/home/LoadingScreen.h"
#include "game/home/PathGenerator.h"
#include "game/home/Settings.h"
#include "game/skins/SkinManager.h"
#include "support/GameTest.h"
#include "support/Widgets.h"

namespace frelm {
namespace {

using testing::IsEmpty;

class HomeTest : public GameTest {
protected:
    void TearDown() override { EXPECT_THAT(log.Problems(), IsEmpty()); }

    static std::string Worn() { return SkinManager::Instance->MainPlayerColor()->id; }
    static std::string Landscape() { return SkinManager::Instance->CurrentSelectedSkinPlanet().id; }
    static bool HasDot(const std::string& id) { return ChipManager::Instance()->HasChip(id); }

    static std::vector<std::string> Cells() {
        std::vector<std::string> ids;
        for (const auto* cell : Scenes::FindAll<HomeUISkinItem>(Search::All)) {
            // The free skin is named by its state and not by its id, so tests need not know which
            // skin is on offer.
            ids.push_back(cell->CurrentSkin()->IsFree() ? "free" : cell->CurrentSkin()->id);
        }
        return ids;
    }

    void Load(const std::string& scene) {
        Scenes::Load(scene);
        Step(2);
    }
};

TEST_F(HomeTest, TheGridRunsFromOwnedToLockedWithOneFreeColour) {
    Start("{}", R"({"ColorWolf1": 1, "ColorBee": 1, "_BOUGHT_Bee": 1})");
    const auto cells = Cells();
    EXPECT_THAT(std::vector(cells.begin(), cells.begin() + 5),
                testing::ElementsAre("free", "Bee", "Wolf1", "Chick", "Frog"));
    EXPECT_EQ(std::ranges::count(cells, "free"), 1);
}

TEST_F(HomeTest, TheHeaderOffersWhatFitsTheSkin) {
    Start(R"({"PellomirsConfigs": {"RewardedBuySkin": true}})",
          R"({"COINS": 300, "ColorChick": 1, "ColorFrog": 1, "ColorBee": 1, "_BOUGHT_Bee": 1, "Kill": 2})");
    // Kept from before the window opens, because tapping a cell dresses the figure in that skin at
    // once, even in a locked one such as Wolf1.
    const std::string worn = Worn();
    Tap("skins.open");
    const std::pair<const char*, std::vector<std::string>> cases[] = {{"Chick", {"buy", "buyForVideo", "store"}},
                                                                      {"Frog", {"tooDear", "buyForVideo", "store"}},
                                                                      {"free", {"selected"}},
                                                                      {"Bee", {"select"}},
                                                                      {"Wolf1", {"achievement", "try", "store"}}};
    for (const auto& [cell, expected] : cases) {
        Tap(std::string("skins.cell.") + cell);
        std::vector<std::string> shown;
        for (const std::string part :
             {"selected", "select", "achievement", "buy", "tooDear", "try", "buyForVideo", "store"}) {
            if (IsShown("skins." + part)) shown.push_back(part);
        }
        EXPECT_EQ(shown, expected) << cell;
    }
    EXPECT_THAT(*TextOf("skins.progress"), testing::EndsWith(">2</color> / 3"));
    EXPECT_EQ(Worn(), "Wolf1");

    // Closing ends the preview, and a tap on a cell right after it must not start another. Below,
    // starting a match ends it as well.
    Play("tap skins.close; tap skins.cell.Frog; wait skins.open");
    EXPECT_EQ(Worn(), worn);
    Play("tap skins.open; press skins.cell.Wolf1; tap play; expect /scene == Game");
    EXPECT_EQ(Worn(), worn);
}

TEST_F(HomeTest, ASkinIsBoughtWornAndUpgraded) {
    Start("{}", R"({"COINS": 260, "ColorChick": 1, "ColorFrog": 1})");
    // 260 coins pay for Chick, which costs 200, but not for Frog, and Chick's dot lights those
    // above it.
    EXPECT_TRUE(HasDot("home.skins.Chick") && HasDot("home.skins") && HasDot("home"));
    EXPECT_FALSE(HasDot("home.skins.Frog"));
    Play("press skins.open; press skins.cell.Chick; tap skins.buy; expect /texts/home.coins == 60");
    EXPECT_FALSE(HasDot("home"));
    Play("tap skins.select; expect /prefs/SkinPref == Chick; press skill.speed.upgrade");
    // 60 - 50 = 10 coins are left, so the next upgrade is paid with an ad and the coins stay at
    // 10.
    Play("expect /texts/skill.speed.level == 11%; expect /prefs/COINS == 10; expect /texts/skill.fever.level == null");

    Tap("skill.speed.upgrade");
    WatchAd();
    Play("expect /texts/skill.speed.level == 12%; expect /prefs/COINS == 10");

    Start("{}", R"({"SpeedLevel_Chick": 90, "COINS": 5000})");
    Play("wait skill.earning.upgrade; expect /texts/skill.speed.upgrade == MAX");
    // At the top level the button cannot be tapped, which the script reports as a DataError.
    EXPECT_THROW(Play("tap skill.speed.upgrade"), DataError);
}

TEST_F(HomeTest, ATriedSkinIsWornForOneMatch) {
    Start();
    // Closing the ad early earns nothing: ten frames later the scene is still Home.
    Play("press skins.open; press skins.cell.Wolf1; tap skins.try; press ad.close; step 10; expect /scene == Home");
    Tap("skins.try");
    WatchAd();
    // The trial is kept under its own key, so the skin chosen for good is untouched and comes back
    // after the match.
    Play("until /scene == Game; expect /prefs/TESTED_SKIN == Wolf1; expect /prefs/SkinPref != Wolf1");
    EXPECT_EQ(Worn(), "Wolf1");
    Load("Home");
    EXPECT_NE(Worn(), "Wolf1");
}

TEST_F(HomeTest, ALockedSkinBoughtInTheStoreCanBeSelectedAtOnce) {
    Start();
    Play("press skins.open; press skins.cell.Wolf1; tap skins.store; press store.confirm; press skins.select");
    // The store takes no coins: 75 is what the game starts with.
    Play("expect /prefs/SkinPref == Wolf1; expect /prefs/COINS == 75");
}

TEST_F(HomeTest, ADotStaysWhileAnyDotBelowItDoes) {
    Start();
    ChipManager& chips = *ChipManager::Instance();
    for (const char* id : {"home.skins.red", "home.skins.blue", "home.planetSkins.sea", "alone"}) chips.AddChip(id);
    EXPECT_TRUE(IsShown("home.skins.dot") && HasDot("home"));
    EXPECT_FALSE(HasDot("alone"));

    const std::pair<const char*, std::vector<std::string>> removals[] = {
        {"home.skins.red", {"home.skins.blue", "home.skins", "home.planetSkins", "home"}},
        {"home.skins.blue", {"home.planetSkins", "home"}},
        {"home.planetSkins.sea", {}}};
    // Without red, blue still holds home.skins. Without blue that goes out, but sea holds
    // home.planetSkins and home. Without sea nothing is left.
    for (const auto& [removed, left] : removals) {
        chips.RemoveChip(removed);
        std::vector<std::string> active;
        for (const char* id : {"home.skins.red", "home.skins.blue", "home.skins", "home.planetSkins", "home"}) {
            if (HasDot(id)) active.emplace_back(id);
        }
        EXPECT_EQ(active, left) << removed;
        EXPECT_EQ(IsShown("home.skins.dot"), HasDot("home.skins")) << removed;
    }
}

TEST_F(HomeTest, APlanetSkinIsStoredOnlyWhenBoughtOrSelected) {
    Start(R"({"PellomirsConfigs": {"PlanetSkin": true}})", R"({"COINS": 100000})");
    Play("press planets.open; press planets.cell.Dunes");
    EXPECT_EQ(Landscape(), "Dunes");
    Play("tap planets.close; wait planets.open");
    EXPECT_EQ(Landscape() + Save::GetLastUsedWorldSkin(), "");

    Play(
        "press planets.open; press planets.cell.Dunes; tap planets.buy; wait planets.open; expect /prefs/WorldSkinPref "
        "== "
        "Dunes");
    EXPECT_FALSE(HasDot("home.planetSkins.Dunes"));
    // The coins that are left still draw a dot to Meadow, so home stays lit after Dunes has lost
    // its own.
    EXPECT_TRUE(HasDot("home.planetSkins.Meadow") && HasDot("home"));
}

TEST_F(HomeTest, TheFigureWalksItsStarsOnceOverTheTileThatBecomesThePlanet) {
    Start("{}", R"({"SkinPref": "Frog", "SCORE_TOTAL": 2000.5, "starsLastSessionPref": 50})");
    Load("Home2");  // the scene decides, whatever the switch says
    const SceneObject& walker = *HomeManager::Instance->references.homePlayerContainer;
    // 40 and 41 are the star totals before and after, divided by 50: 2000.5 / 50 = 40.01 and
    // 2050.5 / 50 = 41.01. The 0.11 covers that remainder and the frames already walked.
    const auto isAt = [&walker](float distance) {
        return Distance(walker.Position(), PathGenerator::Instance()->GetPosition(distance)) < 0.11f;
    };
    EXPECT_TRUE(isAt(40));
    EXPECT_EQ(walker.GetInChildren<Animator>()->State(), "Run");
    EXPECT_EQ(Landscape(), "Meadow");
    // The stars are booked before the walk is over, so leaving early does not lose them.
    Play("expect /prefs/SCORE_TOTAL == 2050.5; expect /prefs/starsLastSessionPref == 0; step 60");
    EXPECT_TRUE(isAt(40.5f));
    Step(200);
    EXPECT_TRUE(isAt(41));
    EXPECT_EQ(walker.GetInChildren<Animator>()->State(), "Idle");

    // A second visit must not add the 50 again.
    Load("Home2");
    Play("expect /prefs/SCORE_TOTAL == 2050.5");
}

TEST_F(HomeTest, StartingBiggerLastsForOneMatch) {
    Start(R"({"PellomirsConfigs": {"RewardedStartBigger": true}})");
    Tap("home.startBigger");
    WatchAd();
    Play("until /scene == Game; expect /prefs/START_BIGGER == 1");
    Load("Home");
    Play("expect /prefs/START_BIGGER == 0");
}

TEST_F(HomeTest, TheWalletHoldsWhatOthersPayAndRefusesWhatItLacks) {
    Start();
    Preferences::AddInt("COINS", 50);
    // 75 at the start and 50 added past the manager make 125: one coin more is refused and nothing
    // is taken, while exactly 125 can be spent.
    EXPECT_FALSE(HomeManager::Instance->Spend(126));
    Play("step 1; expect /texts/home.coins == 125");
    EXPECT_TRUE(HomeManager::Instance->Spend(125));
    Play("expect /prefs/COINS == 0");
}

TEST_F(HomeTest, OnlyAnExactCodeChangesTheLanguage) {
    Start();
    // The language carries over from one entry to the next, so the lower-case code has to come
    // first, while it is still English. Each code is stored as the player's name as well.
    for (const auto& [name, language] :
         {std::pair{"langzh", "English"}, {"LANGZH", "Chinese"}, {"LANGJA", "Japanese"}}) {
        Play(fmt::format("press name.field; type {0}; key Return; expect /prefs/PlayerName == {0}", name));
        EXPECT_EQ(Localization::CurrentLanguage(), language);
    }
}

TEST_F(HomeTest, ADelayedLoadHoldsTimeAndIgnoresASecondRequest) {
    Start();
    // The delay ends between frame 55 and frame 65, so it has to run on a clock that a timeScale
    // of 0 does not stop. The second request asks for no delay, yet it is dropped, or Game would
    // take the place of Home2.
    LoadingScreen::Instance->LoadScene("Home2", 1);
    LoadingScreen::Instance->LoadScene("Game", 0);
    Play(
        "step 55; expect /timeScale == 0; expect /scene == Home; step 10; expect /timeScale == 1; expect /scene == "
        "Home2");
    EXPECT_FALSE(LoadingScreen::Instance->Loading());
}

TEST_F(HomeTest, UnlockingAllSkinsReloadsTheScreenOnlyWhenThePlayerAsks) {
    Start();
    const auto openPanel = [this] {
        Tap("settings.open");
        // Five taps on the version open the developer panel; the frames after them let it come in.
        for (int i = 0; i < 5; ++i) Tap("settings.version");
        Step(40);
    };
    openPanel();
    Play("tap developer.unlockAll; press skins.open; press skins.cell.Wolf1; press skins.close");
    EXPECT_TRUE(SkinManager::Instance->IsSkinUnlock(*SkinManager::Instance->GetSkin("Wolf1")));
    openPanel();
    EXPECT_TRUE(IsShown("developer.unlockAll"));
}

TEST_F(HomeTest, HapticsPulseOnlyWhenTurnedOnAndTheBarIsLockedWhileItMoves) {
    Start();
    // Directly, since a press of any button pulses too.
    Settings& settings = *Scenes::FindAll<Settings>().front();
    // Haptics are on at the start, so the first toggle turns them off and must add no pulse; the
    // second turns them on and adds exactly one.
    const int pulses = Device::PulseCount();
    settings.ToggleVibration();
    Play("expect /prefs/VIBRATIONON == 0; step 10");
    EXPECT_EQ(Device::PulseCount(), pulses);
    settings.ToggleVibration();
    Play("expect /prefs/VIBRATIONON == 1");
    EXPECT_EQ(Device::PulseCount(), pulses + 1);

    Load("Home2");
    const Button& gear = *Scenes::FindAll<SettingsBar>().front()->references.SettingsButton;
    Tap("bar.open");
    // The button is locked while the bar moves, so a second tap cannot turn it round halfway; 20
    // frames are enough for it to arrive.
    EXPECT_FALSE(gear.interactable);
    Step(20);
    EXPECT_TRUE(gear.interactable && Widgets::IsUsable("bar.restore"));
    Play("tap bar.open; step 20");
    EXPECT_FALSE(Widgets::IsUsable("bar.restore"));
}

TEST_F(HomeTest, TheSettingsAndTheDeveloperPanelSpeakTheChosenLanguage) {
    Start();
    // Two Latin letters in a row count as untranslated text; a single one passes. SDK is cut out
    // first, as the one word allowed.
    const std::regex latinWord("[A-Za-z]{2}");
    for (const char* code : {"LANGZH", "LANGJA"}) {
        Play(fmt::format("press name.field; type {}; key Return; press settings.open", code));
        for (int i = 0; i < 5; ++i) Tap("settings.version");
        Step(40);
        int checked = 0;
        for (WidgetReport& widget : WidgetsOnScreen()) {
            if (!widget.name.starts_with("settings") && !widget.name.starts_with("developer")) continue;
            const std::string text = std::regex_replace(widget.text, std::regex("SDK"), "");
            EXPECT_FALSE(std::regex_search(text, latinWord)) << code << " " << widget.name << ": " << widget.text;
            ++checked;
        }
        // Without a least number the loop would also pass when it found no widget at all.
        EXPECT_GT(checked, 12);
        Play("tap developer.close; step 30; tap settings.close; step 30");
    }
}

}  // namespace
}  // namespace frelm
