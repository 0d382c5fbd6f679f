#pragma once

#include <optional>
#include <string>

#include "engine/ui/Canvas.h"

namespace frelm {

// Text that always stays in its rectangle: it wraps where that has the height, and shrinks where it must.
class Text : public Graphic {
public:
    enum class Align { Left, Centre, Right };

    float fontSize = 24;
    Align align = Align::Centre;
    bool markup = false;  // whether <color=#RRGGBB>...</color> is obeyed; never for what a player typed
    Color outlineColor = Color::Clear;
    Color shadowColor = Color::Clear;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    void SetText(int number) { _text = std::to_string(number); }

    // The address of the <link=ADDRESS>...</link> at that pixel, which `markup` allows too.
    std::optional<std::string> LinkAt(Vec2 pixel) const;

    void Paint(const Painter& painter, Rect rect) const override;

private:
    std::string _text;
};

}  // namespace frelm
