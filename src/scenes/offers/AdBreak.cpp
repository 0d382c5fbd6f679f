/*
 * Builds the ad break: a countdown panel that slides in from the left, a full-screen window with a
 * progress bar, and a reward window. They are made from the last step back to the first, because
 * the full-screen window refers to the reward window and the controller refers to all three. The
 * controller sits on the sliding panel itself.
 */
#include "engine/ui/Localization.h"
#include "game/offers/AdBreakController.h"
#include "game/offers/AdBreakFSWindow.h"
#include "game/offers/AdBreakRewardWindow.h"
#include "game/offers/Counter.h"
#include "scenes/offers/OfferPieces.h"
#include "scenes/offers/Offers.h"

namespace frelm {
namespace {

AdBreakRewardWindow& BuildRewardWindow(SceneObject& root) {
    const OfferWindow window =
        OfferWindow::Build(root, "adBreakReward", ui::Order::Popup,
                           {.size = {420, 380}, .label = "FEVER TIME!", .icon = "flame", .color = ui::Orange});
    ui::Label(window.card, "text",
              {.at = {0, -6},
               .size = {340, 80},
               .label = "Thanks for waiting. Here is a burst of fever!",
               .color = ui::Slate});
    Button& take =
        ui::TextButton(window.card, "adBreak.reward",
                       {.at = {0, 80}, .size = {300, 88}, .anchor = ui::Bottom, .label = "LET'S GO", .font = 36});

    window.page.Add<CanvasGroup>();
    auto& reward = window.page.Add<AdBreakRewardWindow>();
    // The button is made before the component that handles it, so the click is connected once both
    // exist.
    take.Clicked.Subscribe(reward, [&reward] { reward.OnClick(); });
    return reward;
}

AdBreakFSWindow& BuildFullScreenWindow(SceneObject& root, AdBreakRewardWindow& reward) {
    const OfferWindow window =
        OfferWindow::Build(root, "adBreak", ui::Order::Popup,
                           {.size = {420, 440}, .label = "AD BREAK", .icon = "video", .color = ui::Violet});
    ui::Label(window.card, "text",
              {.at = {0, 36},
               .size = {340, 70},
               .label = "Catch your breath. Fever is yours after a short ad.",
               .color = ui::Slate});
    Image& progress = ui::Gauge(window.card, "adBreak.progress", {.at = {0, -36}, .size = {340, 30}, .color = ui::Sky});
    Button& noAds = ui::TextButton(window.card, "adBreak.noAds",
                                   {.at = {0, 80},
                                    .size = {300, 84},
                                    .anchor = ui::Bottom,
                                    .label = "NO ADS",
                                    .icon = "no-ads",
                                    .color = ui::Gold});

    auto& group = window.page.Add<CanvasGroup>();
    // Starts fully transparent. The window gets the group in its references and can fade it in.
    group.alpha = 0;
    auto& fullScreen = window.page.Add<AdBreakFSWindow>();
    // The button has no click handler here; it is passed to the window, along with the reward
    // window.
    fullScreen.references = {&noAds, &progress, &group, &reward};
    return fullScreen;
}

// Hidden, it lies just outside the canvas's column.
Counter& BuildSlidingPanel(SceneObject& panel) {
    constexpr Vec2 Size{180, 96};
    constexpr float SoftEdge = 2;  // or the hidden card would show as a hairline
    // Cancels the panel's own offset. With the panel at HiddenX from the left edge, the card's
    // centre lies at -92 and its right edge at -92 + 90 = -2, just out of sight whatever HiddenX
    // is. A change of the width is followed by itself.
    SceneObject& card =
        ui::Shape(panel, "card",
                  {.at = {-AdBreakController::HiddenX - Size.x / 2 - SoftEdge, 0}, .size = Size, .radius = 24})
            .Object();
    ui::Icon(card, "icon", {.at = {18, 20}, .size = {38, 38}, .icon = "video", .color = ui::Violet});
    SceneObject& text = ui::Label(card, "adBreak.countdown", {.at = {18, -20}, .size = {120, 36}}).Object();

    auto& counter = text.Add<Counter>();
    // Translated once, while the panel is built, so a later change of language doesn't reach it.
    counter.prefix = Localization::Translate("AD IN") + " ";
    card.SetActive(false);
    // The card stays inactive until the counter first runs this, which shows the card and pops the
    // text. The captures refer to scene objects and not to locals, so they outlive this function
    // but not the panel.
    counter.animation = [&card, &text] {
        card.SetActive(true);
        ui::PopIn(text);
    };
    return counter;
}

}  // namespace

void BuildAdBreak() {
    Build([] {
        SceneObject& root = SceneObject::Create("AdBreak");
        AdBreakRewardWindow& reward = BuildRewardWindow(root);
        AdBreakFSWindow& fullScreen = BuildFullScreenWindow(root, reward);

        SceneObject& column = ui::Group(ui::Page("adBreakPanel", ui::Order::Offer, &root), "column");
        // Clips the panel at the column's edge; otherwise the hidden card would show beside the
        // column on a wider screen.
        column.Add<RectMask>();
        SceneObject& panel =
            ui::Group(column, "panel", {.at = {AdBreakController::HiddenX, 140}, .size = {1, 1}, .anchor = ui::Left});
        Counter& counter = BuildSlidingPanel(panel);
        // Needs the windows and the counter to exist, so it comes last.
        panel.Add<AdBreakController>().references = {&reward, &fullScreen, &counter};
    });
}

}  // namespace frelm
