#pragma once

#include "engine/ui/Text.h"

namespace frelm {

// Keeps the text of its object the same as another, so that it can lie behind that one and thicken it.
class UITextThickness : public Component {
public:
    Handle<Text> target;

    void OnCreate() override { src = Object().Get<Text>(); }

    void Update() override {
        if (src && target) src->SetText(target->GetText());
    }

private:
    Handle<Text> src;
};

}  // namespace frelm
