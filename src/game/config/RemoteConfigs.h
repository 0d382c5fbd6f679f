#pragma once

#include "sdk/RemoteRecord.h"

// The remotely tunable rules, with their defaults and sensible ranges.
namespace frelm {

// When the no-ads popup opens.
struct NoAdsConfig {
    static constexpr std::string_view TypeName = "NoAdsConfig";

    bool IsEnabled = false;
    bool ShowPopupOnStart = false;
    bool UseSessionInterval = false;
    int ShowPopupSessionInterval = 1;
    bool UseDaysInterval = false;
    int ShowPopupDaysInterval = 1;
    int StartShowingFromSessionNumber = 2;

    void Read(const RemoteItem& item) {
        item.Field("IsEnabled", IsEnabled);
        item.Field("ShowPopupOnStart", ShowPopupOnStart);
        item.Field("UseSessionInterval", UseSessionInterval);
        item.Field("ShowPopupSessionInterval", ShowPopupSessionInterval, 0, 10000);
        item.Field("UseDaysInterval", UseDaysInterval);
        item.Field("ShowPopupDaysInterval", ShowPopupDaysInterval, 0, 10000);
        item.Field("StartShowingFromSessionNumber", StartShowingFromSessionNumber, 0, 10000);
    }
};

// Interstitials that are announced by a popup, and paid in coins.
struct RewardedISConfig {
    static constexpr std::string_view TypeName = "RewardedISConfig";

    bool IsEnabled = false;
    bool IsDisplayedForNoAds = false;
    int RewardValue = 50;
    float PopupDuration = 2;

    void Read(const RemoteItem& item) {
        item.Field("IsEnabled", IsEnabled);
        item.Field("IsDisplayedForNoAds", IsDisplayedForNoAds);
        item.Field("RewardValue", RewardValue, 0, 100000);
        item.Field("PopupDuration", PopupDuration, 0, 30);
    }
};

// Whether the free colour is drawn anew at each return home.
struct SkinShuffleConfig {
    static constexpr std::string_view TypeName = "SkinShuffleConfig";

    bool IsEnabled = true;

    void Read(const RemoteItem& item) { item.Field("IsEnabled", IsEnabled); }
};

struct DifficultyConfig {
    static constexpr std::string_view TypeName = "DifficultyConfig";

    float BotSpeedRatio = 0.8f;
    int BotCount = 18;
    float KillTrailSpeed = 100;

    void Read(const RemoteItem& item) {
        item.Field("BotSpeedRatio", BotSpeedRatio, 0, 5);
        item.Field("BotCount", BotCount, 0, 200);
        item.Field("KillTrailSpeed", KillTrailSpeed, 1, 10000);
    }
};

// Never replaced by remote values.
struct AdBreakConfig {
    bool IsEnabled = true;
    int RequiredKills = 3;
    bool UseFSApproach = true;
    float TimeDuration = 5;
};

// Vibration while the player is on a rival's ground.
struct ZoneHapticsConfig {
    static constexpr std::string_view TypeName = "ZoneHapticsConfig";

    bool isEnabled = false;
    int vibrationType = 1;

    void Read(const RemoteItem& item) {
        item.Field("isEnabled", isEnabled);
        item.Field("vibrationType", vibrationType, 0, 6);
    }
};

struct NoAdsAnimatedConfig {
    static constexpr std::string_view TypeName = "NoAdsAnimatedConfig";

    bool isEnabled = true;

    void Read(const RemoteItem& item) { item.Field("isEnabled", isEnabled); }
};

// Cutting a bot's trail annexes its territory.
struct TakeEnemyZoneConfig {
    static constexpr std::string_view TypeName = "TakeEnemyZoneConfig";

    bool isEnabled = true;

    void Read(const RemoteItem& item) { item.Field("isEnabled", isEnabled); }
};

// How often a match ends with the offer of a skin.
struct FreeSkinConfig {
    static constexpr std::string_view TypeName = "FreeSkinConfig";

    bool IsEnabled = true;
    bool UseChance = false;
    float Chance = 0.5f;
    int GameCooldown = 1;

    void Read(const RemoteItem& item) {
        item.Field("IsEnabled", IsEnabled);
        item.Field("UseChance", UseChance);
        item.Field("Chance", Chance, 0, 1);
        item.Field("GameCooldown", GameCooldown, 0, 10000);
    }
};

struct NoGreySkinConfig {
    static constexpr std::string_view TypeName = "NoGreySkinConfig";

    bool isEnabled = true;

    void Read(const RemoteItem& item) { item.Field("isEnabled", isEnabled); }
};

}  // namespace frelm
