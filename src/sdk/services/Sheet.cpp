/*
 * Builds a titled card on a page that is kept across scenes, and lets a button destroy that page.
 */
#include "sdk/services/Sheet.h"

namespace frelm {

Sheet Sheet::Open(const std::string& name, const std::string& title, Vec2 size) {
    SceneObject& page = ui::Page(name, ui::Order::Sheet);
    page.KeepAcrossScenes();
    ui::Backdrop(page, "backdrop");
    SceneObject& card = ui::Card(page, "card", {.size = size});
    ui::Label(card, name + ".title",
              {.at = {0, -48}, .size = {size.x - 60, 50}, .anchor = ui::Top, .label = title, .font = 38});
    return {page, card};
}

void Sheet::CloseOn(Button& button, std::function<void()> then) const {
    // The capture refers to the page itself and not to this Sheet, which may be a local that is
    // gone by the click.
    button.Clicked.Subscribe(page, [&page = page, then = std::move(then)] {
        page.SetActive(false);
        page.Destroy();
        if (then) then();
    });
}

}  // namespace frelm
