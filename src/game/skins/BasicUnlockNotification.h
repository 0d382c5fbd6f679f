#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace frelm {

struct Skin;

// A plain unlock banner with no queue: it dips in from above for a second, then deactivates its object.
class BasicUnlockNotification : public Component {
public:
    Image* IconRenderer = nullptr;
    Text* Description = nullptr;
    RectTransform* Rect = nullptr;

    void Set(const Skin& skin);
    void Show();

private:
    Tween _currentSeq;
};

}  // namespace frelm
