/*
 * Builds the full-screen advertisement and the banner strip from a house ad looked up by its
 * creative id. A full-screen page runs itself: OnCreate lays it out, Update adds up real time, and
 * Refresh derives the animation, the countdown and the close button from that one elapsed time.
 * Taps and the closing go back to the caller through the listener. The banner has no clock; the
 * player keeps a handle to it so that it can be replaced or taken down.
 */
#include "sdk/services/HouseAdPlayer.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/Localization.h"
#include "kit/theme/Theme.h"
#include "sdk/mediation/HouseAds.h"

namespace frelm {
namespace {

// Runs on real time and without tweens, so nothing that the game does beneath it can hold it up.
class FullScreenAd final : public Component {
public:
    FullScreenAd(const HouseAd& ad, bool isVideo, IAdPlayer::Listener listener)
        : _ad(ad), _isVideo(isVideo), _listener(std::move(listener)) {}

    // The order matters: Refresh dereferences the pointers that BuildArtwork and BuildFrame set.
    // Calling it here gives the page its right state before the first Update, so an interstitial
    // starts with its close button hidden.
    void OnCreate() override {
        ui::Backdrop(Object(), "backdrop", ui::Night);
        BuildArtwork();
        BuildFrame();
        Refresh();
    }

    void Update() override {
        _elapsed += Time::RealDelta();
        Refresh();
    }

private:
    void BuildArtwork() {
        SceneObject& page = Object();
        const Vec2 centre{0, 120};
        // Kept in a member, unlike the ring and the disc, because Refresh makes it pulse.
        _halo =
            &ui::Shape(page, "halo", {.at = centre, .size = {400, 400}, .color = _ad.color.WithAlpha(0.16f)}).Object();
        ui::Shape(page, "ring", {.at = centre, .size = {320, 320}, .color = _ad.color.WithAlpha(0.28f)});
        ui::Shape(page, "disc", {.at = centre, .size = {244, 244}, .color = _ad.color});
        Button& art = ui::FlatButton(page, "ad.artwork", {.at = centre, .size = {260, 260}, .icon = _ad.icon});
        // A tap starts the bounce and is reported, each time anew, but leaves the page open and
        // the countdown running.
        art.Clicked.Subscribe(*this, [this] {
            _tappedAt = _elapsed;
            _listener.clicked();
        });
        _art = &art.Object();
        ui::Title(page, "ad.title", {.at = {0, -150}, .size = {480, 70}, .label = _ad.title, .font = 54});
        ui::Label(page, "text",
                  {.at = {0, -240}, .size = {440, 100}, .label = _ad.text, .color = ui::Mist, .font = 28});
    }

    void BuildFrame() {
        SceneObject& page = Object();
        ui::Label(page, "kind",
                  {.at = {144, -52},
                   .size = {240, 40},
                   .anchor = ui::TopLeft,
                   .label = "ADVERTISEMENT",
                   .color = ui::Mist,
                   .font = 20,
                   .align = Text::Align::Left});
        _progress =
            &ui::Gauge(page, "progress", {.at = {0, 70}, .size = {440, 24}, .anchor = ui::Bottom, .color = _ad.color});
        _countdown = &ui::Label(page, "ad.countdown",
                                {.at = {0, 112}, .size = {440, 40}, .anchor = ui::Bottom, .color = ui::White});
        _close = &ui::TextButton(
            page, "ad.close",
            {.at = {-54, -54}, .size = {64, 68}, .anchor = ui::TopRight, .icon = "close", .color = ui::Violet});
        _close->Clicked.Subscribe(*this, [this] { Close(); });
    }

    // Sets everything from _elapsed and _tappedAt rather than step by step, so a long frame skips
    // ahead without leaving anything out of place.
    void Refresh() {
        constexpr float TapBounceSeconds = 0.3f;
        // Half a sine wave: 0.15 seconds after a tap the argument is Pi / 2 and the bounce is at
        // its full 1. From 0.3 seconds on the clamp holds it at Pi, where the sine is practically
        // zero.
        const float bounce = std::sin(Clamp01((_elapsed - _tappedAt) / TapBounceSeconds) * Pi);
        // The idle sway moves the scale between 0.95 and 1.05, and a tap adds up to 0.2 on top.
        _art->SetLocalScale(1 + 0.05f * std::sin(_elapsed * 4) + 0.2f * bounce);
        _art->SetLocalRotation(Quat::Euler({0, 0, 7 * std::sin(_elapsed * 2.5f)}));
        _halo->SetLocalScale(1 + 0.06f * std::sin(_elapsed * 2));

        _progress->fillAmount = Clamp01(_elapsed / Length());
        _countdown->SetText(Status());
        // A video can be left early at the cost of its reward; an interstitial has to run out
        // first.
        _close->Object().SetActive(_isVideo || IsOver());
    }

    // Rounds up, so an interstitial counts 3, 2, 1: with 2.1 seconds gone, 0.9 are left and it
    // shows 1. Zero does not appear, because IsOver takes over at that moment.
    std::string Status() const {
        if (IsOver()) return Localization::Translate(_isVideo ? "Reward earned!" : "Thanks for watching!");
        const int left = static_cast<int>(std::ceil(Length() - _elapsed));
        return Localization::Translate(_isVideo ? "Reward in" : "Close in") + " " + std::to_string(left);
    }

    float Length() const { return _isVideo ? HouseAdPlayer::VideoSeconds : HouseAdPlayer::InterstitialSeconds; }
    bool IsOver() const { return _elapsed >= Length(); }

    // Takes the page off the screen before telling the listener, so whatever the listener starts
    // does not begin beneath the advertisement. The flag is true only when the full length has
    // run: a video closed after 4 of its 5 seconds reports false.
    void Close() {
        Object().SetActive(false);
        Object().Destroy();
        _listener.closed(IsOver());
    }

    // A copy, so the page does not depend on the catalogue's entry while it is up.
    HouseAd _ad;
    bool _isVideo;
    IAdPlayer::Listener _listener;
    // Seconds of real time since the page was made.
    float _elapsed = 0;
    // In the time of _elapsed. Starting at -1, more than a bounce's length before zero, keeps the
    // artwork from bouncing as the page opens.
    float _tappedAt = -1;
    SceneObject* _art = nullptr;
    SceneObject* _halo = nullptr;
    Image* _progress = nullptr;
    Text* _countdown = nullptr;
    Button* _close = nullptr;
};

}  // namespace

// Any format other than RewardedVideo gets the interstitial's length, texts and close rule. The
// page is kept across scenes, so a scene change does not take it away before the listener has
// heard of its closing.
void HouseAdPlayer::ShowFullScreen(AdFormat format, const std::string& creativeId, Listener listener) {
    SceneObject& page = ui::Page("ad", ui::Order::Advertisement);
    page.KeepAcrossScenes();
    page.Add<FullScreenAd>(HouseAds::Get().Find(creativeId), format == AdFormat::RewardedVideo, std::move(listener));
}

// Takes down the banner that is up first, since _banner can hold only one and the old page would
// otherwise stay with nothing to remove it.
void HouseAdPlayer::ShowBanner(const std::string& creativeId) {
    HideBanner();
    _banner = ui::Page("banner", ui::Order::Banner);
    _banner->KeepAcrossScenes();

    const HouseAd& ad = HouseAds::Get().Find(creativeId);
    // The strip's centre sits half its height above the bottom edge, so it rests exactly on that
    // edge whatever BannerHeight returns.
    const Vec2 size{Canvas::ReferenceSize.x, BannerHeight()};
    SceneObject& strip =
        ui::Shape(
            *_banner, "strip",
            {.at = {0, size.y / 2}, .size = size, .anchor = ui::Bottom, .color = ui::Darker(ui::Ink), .radius = 0})
            .Object();
    SceneObject& tile =
        ui::Shape(strip, "tile", {.at = {34, 0}, .size = {42, 42}, .anchor = ui::Left, .color = ad.color, .radius = 12})
            .Object();
    ui::Icon(tile, "icon", {.size = {28, 28}, .icon = ad.icon});
    ui::Label(strip, "banner.title",
              {.at = {6, 11},
               .size = {416, 24},
               .label = ad.title,
               .color = ui::White,
               .font = 20,
               .align = Text::Align::Left});
    ui::Label(strip, "text",
              {.at = {6, -12},
               .size = {416, 20},
               .label = ad.text,
               .color = ui::Mist,
               .font = 15,
               .align = Text::Align::Left});
    SceneObject& mark =
        ui::Shape(strip, "mark",
                  {.at = {-28, 0}, .size = {34, 22}, .anchor = ui::Right, .color = ui::Slate, .radius = 7})
            .Object();
    ui::Label(mark, "label", {.label = "AD", .color = ui::White, .font = 15});
}

void HouseAdPlayer::HideBanner() {
    // Empties the handle before destroying the page, so hiding twice, or with no banner up, does
    // nothing.
    if (const auto banner = std::exchange(_banner, nullptr)) banner->Destroy();
}

float HouseAdPlayer::BannerHeight() const {
    return ui::BannerHeight;
}

}  // namespace frelm
