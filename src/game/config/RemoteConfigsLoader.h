#pragma once

#include "engine/scene/Injection.h"
#include "game/config/RemoteConfigs.h"

namespace frelm {

// Holds the remote records: their defaults, until the SDK has initialised. Read them at each use, and keep no copy.
class RemoteConfigsLoader : public IInitializable, public Tracked {
public:
    frelm::NoAdsConfig NoAdsConfig;
    RewardedISConfig RewardedInterstitialConfig;
    frelm::SkinShuffleConfig SkinShuffleConfig;
    frelm::DifficultyConfig DifficultyConfig;
    frelm::AdBreakConfig AdBreakConfig;
    frelm::ZoneHapticsConfig ZoneHapticsConfig;
    frelm::NoAdsAnimatedConfig NoAdsAnimatedConfig;
    frelm::TakeEnemyZoneConfig TakeEnemyZoneConfig;
    frelm::FreeSkinConfig FreeSkinConfig;
    frelm::NoGreySkinConfig NoGreySkinConfig;

    void Initialize() override;

private:
    void OnTamblorInitFinished();
};

// Publishes the loader to code that has no injected field.
class ReferencesHolder : public IInitializable {
public:
    static inline ReferencesHolder* Instance = nullptr;

    ~ReferencesHolder() override {
        if (Instance == this) Instance = nullptr;
    }

    frelm::RemoteConfigsLoader& RemoteConfigsLoader() const { return *_remoteConfigsLoader; }
    void Initialize() override { Instance = this; }

private:
    Injected<frelm::RemoteConfigsLoader> _remoteConfigsLoader;
};

inline RemoteConfigsLoader& Remote() {
    return ReferencesHolder::Instance->RemoteConfigsLoader();
}

namespace Morvessa::Core {

// Counts the starts of the container as sessions.
class CoreData : public IInitializable {
public:
    int SessionNumber() const;
    void Initialize() override;
};

}  // namespace Morvessa::Core
}  // namespace frelm
