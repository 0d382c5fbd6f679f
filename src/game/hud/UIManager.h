#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/motion/Tween.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

class CanvasGroup;
class Character;
class FreeSkinPanel;
class Image;
class Joystick;
class ParticleSystem;
class RectTransform;
class RVPanel;
class Text;
class UIRealTimeRanking;
struct Skin;

// The interface of a match: the display while it runs, and the panels at its end.
class UIManager : public Component {
public:
    // Parts of the scene's interface, which all last as long as the manager.
    struct References {
        SceneObject* InGamePanel = nullptr;
        SceneObject* GameOverPanel = nullptr;
        SceneObject* FreeSkinPanel = nullptr;
        Text* BestTitle = nullptr;
        Text* Coins = nullptr;
        Image* CoinImage = nullptr;
        UIRealTimeRanking* Ranking = nullptr;
        Image* actualScoreMask = nullptr;
        Image* progressBarreShadow = nullptr;
        Image* progressBarreLight = nullptr;
        Text* actualScoreText = nullptr;
        SceneObject* bestPercent = nullptr;
        Text* bestScoreText = nullptr;
        RectTransform* killMessageContainer = nullptr;
        Image* killMessageBackground = nullptr;
        Text* killTitle = nullptr;
        Text* killMessagePseudo = nullptr;
        SceneObject* crown = nullptr;
        RectTransform* BestContainer = nullptr;
        RectTransform* RankingContainer = nullptr;
        RectTransform* MiniMapContainer = nullptr;
        Joystick* dynamicJoystick = nullptr;
        Text* KillCounterIG = nullptr;
        frelm::FreeSkinPanel* freeSkinPanel = nullptr;
        RVPanel* RewardedPopup = nullptr;
        SceneObject* Panel_MainPlanet = nullptr;
        SceneObject* Panel_Satellite = nullptr;
        CanvasGroup* GameOver_Container = nullptr;
        Text* EndHeading = nullptr;
        Text* BestStars = nullptr;
        Text* PercentText = nullptr;
        Image* PercentMask = nullptr;
        Text* PercentSatelliteText = nullptr;
        Image* PercentSatelliteMask = nullptr;
        SceneObject* newBestSatellite = nullptr;
        Text* PercentStars = nullptr;
        Text* KillCounter = nullptr;
        Text* KillStars = nullptr;
        Text* TotalStars = nullptr;
        SceneObject* continueButton = nullptr;
        ParticleSystem* Percent100Sparkles = nullptr;
        ParticleSystem* Percent100Confetti = nullptr;
        MaterialPtr Percent100ConfettiMaterial;
        ParticleSystem* Percent100UnlockParts = nullptr;
        Text* CollectText = nullptr;
        Text* CollectSatelliteText = nullptr;
        std::vector<Text*> Collectx3Shadows;
        std::vector<Image*> ImageToColor;
        std::vector<Image*> ImageShadowToColor;
        std::vector<SceneObject*> ShowWhenRV;
        std::vector<SceneObject*> HideWhenRV;
        std::vector<SceneObject*> NewBests;
        Text* PercentText2 = nullptr;
        SceneObject* BannerBackground = nullptr;
    };

    static inline Handle<UIManager> Instance;

    References references;

    void AddPlayer(Character& character);
    void RemovePlayer(Character& character);
    void OnScoreChange(Character& character);
    // Notices of kills are shown one at a time, in order.
    void OnKillPlayer(Character& victim);
    void RefreshCoins();
    Vec3 GetCoinsCounterPosition() const;
    // The fever gauge is on the contestant; the display has none.
    void ShowFeverCounter(int /*count*/) {}
    void HideFeverCounter() {}
    void ShowRVPanel();
    void HideRVPanelWithoutGoToGameOver();
    // Gives the banner's space back to the display.
    void HideBannerSpace();

    // Works out and stores the stars, then opens the free-skin offer or the end panel. Call it before a new record is
    // saved: the bonus is for beating the stored one.
    void OnGameOver();
    void ContinueGameOver();
    // Starts the count, once. Does nothing before ContinueGameOver, so also while the free-skin offer is open.
    void ShowGameOverPanel(float delay);
    // The planet's reward, when this is its last satellite and the reward is still locked.
    const Skin* CheckForUnlockSkin() const;
    // One step of a count: moves up to `speed` of the stars that are left into both counters.
    static void AddStars(int& collect, int stars, int& total, int speed);

    void OnCreate() override;
    void LateUpdate() override;

private:
    struct KillMessage {
        std::string Pseudo;
        const Skin* victimColorItem;
    };

    enum class EndStage { Playing, Settled, PanelOpen, Counting };

    void FitTallScreen();
    void ShowPlayerScore(float percent);
    void CrownLeader();
    void LauchKillMessageAnimation();
    void ShowNextKillMessage();

    void SettleStars();
    static bool IsFreeSkinDue();
    void PaintEndPanel();
    void OfferDoubledCollection();
    void CelebrateWin();
    void SparkleOverPlanet();
    void RevealEndPanel();
    Routine MainPlanetPanel(float delay);
    Routine SatellitePanel(const Skin* reward, float delay);
    Routine CountPercent(Image* mask, std::vector<Text*> texts, std::function<void()> then);
    Routine CountStars();
    Routine GiveReward(const Skin* reward);
    bool IsWin() const { return newScore >= 100; }
    static std::string PercentLabel(float percent);

    float newScore = 0;  // 0..100, as is bestScore
    float bestScore = 0;
    int starsPercent = 0;
    int starsKill = 0;
    int starsBest = 0;
    EndStage _endStage = EndStage::Playing;
    std::deque<KillMessage> killMessages;
    Tween killMessageAnimation;
    Handle<SceneObject> targetCrown;
    Tween changeCrownTargetAnimation;
    float distanceCrown = 0;
};

}  // namespace frelm
