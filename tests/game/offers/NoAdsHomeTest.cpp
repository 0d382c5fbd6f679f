/*
 * Checks which no-ads offer the home screen shows, the flashing bar or the plain button, and what
 * a tap on the button opens, each time by starting the game with another remote configuration.
 */
#include <gmock/gmock.h>

#include "support/GameTest.h"

namespace frelm {
namespace {

class NoAdsHomeTest : public GameTest {
protected:
    ~NoAdsHomeTest() override { EXPECT_THAT(log.Problems(), testing::IsEmpty()); }
};

TEST_F(NoAdsHomeTest, TheFlashingBarGivesWayToThePlainButtonWhenTheRemoteSaysSo) {
    Start();
    Step(60);
    EXPECT_TRUE(IsShown("noAds.bar"));
    EXPECT_FALSE(IsShown("noAds.open"));
    Tap("skins.open");
    EXPECT_FALSE(IsShown("noAds.bar")) << "the skins panel takes its place";

    // A second Start within one test replaces the configuration, here with the bar switched off.
    Start(R"({"NoAdsAnimatedConfig": {"isEnabled": false}})");
    Step(60);
    EXPECT_FALSE(IsShown("noAds.bar"));
    Tap("skins.open");
    EXPECT_TRUE(IsShown("noAds.open")) << "only the flashing bar gives way to the panel";
}

TEST_F(NoAdsHomeTest, ThePlainButtonOpensThePopupOnlyWhileItIsSwitchedOn) {
    for (const bool popup : {false, true}) {
        SCOPED_TRACE(popup);
        Start(popup ? R"({"NoAdsAnimatedConfig": {"isEnabled": false}, "NoAdsConfig": {"IsEnabled": true}})"
                    : R"({"NoAdsAnimatedConfig": {"isEnabled": false}})");
        Tap("noAds.open");
        Step(30);
        EXPECT_EQ(IsShown("noAds.title"), popup);
        // With the popup off, the same tap leads straight to the store's purchase dialog.
        EXPECT_EQ(IsShown("store.confirm"), !popup);
    }
}

}  // namespace
}  // namespace frelm
