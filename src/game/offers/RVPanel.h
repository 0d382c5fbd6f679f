#pragma once

#include <functional>

#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

class Button;
class Image;
class RectTransform;
class Text;

// The offer of a revive for a video. Refusing it, or letting its time run out, ends the match.
class RVPanel : public Component {
public:
    struct EditorReferences {
        Image* FillHeart = nullptr;
        Text* TimeText = nullptr;
        RectTransform* RvPopUp = nullptr;
        Button* RefuseRVButton = nullptr;
        Button* AcceptRVButton = nullptr;
        SceneObject* RefuseText = nullptr;
    };

    EditorReferences references;
    int TimeToDisappear = 5;  // seconds

    void Init();
    void ShowRVPanel();
    void ShowRewarded();
    void Refuse();
    // Does nothing while the offer is not open.
    void HideRVPanelWithoutGoToGameOver();

private:
    void StartTimer();
    Routine CountDown();
    void HideRvPanel();
    void ShrinkAway(Tween::Action then);
    void Close();
    void SetButtonsLive(bool live);

    int _currentTime = 5;
    Tween _anim;
    Tween _popUpAnim;
};

}  // namespace frelm
