/*
 * Keeps the counts of launches, games and shown advertisements, and the first launch date,
 * directly in the preferences. The object has no fields, so each getter reads the stored value
 * afresh.
 */
#include "sdk/analytics/AnalyticsStorageHelper.h"

#include "engine/platform/Clock.h"
#include "engine/storage/Preferences.h"

namespace frelm {
namespace {

constexpr const char* FirstLaunchDateKey = "Tamblor_FirstLaunchDate";
constexpr const char* GameCountKey = "Tamblor_GameCount";

const char* ShowCountKey(AdFormat format) {
    // In the order of AdFormat, whose value is the index: RewardedVideo is 1 and picks
    // "Tamblor_RewardedVideoCount". A new format needs its key at the same place.
    constexpr const char* Keys[] = {"Tamblor_InterstitialCount", "Tamblor_RewardedVideoCount", "Tamblor_BannerCount"};
    return Keys[static_cast<int>(format)];
}

}  // namespace

AnalyticsStorageHelper& AnalyticsStorageHelper::Instance() {
    static AnalyticsStorageHelper instance;
    return instance;
}

std::optional<DateTimeExtension::DateTime> AnalyticsStorageHelper::GetFirstLaunchDate() const {
    const auto stored = Clock::Parse(Preferences::GetString(FirstLaunchDateKey));
    if (!stored) return std::nullopt;
    return DateTimeExtension::DateTime(std::chrono::seconds(*stored));
}

int AnalyticsStorageHelper::GetAppLaunchCount() const {
    return Preferences::GetInt(AppLaunchCountKey);
}

int AnalyticsStorageHelper::GetGameCount() const {
    return Preferences::GetInt(GameCountKey);
}

int AnalyticsStorageHelper::GetShowCount(AdFormat format) const {
    return Preferences::GetInt(ShowCountKey(format));
}

void AnalyticsStorageHelper::CountLaunch() {
    // Written only while no date can be read, so later launches keep the first one; a text that
    // does not parse counts as none and is replaced.
    if (!GetFirstLaunchDate()) Preferences::SetString(FirstLaunchDateKey, Clock::Format(Clock::UtcNow()));
    Preferences::AddInt(AppLaunchCountKey, 1);
}

void AnalyticsStorageHelper::CountGame() {
    Preferences::AddInt(GameCountKey, 1);
}

void AnalyticsStorageHelper::CountShow(AdFormat format) {
    Preferences::AddInt(ShowCountKey(format), 1);
}

}  // namespace frelm
