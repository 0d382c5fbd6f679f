/*
 * Sets up the achievement manager and the skin manager, with three displays for a newly unlocked
 * skin. BuildSkinManager reads the catalogue into the manager's references, adds the widgets of
 * the large popup to the same references, and then makes a page with a small popup and a banner
 * for UISkinUnlockManager. The skin icons are left without a picture here, and the components get
 * pointers to them. The small popup and the banner start inactive, while the page that carries
 * their manager is left active.
 */
#include "scenes/skins/SkinScreens.h"

#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/skins/AchievementManager.h"
#include "game/skins/PassiveDailyCheck.h"
#include "game/skins/UISkinUnlockManager.h"
#include "kit/theme/Theme.h"
#include "scenes/skins/SkinCatalogue.h"

namespace frelm {
namespace {

void BuildUnlockPopup(SkinManager& manager) {
    auto& refs = manager.references;
    // The page is a child of the manager's object, so the popup goes away together with the
    // manager that points to it.
    refs.popupContainer = &ui::Backdrop(ui::Page("Unlock popup", ui::Order::Popup, &manager.Object()), "unlock");
    SceneObject& card = ui::Card(refs.popupContainer->Object(), "card", {.size = {420, 480}});
    refs.popupPanel = card.Get<RectTransform>();
    refs.popupUnlockText =
        &ui::Label(card, "unlock.title", {.at = {0, 186}, .size = {376, 60}, .color = ui::Violet, .font = 36});
    SceneObject& stage = ui::Shape(card, "stage", {.at = {0, 20}, .size = {250, 250}, .color = ui::Mist}).Object();
    // As large as the icon but 10 lower, so that an edge of it shows beneath.
    refs.skinIconShadow = &ui::Icon(stage, "shadow", {.at = {0, -6}, .size = {180, 180}});
    refs.skinIcon = &ui::Icon(stage, "icon", {.at = {0, 4}, .size = {180, 180}});
    for (const Vec2 at : {Vec2{-132, 84}, Vec2{138, 58}, Vec2{-146, -52}, Vec2{122, -90}})
        ui::Icon(stage, "star", {.at = at, .size = {38, 38}, .icon = "star", .color = ui::Gold});

    Button& collect = ui::TextButton(card, "unlock.collect", {.at = {0, -172}, .size = {280, 80}, .label = "COLLECT"});
    ui::LabelOf(collect).outlineColor = ui::Ink;  // the face takes the player's colour, which may be pale
    collect.Clicked.Subscribe(manager, [&manager] { manager.Button_CollectSkin(); });
    refs.collectButtonLight = &ui::FaceOf(collect);
    refs.collectButtonShadow = &ui::ShadowOf(collect);
}

// The banner comes to rest below the top of the match display, where the end panels have only the planet, and slides
// in and out behind the edge of a window so that it never crosses the display.
UISkinUnlockNotification& BuildBanner(SceneObject& page) {
    constexpr float WindowTop = 170;     // below the ranking and the notice of a knock-out
    constexpr float WindowHeight = 180;  // the banner's rest at 100 below its top, and the overshoots of its slides
    // The window reaches from 170 to 350 below the top of the screen. The banner is 84 high and
    // rests at 58 to 142 within it, which leaves 38 for a slide that runs past its goal.
    SceneObject& window = ui::Group(
        ui::WholeScreen(page, "banner area"), "banner window",
        {.at = {0, -WindowTop - WindowHeight / 2}, .size = {Canvas::Size().x, WindowHeight}, .anchor = ui::Top});
    window.Add<RectMask>();
    SceneObject& card = ui::Shape(window, "banner", {.size = {440, 84}, .anchor = ui::Top, .radius = 26}).Object();
    SceneObject& stage =
        ui::Shape(card, "stage", {.at = {46, 0}, .size = {70, 70}, .anchor = ui::Left, .color = ui::Mist, .radius = 18})
            .Object();
    ui::Label(card, "title",
              {.at = {46, 17},
               .size = {318, 30},
               .label = "_NEW_SKIN_UNLOCKED",
               .color = ui::Violet,
               .align = Text::Align::Left});
    auto& banner = card.Add<UISkinUnlockNotification>();
    banner.references = {&ui::Icon(stage, "icon", {.size = {60, 60}}),
                         &ui::Label(card, "unlock.condition",
                                    {.at = {46, -14}, .size = {318, 40}, .font = 21, .align = Text::Align::Left}),
                         card.Get<RectTransform>()};
    // Comes after the component has its references. The component sits on the card and is switched
    // off with it, so another object has to wake the banner.
    card.SetActive(false);
    return banner;
}

UISkinUnlockPopup& BuildSmallPopup(SceneObject& page) {
    SceneObject& backdrop = ui::Backdrop(page, "popup").Object();
    SceneObject& card = ui::Card(backdrop, "card", {.size = {340, 350}});
    ui::Label(card, "title",
              {.at = {0, 132}, .size = {300, 48}, .label = "_NEW_SKIN_UNLOCKED", .color = ui::Violet, .font = 30});
    SceneObject& stage = ui::Shape(card, "stage", {.at = {0, 18}, .size = {170, 170}, .color = ui::Mist}).Object();
    auto& popup = backdrop.Add<UISkinUnlockPopup>();
    popup.references = {&ui::Icon(stage, "icon", {.size = {124, 124}}), &card};
    ui::TextButton(card, "unlock.ok", {.at = {0, -120}, .size = {200, 68}, .label = "OK"})
        .Clicked.Subscribe(popup, [&popup] { popup.ClosePopup(); });
    // The backdrop holds both the card and the component, so one switch hides the whole popup.
    backdrop.SetActive(false);
    return popup;
}

}  // namespace

void BuildAchievements() {
    Build([] {
        SceneObject& object = SceneObject::Create("AchievementManager");
        object.Add<AchievementManager>();
        // The achievements become children of the manager's own object, which already carries its
        // manager by then.
        Resources::Load("achievements.json", [&object](const JsonReader& file) { ReadAchievements(file, object); });
        object.Add<PassiveDailyCheck>();
    });
}

void BuildSkinManager() {
    Build([] {
        auto& manager = SceneObject::Create("SkinManager").Add<SkinManager>();
        // Fills the four lists only. BuildUnlockPopup then writes widget pointers into the same
        // references, so neither step may replace the struct as a whole.
        Resources::Load("skins.json",
                        [&manager](const JsonReader& file) { ReadSkinCatalogue(file, manager.references); });
        BuildUnlockPopup(manager);

        SceneObject& page = ui::Page("UISkinUnlockManager", ui::Order::Notice);
        // Braces evaluate from left to right, so the popup is made first and the banner follows it
        // on the page.
        page.Add<UISkinUnlockManager>().references = {&BuildSmallPopup(page), &BuildBanner(page)};
    });
}

}  // namespace frelm
