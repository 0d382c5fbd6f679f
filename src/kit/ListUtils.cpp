/*
 * Decides whether elements or ranges of a list may be swapped, and logs the reason when they may
 * not. The templates in the header ask here before they touch the list, so a refusal leaves it
 * unchanged.
 */
#include "kit/ListUtils.h"

namespace frelm::Zarquen::Utils::ExtensionMethodsList {
namespace {

bool AreInRange(std::string_view what, std::initializer_list<int> indices, int count) {
    const auto [lowest, highest] = std::minmax(indices);
    if (lowest >= 0 && highest < count) return true;
    Log::Warning("Can't swap {}, the list is out of range : {} > {}", what, highest >= count ? highest : lowest, count);
    return false;
}

}  // namespace

bool CanSwap(int firstIndex, int secondIndex, int count) {
    return AreInRange("indexes", {firstIndex, secondIndex}, count);
}

bool CanSwapRange(IndexRange baseRange, IndexRange destRange, int count) {
    if (!AreInRange("index range", {baseRange.start, baseRange.end, destRange.start, destRange.end}, count))
        return false;
    // The overlap test below relies on ordered ends.
    if (baseRange.end < baseRange.start || destRange.end < destRange.start) {
        Log::Warning("Can't swap index range, baseRange.end < baseRange.start OR destRange.end < destRange.start");
        return false;
    }
    // Ends are included, so 0 to 2 and 2 to 4 overlap, while 0 to 2 and 3 to 4 do not.
    if (baseRange.start <= destRange.end && destRange.start <= baseRange.end) {
        Log::Warning("Can't swap index range, the ranges overlap");
        return false;
    }
    return true;
}

}  // namespace frelm::Zarquen::Utils::ExtensionMethodsList
