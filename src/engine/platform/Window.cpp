/*
 * Owns the SDL window with its OpenGL ES 3 context, and runs the frame loop. Open and
 * EnsureContext both get their context from Create, and one of them must have run before Present.
 * The loop turns SDL events into Input messages, steps the run as often as the clock asks, draws
 * one picture and sleeps until the next step is due. While the window is minimised or out of focus
 * it steps nothing and waits for events.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Picture.h"
#include "engine/scene/Run.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"

namespace frelm::Window {
namespace {

using Kind = Input::Message::Kind;
using Steady = std::chrono::steady_clock;

// Limits catching up: when steps are slower than real time, the game slows down instead of
// stepping ever longer between pictures.
constexpr int MaxFramesPerPicture = 4;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

void Create(const std::string& title, Vec2 size, Uint32 flags) {
    // SDL reads these attributes while it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                              RoundToInt(size.y), SDL_WINDOW_OPENGL | flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    // Covers both failures, since without a window no context is tried.
    if (!context) throw DataError(fmt::format("OpenGL ES 3 is not to be had: {}", SDL_GetError()));
}

Vec2 FittedSize() {
    SDL_Rect screen{.h = 1080};
    SDL_GetDisplayUsableBounds(0, &screen);
    // Shrinks but never enlarges. With a screen size 1920 high and 1080 usable, the factor is 0.92
    // * 1080 / 1920, about 0.52. The remaining 8% leaves room for the window's frame.
    return Screen::Size() * std::min(1.0f, 0.92f * static_cast<float>(screen.h) / Screen::Size().y);
}

Vec2 SizeBy(void (*measure)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    measure(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 ToPixels(int x, int y) {
    const Vec2 points = SizeBy(SDL_GetWindowSize);
    // SDL counts points down from the top, the game pixels up from the bottom. In a window 400
    // points high with 800 pixels, y = 100 becomes (400 - 100) * 2 = 600.
    return Vec2{static_cast<float>(x), points.y - static_cast<float>(y)} * (Screen::Size().y / points.y);
}

class Loop {
public:
    void Run(const std::function<void()>& afterFirstPicture) {
        do {
            // Steps at least once, and on until no load is pending, so that the first picture
            // shows a loaded scene.
            Run::Step();
        } while (Scenes::IsLoadPending());
        Present();
        afterFirstPicture();
        _due = Steady::now();
        while (!_closed) {
            SDL_Event event;
            // Sleeps up to half a second for an event rather than spin. The event it returns has
            // left the queue already, so it must be taken here.
            if (IsPaused() && SDL_WaitEventTimeout(&event, 500) != 0) Take(event);
            while (SDL_PollEvent(&event) != 0) Take(event);
            if (!IsPaused()) Advance();
        }
    }

private:
    bool IsPaused() const { return _minimised || _focusLost; }

    void Advance() {
        const auto tick =
            std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(Time::RealDelta()));
        // Half a tick of slack, or a display of the same rate would get frames in uneven ones and twos.
        int frames = 0;
        // With a tick of 16 ms, _due at 0 and the clock at 40, the first step moves _due to 16 and
        // 40 > 24 asks for another; that moves it to 32, and 40 > 40 ends the loop.
        do {
            Run::Step();
            _due += tick;
        } while (++frames < MaxFramesPerPicture && Steady::now() > _due + tick / 2);
        Present();
        const Steady::time_point presented = Steady::now();
        if (_lastPicture) Time::SetMeasuredDelta(std::chrono::duration<float>(presented - *_lastPicture).count());
        _lastPicture = presented;
        // Forgives a delay beyond four ticks: with a tick of 10 ms, a _due that lies 200 ms back
        // is moved to 40 ms back.
        _due = std::max(_due, presented - tick * MaxFramesPerPicture);
        std::this_thread::sleep_until(_due);
    }

    void Take(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:  // also for SIGINT and SIGTERM
                _closed = true;
                break;
            case SDL_WINDOWEVENT:
                return TakeWindowEvent(event.window.event);
            case SDL_MOUSEMOTION:
                return Input::Post({Kind::Move, ToPixels(event.motion.x, event.motion.y)});
            case SDL_MOUSEWHEEL:
                return Input::Post({Kind::Wheel, {0, event.wheel.preciseY}});
            case SDL_TEXTINPUT:
                return Input::Post({Kind::Text, {}, event.text.text});
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                return Input::Post({event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                                    ToPixels(event.button.x, event.button.y)});
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return Input::Post({event.key.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp,
                                    {},
                                    SDL_GetKeyName(event.key.keysym.sym)});
            default:
                break;
        }
    }

    void TakeWindowEvent(Uint8 what) {
        // Minimising can also take the focus away, so one action may bring two events. Comparing
        // the combined state before and after raises Paused once for both.
        const bool wasPaused = IsPaused();
        if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN) _minimised = true;
        if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_MAXIMIZED)
            _minimised = false;
        if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_FOCUS_GAINED) {
            _focusLost = what == SDL_WINDOWEVENT_FOCUS_LOST;
            Run::FocusChanged().Raise(!_focusLost);
        }
        // The loop draws nothing during a pause, so an uncovered window has to be redrawn here.
        if (what == SDL_WINDOWEVENT_EXPOSED && IsPaused()) Present();
        if (IsPaused() == wasPaused) return;
        Run::Paused().Raise(IsPaused());
        Preferences::SaveNow();
        // Starts the clock afresh, or the time spent paused would be caught up in extra steps.
        _due = Steady::now();
        _lastPicture.reset();  // a pause is no frame
    }

    Steady::time_point _due;
    std::optional<Steady::time_point> _lastPicture;
    bool _closed = false;
    bool _minimised = false;
    bool _focusLost = false;
};

}  // namespace

void Open(const std::string& title, const std::string& iconAsset, std::optional<Vec2> size) {
    // Left to itself, SDL falls back to a window that nobody can see.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            std::getenv("DISPLAY") || !std::getenv("WAYLAND_DISPLAY") ? "x11" : "wayland",
                            SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw DataError(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    Create(title, size.value_or(FittedSize()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, 180, 320);
    SDL_GL_SetSwapInterval(1);
    // On a high-density display the drawable has more pixels than the window has points, so the
    // size is read back from it.
    Screen::SetSize(SizeBy(SDL_GL_GetDrawableSize));
    Picture::Prepare();

    Bitmap icon = Sprite::Asset(iconAsset).paint(64, 64);
    // The surface borrows the bitmap's pixels without copying them, so icon must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void EnsureContext() {
    if (context) return;
    // SDL would otherwise turn SIGINT and SIGTERM into quit events, which have no effect unless
    // something polls for them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") != 0)
        throw DataError(fmt::format("cannot draw without a window: {}", SDL_GetError()));
    Create("", {16, 16}, SDL_WINDOW_HIDDEN);
}

void Present() {
    // Read for every picture, so a resize needs no event of its own.
    Screen::SetSize(SizeBy(SDL_GL_GetDrawableSize));
    Picture::DrawToWindow();
    SDL_GL_SwapWindow(window);
}

void RunUntilClosed(const std::function<void()>& afterFirstPicture) {
    Loop().Run([&] {
        Log::Info("The first picture is up");
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);  // for a game pad's motor
        afterFirstPicture();
    });
}

}  // namespace frelm::Window
