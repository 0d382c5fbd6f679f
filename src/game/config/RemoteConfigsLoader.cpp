/*
 * Replaces remote records on the loader with fetched values once the SDK reports that it has
 * initialised, and keeps the stored count of sessions.
 */
#include "game/config/RemoteConfigsLoader.h"

#include "engine/storage/Preferences.h"
#include "sdk/Tamblor.h"

namespace frelm {
namespace {

constexpr const char* SessionNumberKey = "sessionCount";

// Deduces the type of each field passed in and fetches the item of that type, so the order of the
// arguments carries no meaning.
template <class... Records>
void Replace(Records&... records) {
    ((records = Tamblor::GetItemOrDefault<Records>()), ...);
}

}  // namespace

void RemoteConfigsLoader::Initialize() {
    Tamblor::SubscribeOnInitFinishedEvent(*this, [this](const TamblorInitCallbackResult&) { OnTamblorInitFinished(); });
}

void RemoteConfigsLoader::OnTamblorInitFinished() {
    Replace(NoAdsConfig, RewardedInterstitialConfig, SkinShuffleConfig, DifficultyConfig, ZoneHapticsConfig,
            NoAdsAnimatedConfig, TakeEnemyZoneConfig, FreeSkinConfig, NoGreySkinConfig);
}

int Morvessa::Core::CoreData::SessionNumber() const {
    return Preferences::GetInt(SessionNumberKey);
}

void Morvessa::Core::CoreData::Initialize() {
    Preferences::AddInt(SessionNumberKey, 1);
}

}  // namespace frelm
