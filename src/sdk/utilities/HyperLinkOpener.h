#pragma once

#include "engine/platform/Device.h"
#include "engine/ui/Controls.h"

namespace frelm {

// Opens the link that is clicked in the text on its object, if that is an http or https address.
class HyperLinkOpener : public Control {
public:
    void OnCreate() override {
        Text& text = *Object().Get<Text>();
        text.markup = true;
        text.blocksPointer = true;
    }

    void OnRelease(bool inside) override {
        if (const auto link = inside ? Object().Get<Text>()->LinkAt(Input::PointerPosition()) : std::nullopt)
            Device::OpenLink(*link);
    }
};

}  // namespace frelm
