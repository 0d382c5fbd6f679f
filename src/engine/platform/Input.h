#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Event.h"

// The picture's size in pixels. Screen positions are pixels from the bottom left.
namespace frelm::Screen {

Vec2 Size();
void SetSize(Vec2 size);
inline float Aspect() {
    return Size().x / Size().y;
}
inline bool IsPortrait() {
    return Aspect() <= 1;
}

}  // namespace frelm::Screen

// The one path of all input: a window or a script posts it, and the next frame takes it in order. Keys go by name, as
// in "M", "Left", "Return" and "Backspace".
namespace frelm::Input {

struct Message {
    enum class Kind { Press, Move, Release, Wheel, KeyDown, KeyUp, Text };
    Kind kind;
    Vec2 position;  // for Wheel, the notches turned
    std::string text;
};

void Post(Message message);

// Raised for each message, at the start of the frame.
Event<const Message&>& Received();

Vec2 PointerPosition();
bool IsPointerDown();
bool WasPointerPressed();  // in this frame
bool WasPointerReleased();

// Both are false while text is being entered.
bool IsKeyDown(const std::string& key);
bool WasKeyPressed(const std::string& key);
// The keyboard is the entry's until it is handed back, or the entry is destroyed.
void BeginTextEntry(const Tracked& entry);
void EndTextEntry();

}  // namespace frelm::Input
