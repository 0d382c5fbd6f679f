/*
 * Builds the panel shown when a match is over, with a heading and two alternative results, one for
 * the main planet and one for a satellite. Both results are put together from the same helpers for
 * the card, gauge, "new best" title and collect button. Pointers to the changing parts go into
 * UIManager::References, and neither result is hidden here, so the choice between them is left to
 * the code that uses those references. Button clicks go to GameManager.
 */
#include "game/match/GameManager.h"
#include "scenes/hud/HudParts.h"

namespace frelm::hud {
namespace {

using References = UIManager::References;

constexpr float CardWidth = 440;
// Leaves room for the buttons: they are centred 62 above the banner and 80 high, so they end at
// 102, and the card begins 22 higher.
constexpr float CardBottom = ui::BannerHeight + 124;
constexpr float ButtonY = ui::BannerHeight + 62;
constexpr float ButtonHeight = 80;

SceneObject& NewBest(SceneObject& parent) {
    return ui::Title(parent, "end.newBest",
                     {.at = {0, 380}, .size = {480, 70}, .label = "NEW BEST!", .color = ui::Gold, .font = 60})
        .Object();
}

SceneObject& ResultCard(SceneObject& parent, float height) {
    // Half the height is added because the place is the card's centre. Cards of 242 and 128
    // therefore share the same lower edge.
    return ui::Card(parent, "card",
                    {.at = {0, CardBottom + height / 2}, .size = {CardWidth, height}, .anchor = ui::Bottom});
}

// Returns the fill and its text as a pair, so that each result can store them in fields of its
// own. The fill also joins ImageToColor, where the fills of both results end up.
std::pair<Image*, Text*> PercentGauge(References& references, SceneObject& card) {
    Image& fill = ui::Gauge(card, "gauge", {.at = {0, -40}, .size = {390, 36}, .anchor = ui::Top});
    references.ImageToColor.push_back(&fill);
    // The text hangs from the gauge's parent, not from the fill, so it isn't part of the image
    // that shows the percentage.
    return {&fill, &ui::Title(*fill.Object().Parent(), "end.percent", {.font = 23})};
}

Text& Cell(SceneObject& card, const std::string& name, Vec2 at, Text::Align align, const std::string& label = {},
           float font = 25) {
    return ui::Label(card, name,
                     {.at = at, .size = {150, 40}, .anchor = ui::Top, .label = label, .font = font, .align = align});
}

void BuildStars(References& references, SceneObject& card) {
    using Align = Text::Align;
    // One line of the table: a caption aligned left and a value aligned right. Boxes 150 wide at
    // -116 and 116 reach 191 to either side, within the card's 220. The value's text is returned
    // for later filling.
    const auto row = [&card](const std::string& caption, const std::string& name, float y) {
        Cell(card, "caption", {-116, y}, Align::Left, caption);
        return &Cell(card, name, {116, y}, Align::Right);
    };
    references.PercentStars = row("Territory", "end.percentStars", -88);
    references.KillStars = row("Kills", "end.killStars", -124);
    references.BestStars = row("Record", "end.bestStars", -160);
    // The middle column: these texts use the same heights as the "Territory" and "Kills" rows, -88
    // and -124, so the numbers must be changed together.
    references.PercentText2 = &Cell(card, "share", {10, -88}, Align::Left);
    references.KillCounter = &Cell(card, "end.kills", {10, -124}, Align::Left);
    references.PercentText2->color = references.KillCounter->color = ui::Slate;
    references.bestPercent =
        &ui::Icon(card, "record",
                  {.at = {-51, -160}, .size = {28, 28}, .anchor = ui::Top, .icon = "crown", .color = ui::Gold})
             .Object();

    references.CollectText = &Cell(card, "total", {-116, -206}, Align::Left, "TOTAL", 34);
    references.TotalStars = &Cell(card, "end.total", {78, -206}, Align::Right, "", 34);
    ui::Icon(card, "coin", {.at = {176, -206}, .size = {32, 32}, .anchor = ui::Top, .icon = "coin"});
}

// The two plain buttons of the main result and the satellite's "CONTINUE" are made here. They
// share the name "end.collect" and the same action, and differ in place, width, label and colour.
Button& Collect(SceneObject& parent, float x, float width, const std::string& label, Color color) {
    Button& button = ui::TextButton(
        parent, "end.collect",
        {.at = {x, ButtonY}, .size = {width, ButtonHeight}, .anchor = ui::Bottom, .label = label, .color = color});
    // GameManager::Instance is read at the click, not while the panel is built, so it has to be
    // set by then.
    button.Clicked.Subscribe([] { GameManager::Instance->BUTTON_ReturnHome(); });
    return button;
}

void BuildButtons(References& references, SceneObject& panel) {
    Button& tripled = ui::VideoButton(panel, "end.collectX3",
                                      {.at = {-88, ButtonY},
                                       .size = {264, ButtonHeight},
                                       .anchor = ui::Bottom,
                                       .label = "COLLECT x3",
                                       .color = ui::Coral});
    tripled.Clicked.Subscribe([] { GameManager::Instance->BUTTON_CollectX2(); });
    ui::LabelOf(tripled).shadowColor = Color::Clear;
    // Appended, since the gauge's fill is already in the list; an assignment would drop it.
    references.ImageToColor.push_back(&ui::FaceOf(tripled));
    references.ImageShadowToColor = {&ui::ShadowOf(tripled)};
    references.Collectx3Shadows = {&ui::LabelOf(tripled)};
    // Two layouts share one strip. The pair covers -220 to 44 and 58 to 220, exactly the card's
    // width with a gap of 14, while the single button in HideWhenRV lies across the middle. They
    // overlap, so one set has to be hidden when the other is shown.
    references.ShowWhenRV = {&tripled.Object(), &Collect(panel, 139, 162, "COLLECT", ui::Violet).Object()};
    references.HideWhenRV = {&Collect(panel, 0, 300, "COLLECT", ui::Mint).Object()};
}

void BuildMainPanel(References& references, SceneObject& parent) {
    SceneObject& panel = ui::Group(parent, "main planet");
    references.Panel_MainPlanet = &panel;
    references.NewBests = {&NewBest(panel)};
    SceneObject& card = ResultCard(panel, 242);
    // std::tie writes the returned pair straight into the two fields of this result; the satellite
    // does the same with its own fields.
    std::tie(references.PercentMask, references.PercentText) = PercentGauge(references, card);
    BuildStars(references, card);
    BuildButtons(references, panel);
}

void BuildSatellitePanel(References& references, SceneObject& parent) {
    SceneObject& panel = ui::Group(parent, "satellite");
    references.Panel_Satellite = &panel;
    references.newBestSatellite = &NewBest(panel);
    SceneObject& card = ResultCard(panel, 128);
    std::tie(references.PercentSatelliteMask, references.PercentSatelliteText) = PercentGauge(references, card);
    references.CollectSatelliteText =
        &ui::Label(card, "caption",
                   {.at = {0, -92}, .size = {390, 40}, .anchor = ui::Top, .label = "OF THE SATELLITE", .font = 30});
    references.continueButton = &Collect(panel, 0, 300, "CONTINUE", ui::Mint).Object();
}

}  // namespace

void BuildEndPanels(References& references, SceneObject& page) {
    SceneObject& panel = ui::Group(page, "end");
    references.GameOverPanel = &panel;
    // One group over the heading and both results, so they can be faded together.
    references.GameOver_Container = &panel.Add<CanvasGroup>();
    references.EndHeading =
        &ui::Title(panel, "heading", {.at = {0, 434}, .size = {400, 36}, .label = "MATCH OVER", .font = 28});
    BuildMainPanel(references, panel);
    BuildSatellitePanel(references, panel);
}

}  // namespace frelm::hud
