/*
 * Applies the feature variants in two passes, the second limited to the player's own test cohort,
 * so that a test can overwrite what a validated variant wrote.
 */
#include "game/config/FeatureManager.h"

#include "kit/SingletonMB.h"
#include "sdk/TamblorBridge.h"

namespace frelm {

void FeatureManager::OnCreate() {
    BecomeRunLong(*this, Instance);
}

// The tested ones come last, so that they override the validated ones.
void FeatureManager::OnFirstFrame() {
    const auto features = Object().GetAllInChildren<AbstractFeature>();
    // Canceled variants match neither loop and write nothing.
    for (AbstractFeature* feature : features) {
        if (feature->state == AbstractFeature::State::Validated) feature->ForceApplyTesting();
    }
    for (AbstractFeature* feature : features) {
        if (feature->state == AbstractFeature::State::Testing) feature->ApplyTesting();
    }
}

void AbstractFeature::ApplyTesting() {
    if (TamblorBridge::GetPlayerCohort() == ABGroup) OnApplyTesting();
}

void AdsFrequency::OnApplyTesting() {
    // The arguments are not in the order of declaration, and all are ints, so a swap would still
    // compile.
    TamblorBridge::SetInterstitialAdsDisplayConditions(DelayBeforeFirstFS, Delay, NbGames);
}

void AutoFSPercent::OnApplyTesting() {
    FeatureManager::Instance->AutoFSPercent = true;
    // Replaces the whole list, so the last variant applied wins.
    FeatureManager::Instance->AutoFSPercentValues = Steps;
}

void FeverMode::OnApplyTesting() {
    FeatureManager::Instance->FeverMode = true;
    FeatureManager::Instance->FeverModeType = FeverModeType;
}

}  // namespace frelm
