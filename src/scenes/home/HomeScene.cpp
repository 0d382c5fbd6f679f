/*
 * Puts the home scene together under one root: the managers first, then the stage, then the canvas
 * with its buttons and counters. The builders store pointers to what they make in the managers'
 * references, and clicks lead back to the managers' methods. BuildHome sets onWorldMap before the
 * rest, since both the stage and the settings depend on it. The skin panels come after the groups
 * that they hide.
 */
#include "scenes/home/HomeScene.h"

#include "game/config/Constants.h"
#include "game/home/DebugManager.h"
#include "game/home/HomeUISkins.h"
#include "game/home/HomeUIWorldSkins.h"
#include "game/home/UISKills.h"
#include "game/offers/NoAdsButtons.h"
#include "scenes/home/HomeParts.h"

namespace frelm {
namespace home {

Chip& AddChip(SceneObject& parent, const std::string& id) {
    // The white disc of 26 shows as a rim of 3 round the red core of 20.
    SceneObject& dot = ui::Shape(parent, "dot", {.at = {-6, -6}, .size = {26, 26}, .anchor = ui::TopRight}).Object();
    ui::Shape(dot, "core", {.size = {20, 20}, .color = Color::Hex(0xFF2E4F)});
    ui::Label(dot, id.empty() ? "mark" : id + ".dot", {.label = "!", .color = ui::White, .font = 17});
    dot.SetActive(false);
    // The chip sits on the parent and not on the dot, so hiding the dot does not make the chip's
    // own object inactive.
    auto& chip = parent.Add<Chip>();
    chip.Id = id;
    chip.references.Container = &dot;
    return chip;
}

}  // namespace home

namespace {

// Measured from the middle of the row. A side button reaches from 148 to 252, which leaves 14 to
// the play button, whose half width is 134, and 18 to the row's end at 270.
constexpr float SideButtonX = 200;
constexpr Vec2 SideButtonSize{104, 100};
// The middle of the row, from the bottom of the screen: 56 + 80 = 136. The row is 120 high, so it
// begins at 76, 20 above the banner's strip.
constexpr float PlayRowY = ui::BannerHeight + 80;

void BuildName(HomeManager& home, SceneObject& parent) {
    SceneObject& field = ui::Card(parent, "name.field", {.at = {0, 262}, .size = {240, 48}});
    auto& input = field.Add<InputField>();
    // One label serves twice: the field writes into it, and the manager can reach it.
    input.label = home.references.inputFieldName = &ui::Label(field, "text", {.size = {210, 44}, .font = 27});
    input.EditEnded.Subscribe(home, [&home] { home.InputField_PlayerName(); });
    home.references.playerName = &input;
}

void BuildBestScore(HomeManager& home, HomeWorldManager& world, SceneObject& parent) {
    world.references.BestScoreTitleText =
        &ui::Label(parent, "best", {.at = {0, 4}, .size = {260, 28}, .label = "BEST SCORE", .font = 21});
    // The rim is 6 larger than the gauge both ways, so 3 of ink shows on every side.
    Image& rim = ui::Shape(parent, "rim", {.at = {0, -30}, .size = {266, 40}, .color = ui::Ink});
    Image& fill = ui::Gauge(rim.Object(), "gauge", {.size = {260, 34}});
    world.references.ProgressBackground = &rim;
    // The fill is both the bar's mask and the only entry in the list of lights.
    home.references.PercentBarreMask = &fill;
    home.references.percentBarreLight = {&fill};
    home.references.ProgressionPercentText = &ui::Title(rim.Object(), "home.best", {.font = 22});
}

// Returns the bar that shows how much of the collection is owned.
template <class Panel>
Image& CollectionButton(SceneObject& parent, const std::string& name, const std::string& chipId, const ui::Look& look) {
    Button& button = ui::TextButton(parent, name, look);
    // The panel is looked up at the click and not here, because BuildSkinPanels runs only after
    // these buttons are made.
    button.Clicked.Subscribe([] { Panel::Instance->Button_OpenSkinPanel(); });
    SceneObject& face = ui::FaceOf(button).Object();
    ui::LabelOf(button).Box().position.y = 5;
    home::AddChip(face, chipId);
    // The bar's height above the lower edge follows the button: 20 for one 100 high, 11.2 for one
    // 56 high.
    return ui::Gauge(face, "collection",
                     {.at = {0, look.size.y / 5}, .size = {72, 7}, .anchor = ui::Bottom, .color = ui::Gold});
}

void BuildCollectionButtons(HomeWorldManager::References& world, SceneObject& row) {
    const auto skins = [](SceneObject& set, Vec2 at, Vec2 size) {
        return &CollectionButton<HomeUISkins>(
            set, "skins.open", ChipManager::SkinsId,
            {.at = at, .size = size, .label = "SKINS", .color = ui::Violet, .font = 21});
    };
    // Two of these at 30 above and below the middle leave a gap of 4 and span 116 together, the
    // height of the play button.
    constexpr Vec2 Half{SideButtonSize.x, 56};
    world.NoPlanetSkinButtons = &ui::Group(row, "skins alone");
    world.PlanetSkinButtons = &ui::Group(row, "skins and planets");
    // One bar for each layout, since both groups have a skins button of their own; the button for
    // planets is only in the second group.
    world.FillSkin = {skins(*world.NoPlanetSkinButtons, {-SideButtonX, 0}, SideButtonSize),
                      skins(*world.PlanetSkinButtons, {-SideButtonX, 30}, Half)};
    world.FillPlanetSkin = &CollectionButton<HomeUIWorldSkins>(
        *world.PlanetSkinButtons, "planets.open", ChipManager::PlanetSkinsId,
        {.at = {-SideButtonX, -30}, .size = Half, .label = "PLANETS", .color = ui::Violet, .font = 21});
}

// Both buttons fill the same slot, so only one should be active at a time: the plain one starts
// hidden, and the hub gets them as opposites of one state.
NoAdsButtonsHUB& BuildNoAds(HomeManager& home, SceneObject& row) {
    SceneObject& slot = ui::Group(row, "no ads", {.at = {SideButtonX, 0}, .size = SideButtonSize});
    const auto offer = [&slot](const std::string& name) -> Button& {
        Button& button = ui::TextButton(slot, name, {.size = SideButtonSize, .color = ui::Gold});
        Image& face = ui::FaceOf(button);
        face.color = ui::White;  // what shows through as the gilding fades
        // It takes the face's radius, so that the gilding covers the white face exactly at the
        // corners.
        SceneObject& gilding = ui::Shape(face.Object(), "gilding", {.color = ui::Gold, .radius = face.radius}).Object();
        ui::Label(gilding, "label", {.at = {0, -24}, .size = {90, 30}, .label = "NO ADS", .font = 21});
        ui::Icon(gilding, "icon", {.at = {0, 13}, .size = {44, 44}, .icon = "no-ads", .color = ui::Ink});
        return button;
    };
    Button& plain = offer("noAds.open");
    plain.Clicked.Subscribe(home, [&home] { home.OnClickNoAds(); });
    plain.Object().SetActive(false);
    Button& flashing = offer("noAds.bar");
    auto& bar = flashing.Object().Add<NoAdsBar>();
    // The helper returns only the button, so its gilding is found again by name; the name here
    // must match the one given there.
    bar.references = {.NoAds = ui::FaceOf(flashing).Object().FindChild("gilding")->Get<Image>(),
                      .NoAdsButton = &flashing};
    flashing.Clicked.Subscribe(bar, [&bar] { bar.TryBuyNoAds(); });
    home.references.NoAdsBar = &slot;

    auto& hub = row.Add<NoAdsButtonsHUB>();
    hub.activeWithState = {&flashing.Object()};
    hub.inverseActiveWithState = {&plain.Object()};
    hub.skinPlayButtonsParentTransform = row.Get<RectTransform>();
    // The same constant places the row in BuildInterface, so the hub's heights agree with the
    // layout.
    hub.originYPosition = hub.noadsYPosition = PlayRowY;
    return hub;
}

void BuildStartBigger(HomeManager& home, SceneObject& parent) {
    Button& button = ui::VideoButton(
        parent, "home.startBigger",
        {.at = {182, 130}, .size = {144, 76}, .label = "START BIGGER", .color = ui::Orange, .font = 22});
    button.Clicked.Subscribe(home, [&home] { home.ON_RV_BUY_START_BIGGER(); });
    home.references.StartBiggerRVButton = &button.Object();
}

// The heading, progress, play row and corner are separate groups so that the skin panels can hide
// each as a whole. The coins and the banner's strip lie outside them and stay visible.
void BuildInterface(HomeManager& home, HomeWorldManager& world) {
    HomeManager::References& references = home.references;
    SceneObject& page = ui::Page("home", ui::Order::Screen, &home.Object());
    references.BannerBackground = &ui::BannerSpace(page);
    references.Coins =
        &ui::CoinCounter(page, "home.coins", {.at = {-80, -42}, .size = {128, 44}, .anchor = ui::TopRight});

    SceneObject& heading = ui::Group(page, "heading");
    ui::Title(heading, "title", {.at = {0, 352}, .size = {400, 110}, .label = "FRELM", .font = 104});
    BuildName(home, heading);
    BuildStartBigger(home, heading);

    SceneObject& progress = ui::Group(page, "progress");
    BuildBestScore(home, world, progress);
    references.UISkills = &home::BuildSkills(progress, {.at = {0, -155}, .size = {516, 180}});

    SceneObject& row = ui::Group(page, "play row", {.at = {0, PlayRowY}, .size = {540, 120}, .anchor = ui::Bottom});
    ui::TextButton(row, "play", {.size = {268, 116}, .label = "PLAY", .color = ui::Coral, .font = 58})
        .Clicked.Subscribe(home, [&home] { home.Play(); });
    BuildCollectionButtons(world.references, row);
    NoAdsButtonsHUB& hub = BuildNoAds(home, row);

    SceneObject& corner = ui::Group(page, "corner", {.at = {46, -46}, .size = {56, 60}, .anchor = ui::TopLeft});
    home::BuildSettings(home.Object(), corner, home.onWorldMap);
    home::BuildSkinPanels(page, {&heading, &progress, &row, &corner});
    // Needs both earlier steps: BuildSkinPanels puts HomeUISkins on the page, and BuildNoAds
    // returns the hub.
    page.Get<HomeUISkins>()->noAdsButtonsHUB = &hub;
    references.Blackscreen = &ui::Backdrop(page, "black screen", Color::Black).Object();
}

}  // namespace

void BuildHome(bool worldMap) {
    SceneObject& root = SceneObject::Create("home");
    auto& home = root.Add<HomeManager>();
    // Must come before BuildStage, which chooses between globe and map by it.
    home.onWorldMap = worldMap;
    home.references.constants = &Tuning();
    auto& world = root.Add<HomeWorldManager>();
    root.Add<ChipManager>();
    root.Add<Versionning>();
    home::BuildStage(home, world);
    BuildInterface(home, world);
}

}  // namespace frelm
