#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

// The game's type, with a second face for the scripts that it lacks. Sizes and distances are pixels.
namespace frelm::Font {

// Throws when a face is missing or cannot be read.
void Check();

// What is not UTF-8 becomes U+FFFD.
std::u32string Decode(std::string_view text);

// Whether a face has a glyph for it that shows, or takes room as a space does. Controls and the invisible characters
// that steer a script's direction or joins are never drawn, nor is what neither face has, which would show as a box.
bool CanDraw(char32_t character);
// The text without the characters that cannot be drawn, and without what is not UTF-8.
std::string Drawable(std::string_view text);

float Advance(char32_t character, float size);

struct Glyph {
    Rect uv;
    Rect rect;  // from the pen on the baseline
};

// With `outline` above 0, the glyph's rim of that width.
Glyph GetGlyph(char32_t character, int size, int outline);

}  // namespace frelm::Font
