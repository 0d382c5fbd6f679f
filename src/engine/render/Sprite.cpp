/*
 * Paints SVG texts and posed meshes into premultiplied bitmaps and packs bitmaps into the atlas. A
 * Sprite holds only a key and a closure, so reading and drawing wait until paint is called.
 * Atlas::Find runs its painter only for a key it does not hold, gives the padded result a place
 * and queues it as a patch, which TakePatches hands over once. Places, patches and the cleared
 * flag share one Shelves in the run's state. CheckSvg throws on a bad drawing, while painting one
 * logs and yields an empty bitmap.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <SDL_image.h>
#include <pugixml.hpp>

#include "engine/platform/Log.h"
#include "engine/render/SvgReading.h"
#include "engine/scene/Run.h"
#include "engine/storage/Resources.h"

namespace frelm {
namespace {

// SDL reads the text in place, so it must outlive the stream. An empty text gets no stream at all,
// and ends as any other failure does: logged, with an empty bitmap.
Bitmap PaintSvg(const std::string& key, const std::string& text, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    if (source) SDL_RWclose(source);
    if (!surface) Log::Error("The picture {} cannot be drawn", key);
    return Bitmap::From(surface);
}

// A small depth-buffered rasteriser that takes several samples a pixel.
class PortraitPainter {
public:
    explicit PortraitPainter(int size)
        : _size(size), _side(size * Samples), _samples(static_cast<std::size_t>(_side) * _side) {}

    Bitmap Paint(const Mesh& posed) {
        const Vec3 extents = posed.GetBounds().Extents();
        // The larger of the x and y extents becomes 0.48 of the grid's side. Fill indexes the grid
        // without clipping, so it relies on this scaling to keep the vertices inside.
        const float zoom = 0.48f * static_cast<float>(_side) / std::max(extents.x, extents.y);
        for (std::size_t i = 0; i < posed.Triangles().size(); i += 3) {
            std::array<Vec3, 3> at;
            std::array<Color, 3> color;
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const int vertex = posed.Triangles()[i + corner];
                at[corner] = (posed.Vertices()[vertex] - posed.GetBounds().Center()) * zoom +
                             Vec3::One * (static_cast<float>(_side) / 2);
                // For unit normals the brightness runs from about 0.5, facing away from Light, to
                // about 1.02, facing it. Alpha is forced to 1, so that a covered sample is opaque.
                color[corner] =
                    (posed.Colors()[vertex] * (0.76f + 0.26f * Dot(posed.Normals()[vertex], Light))).WithAlpha(1);
            }
            Fill(at, color);
        }
        return Resolve();
    }

private:
    static constexpr int Samples = 2;
    static constexpr Vec3 Light{-0.3f, 0.6f, -0.74f};

    struct Sample {
        float depth = INFINITY;
        Color color = Color::Clear;
    };

    void Fill(const std::array<Vec3, 3>& at, const std::array<Color, 3>& color) {
        const float area = Cross((at[1] - at[0]).XY(), (at[2] - at[0]).XY());
        // Drops triangles wound the other way, and those without area, by which the weights below
        // are divided.
        if (area >= 0) return;
        const Vec3 low = Min(at[0], Min(at[1], at[2]));
        const Vec3 high = Max(at[0], Max(at[1], at[2]));
        for (int y = CeilToInt(low.y); y <= FloorToInt(high.y); ++y) {
            for (int x = CeilToInt(low.x); x <= FloorToInt(high.x); ++x) {
                const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
                // The weights of the three corners, which add up to 1. For corners (0,0), (0,4),
                // (4,0) the area is -16, and p = (1,1) gives a = 0.5, b = 0.25, c = 0.25.
                const float a = Cross(at[1].XY() - p, at[2].XY() - p) / area;
                const float b = Cross(at[2].XY() - p, at[0].XY() - p) / area;
                const float c = 1 - a - b;
                const float depth = a * at[0].z + b * at[1].z + c * at[2].z;
                // y grows upwards here, but rows are stored from the top.
                Sample& sample = _samples[(_side - 1 - y) * _side + x];
                // The small tolerance keeps rounding from leaving gaps along an edge that two
                // triangles share. The smaller depth wins, so triangles may come in any order.
                if (std::min({a, b, c}) >= -1e-4f && depth < sample.depth)
                    sample = {depth, color[0] * a + color[1] * b + color[2] * c};
            }
        }
    }

    Bitmap Resolve() const {
        Bitmap bitmap{_size, _size};
        const auto byte = [](float sum) {
            return static_cast<std::uint8_t>(std::lround(Clamp01(sum / (Samples * Samples)) * 255));
        };
        // Uncovered samples count as clear, so colour and alpha fall off together and the result
        // is premultiplied: two white samples of four give 128 in all four channels. With _size 4,
        // pixel 5 is row 1, column 1, and its last sample is (2 + 1) * 8 + 2 + 1 = 27.
        for (int pixel = 0; pixel < _size * _size; ++pixel) {
            Color sum = Color::Clear;
            for (int i = 0; i < Samples * Samples; ++i) {
                sum = sum +
                      _samples[(pixel / _size * Samples + i / Samples) * _side + pixel % _size * Samples + i % Samples]
                          .color;
            }
            bitmap.pixels.push_back({byte(sum.r), byte(sum.g), byte(sum.b), byte(sum.a)});
        }
        return bitmap;
    }

    int _size;
    // Must stay declared before _samples, whose size is reckoned from it.
    int _side;
    std::vector<Sample> _samples;
};

// Packs pictures side by side in rows.
struct Shelves {
    std::unordered_map<std::string, Atlas::Region> regions;
    std::vector<Atlas::Patch> patches;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    bool cleared = false;
};

// A clear border keeps neighbours from bleeding into each other.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded{bitmap.width + 2, bitmap.height + 2};
    // The resize zeroes every pixel, which makes the border clear. A picture 3 wide is padded to
    // 5, so its first row starts at index 6.
    padded.pixels.resize(static_cast<std::size_t>(padded.width) * padded.height);
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.pixels.begin() + row * bitmap.width, bitmap.width,
                    padded.pixels.begin() + (row + 1) * padded.width + 1);
    }
    return padded;
}

}  // namespace

Bitmap Bitmap::From(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap bitmap{surface->w, surface->h};
    bitmap.pixels.resize(static_cast<std::size_t>(surface->w) * surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    // SDL's pixels have straight alpha. The division rounds down: 200 at alpha 128 becomes 100.
    for (auto& pixel : bitmap.pixels) {
        for (std::size_t channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * pixel[3] / 255);
    }
    return bitmap;
}

Sprite Sprite::Asset(const std::string& path) {
    return {path, [path](int width, int height) {
                // Painted in the midst of a frame, which a damaged asset does not stop: it is left blank.
                std::string text;
                try {
                    text = Resources::Find(path).value_or("");
                } catch (const DataError& error) {
                    Log::Error("{}", error.what());
                }
                return PaintSvg(path, text, width, height);
            }};
}

void Sprite::CheckAsset(const std::string& path) {
    CheckSvg(path, Resources::Text(path));
}

// Takes its own copy of the text, as the parser writes into it and the document then points into
// it.
void Sprite::CheckSvg(const std::string& name, std::string text) {
    const auto fail = [&name](std::string_view problem) { throw DataError(fmt::format("{}: {}", name, problem)); };
    // The painter would take it for the end.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos)
        fail(fmt::format("holds a NUL byte at byte {}", nul));

    // Before the XML reader below, which writes over the text.
    const std::optional<std::string> unpaintable = FindUnpaintable(text);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default);
    if (!parsed) fail(fmt::format("is not a whole drawing: {} at byte {}", parsed.description(), parsed.offset));
    if (std::string_view(document.document_element().name()) != "svg") fail("is not a drawing: it holds no <svg>");
    // Reported last, so that broken XML or a wrong root element is named first.
    if (unpaintable) fail(*unpaintable);
}

Sprite Sprite::Svg(const std::string& key, std::string text) {
    return {key, [key, text = std::move(text)](int width, int height) { return PaintSvg(key, text, width, height); }};
}

Sprite Sprite::Portrait(std::string key, std::function<MeshPtr()> mesh, Quat turn) {
    // The mesh is fetched only at painting, and must not be null by then. The picture is a square
    // of the shorter side: 64 by 48 gives 48 by 48.
    return {std::move(key), [mesh = std::move(mesh), turn](int width, int height) {
                Mesh posed;
                posed.AddMesh(*mesh(), {}, turn, Vec3::One, Color::White);
                return PortraitPainter(std::min(width, height)).Paint(posed);
            }};
}

Atlas::Region Atlas::Find(const std::string& key, const std::function<Bitmap()>& paint) {
    Shelves& shelves = Run::State<Shelves>();
    if (const auto found = shelves.regions.find(key); found != shelves.regions.end()) return found->second;

    // Painted before a place is sought, as the place depends on the size. An empty bitmap is
    // padded and remembered too, so a failed picture is not tried again at each call.
    Bitmap bitmap = Padded(paint());
    if (shelves.x + bitmap.width > Size) {
        shelves.x = 0;
        shelves.y += std::exchange(shelves.rowHeight, 0);
    }
    // A full atlas forgets all its regions and begins again at the top left, without raising the
    // cleared flag as Clear() does.
    if (shelves.y + bitmap.height > Size) shelves = {};

    const Vec2 topLeft{static_cast<float>(shelves.x + 1), static_cast<float>(shelves.y + 1)};
    const Vec2 size{static_cast<float>(bitmap.width - 2), static_cast<float>(bitmap.height - 2)};
    // The region leaves out the border. A first picture of 10 by 6 gets min (1, 7) and max (11,
    // 1), as y grows downwards in the texture, and the next one starts at x = 12.
    const Region region{{topLeft + Vec2{0, size.y}, topLeft + Vec2{size.x, 0}}, size};
    shelves.rowHeight = std::max(shelves.rowHeight, bitmap.height);
    // The width is read here because the next line moves the bitmap away.
    const int left = std::exchange(shelves.x, shelves.x + bitmap.width);
    shelves.patches.push_back({left, shelves.y, std::move(bitmap)});
    return shelves.regions[key] = region;
}

// The patches include their borders, and x and y are the border's corner.
std::vector<Atlas::Patch> Atlas::TakePatches() {
    return std::exchange(Run::State<Shelves>().patches, {});
}

void Atlas::Clear() {
    // Everything not named returns to its default, so patches still waiting are dropped along with
    // the regions.
    Run::State<Shelves>() = {.cleared = true};
}

bool Atlas::TakeCleared() {
    return std::exchange(Run::State<Shelves>().cleared, false);
}

}  // namespace frelm
