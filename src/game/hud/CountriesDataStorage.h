#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace frelm {

struct CountryData {
    std::string Name;
    std::string Code;  // two letters
    Sprite Flag;
    bool Randomizable = true;
};

// The drawing of the flag of the country of that code, whatever its case.
std::string FlagAsset(const std::string& code);

struct CountriesDataStorage {
    std::vector<CountryData> Countries;

    // Every country of ISO 3166. A flag is read only when it is first drawn.
    static CountriesDataStorage Load();

    // Ignores case. An unknown code gives a warning and the entry for "US", or null without one.
    const CountryData* GetCountryData(const std::string& code) const;
    // Null when none is randomizable.
    const CountryData* GetRandomCountryData() const;
};

}  // namespace frelm
