#include "kit/behaviours/FPSDisplay.h"

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "kit/theme/Theme.h"

namespace frelm {
namespace {

constexpr float Smoothing = 0.1f;
constexpr float ShareOfHeight = 0.05f;  // of the margin above, and of the type

}  // namespace

void FPSDisplay::OnCreate() {
    _label = &ui::Label(ui::Page("fps", ui::Order::Advertisement, &Object()), "fps.text",
                        {.size = {1, 1}, .anchor = ui::Top, .color = Color{0, 0, 0.5f, 1}});
}

void FPSDisplay::Update() {
    deltaTime += (Time::Delta() - deltaTime) * Smoothing;
    _label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0));

    const float line = Canvas::Size().y * ShareOfHeight;
    _label->fontSize = line;
    _label->Box().size = {Canvas::Size().x, line};
    _label->Box().position.y = -1.5f * line;
}

}  // namespace frelm
