/*
 * Checks which mediation adapter is chosen, what it is built from and how the debug menu steers
 * that choice. A choice cached in the preferences comes first, then the remote MediationConfig
 * item, then the default; the cache and the remote item count only while testing is enabled in the
 * settings. The adapter is made during initialisation, so a new choice needs a restart to take
 * effect. RecordingPlatform stands in for the plugin's platform side and keeps the calls as text.
 */
#include <gmock/gmock.h>

#include "sdk/mediation/MediationAdapters.h"
#include "sdk/mediation/MediationSettings.h"
#include "sdk/services/AdsManager.h"
#include "sdk/utilities/SettingsAsset.h"
#include "sdk/utilities/ZarquenLog.h"
#include "support/RecordingPlatform.h"
#include "support/SdkTest.h"

namespace frelm {
namespace {

using enum MediationType;
using testing::ElementsAre;
using Widgets::Tap;
using Widgets::TextOf;

class Mediation : public SdkTest {
protected:
    // Dereferences the pointer without a check, so call it only after Initialise. Ask again after
    // a Restart instead of keeping the reference.
    static const IMediationAdapter& Adapter() { return *AdsManager::Instance().Supply().Adapter(); }
};

TEST_F(Mediation, TheOverrideHoldsOverTheRemoteItemAndThatOverTheDefault) {
    struct Case {
        bool testing;
        std::optional<MediationType> cached;
        const char* remote;
        MediationType chosen;
        const char* line;
        bool cleared = false;
    };
    // The remote name is matched without regard to case, as "maxads" shows. A cached choice that
    // cannot be used is cleared and leads straight to Fake, not to the remote MaxAds. In the last
    // row testing is off: the cached AdMob is ignored, yet its key stays.
    const Case cases[] = {
        {true, {}, "", Fake, "Using Default Mediation: Fake"},
        {true, {}, "nonsense", Fake, "Using Default Mediation: Fake"},
        {true, {}, "maxads", MaxAds, "Using Config Mediation: MaxAds"},
        {true, {}, "IronSource", Fake, "MediationData for IronSource not found."},
        {true, AdMob, "MaxAds", AdMob, "Using Cached Mediation: AdMob"},
        {true, IronSource, "MaxAds", Fake, "Clearing Cached Mediation: IronSource", true},
        {true, static_cast<MediationType>(77), "", Fake, "Clearing Cached Mediation: 77", true},
        {false, AdMob, "MaxAds", Fake, "Creating Adapter for: FakeMediation - Fake"},
    };
    ZarquenLog::SetVerbose(true);
    // A copy, so that switching enableMediationAbTesting for each row leaves the shared settings
    // as they are.
    MediationSettings settings = *MediationSettings::Instance();
    EXPECT_FALSE(settings.HasInvalidFields());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Some rows expect the same line, so one left by an earlier row could satisfy a later
        // check.
        log.Clear();
        settings.androidSettings.enableMediationAbTesting = c.testing;
        MediationConfigLocalCache::SetCachedMediation(c.cached);
        const MediationConfig config{c.remote};

        EXPECT_EQ(settings.CreateMediationAdapter(&config)->Type(), c.chosen);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(Preferences::HasKey(MediationConfigLocalCache::MediationCacheKey), c.cached && !c.cleared);
    }
}

TEST_F(Mediation, MaxStartsThePluginBehindItAndHasNothingToShow) {
    // Installed before Initialise, because the calls looked for below are made during it.
    auto& platform = RecordingPlatform::Install();
    Initialise(R"({"MediationConfig": {"mediation": "MaxAds"}})");
    Tamblor::ShowBanner();

    EXPECT_THAT(platform.calls, testing::IsSupersetOf({"ads_enforcement=false", "consent=false"}));
    EXPECT_FALSE(HovraSdk::IsSdkInitialized());
    EXPECT_FALSE(Tamblor::IsInterstitialAvailable() || Tamblor::IsRewardedVideoAvailable() ||
                 Widgets::IsShown("banner.title"));
}

TEST_F(Mediation, AdMobTakesItsBuffersFromTheRemoteItem) {
    Initialise(
        R"({"MediationConfig": {"mediation": "AdMob"}, "AdMobConfig": {"interstitialBufferSize": -1, "rewardedVideoBufferSize": 5}})");
    const auto& adapter = dynamic_cast<const Zarquen::Ads::Mediation::AdMobMediationAdapter&>(Adapter());
    // The remote -1 is not taken as a size and 3 stands in its place, while the valid 5 is used as
    // given.
    EXPECT_EQ(adapter.interstitial.bufferSize, 3);
    EXPECT_EQ(adapter.rewardedVideo.bufferSize, 5);
    EXPECT_EQ(adapter.rewardedVideo.adUnit, "frelm-android-rewarded");
}

TEST_F(Mediation, AMissingSettingsAssetIsLookedForAgain) {
    EXPECT_EQ(LoadSettingsAsset<MediationSettings>("TKSettings/Absent"), nullptr);
    // An absent asset gives null, but one that exists and does not fit the type throws. Neither
    // outcome may spoil the later lookup of the real settings.
    EXPECT_THROW(LoadSettingsAsset<MediationSettings>("ZarquenSettings"), DataError);
    EXPECT_NE(MediationSettings::Instance(), nullptr);
}

TEST_F(Mediation, TheDebugMenusChoiceHoldsFromTheNextRun) {
    Initialise();
    Tamblor::ShowDebugMenu();
    Run::Step();
    EXPECT_EQ(TextOf("debug.cachedMediation"), "None");
    Tap("debug.maxads");
    EXPECT_EQ(TextOf("debug.cachedMediation"), "MaxAds");
    // The label shows the stored choice at once, while this run keeps the adapter that it started
    // with.
    EXPECT_EQ(Adapter().Type(), Fake);

    Restart();
    Initialise();
    EXPECT_EQ(Adapter().Type(), MaxAds);
    Tamblor::ShowDebugMenu();
    Run::Step();
    Tap("debug.clear");
    EXPECT_EQ(TextOf("debug.cachedMediation"), "None");
    Tap("debug.close");
    EXPECT_FALSE(Widgets::IsShown("debug.title"));
}

TEST_F(Mediation, ThePluginsPageIsReadAnewEachTimeAndItsSwitchesActAtOnce) {
    auto& platform = RecordingPlatform::Install();
    Device::SetClipboard("mine");
    Tamblor::ShowDebugMenu();
    Run::Step();
    Tap("debug.hovraDebugger");
    EXPECT_EQ(TextOf("debug.hovraInitialized"), "No");
    Tap("debug.copySdkInfo");
    // There is no debug information before the plugin starts, and copying nothing must leave the
    // player's clipboard alone.
    EXPECT_EQ(Device::Clipboard(), "mine");
    Tap("debug.enableTestAds");
    EXPECT_THAT(platform.calls, ElementsAre("test=true"));
    EXPECT_EQ(Preferences::GetInt("hovra_test_ads_enabled"), 1);

    HovraSdk::Initialize(HovraSdkInitializationMode::Standalone, false, false);
    // Leaving the page and coming back makes it read the state again; the plugin was started while
    // the page was open.
    Tap("debug.mediationSelection");
    Tap("debug.hovraDebugger");
    EXPECT_EQ(TextOf("debug.hovraInitialized"), "Yes");
    Tap("debug.copySdkInfo");
    EXPECT_EQ(Device::Clipboard(), "all is well");
    Tap("debug.enableTestAds");
    EXPECT_EQ(platform.calls.back(), "test=false");
}

}  // namespace
}  // namespace frelm
