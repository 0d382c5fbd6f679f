/*
 * Draws a frame with OpenGL, for the window or for a bitmap that can be saved as a PNG. Both ways
 * lead to DrawInto, which clears the target, runs DrawCamera for each camera in turn and lays the
 * overlays on top. On high quality, the cameras draw into a multisampled target that is resolved
 * before the overlays, and each gets a shadow map first if anything casts a shadow. Framebuffer
 * bindings, viewport and depth test carry over from step to step, so the order of the calls
 * matters.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace frelm::Picture {
namespace {

// Towards the light, in the camera's space: it shines over the viewer's shoulder, so there is no dark side.
constexpr Vec3 Light{-0.35f, 0.5f, -0.79f};
constexpr int ShadowMapSize = 2048;

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

// Column by column, as GLM stores a matrix.
std::array<float, 16> Flatten(const glm::mat4& matrix) {
    std::array<float, 16> flat;
    std::copy_n(glm::value_ptr(matrix), flat.size(), flat.begin());
    return flat;
}

glm::mat4 Looking(Vec3 from, Quat rotation) {
    return glm::lookAtLH(ToGlm(from), ToGlm(from + rotation * Vec3::Forward * 100), ToGlm(rotation * Vec3::Up));
}

// An orthographicSize above zero selects the flat projection. Otherwise HalfView is taken as the
// half extents at distance 1 and scaled to the near plane: 0.5 with a near plane of 0.1 gives a
// frustum from -0.05 to 0.05. The shift is applied after the projection, so it moves near and far
// things alike on the screen, and a lensShift of 1 is half the picture's height.
glm::mat4 ViewProjection(const Camera& camera) {
    const bool flat = camera.orthographicSize > 0;
    const Vec2 half = camera.HalfView() * (flat ? 1 : camera.nearPlane);
    const auto project = flat ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    // Shifted afterwards: GLM's left-handed frustum takes an off-centre one the wrong way round.
    return glm::translate(glm::mat4(1), {0, camera.lensShift, 0}) *
           project(-half.x, half.x, -half.y, half.y, camera.nearPlane, camera.farPlane) *
           Looking(camera.Object().Position(), camera.Object().Rotation());
}

// Takes the transposed view projection, so that rows[i] is a row of the matrix. The last row plus
// or minus one of the first three gives the six planes of the view. The mesh's box is tested as a
// sphere round it, which may keep an item that is just out of sight but does not drop one whose
// box is in view.
bool IsOutside(const glm::mat4& rows, const DrawItem& item) {
    if (item.material->queue == Material::Sky) return false;
    const Bounds& box = item.mesh->GetBounds();
    const glm::vec4 center(ToGlm(item.position + item.rotation * Scale(box.Center(), item.scale)), 1);
    const float radius = Scale(box.Extents(), item.scale).Length();
    for (int side = 0; side < 6; ++side) {
        const glm::vec4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.0f : -1.0f);
        // The planes are not normalised, so the radius is scaled by the length of their normal
        // instead.
        if (glm::dot(plane, center) < -radius * glm::length(glm::vec3(plane))) return true;
    }
    return item.scale == Vec3::Zero;
}

// By queue; within an opaque one, equal meshes side by side so that they go in one call.
void Sort(std::vector<DrawItem>& items) {
    // Transparent items of one queue compare equal, and the stable sort leaves them in the order
    // they were collected, on which the result of blending depends.
    std::ranges::stable_sort(items, {}, [](const DrawItem& item) {
        const bool opaque = item.material->queue < Material::Transparent;
        return std::tuple(item.material->queue, opaque ? item.material : nullptr, opaque ? item.mesh : nullptr);
    });
}

// Takes the casters by value, since it swaps their materials while the caller still has to draw
// the originals. Without casters it returns early and the view keeps shadows at 0.
void DrawShadowMap(const Camera& camera, std::vector<DrawItem> casters, Gpu::View& view) {
    static Gpu::Target shadowMap(Gpu::Target::Kind::ShadowMap);
    std::erase_if(casters, [](const DrawItem& item) { return !item.castsShadow; });
    if (casters.empty()) return;
    // Only depth is recorded, so one plain material does for all, and neighbours that differed
    // only in material can go in one call.
    for (DrawItem& caster : casters) caster.material = PlainMaterial("unlit").get();
    const float reach = RenderSettings::Get().shadowDistance;
    // With a reach of 50 the focus lies 35 ahead of the eye, and the box round it covers the line
    // of sight at least from 15 behind the eye to 85 ahead, however the light falls.
    const Vec3 focus = view.eye + camera.Object().Forward() * (reach * 0.7f);
    // The near plane is set behind the focus, so that casters between it and the light are
    // recorded too.
    const glm::mat4 projection = glm::orthoLH_NO(-reach, reach, -reach, reach, -2 * reach, 2 * reach) *
                                 Looking(focus, Quat::Look(-view.light, camera.Object().Up()));
    shadowMap.Bind(ShadowMapSize, ShadowMapSize);
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    Gpu::SetView({.viewProjection = Flatten(projection)});
    glPolygonOffset(4, 1);  // or a surface that the light only grazes shades itself in stripes
    glEnable(GL_POLYGON_OFFSET_FILL);
    Gpu::Draw(casters);
    // Left on, the offset would also shift the depths of the camera's own picture.
    glDisable(GL_POLYGON_OFFSET_FILL);
    view.shadowProjection = Flatten(projection);
    view.shadows = 1;
}

void DrawCamera(const Camera& camera, GLuint framebuffer, bool first) {
    // Raised before anything is collected, so that what a listener changes still shows in this
    // picture.
    camera.BeforeRender.Raise();
    std::vector<DrawItem> items;
    for (Renderer* renderer : Renderer::All()) {
        if (!renderer->IsOverlay() && camera.layers.Contains(renderer->Object().GetLayer()))
            renderer->Collect(&camera, items);
    }
    const glm::mat4 projection = ViewProjection(camera);
    std::erase_if(items, [rows = glm::transpose(projection)](const DrawItem& item) { return IsOutside(rows, item); });
    Sort(items);

    const RenderSettings& settings = RenderSettings::Get();
    Gpu::View view{.viewProjection = Flatten(projection),
                   .eye = camera.Object().Position(),
                   .time = static_cast<float>(std::fmod(Time::RealNow(), 3600)),
                   .light = camera.Object().Rotation() * Light,
                   .fog = settings.fogColor.WithAlpha(settings.fog ? settings.fogDensity : 0),
                   .screen = Screen::Size()};
    if (Gpu::IsHighQuality()) DrawShadowMap(camera, items, view);

    const Rect area = camera.PixelRect();
    const GLint box[] = {RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Size().x),
                         RoundToInt(area.Size().y)};
    // Bound only now, as the shadow map is drawn into a framebuffer and viewport of its own.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(box[0], box[1], box[2], box[3]);
    // DrawInto has cleared everything for the first camera. A later one keeps the colours below it
    // and clears depth and stencil only, within its own area; that takes the scissor, as glClear
    // pays no heed to the viewport.
    if (!first) {
        glScissor(box[0], box[1], box[2], box[3]);
        glEnable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    Gpu::SetView(view);
    Gpu::Draw(items);
    camera.AfterRender.Raise();
}

void DrawOverlays(int width, int height) {
    std::vector<DrawItem> items;
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->IsOverlay()) renderer->Collect(nullptr, items);
    }
    Sort(items);
    glViewport(0, 0, width, height);
    // Overlays cover one another by drawing order alone. DrawInto turns the test on again for the
    // next picture.
    glDisable(GL_DEPTH_TEST);
    Gpu::SetView({.viewProjection = Flatten(glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y))});
    Gpu::Draw(items);
}

void DrawInto(GLuint output) {
    static Gpu::Target multisampled(Gpu::Target::Kind::Multisampled);
    const int width = RoundToInt(Screen::Size().x);
    const int height = RoundToInt(Screen::Size().y);
    const GLuint scene = Gpu::IsHighQuality() ? multisampled.Bind(width, height) : output;
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    for (bool first = true; const Camera* camera : Camera::All())
        DrawCamera(*camera, scene, std::exchange(first, false));
    // The overlays need no depth, so only colour is resolved. They are drawn into the output
    // itself, which is why it is bound for both reading and drawing afterwards.
    if (scene != output) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, output);
    }
    DrawOverlays(width, height);
}

// The size must be the rounded Screen::Size, which DrawInto works with. The framebuffer is still
// bound on return, and both callers read from it without binding it again.
GLuint DrawOffscreen(int width, int height) {
    static Gpu::Target target(Gpu::Target::Kind::Plain);
    const GLuint framebuffer = target.Bind(width, height);
    DrawInto(framebuffer);
    return framebuffer;
}

// The bytes of a file that is encoded in memory, so that it reaches the disk by the one safe write.
struct Encoded {
    std::string bytes;
    std::size_t at = 0;

    // Null when there is no memory for it. The stream writes here, and is freed with SDL_FreeRW.
    SDL_RWops* Stream() {
        SDL_RWops* stream = SDL_AllocRW();
        if (!stream) return nullptr;
        // The stream points back at this object, which must therefore stay where it is for as long
        // as the stream is in use.
        stream->hidden.unknown.data1 = this;
        stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(Of(self).bytes.size()); };
        stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
            Encoded& encoded = Of(self);
            const Sint64 from = whence == RW_SEEK_SET   ? 0
                                : whence == RW_SEEK_CUR ? static_cast<Sint64>(encoded.at)
                                                        : static_cast<Sint64>(encoded.bytes.size());
            if (from + offset < 0) return SDL_SetError("cannot seek before the start");
            encoded.at = static_cast<std::size_t>(from + offset);
            return from + offset;
        };
        stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
        stream->write = [](SDL_RWops* self, const void* from, std::size_t size, std::size_t count) {
            Encoded& encoded = Of(self);
            const std::size_t length = size * count;
            // Grows only when the write runs past the end: in 10 bytes, 4 written at 2 replace
            // what is there, while 4 written at 8 make it 12.
            if (encoded.bytes.size() < encoded.at + length) encoded.bytes.resize(encoded.at + length);
            std::memcpy(encoded.bytes.data() + encoded.at, from, length);
            encoded.at += length;
            return count;
        };
        // Nothing to close: the bytes belong to Encoded, and the stream itself is freed
        // separately.
        stream->close = [](SDL_RWops*) { return 0; };
        return stream;
    }

    static Encoded& Of(SDL_RWops* stream) { return *static_cast<Encoded*>(stream->hidden.unknown.data1); }
};

}  // namespace

void Prepare() {
    Gpu::CompileEveryShader();
}

void DrawToWindow() {
    if (!Gpu::IsHighQuality()) return DrawInto(0);
    // Multisamples resolve only into their own format, which the window's need not be.
    const int width = RoundToInt(Screen::Size().x);
    const int height = RoundToInt(Screen::Size().y);
    DrawOffscreen(width, height);
    // Only the drawing side moves to the window; the offscreen picture stays bound for reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Capture() {
    Window::EnsureContext();
    Bitmap bitmap{RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y)};
    DrawOffscreen(bitmap.width, bitmap.height);
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&bitmap](std::ptrdiff_t y) { return bitmap.pixels.begin() + y * bitmap.width; };
    // OpenGL delivers the bottom row first, so the rows are swapped end for end. Of five, 0 and 4
    // then 1 and 3 change places, and 2 stays.
    for (int y = 0; y < bitmap.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
    return bitmap;
}

void SaveScreenshot(const std::string& path) {
    Bitmap bitmap = Capture();
    // The surface borrows the bitmap's pixels instead of copying them, so the bitmap has to
    // outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    Encoded png;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> stream(png.Stream(), SDL_FreeRW);
    // The file is written only once the whole PNG has been encoded, so a failed encoding does not
    // touch the path.
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0 ||
        !Files::WriteSafely(path, png.bytes))
        throw DataError("cannot write " + path);
}

}  // namespace frelm::Picture
