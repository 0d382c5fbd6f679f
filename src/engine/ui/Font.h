#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

// The game's type, with a second face for the scripts that it lacks. Sizes and distances are pixels.
namespace frelm::Font {

// Throws when a face is missing.
void Check();

// What is not UTF-8 becomes U+FFFD.
std::u32string Decode(std::string_view text);

float Advance(char32_t character, float size);

struct Glyph {
    Rect uv;
    Rect rect;  // from the pen on the baseline
};

// With `outline` above 0, the glyph's rim of that width.
Glyph GetGlyph(char32_t character, int size, int outline);

}  // namespace frelm::Font
