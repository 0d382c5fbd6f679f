#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Injection.h"
#include "game/skins/PlanetSkin.h"

namespace frelm {

class Image;
class RectTransform;
class RemoteConfigsLoader;
class Text;
struct Constants;

// The run-long keeper of the catalogue: what the player owns and wears, the bots' colours, the starting outlines, the
// skills and the popup that announces an unlock. A look-up by id gives null when there is no such entry.
class SkinManager : public Component {
public:
    static constexpr int NoForcedColor = -1;

    struct References {
        const frelm::Constants* Constants = nullptr;
        std::vector<const Skin*> colorData;
        std::vector<const Skin*> StartZones;
        std::vector<const Skin*> IAStartZones;
        Image* collectButtonLight = nullptr;
        Image* collectButtonShadow = nullptr;
        Text* popupUnlockText = nullptr;
        Image* popupContainer = nullptr;
        RectTransform* popupPanel = nullptr;
        Image* skinIcon = nullptr;
        Image* skinIconShadow = nullptr;
        int forceColor = NoForcedColor;  // an index into colorData
        std::string forceStartShape;     // the id of the next match's shape
        std::vector<const PlanetSkin*> planetSkins;
    } references;

    static inline Handle<SkinManager> Instance;

    void OnCreate() override;

    // Catalogue and ownership.
    const Skin* GetSkin(const std::string& id) const;
    const PlanetSkin* GetPlanetSkin(const std::string& id) const;
    const std::vector<const PlanetSkin*>& PlanetSkins() const { return references.planetSkins; }
    Skin::SkinType GetSkinType(const std::string& id) const;
    bool IsSkinUnlock(const Skin& skin) const;
    bool IsSkinUnlock(const PlanetSkin& skin) const;
    bool IsBought(const std::string& id) const;
    // Marks it bought when the home screen's wallet pays. A price of 0 needs no wallet.
    void Buy(int price, const std::string& id);
    // Unlocks the skin or planet skin sold as that store product and marks it bought; false for any other product.
    bool GrantProduct(const std::string& productId);
    // The colours that the player may be shown, which "Grey" may not be among.
    std::vector<const Skin*> OfferedColors() const;
    // An achievement colour that is not bought; null when there is none.
    const Skin* GetRandomNotOwnedSkin(const Skin* exclude = nullptr) const;

    // The player's choices. The colour and the planet skin are null until the home screen has set them.
    void Init();
    void SetMainPlayerColor(bool randomizeColor);
    // Wears it without storing the choice.
    void ForceMainPlayerColor(const Skin& skin);
    // The current free colour, which every call but the run's first may draw anew.
    const Skin* GetRandomColor();
    const Skin* MainPlayerColor() const { return _mainPlayerColor; }
    const Skin* GetMainPlayerColor() const { return _mainPlayerColor; }
    const Skin* MainPlayerStartShape() const { return _mainPlayerStartShape; }
    void SetMainPlayerStartShape(const Skin* shape) { _mainPlayerStartShape = shape; }
    const PlanetSkin* CurrentSelectedSkinPlanet() const { return _currentSelectedSkinPlanet; }
    const PlanetSkin* GetCurrentPlanetSkin() const { return _currentSelectedSkinPlanet; }
    // Uses it without storing the choice, and redraws nothing.
    void SetCurrentSelectedSkinPlanet(const PlanetSkin& skin) { _currentSelectedSkinPlanet = &skin; }
    void SetPlanetSkin();
    void SetSkinPlanetToUse(const PlanetSkin& skin);

    // Bots borrow their colours, so that few share one. Never null.
    const Skin* GetBotRandomColor();
    void ReturnColor(const Skin& colorItem) { botColors.push_back(&colorItem); }
    const std::vector<const Skin*>& BotColors() const { return botColors; }

    // Starting outlines, in world units about the contestant.
    std::vector<Vec2> GetRandomMainPlayerStartShape();
    std::vector<Vec2> GetRandomBotStartShape();
    std::vector<Vec2> GetStartShape(int index) const;
    // The scale of the player's next outline: the shape's own, unless the start-bigger reward was earned.
    static float SetSkinScale(const Skin& shape);
    // A circle when the shape's text cannot be read.
    static std::vector<Vec2> GetPositionArray(const Skin& shape, float scale);
    static std::vector<Vec2> GetDefaultStartZonePoints();

    // Skills. A level is a percentage: the skin's base and the upgrades bought for it. No skin means the player's.
    static int GetUpgrades(Skin::SKILLS skill, const Skin& skin);
    float GetLevel(Skin::SKILLS skill, const Skin* skin = nullptr) const;
    float GetSpeedLevel(const Skin* skin = nullptr) const { return GetLevel(Skin::SKILLS::SPEED, skin); }
    float GetFeverLevel(const Skin* skin = nullptr) const { return GetLevel(Skin::SKILLS::FEVER, skin); }
    float GetMagnetLevel(const Skin* skin = nullptr) const { return GetLevel(Skin::SKILLS::MAGNET, skin); }
    float GetEarningLevel(const Skin* skin = nullptr) const { return GetLevel(Skin::SKILLS::EARNING, skin); }
    static int GetPriceForLevel(int newLevel);
    // One upgrade of the player's colour: for coins, or for a video when the wallet is short.
    void Upgrade(Skin::SKILLS skill);
    void UpgradeSpeed() { Upgrade(Skin::SKILLS::SPEED); }
    void UpgradeFever() { Upgrade(Skin::SKILLS::FEVER); }
    void UpgradeMagnet() { Upgrade(Skin::SKILLS::MAGNET); }
    void UpgradeEarning() { Upgrade(Skin::SKILLS::EARNING); }
    void RewardedUpgrade(Skin::SKILLS skill, bool success);
    void RewardedUpgradeSpeed(bool success) { RewardedUpgrade(Skin::SKILLS::SPEED, success); }
    void RewardedUpgradeFever(bool success) { RewardedUpgrade(Skin::SKILLS::FEVER, success); }
    void RewardedUpgradeMagnet(bool success) { RewardedUpgrade(Skin::SKILLS::MAGNET, success); }
    void RewardedUpgradeEarning(bool success) { RewardedUpgrade(Skin::SKILLS::EARNING, success); }

    // Unlocks, announced at once or at the next home screen. The callback runs when a popup is next collected.
    void UnlockSkin(const std::string& id);
    void UnlockSkin(const Skin& skin, std::function<void()> callback = {});
    void UnlockSkin(const PlanetSkin& skin);
    void ShowUnlockSkinMessage(const Skin& skin);
    void ShowUnlockSkinMessage(const PlanetSkin& skin);
    void ShowUnlockSkinMessage(Skin::SkinType type, const Sprite& icon, const std::string& title);
    void HideUnlockSkinMessage();
    void Button_CollectSkin();
    // Shows the next waiting popup; after the last, opens the skins panel on it.
    void CheckUnlockSkinToShow();

private:
    const Skin* FindStartZone(const std::string& id) const;
    const Skin& TakePlayerShape();
    void AddUpgrade(Skin::SKILLS skill);
    void AnnounceOfferedSkin(const Skin& skin, const Skin& offered);
    void AnnounceColor(const Skin& skin);

    Injected<RemoteConfigsLoader> _remoteConfigsLoader;
    std::vector<const Skin*> mainPlayerShapesUnlocked;
    std::vector<const Skin*> botColors;
    std::size_t weightedScalesIndex = 0;
    const PlanetSkin* _currentSelectedSkinPlanet = nullptr;
    const Skin* _mainPlayerColor = nullptr;
    const Skin* _mainPlayerStartShape = nullptr;
    std::deque<const Skin*> _unlockedSkinToShow;
    std::deque<const PlanetSkin*> _unlockedPlanetSkinToShow;
    std::function<void()> continueCallback;
    Tween _popupShowSequence;
    Tween _popupHideSequence;
    const Skin* _lastSkinShown = nullptr;
    const PlanetSkin* _lastPlanetSkinShown = nullptr;
    bool _canShuffle = false;
};

}  // namespace frelm
