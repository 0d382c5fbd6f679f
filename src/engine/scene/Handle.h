#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace frelm {

class Tracked;

namespace detail {

// What handles and lifelines point at. It outlasts its object while any of them is left.
struct Cell {
    Tracked* object = nullptr;
    std::uint64_t id = 0;
    int handles = 0;
    int lifelines = 0;
    bool alive = true;
};

void Free(Cell* cell);
void DropHandle(Cell* cell);
void DropLifeline(Cell* cell);
[[noreturn]] void FailEmptyHandle();

}  // namespace detail

// The base of scene objects and components: what a Handle can refer to. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    // Rises in order of creation. Sort and key by this, never by address.
    std::uint64_t Id() const { return _cell->id; }
    bool IsAlive() const { return _cell->alive; }

protected:
    Tracked();

private:
    template <class T>
    friend class Handle;
    friend class Lifeline;
    friend class World;

    detail::Cell* _cell;
};

// A reference to a scene object or component that tests false once that is destroyed.
//
// The fields of a destroyed target stay readable through -> while a handle is held, up to the next scene load, which
// frees whatever is dead, mutual references included. -> on a handle with nothing to read throws. T may be incomplete
// wherever a handle is only stored, copied or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : Handle(target, target ? static_cast<const Tracked*>(target)->_cell : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.IsReadable() ? other._target : nullptr, other._cell) {}
    Handle(const Handle& other) : Handle(other._target, other._cell) {}
    Handle(Handle&& other) noexcept : _target(other._target), _cell(std::exchange(other._cell, nullptr)) {}
    ~Handle() {
        if (_cell) detail::DropHandle(_cell);
    }

    Handle& operator=(Handle other) noexcept {
        std::swap(_target, other._target);
        std::swap(_cell, other._cell);
        return *this;
    }

    explicit operator bool() const { return _cell && _cell->alive; }
    // True for a destroyed target too, while its fields are there to read.
    bool IsReadable() const { return _cell && _cell->object; }
    // The target while it lives, else null.
    T* Get() const { return *this ? _target : nullptr; }
    std::uint64_t Id() const { return _cell ? _cell->id : 0; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!IsReadable()) detail::FailEmptyHandle();
        return _target;
    }

    // Handles are equal when they name the same target, dead or alive, and order by its creation.
    bool operator==(const Handle& other) const { return _cell == other._cell; }
    bool operator==(const T* target) const { return (IsReadable() ? _target : nullptr) == target; }
    bool operator==(std::nullptr_t) const = delete;  // test the handle itself
    bool operator<(const Handle& other) const { return Id() < other.Id(); }

private:
    template <class U>
    friend class Handle;

    Handle(T* target, detail::Cell* cell) : _target(target), _cell(cell) {
        if (_cell) ++_cell->handles;
    }

    T* _target = nullptr;
    detail::Cell* _cell = nullptr;
};

// Tells whether an object still lives, and keeps nothing of it.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Tracked& owner) : Lifeline(owner._cell) {}
    Lifeline(const Lifeline& other) : Lifeline(other._cell) {}
    Lifeline(Lifeline&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
    ~Lifeline() {
        if (_cell) detail::DropLifeline(_cell);
    }

    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(_cell, other._cell);
        return *this;
    }

    // A lifeline made without an owner is never cut.
    bool IsCut() const { return _cell && !_cell->alive; }
    bool IsOwnedBy(const Tracked& owner) const { return _cell == owner._cell; }

private:
    friend class World;

    explicit Lifeline(detail::Cell* cell) : _cell(cell) {
        if (_cell) ++_cell->lifelines;
    }

    detail::Cell* _cell = nullptr;
};

// A callback that does nothing once its owner is destroyed, so it may capture `this`.
template <class F>
auto Bind(const Tracked& owner, F callback) {
    return [lifeline = Lifeline(owner), callback = std::move(callback)](auto&&... args) {
        if (!lifeline.IsCut()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace frelm
