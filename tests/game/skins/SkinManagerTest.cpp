/*
 * Drives the skin manager from the choice of colour, planet and start shape through purchases and
 * upgrades to the announcing of an unlock. Most tests write preferences or call the manager, then
 * read back its answers or the stored keys. Unlocking only queues a popup: CheckUnlockSkinToShow
 * brings up the first, and collecting it moves on to the next. Banners are a separate path through
 * UISkinUnlockManager, so those tests load a scene named Game first and count frames.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Localization.h"
#include "game/config/Save.h"
#include "game/skins/FreeSkinPanel.h"
#include "game/skins/SkinsFixture.h"
#include "game/skins/UISkinUnlockManager.h"
#include "kit/theme/Theme.h"

namespace frelm {
namespace {

using SkinManagerTest = SkinsFixture;

TEST_F(SkinManagerTest, AFreeColourIsKeptAtFirstThenRedrawnButNeverGrey) {
    Save::SetDefaultSkin("Grey");
    skins->SetMainPlayerColor(true);
    EXPECT_EQ(skins->MainPlayerColor()->id, "Grey");

    // Three hundred random starts collect the ids, so a single repeated colour or a grey one would
    // show up here.
    std::set<std::string> worn;
    for (int start = 0; start < 300; ++start) {
        skins->SetMainPlayerColor(true);
        ASSERT_TRUE(skins->MainPlayerColor()->IsFree());
        ASSERT_EQ(Save::GetLastUsedSkin(), skins->MainPlayerColor()->id);
        worn.insert(skins->MainPlayerColor()->id);
    }
    EXPECT_GT(worn.size(), 10U);
    EXPECT_FALSE(worn.contains("Grey"));

    // Wolf1 stays on although the same call has just been redrawing free colours: the redraw does
    // not touch this stored choice.
    Save::SetLastUsedSkin("Wolf1");
    skins->SetMainPlayerColor(true);
    EXPECT_EQ(skins->MainPlayerColor()->id, "Wolf1");
}

TEST_F(SkinManagerTest, StoredIdsThatTheCatalogueLacksFallBackToFreeEntries) {
    for (const char* key : {"SkinPref", "DefaultSkin", "ShapePref", "WorldSkinPref"})
        Preferences::SetString(key, "Gone");
    // The missing ids are written before Init and both setters, so whichever of them reads a key
    // meets one.
    skins->Init();
    skins->SetMainPlayerColor(false);
    skins->SetPlanetSkin();
    EXPECT_TRUE(skins->MainPlayerColor()->IsFree());
    EXPECT_TRUE(skins->MainPlayerStartShape()->IsFree());
    EXPECT_EQ(skins->CurrentSelectedSkinPlanet().id, "");
    EXPECT_EQ(Save::GetLastUsedWorldSkin(), "");
}

TEST_F(SkinManagerTest, BotsGetEveryColourButTheWornOneBeforeAnyIsShared) {
    // Each change must give the former colour back to the bots, so that only Bee, the last, is
    // withheld. Forcing Coral twice in a row must neither lose it nor put it in the pool twice.
    for (const char* id : {"Frog", "Coral", "Coral", "Bee"}) skins->ForceMainPlayerColor(SkinOf(id));
    std::set<std::string> lent;
    const std::size_t others = skins->references.colorData.size() - 1;
    for (std::size_t bot = 0; bot < others; ++bot) lent.insert(skins->GetBotRandomColor().id);
    // As many different ids as draws means that no colour came twice.
    EXPECT_EQ(lent.size(), others);
    EXPECT_FALSE(lent.contains("Bee"));

    // With one entry left in the pool, a further draw returns that very object, compared by
    // address, instead of running out.
    ASSERT_EQ(skins->BotColors().size(), 1U);
    EXPECT_EQ(&skins->GetBotRandomColor(), skins->BotColors().front());
}

TEST_F(SkinManagerTest, AFreeColourIsFourTimesAsLikelyForABot) {
    std::map<bool, float> draws;
    std::map<bool, float> entries;
    // Counting the entries of each kind makes the ratio below one per entry. With 10 free and 20
    // other colours, say, 40 of 60 draws would be free, and (40 / 10) / (20 / 20) = 4.
    for (const Skin& skin : skins->references.colorData) ++entries[skin.IsFree()];
    for (int bot = 0; bot < 20000; ++bot) {
        const Skin& drawn = skins->GetBotRandomColor();
        ++draws[drawn.IsFree()];
        // Handing the colour back at once keeps the pool the same for each draw; otherwise the
        // odds would shift as it emptied.
        skins->ReturnColor(drawn);
    }
    EXPECT_NEAR((draws[true] / entries[true]) / (draws[false] / entries[false]), 4, 0.25);
}

TEST_F(SkinManagerTest, OutlinesAreScaledAndABadLineGivesTheCircleAlone) {
    Skin shape{.shapeData = "10,246,ignored\r\n\n 256 , 0\n"};
    // The 0 to 256 drawing space maps onto -20 to 20: 10 / 256 * 40 - 20 = -18.4375, and 246 gives
    // 18.4375. The third field, the carriage return, the blank line and the spaces have no effect.
    EXPECT_EQ(SkinManager::GetPositionArray(shape, 20), (std::vector<Vec2>{{-18.4375f, 18.4375f}, {20, -20}}));
    shape.shapeReverse = true;
    // Reversing changes the order of the points and not their places, so the former last point
    // comes first.
    EXPECT_EQ(SkinManager::GetPositionArray(shape, 20).front(), (Vec2{20, -20}));

    // One bad line discards the good ones before it too: the result is the whole circle of 76
    // points, never a partial outline.
    for (const char* text : {"1,2\n3,4\n5", "1,2\n3,x", "1,2\nnan,4", "1,"}) {
        shape.shapeData = text;
        const auto circle = SkinManager::GetPositionArray(shape, 5);
        ASSERT_EQ(circle.size(), 76U) << text;
        for (const Vec2 point : circle) ASSERT_NEAR(std::hypot(point.x, point.y), 5, 1e-3);
        EXPECT_LT(Cross(circle[0], circle[1]), 0);
    }
}

// Where a match makes do with the circle, an asset that would need it is refused, since it was damaged.
TEST(StartShapeAsset, AnOutlineThatEnclosesNothingOrWasCutOrLiesOutsideIsRefusedWithItsLine) {
    // Blank lines and a third field are tolerated here as well, but the last line has to end in a
    // newline: "128,25" without one might be the beginning of a longer number.
    EXPECT_EQ(SkinManager::ReadOutline("0,0\n\n256,0\r\n128,256,x\n").size(), 3U);
    const std::pair<const char*, const char*> cases[] = {
        {"", "holds fewer than three points"},
        {" \n\n", "holds fewer than three points"},
        {"0,0\n256,0\n", "holds fewer than three points"},
        {"0,0\n128,128\n256,256\n", "encloses next to nothing"},
        {"0,0\n256,0\n128,25", "line 3 was cut short"},
        {"0,0\n256,0\n128,", "line 3 is not two numbers"},
        {"0,0\n1e30,0\n128,256\n", "line 2 lies outside the shape space"},
        {"0,0\n256,0\n128,-1\n", "line 3 lies outside the shape space"},
        {"0,0\nnan,0\n128,256\n", "line 2 is not two numbers"},
        {"0,0\n256,0\n128,1e40\n", "line 3 is not two numbers"}};
    // Lines are counted from one. 1e30 still fits a float and is reported as outside, while 1e40
    // does not fit and counts as no number.
    for (const auto& [text, problem] : cases) {
        EXPECT_THAT([&] { SkinManager::ReadOutline(text); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(problem)))
            << text;
    }
}

TEST_F(SkinManagerTest, ANewShapeAndTheBiggerStartEachServeOneMatch) {
    skins->Init();
    const auto usual = skins->GetRandomMainPlayerStartShape();
    skins->UnlockSkin("Square");
    // The newly unlocked shape is handed out by this one call; the next call is back to the usual
    // outline.
    EXPECT_EQ(skins->GetRandomMainPlayerStartShape(), skins->GetStartShape(1));

    Preferences::SetInt("START_BIGGER", 1);
    // The preference alone changes nothing. The bigger outline, at size 30, needs the
    // RewardedStartBigger switch as well.
    EXPECT_EQ(skins->GetRandomMainPlayerStartShape(), usual);
    switches->RewardedStartBigger = true;
    EXPECT_EQ(skins->GetRandomMainPlayerStartShape(),
              SkinManager::GetPositionArray(*skins->MainPlayerStartShape(), 30));
    Preferences::SetInt("START_BIGGER", 0);
    EXPECT_EQ(skins->GetRandomMainPlayerStartShape(), usual);
}

TEST_F(SkinManagerTest, OnlyAPriceOfNothingIsPaidWithoutAWallet) {
    SkinManager::Buy(1, "Frog");
    EXPECT_FALSE(SkinManager::IsBought("Frog"));
    SkinManager::Buy(0, "Frog");
    EXPECT_TRUE(SkinManager::IsBought("Frog"));
    // A missing key shows that neither the refused purchase nor the free one wrote a balance.
    EXPECT_FALSE(Preferences::HasKey("COINS"));
}

TEST_F(SkinManagerTest, AStorePurchaseUnlocksAndGivesItsSkinForGood) {
    EXPECT_FALSE(skins->GrantProduct("io.zarquen.frelm4.iap.noads"));
    EXPECT_TRUE(skins->GrantProduct("io.zarquen.frelm3.iap.skin.wolf1"));
    EXPECT_TRUE(skins->GrantProduct("io.zarquen.frelm3.iap.skin.meadow"));
    // The managers are built anew here, so what is checked below has to come from what was stored.
    Relaunch();
    for (const char* key : {"ColorWolf1", "_BOUGHT_Wolf1", "EnviroMeadow", "_BOUGHT_Meadow"})
        EXPECT_EQ(Preferences::GetInt(key), 1) << key;
    for (int draw = 0; draw < 100; ++draw) {
        // The skin passed in is left out along with the owned ones, hence no Frog among the
        // offers.
        const Skin* offered = skins->GetRandomNotOwnedSkin(&SkinOf("Frog"));
        ASSERT_TRUE(!offered->IsFree() && offered->id != "Wolf1" && offered->id != "Frog");
    }
}

TEST_F(SkinManagerTest, UpgradesBelongToOneSkinAndRaiseTheNextPrice) {
    skins->ForceMainPlayerColor(SkinOf("Wolf1"));
    // Only the two watched rewards count, so the stored level is 2 and is added to the Speed that
    // the catalogue gives the skin.
    for (const bool watched : {true, false, true}) skins->RewardedUpgrade(Skin::SKILLS::SPEED, watched);
    EXPECT_EQ(Preferences::GetInt("SpeedLevel_Wolf1"), 2);
    EXPECT_EQ(skins->GetSpeedLevel(), SkinOf("Wolf1").Speed + 2);
    EXPECT_EQ(skins->GetSpeedLevel(&SkinOf("Frog")), SkinOf("Frog").Speed);
    // Two speed upgrades bring the next one to 60, while the untouched fever still costs 50.
    EXPECT_EQ(skins->NextUpgradePrice(Skin::SKILLS::SPEED), 60);
    EXPECT_EQ(skins->NextUpgradePrice(Skin::SKILLS::FEVER), 50);
}

class UnlockTest : public SkinsFixture {
protected:
    // The key of the icon that the popup shows; empty while it is hidden.
    std::string PopupIcon() const {
        const Image& icon = *skins->references.skinIcon;
        return icon.Object().IsActive() ? icon.sprite.key : "";
    }

    // Presses the button, then runs 30 frames so that the next waiting popup can appear before it
    // is read.
    void Collect() {
        skins->Button_CollectSkin();
        Run::Step(30);
    }

    // Banners show in a match only; what lasts for the run is kept across the load. Gives the banner.
    const UISkinUnlockNotification& EnterMatch() {
        for (const auto& root : Scenes::Roots()) root->KeepAcrossScenes();
        // An empty builder is enough, since only the scene's name and the load are needed.
        Scenes::Register("Game", [] {});
        Scenes::Load("Game");
        Run::Step();
        return *UISkinUnlockManager::Instance->references.notification;
    }
};

TEST_F(UnlockTest, WaitingUnlocksAreShownInOrderHoweverOftenCollectIsPressed) {
    int collected = 0;
    // The unknown id must queue nothing, and the second Bee must not add another popup.
    skins->UnlockSkin("No such skin");
    skins->UnlockSkin("Bee");
    skins->UnlockSkin("Bee");
    skins->UnlockSkin(SkinOf("Frog"), [&collected] { ++collected; });
    EXPECT_EQ(PopupIcon(), "");

    skins->CheckUnlockSkinToShow();
    EXPECT_EQ(PopupIcon(), SkinOf("Bee").skinIcon.key);
    // This press and the one in Collect fall into the same frame. Were both counted, Frog would be
    // skipped without being seen.
    skins->Button_CollectSkin();
    Collect();
    EXPECT_EQ(PopupIcon(), SkinOf("Frog").skinIcon.key);
    Collect();
    EXPECT_EQ(PopupIcon(), "");
    EXPECT_EQ(collected, 1);
}

TEST_F(UnlockTest, WhileASkinIsOnOfferNoOtherIsAnnounced) {
    // With Frog in a free slot, Square and Bee are unlocked but not queued; Frog itself still gets
    // its popup.
    FreeSkinPanel::FreeSkins() = FreeSkinPanel::Slots{nullptr, &SkinOf("Frog")};
    skins->UnlockSkin("Square");
    skins->UnlockSkin("Bee");
    skins->UnlockSkin("Frog");
    EXPECT_TRUE(SkinOf("Bee").IsUnlocked());
    EXPECT_EQ(PopupIcon(), "");
    skins->CheckUnlockSkinToShow();
    EXPECT_EQ(PopupIcon(), SkinOf("Frog").skinIcon.key);
    Collect();
    EXPECT_EQ(PopupIcon(), "");
}

TEST_F(UnlockTest, APlanetSkinIsAnnouncedOnlyWhileItsAchievementCounts) {
    skins->UnlockSkin("Meadow");
    EXPECT_EQ(Preferences::GetInt("EnviroMeadow"), 1);
    skins->CheckUnlockSkinToShow();
    EXPECT_EQ(PopupIcon(), "");

    // Dunes comes up first, although Meadow was unlocked before it: an unlock made while the
    // switch is off is dropped, not held back for later.
    switches->PlanetSkinAchievement = true;
    skins->UnlockSkin("Dunes");
    // Switching the language after the unlock shows that the text is chosen when the popup opens.
    Localization::SetLanguage("Chinese");
    skins->CheckUnlockSkinToShow();
    EXPECT_EQ(PopupIcon(), skins->GetPlanetSkin("Dunes")->Icon.key);
    EXPECT_EQ(skins->references.popupUnlockText->GetText(), "新风景已解锁！");
}

TEST_F(UnlockTest, BannersOfAMatchComeOneAtATimeAndSurviveTheKillingOfAllTweens) {
    const UISkinUnlockNotification& banner = EnterMatch();
    for (const char* id : {"Wolf1", "No such skin", "Coral", "Bee"}) UISkinUnlockManager::Instance->OnUnlockSkin(id);

    Run::Step(200);
    EXPECT_EQ(banner.references.skinUnlockCondition->GetText(), "Knock out 3 rivals in one match");
    // A banner lasts about 216 frames, so frame 240 belongs to the second one. That it is Bee's
    // means that neither the unknown id nor Coral took a turn.
    Run::Step(40);
    EXPECT_EQ(banner.references.skinIcon->sprite.key, SkinOf("Bee").skinIcon.key);
    EXPECT_TRUE(banner.IsShown());
    // The banner must not hang on screen when the tweens that would have hidden it are gone.
    Tweens::KillAll();
    Run::Step();
    EXPECT_FALSE(banner.Object().IsActive());
}

TEST_F(UnlockTest, ABannerWaitsForEveryWindowToCloseAndThenStaysItsWholeTime) {
    const UISkinUnlockNotification& banner = EnterMatch();
    SceneObject& page = ui::Page("window", ui::Order::Offer);
    ui::Backdrop(page, "touch area", Color::Clear);  // as the joystick's: it takes the pointer and hides nothing
    ui::Backdrop(page, "backdrop");
    auto& fade = page.Add<CanvasGroup>();

    // Even a barely visible window holds the banner back; at alpha 0 it counts as closed, whatever
    // else lies on the page.
    fade.alpha = 0.1f;
    UISkinUnlockManager::Instance->OnUnlockSkin("Wolf1");
    Run::Step(60);
    EXPECT_FALSE(banner.IsShown());
    fade.alpha = 0;
    Run::Step(60);
    EXPECT_TRUE(banner.IsShown());

    page.SetActive(true);
    fade.alpha = 1;
    Run::Step();
    EXPECT_FALSE(banner.Object().IsActive());
    // Far longer than one showing, so the interrupted banner is waiting for the window and not for
    // time to pass.
    Run::Step(600);
    EXPECT_FALSE(banner.IsShown());

    page.SetActive(false);
    int frames = 0;
    // The first step comes before the first check, because the banner needs a frame to return;
    // otherwise the loop would end at zero.
    for (Run::Step(); banner.IsShown(); Run::Step()) ++frames;
    // 60 * (3 + 2 * 0.3) = 216 frames: the interrupted banner starts over instead of showing only
    // what was left of its time.
    EXPECT_NEAR(frames, 60 * (3 + 2 * 0.3), 2);
    EXPECT_EQ(banner.references.skinUnlockCondition->GetText(), "Knock out 3 rivals in one match");
}

}  // namespace
}  // namespace frelm
