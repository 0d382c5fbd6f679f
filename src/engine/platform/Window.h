#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector.h"

// The one window and its graphics context; both last as long as the process.
namespace frelm::Window {

// Without a size, a portrait one that fits the screen. Throws when there is no display or no OpenGL ES 3.
void Open(const std::string& title, const std::string& iconAsset, std::optional<Vec2> size);
// Makes a hidden context that needs no display, unless there is one already.
void EnsureContext();

// Draws the game as it stands, and shows that.
void Present();

// Runs frames and draws them until the window is closed or the process is told to stop. The run pauses while the window
// is minimised or has lost the focus.
void RunUntilClosed(const std::function<void()>& afterFirstPicture);

}  // namespace frelm::Window
