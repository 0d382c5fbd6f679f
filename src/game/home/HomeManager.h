#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Injection.h"
#include "kit/SingletonMB.h"

namespace frelm {

class Camera;
class Image;
class InputField;
class NoAdsPopup;
class Text;
class UISKills;
struct Constants;
struct Skin;

// The home screen: the wallet, the player's name and figure, the camera's moves and the launch of a match.
class HomeManager : public Component {
public:
    // Parts of the scene, which all last as long as the manager.
    struct References {
        frelm::Constants* constants = nullptr;
        Camera* homePlayerCamera = nullptr;
        SceneObject* homePlayerContainer = nullptr;
        SceneObject* homePlayerRenderer = nullptr;  // holds the figure, and spins it
        std::vector<Text*> UIText;
        std::vector<Image*> percentBarreLight;
        std::vector<Image*> percentBarreShadow;
        Text* inputFieldName = nullptr;
        InputField* playerName = nullptr;
        SceneObject* CameraPosHome = nullptr;  // on the world map, both poses are offsets from the figure
        SceneObject* CameraPosSkin = nullptr;
        Text* ProgressionPercentText = nullptr;
        Image* PercentBarreMask = nullptr;
        Text* Coins = nullptr;
        UISKills* UISkills = nullptr;
        SceneObject* StartBiggerRVButton = nullptr;
        SceneObject* NoAdsBar = nullptr;
        SceneObject* BannerBackground = nullptr;
        SceneObject* Blackscreen = nullptr;
    };

    static inline Handle<HomeManager> Instance;
    static inline frelm::Constants* Constants = nullptr;

    References references;
    // Which of the two home scenes this is. The remote switch may have changed since it was loaded.
    bool onWorldMap = false;
    std::vector<MeshPtr> garbageMeshes;  // handed back to the pool at the launch

    // The wallet is the stored one, so it also holds what others pay into that.
    int Coins() const;
    void AddCoins(int nb);
    bool CanSpend(int nb) const { return Coins() >= nb; }
    // Changes nothing when the wallet is short.
    bool Spend(int nb);
    void UpdateCoins();

    // Puts on the stored colour.
    void SetColors(bool randomizeColor);
    // Puts on that one, without storing it.
    void ChangePlayerSkin(const Skin& skin);
    void InstantiatePlayer(const Skin& colorItem);
    void MoveCameraForSkin(float duration);
    void ReturnCameraForHome(float duration);
    // Takes away the offers of no advertisements, and the banner's space.
    void HideNoAds();
    // The figure of a free colour spins while it stands.
    void SetSpinning(bool standing);

    void Play();
    // Plays two frames from now, when the video that led here is off the screen.
    void PlayAfterVideo();
    void PlayAfterPlaneCheck() { LoadGame(0); }
    void LoadGame(int satelliteID);
    void InputField_PlayerName();
    void OnClickNoAds();
    void ON_RV_BUY_START_BIGGER();
    void OnRewardedBuyStartBiggerCallback(bool success);
    void OnRewardedVideoLoaded(bool hasrewarded);
    void OnPellomirsReceived();

    void OnCreate() override;
    void OnFirstFrame() override;
    void Update() override;

private:
    void ShowBestScore();
    void PoseFigure(const Skin& colorItem);
    void PaintInterface(const Skin& colorItem);
    void MoveCamera(const SceneObject& pose, float duration, float figureTurn, float figureScale, bool thenFollow);
    void refreshStartBiggerRVButtonState();
    Routine PlaySoon();

    int _actualPlanetID = -1;
    Handle<SceneObject> currentSkin;
    int _coins = 0;  // as shown
    Injected<NoAdsPopup> _noAdsPopup;
    Tween _cameraMove;
};

// Reserved for a new home screen; it has no behaviour.
class HomeManagerNew : public SingletonMB<HomeManagerNew> {};

}  // namespace frelm
