#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace frelm {

// Carries results from any thread to the one that drains it.
template <class T>
class HandOver {
public:
    void Put(T item) {
        const std::scoped_lock lock(_mutex);
        _items.push_back(std::move(item));
    }

    std::vector<T> TakeAll() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_items, {});
    }

private:
    std::mutex _mutex;
    std::vector<T> _items;
};

}  // namespace frelm
