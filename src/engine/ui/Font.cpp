#include "engine/ui/Font.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/scene/Run.h"
#include "engine/storage/Resources.h"

namespace frelm::Font {
namespace {

constexpr std::array FaceFiles{"fonts/Dosis-ExtraBold.otf", "fonts/wqy-microhei.ttc"};
constexpr int MeasuringSize = 256;

// A face's file, read as far as the library asks, from where it asks, for as long as the face is open.
class Source {
public:
    explicit Source(Files::PlainFile file) : _file(std::move(file)) {}

    // Closed with the face.
    SDL_RWops* Stream() {
        SDL_RWops* stream = SDL_AllocRW();
        if (!stream) return nullptr;
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = this;
        stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(Of(self)._file.Size()); };
        stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
            Source& source = Of(self);
            const Sint64 base = whence == RW_SEEK_SET   ? 0
                                : whence == RW_SEEK_CUR ? source._at
                                                        : static_cast<Sint64>(source._file.Size());
            if (base + offset < 0) return SDL_SetError("seek before the start");
            return source._at = base + offset;
        };
        stream->read = [](SDL_RWops* self, void* into, std::size_t size, std::size_t count) -> std::size_t {
            Source& source = Of(self);
            if (size == 0) return 0;
            try {
                const std::size_t read =
                    source._file.Read(static_cast<std::size_t>(source._at), static_cast<char*>(into), size * count);
                source._at += static_cast<Sint64>(read);
                return read / size;
            } catch (const DataError& error) {  // it cannot unwind through the library
                SDL_SetError("%s", error.what());
                return 0;
            }
        };
        stream->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t { return 0; };
        stream->close = [](SDL_RWops* self) {
            SDL_FreeRW(self);
            return 0;
        };
        return stream;
    }

private:
    static Source& Of(SDL_RWops* stream) { return *static_cast<Source*>(stream->hidden.unknown.data1); }

    Files::PlainFile _file;
    Sint64 _at = 0;
};

class Faces {
public:
    Faces() { TTF_Init(); }
    ~Faces() {
        for (TTF_Font* face : _faces) TTF_CloseFont(face);
        TTF_Quit();
    }

    // The library is handed the file as the plain reader opened it, as it would wait on a pipe that it opened itself.
    // It reads only the parts that it needs.
    TTF_Font* Open(std::size_t index) {
        TTF_Font*& face = _faces[index];
        if (face) return face;
        auto& source = _sources[index];
        source = std::make_unique<Source>(Resources::Open(FaceFiles[index]));
        if (SDL_RWops* stream = source->Stream()) face = TTF_OpenFontRW(stream, 1, MeasuringSize);
        if (!face) throw DataError(fmt::format("the font {} cannot be read", FaceFiles[index]));
        return face;
    }

    // The first face that has a glyph for it; none when neither has.
    std::optional<std::size_t> FaceFor(char32_t character) {
        const auto [entry, added] = _faceOf.try_emplace(character);
        if (added) {
            for (std::size_t i = 0; i < FaceFiles.size() && !entry->second; ++i) {
                if (TTF_GlyphIsProvided32(Open(i), character) != 0) entry->second = i;
            }
        }
        return entry->second;
    }

    TTF_Font* Prepare(char32_t character, int size, int outline) {
        TTF_Font* face = Open(FaceFor(character).value_or(FaceFiles.size() - 1));
        TTF_SetFontSize(face, size);
        TTF_SetFontHinting(face, TTF_HINTING_NONE);
        TTF_SetFontOutline(face, outline);
        return face;
    }

    std::unordered_map<char32_t, float> advances;   // at size 1
    std::unordered_map<std::string, Vec2> corners;  // of each glyph's picture, top left

private:
    std::array<TTF_Font*, FaceFiles.size()> _faces{};
    std::array<std::unique_ptr<Source>, FaceFiles.size()> _sources;  // that the open faces read from
    std::unordered_map<char32_t, std::optional<std::size_t>> _faceOf;
};

// Format characters, variation selectors, tags, and code points that are no characters: none has a look of its own,
// and a face that has one at all draws a blank or a box.
bool IsInvisible(char32_t c) {
    constexpr std::array<std::pair<char32_t, char32_t>, 16> Ranges{{{0xAD, 0xAD},
                                                                    {0x600, 0x605},
                                                                    {0x61C, 0x61C},
                                                                    {0x6DD, 0x6DD},
                                                                    {0x70F, 0x70F},
                                                                    {0x180E, 0x180E},
                                                                    {0x200B, 0x200F},
                                                                    {0x202A, 0x202E},
                                                                    {0x2060, 0x206F},
                                                                    {0xFE00, 0xFE0F},
                                                                    {0xFEFF, 0xFEFF},
                                                                    {0xFFF9, 0xFFFB},
                                                                    {0x1D173, 0x1D17A},
                                                                    {0xE0000, 0xE0FFF},
                                                                    {0xD800, 0xDFFF},
                                                                    {0xFFFE, 0xFFFF}}};
    return std::ranges::any_of(Ranges, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// Calls `visit` with each character of the text and the bytes that it takes.
template <class Visit>
void EachCharacter(std::string_view text, Visit&& visit) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int marks = std::countl_one(lead);
        char32_t character = lead & (0x7FU >> marks);
        int missing = marks == 0 ? 0 : marks - 1;
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3F);
        visit(missing > 0 || marks == 1 || marks > 4 ? U'\uFFFD' : character, text.substr(start, i - start));
    }
}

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
    EachCharacter(text, [&characters](char32_t character, std::string_view) { characters += character; });
    return characters;
}

bool CanDraw(char32_t character) {
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    return !control && !IsInvisible(character) && Run::State<Faces>().FaceFor(character).has_value();
}

std::string Drawable(std::string_view text) {
    std::string drawable;
    EachCharacter(text, [&drawable](char32_t character, std::string_view bytes) {
        if (character != U'\uFFFD' && CanDraw(character)) drawable += bytes;
    });
    return drawable;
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
