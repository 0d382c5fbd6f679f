/*
 * Offers an extra life for a video, under a countdown. Accepting closes the panel and hands the
 * video's result to the game manager; refusing, or letting the time run out, dismisses the offer
 * there. The panel can also be withdrawn without telling the game manager anything.
 */
#include "game/offers/RVPanel.h"

#include "engine/ui/Controls.h"
#include "game/match/GameManager.h"
#include "sdk/TamblorBridge.h"

namespace frelm {
namespace {

constexpr float PopSeconds = 0.3f;

void Pulse(SceneObject& object) {
    // Takes half a second in all, so it is over before the next one-second tick.
    Sequence(object).Append(Tweens::Scale(object, 1.2f, 0.2f)).Append(Tweens::Scale(object, 1, 0.3f));
}

}  // namespace

void RVPanel::Init() {
    references.RvPopUp->Object().SetLocalScale(0);
    references.RefuseText->SetActive(false);
    SetButtonsLive(false);
    Close();
}

void RVPanel::ShowRVPanel() {
    // Resets the scale and kills old tweens, so a panel shown again pops up from nothing.
    Init();
    Object().SetActive(true);
    _popUpAnim = Tweens::Scale(references.RvPopUp->Object(), 1, PopSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        // Buttons work only once the panel has fully popped up.
        SetButtonsLive(true);
    });
    references.RefuseText->SetActive(true);
    StartTimer();
}

void RVPanel::StartTimer() {
    references.FillHeart->fillAmount = 1;
    _anim = references.FillHeart->Fill(0, static_cast<float>(TimeToDisappear));
    _currentTime = TimeToDisappear;
    references.TimeText->SetText(_currentTime);
    StartRoutine(CountDown());
}

Routine RVPanel::CountDown() {
    while (_currentTime > 0) {
        // Counts down before waiting: from 3 it shows 2, 1 and 0, a second each, and closes after
        // three seconds.
        references.TimeText->SetText(--_currentTime);
        Pulse(references.TimeText->Object());
        co_await Seconds{1};
    }
    HideRvPanel();
}

void RVPanel::ShowRewarded() {
    Close();
    GameManager& conductor = *GameManager::Instance;
    // Bound to the game manager, not to this panel, which is already closed when the video ends.
    TamblorBridge::ShowRewardedVideo(Bind(conductor, [&conductor](bool shown) { conductor.OnRewardedShown(shown); }),
                                     "ExtraLife");
}

void RVPanel::Refuse() {
    Close();
    GameManager::Instance->DismissRewardedVideo();
}

void RVPanel::HideRvPanel() {
    ShrinkAway([this] { Refuse(); });
}

void RVPanel::HideRVPanelWithoutGoToGameOver() {
    if (!Object().IsActive()) return;
    // Stops the countdown, which would otherwise go on to Refuse and dismiss the offer.
    StopAllRoutines();
    ShrinkAway([this] { Close(); });
}

void RVPanel::ShrinkAway(Tween::Action then) {
    SetButtonsLive(false);
    references.RefuseText->SetActive(false);
    // The pop-up tween must go first; its completion would make the buttons live again.
    _popUpAnim.Kill();
    _popUpAnim =
        Tweens::Scale(references.RvPopUp->Object(), 0, PopSeconds).SetEase(Ease::InBack).OnComplete(std::move(then));
}

void RVPanel::Close() {
    _anim.Kill();
    _popUpAnim.Kill();
    Object().SetActive(false);
}

void RVPanel::SetButtonsLive(bool live) {
    references.AcceptRVButton->interactable = references.RefuseRVButton->interactable = live;
}

}  // namespace frelm
