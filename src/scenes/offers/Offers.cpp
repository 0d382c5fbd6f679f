/*
 * Assembles the ad and purchase screens from widgets and hands pointers to those widgets to the
 * components that run them. BuildOffers is the way in: it makes the injection container, then the
 * purchase manager, then the offline gate. The container's installer receives two of the builders
 * as templates, so BuildOffers does not itself make the no-ads popup or the reward notice.
 * CoinBurst and ThanksWhenPremium are helpers that those two builders attach.
 */
#include "scenes/offers/Offers.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "game/offers/CoreInstaller.h"
#include "game/offers/NoAdsPopup.h"
#include "game/offers/PlaneModeController.h"
#include "game/offers/PurchaseManager.h"
#include "game/offers/RewardedIS.h"
#include "scenes/offers/OfferPieces.h"
#include "sdk/Tamblor.h"

namespace frelm {
namespace {

// Coins that fly out from the middle of its rectangle, fall and fade.
class CoinBurst : public Component {
public:
    // Each coin runs as a routine of its own, so a second burst may start while the first is still
    // falling. The upward speed is at least 80, so all coins rise before they drop.
    void Play() {
        constexpr int Coins = 16;
        for (int i = 0; i < Coins; ++i) StartRoutine(Fly({_chance.Range(-260, 260), _chance.Range(80, 420)}));
    }

private:
    Routine Fly(Vec2 velocity) {
        constexpr float Lifetime = 1.1f;
        constexpr float Gravity = 1200;
        Image& coin = ui::Icon(Object(), "coin", {.size = {40, 40}, .icon = "coin"});
        for (float t = 0; t < Lifetime; t += Time::RealDelta()) {
            // The place is computed from the age t and not added up from frame to frame, so the
            // frame rate does not bend the path. A coin with an upward speed of 420 peaks after
            // 420 / 1200 = 0.35 seconds, at about 73, and ends some 264 below its start.
            coin.Box().position = velocity * t - Vec2{0, Gravity * t * t / 2};
            // Clamping keeps the coin opaque for the first two thirds of its life, about 0.73
            // seconds; then it fades evenly to nothing.
            coin.color.a = Clamp01(3 * (1 - t / Lifetime));
            co_await NextFrame{};
        }
        // Without this, a burst would leave 16 invisible coins under the object.
        coin.Object().Destroy();
    }

    RandomStream _chance;
};

// A premium player's popup stays open, with nothing left to buy.
class ThanksWhenPremium : public Component {
public:
    ThanksWhenPremium(SceneObject& offer, SceneObject& thanks) : _offer(offer), _thanks(thanks) {}

    // Asks again at each update, so a purchase that completes while the popup is open swaps the
    // two. The component sits on the card and not on either object, so switching one of them off
    // cannot stop it.
    void LateUpdate() override {
        _offer.SetActive(!Tamblor::IsPremium());
        _thanks.SetActive(Tamblor::IsPremium());
    }

private:
    SceneObject& _offer;
    SceneObject& _thanks;
};

void Benefit(SceneObject& card, float y, const std::string& label) {
    // The tick spans -174 to -142 and the label -129 to 181, which leaves 13 between them on a
    // card that reaches 210 to either side.
    SceneObject& tick = ui::Shape(card, "tick", {.at = {-158, y}, .size = {32, 32}, .color = ui::Mint}).Object();
    ui::Icon(tick, "icon", {.size = {20, 20}, .icon = "check"});
    ui::Label(card, "benefit", {.at = {26, y}, .size = {310, 36}, .label = label, .align = Text::Align::Left});
}

void BuildNoAdsPopup(SceneObject& root) {
    const OfferWindow window = OfferWindow::Build(
        root, "noAds", ui::Order::Popup, {.size = {420, 460}, .label = "NO ADS", .icon = "no-ads", .color = ui::Coral});
    SceneObject& card = window.card;
    Benefit(card, 44, "No banner");
    Benefit(card, 0, "No breaks in your matches");
    Benefit(card, -44, "Play offline, any time");

    // Shared by the button and the thanks, so that one takes the other's exact place when
    // ThanksWhenPremium swaps them.
    const ui::Look buyLook{.at = {0, 84}, .size = {320, 88}, .anchor = ui::Bottom, .label = "BUY", .font = 38};
    Button& buy = ui::TextButton(card, "noAds.buy", buyLook);
    Text& thanks = ui::Label(card, "noAds.thanks",
                             {.at = buyLook.at,
                              .size = buyLook.size,
                              .anchor = ui::Bottom,
                              .label = "Thank you!",
                              .color = ui::Violet,
                              .font = 38});
    card.Add<ThanksWhenPremium>(buy.Object(), thanks.Object());
    Button& close = ui::TextButton(
        card, "noAds.close",
        {.at = {-14, -14}, .size = {60, 64}, .anchor = ui::TopRight, .icon = "close", .color = ui::Violet});

    root.Add<NoAdsPopup>().references = {&window.page, &buy, &ui::LabelOf(buy), &close};
}

void BuildRewardedIS(SceneObject& root) {
    constexpr Vec2 Place{0, 210};
    SceneObject& page = ui::Page("rewardedAd", ui::Order::Notice, &root);
    SceneObject& card = ui::Shape(page, "card", {.at = Place, .size = {400, 96}, .radius = 26}).Object();
    card.Add<PopsIn>();
    ui::Label(
        card, "rewardedAd.text",
        {.at = {-70, 0}, .size = {210, 72}, .label = "An ad is coming. Your reward:", .align = Text::Align::Left});
    Text& value = ui::CoinCounter(card, "rewardedAd.value", {.at = {-90, 0}, .size = {140, 54}, .anchor = ui::Right});
    // The coins hang on the page beside the card: they start from its middle but are not moved or
    // hidden along with it.
    auto& burst = ui::Group(page, "coins", {.at = Place, .size = {1, 1}}).Add<CoinBurst>();

    // The lambda captures the component itself and not the local name for it, so it stays valid
    // after this function returns, for as long as the component lives.
    root.Add<RewardedIS>().references = {&card, &value, [&burst] { burst.Play(); }};
}

void BuildOfflineGate() {
    SceneObject& root = SceneObject::Create("PlaneModeController");
    const OfferWindow window =
        OfferWindow::Build(root, "offline", ui::Order::Popup,
                           {.size = {420, 400}, .label = "YOU ARE OFFLINE", .icon = "offline", .color = ui::Orange});
    SceneObject& card = window.card;
    ui::Label(card, "offline.text",
              {.at = {0, -4},
               .size = {350, 96},
               .label = "Ads keep Frelm free. Connect to a network to play on.",
               .color = ui::Slate});
    Button& retry = ui::TextButton(card, "offline.retry",
                                   {.at = {0, 78}, .size = {300, 84}, .anchor = ui::Bottom, .label = "TRY AGAIN"});
    // This button and the notice hang below the card: the button covers 24 to 100 under its bottom
    // edge, the notice 108 to 148.
    Button& noAds = ui::TextButton(card, "offline.noAds",
                                   {.at = {0, -62},
                                    .size = {300, 76},
                                    .anchor = ui::Bottom,
                                    .label = "NO ADS",
                                    .icon = "no-ads",
                                    .color = ui::Gold});
    Text& notice = ui::Label(card, "offline.notice",
                             {.at = {0, -128},
                              .size = {420, 40},
                              .anchor = ui::Bottom,
                              .label = "The store may not answer while you are offline.",
                              .color = ui::White,
                              .font = 20});

    // Sits on the root and not on the page it is given, so hiding the page leaves the component
    // running.
    auto& gate = root.Add<PlaneModeController>();
    gate.references = {&window.page, &retry, &noAds, &notice.Object()};
    retry.Clicked.Subscribe(gate, [&gate] { gate.ManualRetryConnection(); });
    // The gate hears of the attempt before the purchase starts. Instance is read at the click, so
    // a purchase manager has to exist by then.
    noAds.Clicked.Subscribe(gate, [&gate] {
        gate.NoAdsPurchaseTry();
        PurchaseManager::Instance->BuyNoAds();
    });
}

void BuildContainer() {
    SceneObject& root = SceneObject::Create("InjectionContainer");
    root.KeepAcrossScenes();
    root.Add<CoreInstaller>(Template{"NoAdsPopup", BuildNoAdsPopup}, Template{"RewardedIS", BuildRewardedIS});
    root.Add<InjectionContainer>();
}

}  // namespace

void BuildOffers() {
    if (PurchaseManager::Instance) return;  // the boot scene may be loaded again, and one container serves the run
    Build([] {
        BuildContainer();
        SceneObject::Create("PurchaseManager").Add<PurchaseManager>();
        BuildOfflineGate();
    });
}

}  // namespace frelm
