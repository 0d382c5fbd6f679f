#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

// Operations on any list that can be indexed. One that cannot be carried out logs a warning and changes nothing.
namespace frelm::Zarquen::Utils::ExtensionMethodsList {

// Both ends are included.
struct IndexRange {
    int start = 0;
    int end = 0;
};

// These two warn when they answer false.
bool CanSwap(int firstIndex, int secondIndex, int count);
bool CanSwapRange(IndexRange baseRange, IndexRange destRange, int count);

template <std::ranges::random_access_range List>
int CountOf(const List& list) {
    return static_cast<int>(std::ranges::size(list));
}

template <std::ranges::random_access_range List>
void Swap(List* list, int firstIndex, int secondIndex) {
    if (!list) return Log::Warning("Can't swap indexes, the list is null");
    if (!CanSwap(firstIndex, secondIndex, CountOf(*list))) return;
    std::iter_swap(list->begin() + firstIndex, list->begin() + secondIndex);
}

// The ranges may differ in length, and must not overlap.
template <std::ranges::random_access_range List>
void SwapRange(List* list, IndexRange baseRange, IndexRange destRange) {
    if (!list) return Log::Warning("Can't swap index range, the list is null");
    if (!CanSwapRange(baseRange, destRange, CountOf(*list))) return;
    const auto [low, high] = std::ranges::minmax(baseRange, destRange, {}, &IndexRange::start);
    const auto at = [list](int index) { return list->begin() + index; };
    const auto between = std::rotate(at(low.start), at(high.start), at(high.end + 1));
    std::rotate(between, between + (low.end + 1 - low.start), at(high.end + 1));
}

// Not every order is equally likely; FisherYatesRandom has the fair shuffle.
template <std::ranges::random_access_range List>
void Shuffle(List* list) {
    if (!list) return Log::Warning("Can't shuffle, the list is null");
    for (int i = 0; i < CountOf(*list); ++i) Swap(list, i, Random::Int(0, CountOf(*list)));
}

// Rotates towards the end for a positive offset. The offset wraps at one less than the count.
template <std::ranges::random_access_range List>
void Shift(List* list, int offset) {
    if (offset == 0) return;
    if (!list) return Log::Warning("Can't shift, the list is null");
    const int count = CountOf(*list);
    if (count < 2) return Log::Warning("Can't shift, the list does not have enough elements");
    const int steps = offset % (count - 1);
    std::ranges::rotate(*list, steps > 0 ? list->end() - steps : list->begin() - steps);
}

// A default value for an empty list.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandomValue(const List& list) {
    return CountOf(list) == 0 ? std::ranges::range_value_t<List>{} : Random::Pick(list);
}

// No element is drawn twice. Nothing when there are too few.
template <std::ranges::random_access_range List, class Item = std::ranges::range_value_t<List>>
std::optional<std::vector<Item>> GetDistinctRandomValues(const List& source, int amount) {
    if (CountOf(source) < amount) return std::nullopt;
    std::vector<Item> pool(source.begin(), source.end());
    std::vector<Item> drawn;
    while (CountOf(drawn) < amount) {
        drawn.push_back(Random::Pick(pool));
        pool.erase(std::ranges::find(pool, drawn.back()));
    }
    return drawn;
}

template <std::ranges::range List, std::ranges::range Values>
bool ContainsAll(const List& source, const Values& values) {
    return std::ranges::all_of(
        values, [&source](const auto& value) { return std::ranges::find(source, value) != source.end(); });
}

// Without its content, a list is described by its type.
template <std::ranges::range List>
std::string ToString(const List& list, bool showListContent) {
    return showListContent ? fmt::format("[{}]", fmt::join(list, ",")) : typeid(List).name();
}

}  // namespace frelm::Zarquen::Utils::ExtensionMethodsList

namespace frelm::FisherYatesRandom {

template <std::ranges::random_access_range List>
List& Fisher_Yates_CardDeck_Shuffle(List& list) {
    for (int i = static_cast<int>(std::ranges::size(list)) - 1; i >= 0; --i) {
        std::iter_swap(list.begin() + i, list.begin() + Random::Int(0, i + 1));
    }
    return list;
}

}  // namespace frelm::FisherYatesRandom

namespace frelm::ListUtils {

// Destroys the whole object of each component.
template <std::derived_from<Component> T>
void ClearAndDestroy(std::vector<Handle<T>>& components) {
    for (const auto& component : components) {
        if (component) component->Object().Destroy();
    }
    components.clear();
}

}  // namespace frelm::ListUtils
