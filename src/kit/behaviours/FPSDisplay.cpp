#include "kit/behaviours/FPSDisplay.h"

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "kit/theme/Theme.h"

namespace frelm {
namespace {

constexpr float Smoothing = 0.1f;
// As shares of the screen's height.
constexpr float Top = 0.05f;
constexpr float Height = 0.02f;
constexpr int TypePercent = 5;

}  // namespace

void FPSDisplay::OnCreate() {
    _label = &ui::Label(ui::Page("fps", ui::Order::Advertisement, &Object()), "fps.text",
                        {.size = {1, 1}, .anchor = ui::Top, .color = Color{0, 0, 0.5f, 1}});
    _label->vertical = Text::Vertical::Top;
}

// The type is larger than the box: one line never shrinks to its box's height, and hangs from its top.
void FPSDisplay::Update() {
    deltaTime += (Time::MeasuredDelta() - deltaTime) * Smoothing;
    _label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0));

    const float screen = Canvas::Size().y;
    const int typePixels = RoundToInt(Screen::Size().y) * TypePercent / 100;  // whole pixels
    _label->fontSize = static_cast<float>(typePixels) / Canvas::PixelsPerUnit();
    _label->Box().size = {Canvas::Size().x, screen * Height};
    _label->Box().position.y = -screen * (Top + Height / 2);
}

}  // namespace frelm
