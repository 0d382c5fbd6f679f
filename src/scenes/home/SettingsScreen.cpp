/*
 * Builds the settings page: the settings card, a developer card reached through the version label,
 * and the way in, which is either a plain gear or a gear with a column of buttons. BuildSettings
 * creates the page and its Settings component first, because the other builders store scene
 * pointers in settings.References and bind clicks to that component. The click handlers hold
 * references to components, not copies, so those components must live as long as the buttons that
 * call them.
 */
#include "engine/platform/Device.h"
#include "game/home/DebugManager.h"
#include "game/home/Settings.h"
#include "scenes/home/HomeParts.h"
#include "sdk/Tamblor.h"

namespace frelm::home {
namespace {

constexpr Vec2 WideButton{332, 64};

// Lays an icon for on and one for off on the button's face.
SceneObject& StateIcons(const Button& button, const std::string& icon, ui::Look look) {
    SceneObject& icons = ui::Group(ui::FaceOf(button).Object(), "icons");
    for (const char* state : {"", "-off"}) {
        // Rebuilt from icon on each pass, so the suffix can't pile up. The result names both the
        // child object and its picture: the second pass for "sound" gives "sound-off".
        look.icon = icon + state;
        ui::Icon(icons, look.icon, look);
    }
    return icons;
}

// Shared frame of the settings and developer cards, which differ in height, title and close
// action. The close button takes its name from the card, as in "settings.close" and
// "developer.close", so the two stay distinct.
SceneObject& TitledCard(SceneObject& parent, const std::string& name, const std::string& title, float height,
                        const std::function<void()>& close) {
    SceneObject& card = ui::Card(parent, name, {.at = {0, 20}, .size = {400, height}});
    ui::Label(card, "title",
              {.at = {0, -46}, .size = {260, 48}, .anchor = ui::Top, .label = title, .color = ui::Violet, .font = 38});
    ui::TextButton(card, name + ".close",
                   {.at = {-40, -42}, .size = {50, 52}, .anchor = ui::TopRight, .icon = "close", .color = ui::Coral})
        .Clicked.Subscribe(close);
    return card;
}

DebugManager& BuildDeveloperPanel(SceneObject& page) {
    auto& debug = page.Add<DebugManager>();
    debug.Container = &ui::Backdrop(page, "developer").Object();
    // Starts hidden. The version label's clicks go to debug.Knock(), and nothing in this builder
    // shows the card.
    debug.Container->SetActive(false);
    SceneObject& card = TitledCard(*debug.Container, "developer", "DEVELOPER", 540, [&debug] { debug.Close(); });
    // The return type is spelled out because a deduced one would be by value, and the handler
    // would then not land on the button's own event.
    const auto action = [&card](const std::string& name, float y, const std::string& label, Color color) -> Event<>& {
        return ui::TextButton(card, "developer." + name,
                              {.at = {0, y}, .size = WideButton, .label = label, .color = color})
            .Clicked;
    };
    action("addCoins", -56, "+500 COINS", ui::Mint).Subscribe([&debug] { debug.AddCoins(); });
    action("sdk", -130, "SDK DEBUG MENU", ui::Violet).Subscribe(Tamblor::ShowDebugMenu);
    action("wipe", -204, "ERASE SAVED DATA", ui::Coral).Subscribe([&debug] { debug.Reinit(); });

    // The switch is wired both ways: debug keeps a pointer to the widget, and the widget reports
    // its new state through Changed.
    debug.SkinToggle =
        &ui::Switch(card, "developer.unlockAll", {.at = {0, 150}, .size = {332, 52}, .label = "Unlock all skins"});
    debug.SkinToggle->Changed.Subscribe([&debug](bool on) { debug.UnlockAll(on); });
    debug.CamToggle =
        &ui::Switch(card, "developer.camera", {.at = {0, 94}, .size = {332, 52}, .label = "Camera by distance"});
    debug.CamToggle->Changed.Subscribe([&debug](bool on) { debug.CameraWithMov(on); });
    debug.PlanetSkinDropdown = &ui::Choice(card, "developer.planets", {.at = {0, 26}, .size = {332, 48}});
    return debug;
}

// Returns its version label.
Button& BuildPanel(Settings& settings) {
    SceneObject& panel = ui::Backdrop(settings.Object(), "settings.outside").Object();
    // The backdrop itself is a button, so a click beside the card calls InputStart(false), while
    // the card's close button calls QuitPopUp().
    panel.Add<Button>().Clicked.Subscribe([&settings] { settings.InputStart(false); });
    SceneObject& card = TitledCard(panel, "settings", "SETTINGS", 450, [&settings] { settings.QuitPopUp(); });
    card.Add<Button>().interactable = false;  // or a touch on the card would reach the backdrop's button
    settings.References.Panel = &panel.Add<CanvasGroup>();
    settings.References.Card = &card;

    const auto tile = [&](const std::string& name, float x, const std::string& label, void (Settings::*toggle)()) {
        Button& button =
            ui::TextButton(card, "settings." + name,
                           {.at = {x, 70}, .size = {160, 124}, .label = label, .color = ui::Violet, .font = 22});
        // toggle is captured by copy because the parameter is gone by the time a click arrives.
        // settings refers to the component itself, which outlasts this call.
        button.Clicked.Subscribe([&settings, toggle] { (settings.*toggle)(); });
        // Makes room for the icons: they are 58 high around y = 14, so they reach down to -15, and
        // the label is centred below that.
        ui::LabelOf(button).Box().position.y = -36;
        return &StateIcons(button, name, {.at = {0, 14}, .size = {58, 58}});
    };
    settings.References.SoundIconsContainer = tile("sound", -86, "SOUND", &Settings::ToggleSound);
    // Assigned as a fresh list, to which BuildBar later adds its own container. BuildPanel must
    // therefore run before BuildBar, or this line would drop the bar's icons.
    settings.References.VibrationIconsContainers = {tile("vibration", 86, "VIBRATION", &Settings::ToggleVibration)};

    ui::TextButton(card, "settings.privacy",
                   {.at = {0, -42}, .size = WideButton, .label = "PRIVACY", .icon = "shield", .color = ui::Sky})
        .Clicked.Subscribe([&settings] { settings.OpenGDPR(); });
    ui::TextButton(card, "settings.restore",
                   {.at = {0, -118}, .size = WideButton, .label = "RESTORE PURCHASES", .icon = "restore"})
        .Clicked.Subscribe(Settings::RestorePurchase);
    return ui::FlatButton(
        card, "settings.version",
        {.at = {0, -186}, .size = {220, 44}, .label = "v" + Device::AppVersion(), .color = ui::Slate});
}

void BuildBar(Settings& settings, SceneObject& corner, Button& gear) {
    SceneObject& row = ui::Group(corner, "bar", {.at = {0, 20}});
    auto& bar = row.Add<SettingsBar>();
    auto& buttons = row.Add<CanvasGroup>();
    buttons.alpha = 0;
    // The gear's picture is looked up by the child name "icon" on the button's face, so the gear
    // has to be made with an icon.
    bar.references = {
        .SettingImage = ui::FaceOf(gear).Object().FindChild("icon"), .SettingsButton = &gear, .Buttons = &buttons};
    gear.Clicked.Subscribe([&bar] { bar.TriggerSettings(); });

    const Vec2 size = corner.Get<RectTransform>()->size;
    float y = 0;
    // Places a button and then moves y down by its height plus a gap of 8. With a corner 60 high,
    // the four buttons stand at 0, -68, -136 and -204, so the order of the calls is the order from
    // top to bottom.
    const auto add = [&](const std::string& name, const std::string& icon,
                         const std::function<void()>& action) -> Button& {
        Button& button = ui::TextButton(row, name, {.at = {0, y}, .size = size, .icon = icon, .color = ui::Sky});
        button.Clicked.Subscribe(action);
        y -= size.y + 8;
        return button;
    };
    // The bar is hidden before the settings card is toggled.
    add("settings.open", "sound", [&settings, &bar] {
        bar.HideSettings();
        settings.ToggleSettings();
    });
    const Button& vibration = add("bar.vibration", "", [&settings] { settings.ToggleVibration(); });
    settings.References.VibrationIconsContainers.push_back(&StateIcons(vibration, "vibration", {.size = {34, 34}}));
    add("bar.privacy", "shield", SettingsBar::TriggerPolicy);
    add("bar.restore", "restore", SettingsBar::TriggerRestore);
}

}  // namespace

// The page goes under root, while the button that opens it goes into parent. parent needs a
// RectTransform, since its size becomes the button's size.
void BuildSettings(SceneObject& root, SceneObject& parent, bool withBar) {
    SceneObject& page = ui::Page("settings", ui::Order::Offer, &root);
    auto& settings = page.Add<Settings>();
    Button& version = BuildPanel(settings);
    // The capture's initializer runs once, when this handler is created, so the developer panel is
    // built here and not on each click.
    version.Clicked.Subscribe([&debug = BuildDeveloperPanel(page)] { debug.Knock(); });

    // With a bar, the gear opens the bar and a button inside it carries the name "settings.open".
    // Without one, the gear takes that name itself, so the button leading to the settings is
    // called the same in both layouts.
    Button& gear = ui::TextButton(parent, withBar ? "bar.open" : "settings.open",
                                  {.size = parent.Get<RectTransform>()->size, .icon = "gear", .color = ui::Violet});
    // Returns early so that the gear's click isn't also bound to ToggleSettings below.
    if (withBar) return BuildBar(settings, parent, gear);
    gear.Clicked.Subscribe([&settings] { settings.ToggleSettings(); });
}

}  // namespace frelm::home
