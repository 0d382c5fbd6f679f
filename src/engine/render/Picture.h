#pragma once

#include <string>

#include "engine/render/Sprite.h"

// Drawing what the cameras and canvases see, at Screen::Size. Nothing else in the engine needs a graphics context.
namespace frelm::Picture {

// Readies the window's context for drawing; a shader that cannot be used throws a DataError.
void Prepare();
void DrawToWindow();
// These two need no window.
Bitmap Capture();
void SaveScreenshot(const std::string& path);

}  // namespace frelm::Picture
