#include "engine/ui/Font.h"

#include <bit>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/scene/Run.h"
#include "engine/storage/Resources.h"

namespace frelm::Font {
namespace {

constexpr std::array FaceFiles{"fonts/Dosis-ExtraBold.otf", "fonts/wqy-microhei.ttc"};
constexpr int MeasuringSize = 256;

class Faces {
public:
    Faces() { TTF_Init(); }
    ~Faces() {
        for (TTF_Font* face : _faces) TTF_CloseFont(face);
        TTF_Quit();
    }

    TTF_Font* Open(std::size_t index) {
        TTF_Font*& face = _faces[index];
        if (!face) face = TTF_OpenFont(Resources::Path(FaceFiles[index]).c_str(), MeasuringSize);
        if (!face) throw DataError(fmt::format("the font {} cannot be read", FaceFiles[index]));
        return face;
    }

    TTF_Font* Prepare(char32_t character, int size, int outline) {
        TTF_Font* face = Open(TTF_GlyphIsProvided32(Open(0), character) != 0 ? 0 : 1);
        TTF_SetFontSize(face, size);
        TTF_SetFontHinting(face, TTF_HINTING_NONE);
        TTF_SetFontOutline(face, outline);
        return face;
    }

    std::unordered_map<char32_t, float> advances;   // at size 1
    std::unordered_map<std::string, Vec2> corners;  // of each glyph's picture, top left

private:
    std::array<TTF_Font*, FaceFiles.size()> _faces{};
};

// Cuts the clear margins off, and says how far the top left corner moved.
Vec2 Trim(Bitmap& bitmap) {
    int left = bitmap.width;
    int top = bitmap.height;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < std::ssize(bitmap.pixels); ++i) {
        if (bitmap.pixels[i][3] == 0) continue;
        left = std::min(left, i % bitmap.width);
        right = std::max(right, i % bitmap.width + 1);
        top = std::min(top, i / bitmap.width);
        bottom = i / bitmap.width + 1;
    }
    Bitmap trimmed{std::max(right - left, 0), std::max(bottom - top, 0)};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) trimmed.pixels.push_back(bitmap.pixels[y * bitmap.width + x]);
    }
    bitmap = std::move(trimmed);
    return {static_cast<float>(left), static_cast<float>(-top)};
}

}  // namespace

void Check() {
    for (std::size_t i = 0; i < FaceFiles.size(); ++i) Run::State<Faces>().Open(i);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int marks = std::countl_one(lead);
        char32_t character = lead & (0x7FU >> marks);
        int missing = marks == 0 ? 0 : marks - 1;
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3F);
        characters += missing > 0 || marks == 1 || marks > 4 ? U'\uFFFD' : character;
    }
    return characters;
}

float Advance(char32_t character, float size) {
    Faces& faces = Run::State<Faces>();
    const auto [entry, added] = faces.advances.try_emplace(character);
    if (added) {
        int advance = 0;
        TTF_GlyphMetrics32(faces.Prepare(character, MeasuringSize, 0), character, nullptr, nullptr, nullptr, nullptr,
                           &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second * size;
}

Glyph GetGlyph(char32_t character, int size, int outline) {
    Faces& faces = Run::State<Faces>();
    const std::string key = fmt::format("{:x} {} {}", static_cast<unsigned>(character), size, outline);
    const Atlas::Region region = Atlas::Find(key, [&] {
        TTF_Font* face = faces.Prepare(character, size, 0);
        int bearing = 0;
        int top = 0;
        TTF_GlyphMetrics32(face, character, &bearing, nullptr, nullptr, &top, nullptr);
        const Vec2 corner{static_cast<float>(std::min(bearing, 0) - outline),
                          static_cast<float>(std::max(top, TTF_FontAscent(face)) + outline)};
        Bitmap bitmap = Bitmap::From(
            TTF_RenderGlyph32_Blended(faces.Prepare(character, size, outline), character, {255, 255, 255, 255}));
        faces.corners[key] = corner + Trim(bitmap);
        return bitmap;
    });
    const Vec2 corner = faces.corners[key];
    return {region.uv, {corner - Vec2{0, region.size.y}, corner + Vec2{region.size.x, 0}}};
}

}  // namespace frelm::Font
