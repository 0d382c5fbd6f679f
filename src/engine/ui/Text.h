#pragma once

#include <optional>
#include <string>

#include "engine/ui/Canvas.h"

namespace frelm {

// Text that always stays in its rectangle: it wraps where that has the height, and shrinks where it must.
class Text : public Graphic {
public:
    enum class Align { Left, Centre, Right };
    enum class Vertical { Middle, Top };  // whether the lines are centred on the box or hang from its top

    float fontSize = 24;
    Align align = Align::Centre;
    Vertical vertical = Vertical::Middle;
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
    // Where the middle of those lines lies in the box.
    float Middle(Rect rect, std::size_t lines, float size) const;

    std::string _text;
};

}  // namespace frelm
