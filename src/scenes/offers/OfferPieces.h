#pragma once

#include "kit/theme/Theme.h"

namespace frelm {

// Springs its object in whenever that appears.
class PopsIn : public Component {
public:
    void OnEnable() override { ui::PopIn(Object()); }
};

// A canvas of its own that dims the screen, with a card that has a round badge on its top edge and a title below it.
struct OfferWindow {
    SceneObject& page;
    SceneObject& card;

    // The look gives the card's size, its title, and the badge's icon and colour.
    static OfferWindow Build(SceneObject& parent, const std::string& name, ui::Order order, const ui::Look& look);
};

}  // namespace frelm
