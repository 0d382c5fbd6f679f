#pragma once

#include <deque>
#include <utility>

namespace frelm {

// The queue must not be empty.
template <class T>
T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace frelm
