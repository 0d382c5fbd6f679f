/*
 * Counts what refers to an object: a dead object is deleted when its last handle goes, its cell
 * when no handle or lifeline is left.
 */
#include "engine/scene/Handle.h"

#include <memory>
#include <stdexcept>

namespace frelm {
namespace detail {
namespace {

void FreeIfUnused(Cell* cell) {
    if (cell->handles == 0 && cell->lifelines == 0) std::default_delete<Cell>()(cell);
}

}  // namespace

// The pointer is cleared before the delete, so a handle to itself that the object drops while
// dying cannot delete it again.
void Free(Cell* cell) {
    std::default_delete<Tracked>()(std::exchange(cell->object, nullptr));
}

void DropHandle(Cell* cell) {
    if (--cell->handles > 0) return;
    if (cell->object && !cell->alive) {
        // The destructor gives up the object's own lifeline, which may free the cell as well.
        Free(cell);
    } else {
        FreeIfUnused(cell);
    }
}

void DropLifeline(Cell* cell) {
    --cell->lifelines;
    FreeIfUnused(cell);
}

void FailEmptyHandle() {
    throw std::logic_error("an empty reference was followed");
}

}  // namespace detail

// The object itself counts as one of its cell's lifelines.
Tracked::Tracked() {
    static std::uint64_t lastId = 0;
    _cell = std::make_unique<detail::Cell>(detail::Cell{.object = this, .id = ++lastId, .lifelines = 1}).release();
}

Tracked::~Tracked() {
    _cell->object = nullptr;
    _cell->alive = false;
    detail::DropLifeline(_cell);
}

}  // namespace frelm
