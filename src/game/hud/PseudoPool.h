#pragma once

#include <string>
#include <vector>

namespace frelm {

// A list of names for bots. Lengths are counted in characters, and both limits are exclusive.
struct PseudoPool {
    static constexpr int NoLimit = -1;

    std::string name;
    std::vector<std::string> strings;

    // Empty, with a warning, when no name fits.
    std::string GetRandomString(int minLength, int maxLength) const;
};

// A missing or empty pool gives nothing.
namespace RandomizePseudo {

std::string GetRandomPseudo(const PseudoPool* pool, int minLength, int maxLength);
// Names repeat when they may, or when the pool is too small.
std::vector<std::string> GetRandomPseudos(const PseudoPool* pool, int count, bool allowDuplicates);

}  // namespace RandomizePseudo
}  // namespace frelm
