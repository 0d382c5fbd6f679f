/*
 * Assembles the interface of a match under one root object. BuildHud adds the UIManager first and
 * passes its references to the builders, which fill them in as they create their parts. Joystick,
 * display, end panels, leaderboard and banner space go on the screen page, while the revive and
 * free skin offers get a page with an order of its own. The crown and the celebration particles
 * hang directly from the root, outside both pages.
 */
#include "scenes/hud/Hud.h"

#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "game/config/Layers.h"
#include "game/hud/FXManager.h"
#include "game/offers/RVPanel.h"
#include "scenes/hud/HudParts.h"
#include "scenes/skins/FreeSkinScreen.h"

namespace frelm {
namespace {

Joystick& BuildJoystick(SceneObject& page) {
    SceneObject& area = ui::Backdrop(page, "joystick", Color::Clear).Object();
    // Twice the reach, so a knob pushed to its full reach has its centre on the rim. With a reach
    // of 80, the base would be 160 wide and the knob 72.
    constexpr Vec2 BaseSize{2 * Joystick::Reach, 2 * Joystick::Reach};
    SceneObject& base = ui::Shape(area, "base", {.size = BaseSize, .color = ui::Ink.WithAlpha(0.18f)}).Object();
    ui::Shape(base, "rim", {.color = ui::White.WithAlpha(0.8f)}).border = 3;
    auto& joystick = area.Add<Joystick>();
    joystick.base = base.Get<RectTransform>();
    joystick.knob = ui::Shape(base, "knob", {.size = BaseSize * 0.45f, .color = ui::White.WithAlpha(0.85f)}).Box();
    return joystick;
}

RVPanel& BuildReviveOffer(SceneObject& page) {
    SceneObject& backdrop = ui::Backdrop(page, "revive", ui::Ink.WithAlpha(0.55f)).Object();
    // The component sits on the backdrop, so it belongs to the whole offer and not just to the
    // card.
    auto& panel = backdrop.Add<RVPanel>();
    RVPanel::EditorReferences& references = panel.references;
    SceneObject& card = ui::Card(backdrop, "card", {.at = {0, 40}, .size = {400, 420}});
    references.RvPopUp = card.Get<RectTransform>();
    ui::Label(card, "title", {.at = {0, 160}, .size = {350, 50}, .label = "KEEP GOING?", .font = 42});

    ui::Look heart{.at = {0, 30}, .size = {200, 200}, .icon = "heart", .color = ui::Mist};
    // The pale heart lies under the coral one in the same place, so it shows wherever the coral
    // one isn't filled.
    ui::Icon(card, "empty heart", heart);
    heart.color = ui::Coral;
    references.FillHeart = &ui::Icon(card, "heart", heart);
    references.FillHeart->fillsUpwards = true;
    references.TimeText = &ui::Title(card, "revive.time", {.at = {0, 36}, .size = {100, 80}, .font = 72});

    references.AcceptRVButton =
        &ui::VideoButton(card, "revive.accept", {.at = {0, -138}, .size = {290, 88}, .label = "REVIVE", .font = 38});
    references.AcceptRVButton->Clicked.Subscribe(panel, [&panel] { panel.ShowRewarded(); });
    references.RefuseRVButton =
        &ui::FlatButton(card, "revive.refuse", {.at = {0, -256}, .size = {260, 64}, .label = "NO THANKS"});
    references.RefuseRVButton->Clicked.Subscribe(panel, [&panel] { panel.Refuse(); });
    Text& refusal = ui::LabelOf(*references.RefuseRVButton);
    // The button hangs below the card: its top is at -256 + 32 = -224, and the card ends at -210.
    // Its text therefore stands against the dimmed backdrop, where the outline sets it off.
    refusal.outlineColor = ui::Ink;
    references.RefuseText = &refusal.Object();
    return panel;
}

SceneObject& BuildCrown(SceneObject& root) {
    SceneObject& crown = root.AddChild("crown");
    // Scale 0 keeps the crown out of sight at first. The model's own scale is on the child, so the
    // outer one can change freely.
    crown.SetLocalScale(0);
    SceneObject& model = crown.AddChild("model");
    model.SetLocalScale({14, 10, 14});  // the crown is worn at about a tenth of its size
    Models::Show(model, "crown");
    return crown;
}

Template Burst(const std::string& name, ParticleSettings settings) {
    // settings is this function's own copy, so the caller's values stay as they were. The lambda
    // copies it again because it runs later, and playOnEnable starts the burst without a further
    // call.
    settings.playOnEnable = true;
    return {name, [settings](SceneObject& object) { object.Add<ParticleSystem>(settings); }};
}

void BuildEffects(SceneObject& root, SceneObject& page) {
    // Replaces the whole references object, so a field left out here goes back to its default. The
    // gain text is placed on the page, which is why the page must exist already.
    root.Add<FXManager>().references = {
        .deadPlayerParticlesPrefab = Burst(
            "death",
            {.burst = 46, .lifetime = 1, .speed = 19, .radius = 0.6f, .gravity = 22, .size = 0.8f, .square = true}),
        .plopParticlesPrefab =
            Burst("capture", {.burst = 18, .lifetime = 0.6f, .speed = 13, .radius = 0.5f, .gravity = 18, .size = 0.7f}),
        .addZoneText = &ui::Title(page, "hud.gain", {.size = {240, 50}})};
}

// They are seen from as far as the whole planet is, hence their size.
void BuildCelebration(UIManager::References& references, SceneObject& root) {
    // Takes the settings by value, so confetti can be changed and reused below without touching
    // the system already made.
    const auto add = [](SceneObject& parent, const std::string& name, ParticleSettings settings) {
        SceneObject& object = parent.AddChild(name);
        object.SetLayer(Layers::AllCameras);
        return &object.Add<ParticleSystem>(settings);
    };
    ParticleSettings confetti{.duration = 0.6f,
                              .burst = 60,
                              .rate = 80,
                              .lifetime = 2.6f,
                              .speed = 55,
                              .spread = 4,
                              .size = 3,
                              .square = true};
    references.Percent100Confetti = add(root, "confetti", confetti);
    // The particle system and UIManager are given the same material, so a change made through the
    // reference shows in the confetti. The gold confetti isn't given it.
    references.Percent100Confetti->material = references.Percent100ConfettiMaterial =
        Share({.shader = "unlit", .queue = Material::Transparent});
    confetti.startColor = ui::Gold;
    // A child of the first confetti, so it moves with it.
    add(references.Percent100Confetti->Object(), "gold confetti", confetti);
    // Runs on in a loop, unlike the confetti and the eruption, which leave loop unset.
    references.Percent100Sparkles =
        add(root, "sparkles", {.loop = true, .rate = 50, .lifetime = 1.4f, .speed = 9, .spread = 0.2f, .size = 2});
    references.Percent100UnlockParts =
        add(root, "eruption", {.burst = 240, .lifetime = 1.8f, .speed = 32, .spread = 0.3f, .size = 4});
}

}  // namespace

void BuildHud(Camera& minimapCamera) {
    SceneObject& root = SceneObject::Create("interface");
    // Has to be a reference: a copy would be filled by the builders and then lost, leaving
    // UIManager without its widgets.
    UIManager::References& references = root.Add<UIManager>().references;
    SceneObject& page = ui::Page("hud", ui::Order::Screen, &root);
    // Comes first because its clear backdrop spans the page and would otherwise lie over the parts
    // built after it.
    references.dynamicJoystick = &BuildJoystick(page);
    BuildEffects(root, page);
    hud::BuildDisplay(references, page, minimapCamera);
    hud::BuildEndPanels(references, page);
    hud::BuildLeaderboard(page);
    references.BannerBackground = &ui::BannerSpace(page);
    references.crown = &BuildCrown(root);
    BuildCelebration(references, root);

    SceneObject& offers = ui::Page("offers", ui::Order::Offer, &root);
    references.RewardedPopup = &BuildReviveOffer(offers);
    references.freeSkinPanel = &BuildFreeSkinPanel(offers);
    // Two fields that differ only in their first letter: freeSkinPanel is the component,
    // FreeSkinPanel the scene object that carries it. The component has to be set first, since the
    // object is taken from it.
    references.FreeSkinPanel = &references.freeSkinPanel->Object();
}

}  // namespace frelm
