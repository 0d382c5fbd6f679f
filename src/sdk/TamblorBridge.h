#pragma once

#include "sdk/Tamblor.h"

// The facade with this game's fixed arguments.
namespace frelm::TamblorBridge {

inline bool IsRewardedVideoAvailable() {
    return Tamblor::IsRewardedVideoAvailable(false);
}
// Answers false at once when there is none.
void ShowRewardedVideo(Tamblor::ResultCallback callback, const std::string& rewardedType);
inline bool IsInterstitialAvailable() {
    return Tamblor::IsInterstitialAvailable(false);
}
inline bool IsPremium() {
    return Tamblor::IsPremium();
}
inline std::string GetPlayerCohort() {
    return Tamblor::GetPlayerCohortName();
}
void SetInterstitialAdsDisplayConditions(int delayBeforeFirstFS, int delay, int nbGames);

// Only the first call counts, until this HideBanner.
void ShowBanner();
void HideBanner();

inline void OnGameStarted() {
    Tamblor::OnGameStarted("1");
}
inline void OnGameFinished(bool win, float score, const Json& properties) {
    Tamblor::OnGameFinished(win, score, properties);
}
inline void ShowGDPRSettings(std::function<void()> callback) {
    Tamblor::ShowGDPRSettings(std::move(callback));
}

}  // namespace frelm::TamblorBridge
