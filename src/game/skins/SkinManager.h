#pragma once

#include <algorithm>
#include <deque>
#include <functional>

#include "engine/motion/Tween.h"
#include "engine/scene/Event.h"
#include "game/skins/PlanetSkin.h"

namespace frelm {

class Image;
class RectTransform;
class Text;

// Owns the catalogue for the run, and knows what the player owns, wears and has yet to be told of.
class SkinManager : public Component {
public:
    struct References {
        std::vector<Skin> colorData;
        std::vector<Skin> StartZones;
        std::vector<Skin> IAStartZones;
        std::vector<PlanetSkin> planetSkins;
        Image* collectButtonLight = nullptr;
        Image* collectButtonShadow = nullptr;
        Text* popupUnlockText = nullptr;
        Image* popupContainer = nullptr;
        RectTransform* popupPanel = nullptr;
        Image* skinIcon = nullptr;
        Image* skinIconShadow = nullptr;
        int forceColor = -1;
        std::string forceStartShape;
    };

    static inline Handle<SkinManager> Instance;

    References references;
    // Raised with the id of a skin or planet skin that the store has just granted.
    Event<const std::string&> Granted;

    // The catalogue. Look-ups give null for an unknown id.
    const Skin* GetSkin(const std::string& id) const;
    const PlanetSkin* GetPlanetSkin(const std::string& id) const;
    const std::vector<PlanetSkin>& PlanetSkins() const { return references.planetSkins; }
    Skin::SkinType GetSkinType(const std::string& id) const;

    // Ownership.
    bool IsSkinUnlock(const Skin& skin) const;
    bool IsSkinUnlock(const PlanetSkin& skin) const;
    static bool IsBought(const std::string& id);
    // Marks it bought when the home screen's wallet can pay. A price of 0 needs no wallet.
    static void Buy(int price, const std::string& id);
    static std::string ProductId(const std::string& id);
    // Unlocks the entry that the store's product stands for and marks it bought; false when there is none.
    bool GrantProduct(const std::string& productId);
    // An achievement colour that is not bought yet, or null.
    const Skin* GetRandomNotOwnedSkin(const Skin* exclude = nullptr) const;
    // The colours that the player may be shown, which "Grey" may not be among.
    std::vector<const Skin*> OfferedColors() const;

    // What the player wears.
    void Init();
    const Skin* MainPlayerColor() const { return _mainPlayerColor; }
    const Skin* GetMainPlayerColor() const { return _mainPlayerColor; }
    void SetMainPlayerColor(bool randomizeColor);
    void ForceMainPlayerColor(const Skin& skin);
    const Skin& GetRandomColor();
    const Skin* MainPlayerStartShape() const { return _mainPlayerStartShape; }
    void SetMainPlayerStartShape(const Skin* shape) { _mainPlayerStartShape = shape; }
    const PlanetSkin& CurrentSelectedSkinPlanet() const { return *_currentSelectedSkinPlanet; }
    const PlanetSkin& GetCurrentPlanetSkin() const { return *_currentSelectedSkinPlanet; }
    void SetPlanetSkin();
    // Stores the choice unless it is only a preview, and has the home screen redraw.
    void SetSkinPlanetToUse(const PlanetSkin& skin, bool store = true);

    // What contestants start with. Outlines are offsets in world units.
    const Skin& GetBotRandomColor();
    void ReturnColor(const Skin& colorItem) { botColors.push_back(&colorItem); }
    const std::vector<const Skin*>& BotColors() const { return botColors; }
    std::vector<Vec2> GetRandomMainPlayerStartShape();
    std::vector<Vec2> GetRandomBotStartShape();
    std::vector<Vec2> GetStartShape(int index) const;
    // A circle when the shape's text cannot be read.
    static std::vector<Vec2> GetPositionArray(const Skin& shape, float scale);
    // The outline of an asset, which must enclose some room within the shape space. Throws a DataError that names the
    // line, where GetPositionArray makes do with the default outline.
    static std::vector<Vec2> ReadOutline(const std::string& text);
    static std::vector<Vec2> GetDefaultStartZonePoints();

    // Skills, 0..100, of the colour that is worn unless another is given.
    float GetLevel(Skin::SKILLS skill, const Skin* skin = nullptr) const;
    float GetSpeedLevel(const Skin* skin = nullptr) const { return GetLevel(Skin::SKILLS::SPEED, skin); }
    float GetFeverLevel(const Skin* skin = nullptr) const { return GetLevel(Skin::SKILLS::FEVER, skin); }
    float GetMagnetLevel(const Skin* skin = nullptr) const { return GetLevel(Skin::SKILLS::MAGNET, skin); }
    float GetEarningLevel(const Skin* skin = nullptr) const { return GetLevel(Skin::SKILLS::EARNING, skin); }
    static int GetPriceForLevel(int newLevel) { return 5 * newLevel + 45; }
    static int GetUpgrades(Skin::SKILLS skill, const Skin& skin);
    int NextUpgradePrice(Skin::SKILLS skill) const;
    // For coins, or else for a video.
    void Upgrade(Skin::SKILLS skill);
    void UpgradeSpeed() { Upgrade(Skin::SKILLS::SPEED); }
    void UpgradeFever() { Upgrade(Skin::SKILLS::FEVER); }
    void UpgradeMagnet() { Upgrade(Skin::SKILLS::MAGNET); }
    void UpgradeEarning() { Upgrade(Skin::SKILLS::EARNING); }
    // What a video's end gives.
    void RewardedUpgrade(Skin::SKILLS skill, bool success);
    void RewardedUpgradeSpeed(bool success) { RewardedUpgrade(Skin::SKILLS::SPEED, success); }
    void RewardedUpgradeFever(bool success) { RewardedUpgrade(Skin::SKILLS::FEVER, success); }
    void RewardedUpgradeMagnet(bool success) { RewardedUpgrade(Skin::SKILLS::MAGNET, success); }
    void RewardedUpgradeEarning(bool success) { RewardedUpgrade(Skin::SKILLS::EARNING, success); }
    Event<> UpgradedByVideo;

    // Unlocking, and telling the player.
    void UnlockSkin(const std::string& id);
    void UnlockSkin(const Skin& skin, std::function<void()> callback = {});
    void UnlockSkin(const PlanetSkin& skin);
    void ShowUnlockSkinMessage(const Skin& skin);
    void ShowUnlockSkinMessage(const PlanetSkin& skin);
    void HideUnlockSkinMessage();
    void Button_CollectSkin();
    void CheckUnlockSkinToShow();

    void OnCreate() override;

private:
    // The first of that id, or null.
    template <class Entry>
    static const Entry* Find(const std::vector<Entry>& entries, const std::string& id) {
        const auto found = std::ranges::find(entries, id, &Entry::id);
        return found == entries.end() ? nullptr : &*found;
    }

    void Wear(const Skin& skin);
    const Skin& TakePlayerShape();
    void AddUpgrade(Skin::SKILLS skill);
    void AnnounceOfferedSkin(const Skin& skin);
    static float SetSkinScale(const Skin& shape);
    void ShowUnlockSkinMessage(Skin::SkinType type, const Sprite& icon, const std::string& title);
    void AnnounceColor(const Skin& skin);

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
