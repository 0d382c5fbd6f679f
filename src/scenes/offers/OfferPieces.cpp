/*
 * Builds the frame that offer windows share: a page with a backdrop, and on it a card with a badge
 * and a title. Callers add their own content to the returned card.
 */
#include "scenes/offers/OfferPieces.h"

namespace frelm {

OfferWindow OfferWindow::Build(SceneObject& parent, const std::string& name, ui::Order order, const ui::Look& look) {
    SceneObject& page = ui::Page(name, order, &parent);
    ui::Backdrop(page, "backdrop");
    SceneObject& card = ui::Card(page, "card", {.size = look.size});
    card.Add<PopsIn>();

    // The disc of 128 inside leaves a ring 10 wide.
    SceneObject& rim = ui::Shape(card, "badge", {.size = {148, 148}, .anchor = ui::Top}).Object();
    ui::Shape(rim, "disc", {.size = {128, 128}, .color = look.color});
    ui::Icon(rim, "icon", {.size = {78, 78}, .icon = look.icon});
    ui::Label(card, name + ".title",
              {.at = {0, -112}, .size = {look.size.x - 50, 56}, .anchor = ui::Top, .label = look.label, .font = 42});
    return {page, card};
}

}  // namespace frelm
