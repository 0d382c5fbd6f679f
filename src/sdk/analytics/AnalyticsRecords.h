#pragma once

#include <optional>
#include <string>

// What the analytics events carry.
namespace frelm {

enum class AdFormat { Interstitial, RewardedVideo, Banner };

struct GameFinishedInfo {
    bool won = false;
    float score = 0;
    int durationMilliseconds = 0;
};

// One advertisement, from the request for it to its close. Each event fills in what is known by then.
struct AdInfo {
    std::string impressionId;
    std::string network;
    std::string creativeId;
    std::string reviewCreativeId;
    std::optional<double> cpm;
    int durationMilliseconds = 0;
    bool rewardGranted = false;
};

struct ImpressionInfo {
    AdFormat format = AdFormat::Interstitial;
    std::optional<double> revenue;
};

// The frames of this run's games that came late, and those that came very late.
struct PerformanceMetricsInfo {
    int badFrames = 0;
    int terribleFrames = 0;
};

// Which campaign brought the player.
struct AttributionInfo {
    std::string userId;
    std::string network;
    std::string campaign;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
};

}  // namespace frelm
