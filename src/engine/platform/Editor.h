#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

// What a game may ask of an editor that hosts it. No editor hosts this engine, so in every build each of these does
// nothing at all, and a game may call them anywhere.
namespace frelm::Editor {

// Holds play at the end of the frame, as the editor's pause button does.
inline void Pause() {}

// Opens and closes a named section of the frame in the editor's profiler. Sections nest.
inline void BeginSample(std::string_view) {}
inline void EndSample() {}

// A line in the editor's view of the scene, for a frame.
inline void DrawRay(Vec3 /*origin*/, Vec3 /*direction*/, Color /*color*/) {}

// Lines for the editor's console alone; the log never sees them.
inline void Log(std::string_view) {}
inline void LogError(std::string_view) {}
inline void ClearLog() {}

}  // namespace frelm::Editor
