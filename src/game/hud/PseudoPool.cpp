/*
 * Picks random names out of a pool, singly by length or as a batch; a batch without duplicates
 * tries a distinct draw first and falls back to independent picks.
 */
#include "game/hud/PseudoPool.h"

#include <algorithm>

#include "kit/ListUtils.h"

namespace frelm {
namespace {

int CharacterCount(const std::string& utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes of é count
    // as one character.
    return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

std::string PseudoPool::GetRandomString(int minLength, int maxLength) const {
    if (maxLength != NoLimit && maxLength < minLength) {
        Log::Warning("Error string size asked with min:{} max:{} return empty", minLength, maxLength);
        return {};
    }
    std::vector<const std::string*> fitting;
    for (const std::string& string : strings) {
        const int length = CharacterCount(string);
        // With limits 3 and 6, names of 4 or 5 characters fit.
        if (length > minLength && (maxLength == NoLimit || length < maxLength)) fitting.push_back(&string);
    }
    if (!fitting.empty()) return *Random::Pick(fitting);
    Log::Warning("No string selection found with min:{} max:{} return empty", minLength, maxLength);
    return {};
}

std::string RandomizePseudo::GetRandomPseudo(const PseudoPool* pool, int minLength, int maxLength) {
    return pool && !pool->strings.empty() ? pool->GetRandomString(minLength, maxLength) : "";
}

std::vector<std::string> RandomizePseudo::GetRandomPseudos(const PseudoPool* pool, int count, bool allowDuplicates) {
    if (!pool || count < 1 || pool->strings.empty()) return {};
    if (!allowDuplicates) {
        if (auto distinct = Zarquen::Utils::ExtensionMethodsList::GetDistinctRandomValues(pool->strings, count)) {
            return std::move(*distinct);
        }
        Log::Info("Not enough element in {} to have no duplicate", pool->name);
    }
    std::vector<std::string> names(count);
    // The exclusive minimum of 1 leaves out one-character names here, while the distinct draw
    // above is given no length limit. A pool with nothing longer yields empty strings, and a
    // warning for each.
    std::ranges::generate(names, [pool] { return GetRandomPseudo(pool, 1, PseudoPool::NoLimit); });
    return names;
}

}  // namespace frelm
