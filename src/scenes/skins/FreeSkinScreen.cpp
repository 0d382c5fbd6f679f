/*
 * Lays out the screen that offers two skins for a video: a dark backdrop, a title, a hint, two
 * offer cards and a button to refuse. BuildFreeSkinPanel makes the widgets first and adds the
 * panel after them, because the panel holds pointers to them. The pictures and prices are left
 * blank here, and each FreeSkinOffer keeps pointers to its own.
 */
#include "scenes/skins/FreeSkinScreen.h"

#include "kit/theme/Theme.h"

namespace frelm {
namespace {

// The price is struck through: it is what the video saves.
FreeSkinOffer& BuildOffer(SceneObject& panel, const std::string& name, float x) {
    SceneObject& card = ui::Card(panel, "offer", {.at = {x, -34}, .size = {228, 372}});
    auto& offer = card.Add<FreeSkinOffer>();
    SceneObject& stage =
        ui::Shape(card, "stage", {.at = {0, 72}, .size = {196, 196}, .color = ui::Mist, .radius = 18}).Object();
    offer.skinIcon = &ui::Icon(stage, "icon", {.size = {160, 160}});
    ui::Icon(card, "coin", {.at = {-42, -58}, .size = {32, 32}, .icon = "coin"});
    offer.priceTxt =
        &ui::Label(card, name + "Price", {.at = {20, -58}, .size = {84, 40}, .color = ui::Slate, .font = 30});
    // Coin and price together span -58 to 62. The line is 136 long and reaches 68 to either side,
    // so it crosses both, tilted by 7 degrees.
    ui::Shape(card, "strike", {.at = {0, -58}, .size = {136, 2.5f}, .color = ui::Coral})
        .Object()
        .SetLocalRotation(Quat::AngleAxis(7, Vec3::Forward));
    offer.button = &ui::VideoButton(card, name, {.at = {0, -132}, .size = {196, 76}, .label = "FREE"});
    return offer;
}

}  // namespace

// The title stands clear of the band in which unlock banners rest.
FreeSkinPanel& BuildFreeSkinPanel(SceneObject& canvas) {
    SceneObject& root = ui::Backdrop(canvas, "freeSkin", ui::Ink.WithAlpha(0.88f)).Object();
    ui::Title(root, "freeSkin.title",
              {.at = {0, 340}, .size = {480, 80}, .label = "FREE SKIN!", .color = ui::Gold, .font = 62});
    ui::Label(
        root, "hint",
        {.at = {0, 282}, .size = {480, 40}, .label = "Watch a video and keep one", .color = ui::White, .font = 28});
    // Cards 228 wide at -124 and 124 leave a gap of 20 between them.
    const std::array offers{&BuildOffer(root, "freeSkin.first", -124), &BuildOffer(root, "freeSkin.second", 124)};
    Button& refuse =
        ui::FlatButton(root, "freeSkin.refuse", {.at = {0, -275}, .size = {260, 64}, .label = "NO THANKS"});

    auto& panel = root.Add<FreeSkinPanel>();
    panel.offers = offers;
    panel.refuseButton = &refuse.Object();
    refuse.Clicked.Subscribe(panel, [&panel] { panel.SkipReward(); });
    return panel;
}

}  // namespace frelm
