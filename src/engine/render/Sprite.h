#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

struct SDL_Surface;

namespace frelm {

// Rows from the top; alpha is premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::array<std::uint8_t, 4>> pixels;

    // Takes the surface over; null gives an empty bitmap.
    static Bitmap From(SDL_Surface* surface);
};

// A picture that is painted when it is first drawn, at the size in pixels that it is drawn at.
struct Sprite {
    std::string key;  // the same for the same picture
    std::function<Bitmap(int width, int height)> paint;

    explicit operator bool() const { return !key.empty(); }

    static Sprite Asset(const std::string& path);  // an SVG file
    // Throws a DataError for an SVG asset that is missing, is no well-formed drawing, holds a NUL byte, or holds
    // what the painter, reading it its own way, would crash on: a number that it reads as none or as beyond all
    // measure, a class that it cannot finish, or a gradient of a single stop. Drawing it makes no such checks.
    static void CheckAsset(const std::string& path);
    static void CheckSvg(const std::string& name, std::string text);  // the same for a text, which `name` names
    static Sprite Svg(const std::string& key, std::string text);
    // The mesh as it looks after that turn, lit and filling the picture.
    static Sprite Portrait(std::string key, std::function<MeshPtr()> mesh, Quat turn);
};

// The one texture that holds every glyph and sprite in use. It starts afresh when it is full.
namespace Atlas {

inline constexpr int Size = 2048;

struct Region {
    Rect uv;  // in the texture's pixels; min is the picture's bottom left
    Vec2 size;
};

struct Patch {
    int x;
    int y;
    Bitmap bitmap;
};

Region Find(const std::string& key, const std::function<Bitmap()>& paint);
// What has been added since the last call.
std::vector<Patch> TakePatches();
// Forgets every picture. What is drawn next is painted again, into a texture that grows anew from nothing.
void Clear();
// Whether it has been cleared since the last call.
bool TakeCleared();

}  // namespace Atlas
}  // namespace frelm
