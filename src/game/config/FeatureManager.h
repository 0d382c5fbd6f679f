/*
 * Separates the results of the feature variants, kept as plain fields in one manager, from the
 * components that write them. ApplyTesting and ForceApplyTesting differ only in the cohort check,
 * and both end in the virtual OnApplyTesting. Many variants are instances of one template that
 * raises a single flag, while the others carry data of their own. Code that reads the manager
 * before its first frame sees the defaults.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace frelm {

// The flags that the feature variants on and below its object write, once, on its first frame.
class FeatureManager : public Component {
public:
    enum class FEVERMODETYPE { Collect, Kill };

    // The variants write through this handle, so it must be set before any of them is applied.
    static inline Handle<FeatureManager> Instance;

    bool ExampleTest = false;
    bool CollectX2 = false;
    bool UnlimitedRevives = false;
    bool AutoFS = false;
    bool FeverMode = false;
    FEVERMODETYPE FeverModeType = FEVERMODETYPE::Collect;
    bool AutoFSPercent = false;
    std::vector<int> AutoFSPercentValues;
    bool FSAtLoss = false;
    bool ForgivingDeath = false;
    bool PlayFromBest = false;
    bool PlayFromBestAlways = false;
    bool WithoutPlayFromBestAlways = false;
    bool NoBanner = false;
    bool ShowPlanetSkin = false;

    // Both parts are needed: FeverModeType is Collect even when no fever variant was applied.
    bool HasFever(FEVERMODETYPE type) const { return FeverMode && FeverModeType == type; }

    void OnCreate() override;
    void OnFirstFrame() override;
};

// A variant of the game: for everyone once validated, and while testing only for the cohort `ABGroup`.
class AbstractFeature : public Component {
public:
    enum class State { Testing, Validated, Canceled };

    State state = State::Testing;
    std::string ABGroup;

    void ApplyTesting();
    void ForceApplyTesting() { OnApplyTesting(); }

protected:
    virtual void OnApplyTesting() = 0;
};

// The flag is a template argument, so each alias below is a component type of its own. A further
// on/off variant needs just a bool in the manager and an alias.
template <bool FeatureManager::*Flag>
class FlagFeature : public AbstractFeature {
protected:
    // Only ever raises the flag, so for these variants the order of applying makes no difference.
    void OnApplyTesting() override { (*FeatureManager::Instance).*Flag = true; }
};

using ExampleABTest = FlagFeature<&FeatureManager::ExampleTest>;
using AutoFS = FlagFeature<&FeatureManager::AutoFS>;
using CollectX2 = FlagFeature<&FeatureManager::CollectX2>;
using UnlimitedRevives = FlagFeature<&FeatureManager::UnlimitedRevives>;
using FSAtLoss = FlagFeature<&FeatureManager::FSAtLoss>;
using ForgivingDeath = FlagFeature<&FeatureManager::ForgivingDeath>;
using RestartFromBest = FlagFeature<&FeatureManager::PlayFromBest>;
using RestartFromBestAlways = FlagFeature<&FeatureManager::PlayFromBestAlways>;
using WithoutRestartFromBest = FlagFeature<&FeatureManager::WithoutPlayFromBestAlways>;
using NoBanner = FlagFeature<&FeatureManager::NoBanner>;

// Writes no field of the manager; its values go to the ads SDK.
class AdsFrequency : public AbstractFeature {
public:
    int Delay = 30;
    int NbGames = 3;
    int DelayBeforeFirstFS = 30;

protected:
    void OnApplyTesting() override;
};

class AutoFSPercent : public AbstractFeature {
public:
    std::vector<int> Steps;

protected:
    void OnApplyTesting() override;
};

class FeverMode : public AbstractFeature {
public:
    FeatureManager::FEVERMODETYPE FeverModeType = FeatureManager::FEVERMODETYPE::Collect;

protected:
    void OnApplyTesting() override;
};

}  // namespace frelm
