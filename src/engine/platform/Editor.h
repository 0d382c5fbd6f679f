#pragma once

#include <string_view>

// What a game may ask of an editor that hosts it. No editor hosts this engine, so in every build each of these does
// nothing at all, and a game may call them anywhere.
namespace frelm::Editor {

// Holds play at the end of the frame, as the editor's pause button does.
inline void Pause() {}

// Opens and closes a named section of the frame in the editor's profiler. Sections nest.
inline void BeginSample(std::string_view) {}
inline void EndSample() {}

// Lines for the editor's console alone; the log never sees them.
inline void Log(std::string_view) {}
inline void LogError(std::string_view) {}
inline void ClearLog() {}

}  // namespace frelm::Editor
