/*
 * Keeps the picture's size and the state of pointer and keys. Post only queues a message; the
 * input phase of the frame clears what held for one frame, then applies the queue in order and
 * raises each message to the listeners. The queries just read the result, so their answers change
 * as the queue is taken.
 */
#include "engine/platform/Input.h"

#include <optional>
#include <set>

#include "engine/scene/Run.h"

namespace frelm {
namespace {

using Kind = Input::Message::Kind;

struct ScreenState {
    Vec2 size{540, 960};
};

struct InputState {
    InputState() {
        Run::On(Run::Phase::Input).Subscribe([this] {
            pressed = released = false;
            pressedKeys.clear();
            // The queue is emptied before the first message is taken, so what a listener posts
            // meanwhile waits for the next frame.
            for (const auto& message : std::exchange(queue, {})) Take(message);
        });
    }

    bool IsTyping() const { return entry && !entry->IsCut(); }

    void Take(const Input::Message& message) {
        // Relies on Press, Move and Release coming first in Kind. A wheel's position holds notches
        // and must not move the pointer.
        if (message.kind <= Kind::Release) pointer = message.position;
        if (message.kind == Kind::Press) down = pressed = true;
        // A press and release taken in one frame leave the pointer up, with both pressed and
        // released true.
        if (message.kind == Kind::Release) released = std::exchange(down, false);
        // Taken during text entry too, or a key held since before it would seem stuck afterwards.
        if (message.kind == Kind::KeyUp) heldKeys.erase(message.text);
        // Only a key not yet held counts as pressed, so the repeats of a held key add nothing.
        if (message.kind == Kind::KeyDown && !IsTyping() && heldKeys.insert(message.text).second)
            pressedKeys.insert(message.text);
        received.Raise(message);
    }

    std::vector<Input::Message> queue;
    Event<const Input::Message&> received;
    std::set<std::string> heldKeys;
    std::set<std::string> pressedKeys;
    std::optional<Lifeline> entry;
    Vec2 pointer;
    bool down = false;
    bool pressed = false;
    bool released = false;
};

InputState& State() {
    return Run::State<InputState>();
}

}  // namespace

Vec2 Screen::Size() {
    return Run::State<ScreenState>().size;
}
void Screen::SetSize(Vec2 size) {
    // At least one pixel each way, since Aspect divides by the height.
    Run::State<ScreenState>().size = Max(size, {1, 1});
}

void Input::Post(Message message) {
    State().queue.push_back(std::move(message));
}
Event<const Input::Message&>& Input::Received() {
    return State().received;
}
Vec2 Input::PointerPosition() {
    return State().pointer;
}
bool Input::IsPointerDown() {
    return State().down;
}
bool Input::WasPointerPressed() {
    return State().pressed;
}
bool Input::WasPointerReleased() {
    return State().released;
}
bool Input::IsKeyDown(const std::string& key) {
    return !State().IsTyping() && State().heldKeys.contains(key);
}
bool Input::WasKeyPressed(const std::string& key) {
    return State().pressedKeys.contains(key);
}
void Input::BeginTextEntry(const Tracked& entry) {
    State().entry.emplace(entry);
}
void Input::EndTextEntry() {
    State().entry.reset();
}

}  // namespace frelm
