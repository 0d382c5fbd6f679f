/*
 * Opens a panel after a quick run of knocks and lets it change the wallet, the preferences and two
 * shared flags. The flags live in HomeManager::Constants, which is null until a HomeManager has
 * been created, so the panel needs the home screen. Versionning works apart from it.
 */
#include "game/home/DebugManager.h"

#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Localization.h"
#include "game/config/Constants.h"
#include "game/home/HomeManager.h"
#include "game/skins/SkinManager.h"

namespace frelm {
namespace {

constexpr int KnocksToOpen = 5;
constexpr double LongestKnockGap = 0.6;
constexpr double OpeningSeconds = 0.5;
constexpr int CoinGift = 500;

}  // namespace

void DebugManager::Knock() {
    // Knocks 0.6 seconds apart or less add up; a longer gap starts again at 1. The panel opens at
    // 5, and again at 10 if the run goes on.
    _knocks = Time::RealNow() - _lastKnock > LongestKnockGap ? 1 : _knocks + 1;
    _lastKnock = Time::RealNow();
    if (_knocks % KnocksToOpen == 0) Open();
}

void DebugManager::Open() {
    Container->SetActive(true);
    // Noted before the toggles are set, so that a change they report counts as part of the opening
    // in UnlockAll.
    openTime = Time::Now();
    SkinToggle->SetOn(HomeManager::Constants->UnlockAllSkins);
    CamToggle->SetOn(HomeManager::Constants->CamByDistanceFromZone);
    std::vector<std::string> names;
    // Options keep the catalogue's order, so an option's index is also its skin's.
    for (const PlanetSkin& skin : SkinManager::Instance->PlanetSkins())
        names.push_back(skin.id.empty() ? Localization::Translate("Default") : skin.id);
    PlanetSkinDropdown->SetOptions(names);
}

void DebugManager::AddCoins() {
    HomeManager::Instance->AddCoins(CoinGift);
}

void DebugManager::UnlockAll(bool unlock) {
    HomeManager::Constants->UnlockAllSkins = unlock;
    const double sinceOpening = Time::Now() - openTime;
    Log::Info("unlock : {:.2f}", sinceOpening);
    if (sinceOpening >= OpeningSeconds) Scenes::Load("Home");
}

void DebugManager::CameraWithMov(bool camwithdistance) {
    HomeManager::Constants->CamByDistanceFromZone = camwithdistance;
}

void DebugManager::Reinit() {
    Preferences::DeleteAll();
    Scenes::Load("Home");
}

void Versionning::OnFirstFrame() {
    constexpr const char* LastVersionKey = "LastVersion";
    const std::string version = Device::AppVersion();
    Log::Info("Version : {}", version);
    if (Preferences::GetString(LastVersionKey) != version) Preferences::SetString(LastVersionKey, version);
}

}  // namespace frelm
