/*
 * Builds the two sheets for choosing skins, one for the figure and one for planets, from the same
 * templates. BuildPanel makes the card, then lets BuildSelection, BuildAchievement and BuildOffers
 * fill its header, and puts a scrolling grid of cells beneath. They store their widgets in the
 * panel's references, through which the panel can reach them later. Several header parts share a
 * place, so they are alternatives rather than a layout to be shown at once. BuildSkinPanels runs
 * this for both sheets and adds the skill bars to the first.
 */
#include "game/home/HomeUISkins.h"
#include "game/home/HomeUIWorldSkins.h"
#include "scenes/home/HomeParts.h"

namespace frelm::home {
namespace {

constexpr Vec2 SheetSize{516, 540};
constexpr float HeaderHeight = 196;
constexpr Vec2 OfferSize{152, 62};
// A button's width of 152 plus a gap of 10. Slots -1, 0 and 1 have their centres at -162, 0 and
// 162, so the row reaches 238 to either side, within the sheet's 258.
constexpr float OfferPitch = 162;
constexpr float OfferY = -150;
// Used for the achievement text and, through its numbers, for the explanations under the buy
// buttons, so these texts appear in one place.
const ui::Look Explanation{.at = {0, -88}, .size = {470, 50}, .anchor = ui::Top, .font = 21};

// Builds one cell of the grid for either kind of entry. It is passed on as a function in
// skinItemPrefab and fills the references of the SkinCell it adds.
template <class Entry>
void BuildCell(SceneObject& object) {
    constexpr Vec2 Size{106, 106};
    object.Add<RectTransform>().size = Size;
    object.Add<Button>();
    auto& cell = object.Add<SkinCell<Entry>>().references;
    // Made before the background, and 118 wide against the cell's 106, so a rim of 6 stands out on
    // each side.
    cell.highlightImage =
        &ui::Shape(object, "highlight", {.size = Size + Vec2{12, 12}, .color = ui::Gold, .radius = 26});
    cell.background = ui::Card(object, "background", {.radius = 20}).Get<Image>();
    cell.skinImage = &ui::Icon(object, "picture", {.size = {82, 82}});
    cell.unlockedBackgroundColor = ui::Mist;
    cell.lockedBackgroundColor = Color::Hex(0xA5A6CC);
    // The icon's name serves as the disc's name and as its picture. Both badges take the same
    // corner, so they would overlap if shown together.
    const auto badge = [&object](const std::string& icon, Color color) {
        SceneObject& disc =
            ui::Shape(object, icon, {.at = {-20, 20}, .size = {32, 32}, .anchor = ui::BottomRight, .color = color})
                .Object();
        ui::Icon(disc, "icon", {.size = {20, 20}, .icon = icon});
        return &disc;
    };
    cell.lockedObject = badge("lock", ui::Ink);
    cell.selectedObject = badge("check", ui::Mint);
    cell.Chip = &AddChip(object, "");
}

void BuildAchievement(SkinPanelReferences& references, SceneObject& sheet) {
    SceneObject& header = ui::Group(sheet, "achievement");
    references.headerAchievementObject = &header;
    references.headerAchievementText = &ui::Label(header, sheet.name + ".achievement", Explanation);
    // Text and gauge stand in the left slot, which the buy buttons use too. Their heights are -150
    // + 14 = -136 and -150 - 16 = -166.
    references.PercentBarreText =
        &ui::Label(header, sheet.name + ".progress",
                   {.at = {-OfferPitch, OfferY + 14}, .size = {OfferSize.x, 28}, .anchor = ui::Top});
    references.PercentBarreText->markup = true;
    Image& shadow =
        ui::Gauge(header, "gauge", {.at = {-OfferPitch, OfferY - 16}, .size = {OfferSize.x, 20}, .anchor = ui::Top});
    references.PercentBarreCompleteShadow = &shadow;
    // A child of the shadow, 6 narrower and 6 lower than it, which leaves an edge of 3 all round.
    references.PercentBarreComplete = &ui::Shape(shadow.Object(), "light", {.size = {OfferSize.x - 6, 14}});
}

template <class Entry>
void BuildOffers(SkinPanel<Entry>& panel, SceneObject& sheet) {
    using Panel = SkinPanel<Entry>;
    SkinPanelReferences& references = panel.references;
    // Makes one button of the offer row. Place, size and anchor are set here and override whatever
    // look brings; the caller chooses the slot, label, icon and colour. action is copied into the
    // handler because the parameter ends with this call.
    const auto offer = [&](const std::string& name, float slot, ui::Look look, void (Panel::*action)()) -> Button& {
        look.at = {slot * OfferPitch, OfferY};
        look.size = OfferSize;
        look.anchor = ui::Top;
        Button& button = ui::TextButton(sheet, sheet.name + "." + name, look);
        button.Clicked.Subscribe(panel, [&panel, action] { (panel.*action)(); });
        return button;
    };
    Button& buy = offer("buy", -1, {.label = "0", .icon = "coin", .color = ui::Mint}, &Panel::Button_OnBuyButton);
    // Shares slot -1 with the buy button and can't be pressed. The two are separate objects so
    // that the panel can swap one for the other.
    Button& locked =
        offer("tooDear", -1, {.label = "0", .icon = "coin", .color = ui::Slate}, &Panel::Button_OnBuyButton);
    locked.interactable = false;
    for (const auto& [button, words] :
         {std::pair{&buy, "Unlocked! Make it yours."}, {&locked, "Win more coins to buy this one."}}) {
        // The text is a child of its button, so it is shown and hidden with it. The offset cancels
        // the button's own place: from (-162, -150), adding (162, 62) gives (0, -88), the spot set
        // by Explanation.
        ui::Label(button->Object(), "explanation",
                  {.at = {OfferPitch, Explanation.at.y - OfferY},
                   .size = Explanation.size,
                   .label = words,
                   .font = Explanation.font});
    }
    references.BuyButton = &buy.Object();
    references.BuyButtonPrice = &ui::LabelOf(buy);
    references.BuyButtonLocked = &locked.Object();
    references.BuyButtonPriceLocked = &ui::LabelOf(locked);
    // This button and the one below share the middle slot.
    references.TryButtonRV =
        &offer("try", 0, {.label = "TRY", .icon = "video", .color = ui::Sky}, &Panel::ON_RV_TRY).Object();
    references.BuyButtonRV =
        &offer("buyForVideo", 0, {.label = "GET", .icon = "video", .color = ui::Sky}, &Panel::ON_RV_BUY).Object();
    Button& store = offer("store", 1, {.label = "0", .icon = "bag", .color = ui::Orange}, &Panel::Button_OnBuyIAP);
    references.buyIAPButton = &store.Object();
    references.buyIAPButtonPriceText = &ui::LabelOf(store);
}

template <class Entry>
void BuildSelection(SkinPanel<Entry>& panel, SceneObject& sheet) {
    ui::Look look{.at = {0, -122}, .size = {240, 76}, .anchor = ui::Top, .label = "SELECT"};
    Button& select = ui::TextButton(sheet, sheet.name + ".select", look);
    select.Clicked.Subscribe(panel, [&panel] { panel.Button_OnSelectButton(true); });
    panel.references.headerSelectButtonObject = &select.Object();

    // Only the colour changes, so the "selected" mark covers exactly the place of the select
    // button.
    look.color = ui::Mist;
    SceneObject& mark = ui::Shape(sheet, "selected", look).Object();
    ui::Icon(mark, "check", {.at = {-76, 0}, .size = {34, 34}, .icon = "check", .color = ui::Darker(ui::Mint)});
    ui::Label(mark, sheet.name + ".selected", {.at = {20, 0}, .size = {150, 40}, .label = "SELECTED", .font = 28});
    panel.references.headerSelectedObject = &mark;
}

template <class Entry>
SceneObject& BuildPanel(SkinPanel<Entry>& panel, const std::string& name, const std::string& title) {
    // Adding half the height turns the lower edge into a centre, so the sheet's bottom stays 10
    // above the banner.
    SceneObject& sheet =
        ui::Card(panel.Object(), name,
                 {.at = {0, ui::BannerHeight + 10 + SheetSize.y / 2}, .size = SheetSize, .anchor = ui::Bottom});
    ui::Label(sheet, "title",
              {.at = {0, -36}, .size = {240, 44}, .anchor = ui::Top, .label = title, .color = ui::Violet, .font = 36});
    ui::TextButton(sheet, name + ".close",
                   {.at = {-38, -36}, .size = {50, 52}, .anchor = ui::TopRight, .icon = "close", .color = ui::Violet})
        .Clicked.Subscribe(panel, [&panel] { panel.Button_CloseSkinPanel(); });
    ui::TextButton(sheet, "play",
                   {.at = {68, -36}, .size = {110, 52}, .anchor = ui::TopLeft, .label = "PLAY", .color = ui::Coral})
        .Clicked.Subscribe(panel, [&panel] {
            panel.CloseAtOnce();  // puts the chosen skin back on
            HomeManager::Instance->Play();
        });
    BuildSelection(panel, sheet);
    BuildAchievement(panel.references, sheet);
    BuildOffers(panel, sheet);

    // What the header leaves free: 516 - 16 = 500 wide and 540 - 196 - 14 = 330 high. The grid is
    // centred at -196 - 165 = -361, so it runs from -196 to -526 and keeps 14 clear at the bottom.
    const Vec2 view{SheetSize.x - 16, SheetSize.y - HeaderHeight - 14};
    panel.references.SkinPanel = &sheet;
    panel.references.skinItemPrefab = {"cell", BuildCell<Entry>};
    panel.references.scrollView = &ui::ScrollGrid(
        sheet, name + ".grid", {.at = {0, -HeaderHeight - view.y / 2}, .size = view, .anchor = ui::Top}, 4, {121, 124});
    return sheet;
}

// They stand above the sheet, beside the figure.
void BuildSkillBars(HomeUISkins& panel, SceneObject& sheet) {
    SceneObject& column = ui::Group(sheet, "skills", {.at = {72, 130}, .size = {140, 1}, .anchor = ui::TopLeft});
    // Bars are 36 high and 44 apart, which leaves a gap of 8.
    column.Add<GridLayout>().pitch = {0, 44};
    for (const Skin::SKILLS skill : Skin::AllSkills) {
        const SkillLook& look = LookOf(skill);
        SceneObject& bar = ui::Shape(column, look.id, {.size = {136, 36}}).Object();
        ui::Icon(bar, "icon", {.at = {-46, 0}, .size = {24, 24}, .icon = look.icon, .color = look.color});
        Image& fill = ui::Gauge(bar, "gauge", {.at = {14, 0}, .size = {82, 14}, .color = look.color});
        // The slider sits on the gauge's parent, not on the fill that it drives, and that parent
        // is then renamed, for example to "skins.speed".
        auto& slider = fill.Object().Parent()->Add<Slider>();
        slider.Object().name = std::string("skins.") + look.id;
        slider.fill = fill;
        slider.maxValue = 100;
        // For display: the player can't drag it.
        slider.interactable = false;
        // The slot is the enum's own value, whereas LookOf goes through GetArrIndex. Code that
        // reads skillBars has to use this same index.
        panel.skillBars[static_cast<std::size_t>(skill)] = {&bar, &slider};
    }
}

}  // namespace

void BuildSkinPanels(SceneObject& page, const std::vector<SceneObject*>& toHide) {
    auto& skins = page.Add<HomeUISkins>();
    auto& planets = page.Add<HomeUIWorldSkins>();
    // Both panels get the same list of objects.
    skins.references.GameObjectsToHide = planets.references.GameObjectsToHide = toHide;
    // The sheet returned by BuildPanel becomes the parent of the skill bars, so it has to be built
    // first.
    BuildSkillBars(skins, BuildPanel(skins, "skins", "SKINS"));
    BuildPanel(planets, "planets", "PLANETS");
}

}  // namespace frelm::home
