/*
 * Decides what the player owns and wears. OnCreate keeps one instance across scenes and fills the
 * pool of bot colours; Wear takes the worn colour out of that pool and gives the former one back.
 * Init, SetMainPlayerColor and SetPlanetSkin bring back stored choices, with a fallback when one
 * is unknown. Skins are passed about as pointers into the vectors of references, so those vectors
 * must not grow or shrink after OnCreate.
 */
#include "game/skins/SkinManager.h"

#include <cctype>

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "game/config/Constants.h"
#include "game/config/PellomirsConfigs.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/config/Save.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeWorldManager.h"

namespace frelm {
namespace {

constexpr std::string_view GreyId = "Grey";

std::string BoughtKey(const std::string& id) {
    return "_BOUGHT_" + id;
}

}  // namespace

void SkinManager::OnCreate() {
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
    for (const Skin& skin : references.colorData) botColors.push_back(&skin);
    _currentSelectedSkinPlanet = GetPlanetSkin("");
    references.popupContainer->Object().SetActive(false);
}

const Skin* SkinManager::GetSkin(const std::string& id) const {
    return Find(references.colorData, id);
}

const PlanetSkin* SkinManager::GetPlanetSkin(const std::string& id) const {
    return Find(references.planetSkins, id);
}

// An unknown id also comes out as Color, so the result does not tell whether the id exists.
Skin::SkinType SkinManager::GetSkinType(const std::string& id) const {
    if (GetSkin(id)) return Skin::SkinType::Color;
    if (GetPlanetSkin(id)) return Skin::SkinType::Enviro;
    return Find(references.StartZones, id) ? Skin::SkinType::ShapeStart : Skin::SkinType::Color;
}

// The tuning and the switch open a skin without writing its preference, so it is locked again once
// they are off.
bool SkinManager::IsSkinUnlock(const Skin& skin) const {
    return skin.IsUnlocked() || Tuning().UnlockAllSkins || Switches().BuySkinWithoutAchievement;
}

bool SkinManager::IsSkinUnlock(const PlanetSkin& skin) const {
    return skin.IsUnlocked() || Tuning().UnlockAllSkins || !Switches().PlanetSkinAchievement;
}

bool SkinManager::IsBought(const std::string& id) {
    return Switches().AchievementWithoutBuy || Preferences::GetInt(BoughtKey(id)) == 1;
}

void SkinManager::Buy(int price, const std::string& id) {
    // A price of 0 is settled before the wallet is asked. When the home screen is absent or cannot
    // pay, nothing is marked and the caller is not told; IsBought shows the outcome.
    if (price == 0 || (HomeManager::Instance && HomeManager::Instance->Spend(price)))
        Preferences::SetInt(BoughtKey(id), 1);
}

std::string SkinManager::ProductId(const std::string& id) {
    std::string product = "io.zarquen.frelm3.iap.skin.";
    // Taken as unsigned because std::tolower is undefined for negative values other than EOF.
    for (const unsigned char letter : id) product += static_cast<char>(std::tolower(letter));
    return product;
}

bool SkinManager::GrantProduct(const std::string& productId) {
    const auto grant = [&](const auto& entry) {
        // Free entries have no product. Ids that differ only in case share one, and the first
        // match is granted.
        if (entry.IsFree() || ProductId(entry.id) != productId) return false;
        entry.Unlock();
        Buy(0, entry.id);
        Granted.Raise(entry.id);
        return true;
    };
    // Planet skins are searched only when no colour matched, since grant has side effects and
    // any_of stops at its first success.
    return std::ranges::any_of(references.colorData, grant) || std::ranges::any_of(references.planetSkins, grant);
}

std::vector<const Skin*> SkinManager::OfferedColors() const {
    std::vector<const Skin*> offered;
    for (const Skin& skin : references.colorData) {
        if (skin.id != GreyId || !Remote().NoGreySkinConfig.isEnabled) offered.push_back(&skin);
    }
    return offered;
}

const Skin* SkinManager::GetRandomNotOwnedSkin(const Skin* exclude) const {
    auto candidates = OfferedColors();
    // With AchievementWithoutBuy on, IsBought holds for every id, so no candidate is left and the
    // result is null.
    std::erase_if(candidates,
                  [&](const Skin* skin) { return skin == exclude || skin->IsFree() || IsBought(skin->id); });
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

void SkinManager::Init() {
    mainPlayerShapesUnlocked.clear();
    for (const Skin& shape : references.StartZones) {
        if (shape.IsUnlocked()) mainPlayerShapesUnlocked.push_back(&shape);
    }
    _mainPlayerStartShape = Find(references.StartZones, Save::GetLastUsedZone());
    if (_mainPlayerStartShape) return;
    // Reached when the saved zone is not in StartZones. The draw needs an unlocked shape, and
    // saving it lets the next call find it.
    _mainPlayerStartShape = Random::Pick(mainPlayerShapesUnlocked);
    Save::SetLastUsedZone(_mainPlayerStartShape->id);
}

// The run's first call keeps the stored colour; later ones may draw another.
const Skin& SkinManager::GetRandomColor() {
    // The exchange stands first so that the flag is set whatever the config says: the first call
    // reads false, later ones true.
    const bool reroll = std::exchange(_canShuffle, true) && Remote().SkinShuffleConfig.IsEnabled;
    if (const Skin* stored = GetSkin(Save::GetDefaultSkin()); stored && !reroll) return *stored;

    auto candidates = OfferedColors();
    std::erase_if(candidates, [](const Skin* skin) { return !skin->IsFree(); });
    const Skin& drawn = *Random::Pick(candidates);
    Save::SetDefaultSkin(drawn.id);
    return drawn;
}

void SkinManager::SetMainPlayerColor(bool randomizeColor) {
    // A forced index skips the saved skin and leaves it unchanged; at() throws when the index is
    // past the end.
    if (references.forceColor >= 0) return Wear(references.colorData.at(references.forceColor));
    const Skin* skin = GetSkin(Save::GetLastUsedSkin());
    // An achievement colour stays on even when randomizeColor is set; only a free or unknown one
    // gives way to GetRandomColor.
    if (!skin || (skin->IsFree() && randomizeColor)) {
        skin = &GetRandomColor();
        Save::SetLastUsedSkin(skin->id);
    }
    Wear(*skin);
}

void SkinManager::ForceMainPlayerColor(const Skin& skin) {
    if (_mainPlayerColor == &skin) _mainPlayerColor = nullptr;  // so that it does not go back to the bots
    Wear(skin);
}

// Once bots have shared a colour, the pool may hold it more than once; wearing it takes one of them.
void SkinManager::Wear(const Skin& skin) {
    // Given back before the new one is taken, so wearing the same colour again leaves the pool's
    // contents as they were.
    if (_mainPlayerColor) ReturnColor(*_mainPlayerColor);
    _mainPlayerColor = &skin;
    if (const auto lent = std::ranges::find(botColors, &skin); lent != botColors.end()) botColors.erase(lent);
}

void SkinManager::SetPlanetSkin() {
    const auto& skins = references.planetSkins;
    if (Switches().PlanetSkinRandom) {
        // The upper bound is exclusive, so the first entry is not drawn: with five skins the index
        // runs from 1 to 4. The draw is not saved.
        _currentSelectedSkinPlanet = &skins[Random::Int(1, static_cast<int>(skins.size()))];
        return;
    }
    const std::string id = Save::GetLastUsedWorldSkin();
    Log::Info("LOAD PLANET SKIN : {}", id);
    if (const PlanetSkin* stored = GetPlanetSkin(id); stored && IsSkinUnlock(*stored)) {
        _currentSelectedSkinPlanet = stored;
    } else {
        // Stores the fallback too, which replaces a saved id that is unknown or still locked.
        SetSkinPlanetToUse(*GetPlanetSkin(""));
    }
}

void SkinManager::SetSkinPlanetToUse(const PlanetSkin& skin, bool store) {
    _currentSelectedSkinPlanet = &skin;
    if (store) Save::SetLastUsedWorldSkin(skin.id);
    if (HomeWorldManager::Instance) HomeWorldManager::Instance->UpdatePlanetSkin();
}

}  // namespace frelm
