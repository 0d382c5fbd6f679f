#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/math/Random.h"
#include "engine/platform/Log.h"

namespace frelm {

// A list that hands out all its items in random order before it repeats one. Drawing reorders the list, and an index
// outside it throws std::out_of_range.
template <class T>
class ShuffleBag {
public:
    // A default value from an empty bag.
    T Next() {
        cursor = std::min(cursor, Count() - 1);  // items may have left in mid-cycle
        if (cursor < 1) {
            cursor = Count() - 1;
            return data.empty() ? T{} : data.front();
        }
        std::swap(data[Random::Int(0, cursor + 1)], data[cursor]);
        return data[cursor--];
    }

    // Starts a new cycle over all items, which no other change does.
    void Add(T item) {
        Log::Info("{}", item);
        data.push_back(std::move(item));
        cursor = Count() - 1;
    }

    int Count() const { return static_cast<int>(data.size()); }
    bool IsReadOnly() const { return false; }
    T& operator[](int index) { return data.at(index); }
    const T& operator[](int index) const { return data.at(index); }
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

    // -1 when it is not there.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(data, item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Insert(int index, T item) { data.insert(begin() + Checked(index, Count()), std::move(item)); }
    void RemoveAt(int index) { data.erase(begin() + Checked(index, Count() - 1)); }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void Clear() { data.clear(); }

    void CopyTo(std::span<T> array, int start) const {
        std::ranges::copy(data, array.begin() + Checked(start, static_cast<int>(array.size()) - Count()));
    }

private:
    static int Checked(int index, int highest) {
        if (index < 0 || index > highest) throw std::out_of_range("ShuffleBag index");
        return index;
    }

    std::vector<T> data;
    int cursor = -1;  // the items up to this one are still to be handed out
};

}  // namespace frelm
