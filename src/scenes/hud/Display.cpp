/*
 * Builds what is shown during a match: the score block, the live ranking, the knock-out notice and
 * the minimap. The score, ranking and minimap hang from a small anchor point in a corner, so
 * moving that one transform moves the whole block. The builders store their widgets in
 * UIManager::References for later use. The panel starts hidden, and the minimap camera follows it,
 * because CameraWindow switches the camera on and off with its own widget.
 */
#include "engine/render/Camera.h"
#include "game/hud/UIRealTimeRanking.h"
#include "scenes/hud/HudParts.h"

namespace frelm::hud {
namespace {

// Keeps a camera's picture on its rectangle, and lets the camera draw only while that is shown.
class CameraWindow : public Widget {
public:
    // The camera is switched off at once, so that it doesn't draw before the window is first
    // enabled.
    explicit CameraWindow(Camera& camera) : _camera(camera) { camera.SetEnabled(false); }

    void OnEnable() override {
        _camera->SetEnabled(true);
        // Sets the viewport straight away, so the first picture doesn't use an old rectangle.
        LateUpdate();
    }

    void OnDisable() override {
        // The camera may already be gone when the window is switched off, hence the test of the
        // handle.
        if (_camera) _camera->SetEnabled(false);
    }

    void LateUpdate() override {
        // Turns the widget's pixels into fractions of the screen and repeats this at every late
        // update, so the picture follows a moving frame or a changed screen size. On a screen of
        // 1000 by 2000, a corner at (750, 200) becomes (0.75, 0.1).
        const Rect pixels = Box().ScreenRect();
        const Vec2 perPixel{1 / Screen::Size().x, 1 / Screen::Size().y};
        _camera->viewport = {Scale(pixels.min, perPixel), Scale(pixels.max, perPixel)};
    }

private:
    Handle<Camera> _camera;
};

// A point that the parts of one block of the display hang from.
RectTransform& Block(SceneObject& panel, const std::string& name, Vec2 anchor, Vec2 at) {
    return *ui::Group(panel, name, {.at = at, .size = {1, 1}, .anchor = anchor}).Get<RectTransform>();
}

void BuildScore(UIManager::References& references, SceneObject& panel) {
    // Despite its name, this container holds the whole block: score, best score, coins and kills.
    references.BestContainer = &Block(panel, "score", ui::TopLeft, {64, -38});
    SceneObject& block = references.BestContainer->Object();
    const Color dark = ui::Ink.WithAlpha(0.85f);
    SceneObject& track = ui::Shape(block, "track", {.at = {48, 0}, .size = {192, 38}, .color = dark}).Object();
    references.progressBarreShadow = &ui::Shape(track, "shadow");
    // Two fields point to one image, so a change made through either shows in both. It is 34 high
    // and raised by 2 on a track of 38, which leaves 4 of the shadow visible along the bottom.
    references.progressBarreLight = references.actualScoreMask =
        &ui::Shape(track, "light", {.at = {0, 2}, .size = {192, 34}});
    references.actualScoreText = &ui::Label(track, "hud.score", {.at = {0, 1}, .size = {170, 34}, .font = 23});

    references.BestTitle =
        &ui::Title(block, "hud.bestTitle",
                   {.at = {6, -36}, .size = {96, 24}, .label = "BEST:", .font = 19, .align = Text::Align::Left});
    references.bestScoreText =
        &ui::Title(block, "hud.best", {.at = {98, -36}, .size = {80, 24}, .font = 19, .align = Text::Align::Right});

    references.Coins = &ui::CoinCounter(block, "hud.coins", {.at = {8, -73}, .size = {112, 38}});
    // The counter's text and the coin's picture share a parent, and the picture is found there by
    // the name "coin".
    references.CoinImage = references.Coins->Object().Parent()->FindChild("coin")->Get<Image>();
    SceneObject& kills = ui::Shape(block, "kills", {.at = {107, -73}, .size = {74, 38}, .color = dark}).Object();
    ui::Icon(kills, "skull", {.at = {-18, 0}, .size = {22, 22}, .icon = "skull"});
    references.KillCounterIG =
        &ui::Label(kills, "hud.kills", {.at = {12, 0}, .size = {34, 30}, .color = ui::White, .font = 21});
}

// A row runs out past the edge of the screen, so that it can slide.
UIRealTimeRankingElement& BuildRankingRow(SceneObject& block, const std::string& name, float y) {
    constexpr Vec2 Size{260, 28};
    // The block's point lies 6 beyond the right edge, so a row's centre is 24 inside it. With a
    // width of 260, the row reaches 154 inwards and 106 past the edge.
    auto& row = ui::Group(block, name, {.at = {-30, y}, .size = Size}).Add<UIRealTimeRankingElement>();
    // The pictures and text hang from this inner object, so they can slide while the row keeps its
    // place.
    SceneObject& content = ui::Group(row.Object(), "content");
    row.contentTransform = content.Get<RectTransform>();
    row.shadowImage = &ui::Shape(content, "shadow", {.at = {0, -3}, .size = Size, .radius = 13});
    row.lightImage = &ui::Shape(content, "light", {.radius = 13});
    row.scoreText = &ui::Label(content, "ranking." + name,
                               {.at = {-37, 0}, .size = {164, Size.y}, .font = 18, .align = Text::Align::Left});
    row.Object().SetActive(false);
    return row;
}

void BuildRanking(UIManager::References& references, SceneObject& panel) {
    constexpr int Rows = 5;
    constexpr float Pitch = 33;
    references.RankingContainer = &Block(panel, "ranking", ui::TopRight, {6, -32});
    SceneObject& block = references.RankingContainer->Object();
    references.Ranking = &block.Add<UIRealTimeRankingDefault>();
    // Rows "1" to "5" are stacked downwards at 0, -33, -66, -99 and -132. Their order in
    // rankingElements is their order on the screen.
    for (int i = 0; i < Rows; ++i) {
        references.Ranking->rankingElements.push_back(
            &BuildRankingRow(block, std::to_string(i + 1), -Pitch * static_cast<float>(i)));
    }
    // The player's own row is kept apart from the list, at -165 - 8 = -173, so it stands a little
    // below the last one.
    references.Ranking->localPlayerElement = &BuildRankingRow(block, "player", -Pitch * Rows - 8);
}

// At rest the pill lies just off the left edge.
void BuildKillNotice(UIManager::References& references, SceneObject& panel) {
    SceneObject& notice = ui::Group(panel, "kill notice", {.at = {0, -186}, .size = {460, 68}, .anchor = ui::TopLeft});
    references.killMessageContainer = notice.Get<RectTransform>();
    // Centred 150 to the left and 300 wide, the pill ends exactly at the container's centre, which
    // lies on the screen's left edge. Moving the container to the right brings it into view.
    references.killMessageBackground = &ui::Shape(notice, "pill", {.at = {-150, 0}, .size = {300, 68}, .radius = 24});
    SceneObject& tag = ui::Shape(notice, "tag", {.at = {-114, 19}, .size = {164, 22}}).Object();
    references.killTitle = &ui::Label(tag, "title", {.label = "YOU KNOCKED OUT", .font = 16});
    references.killMessagePseudo = &ui::Label(notice, "hud.victim", {.at = {-114, -13}, .size = {196, 34}, .font = 28});
}

void BuildMinimap(UIManager::References& references, SceneObject& panel, Camera& camera) {
    references.MiniMapContainer = &Block(panel, "minimap", ui::BottomRight, {-4, ui::BannerHeight + 3});
    Image& frame = ui::Shape(references.MiniMapContainer->Object(), "frame", {.at = {-76, 76}, .size = {132, 132}});
    frame.border = 4;
    // Added to the frame itself, so the frame's box decides where the camera's picture goes.
    frame.Object().Add<CameraWindow>(camera);
}

}  // namespace

void BuildDisplay(UIManager::References& references, SceneObject& page, Camera& minimapCamera) {
    SceneObject& panel = ui::WholeScreen(page, "display");
    references.InGamePanel = &panel;
    // Hidden before the minimap is added, so the camera stays off until the display is shown.
    panel.SetActive(false);
    BuildScore(references, panel);
    BuildRanking(references, panel);
    BuildKillNotice(references, panel);
    BuildMinimap(references, panel, minimapCamera);
}

}  // namespace frelm::hud
