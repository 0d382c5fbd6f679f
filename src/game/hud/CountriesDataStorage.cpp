/*
 * Reads the list of countries with their flags and looks entries up by code or at random. Load
 * fills Countries, and both getters return pointers into that vector, so these hold only while it
 * is neither changed nor destroyed. Codes are lowered on both sides of a comparison and in flag
 * paths.
 */
#include "game/hud/CountriesDataStorage.h"

#include <algorithm>
#include <cctype>

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/storage/Resources.h"

namespace frelm {
namespace {

std::string LowerCase(std::string code) {
    // tolower is undefined for a negative char, hence the cast.
    for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return code;
}

const CountryData* Find(const std::vector<CountryData>& countries, const std::string& code) {
    const auto found = std::ranges::find(countries, LowerCase(code),
                                         [](const CountryData& country) { return LowerCase(country.Code); });
    // An empty code finds nothing, even if an entry has an empty code itself.
    return code.empty() || found == countries.end() ? nullptr : &*found;
}

}  // namespace

std::string FlagAsset(const std::string& code) {
    return "flags/" + LowerCase(code) + ".svg";
}

CountriesDataStorage CountriesDataStorage::Load() {
    CountriesDataStorage storage;
    Resources::Load("flags/iso_3166-1.json", [&storage](const JsonReader& json) {
        for (const JsonReader& entry : json["3166-1"].Items()) {
            const auto code = entry["alpha_2"].As<std::string>();
            // Randomizable keeps its default, so each country loaded here can be picked at random.
            storage.Countries.push_back(
                {.Name = entry["name"].As<std::string>(), .Code = code, .Flag = Sprite::Asset(FlagAsset(code))});
        }
    });
    return storage;
}

const CountryData* CountriesDataStorage::GetCountryData(const std::string& code) const {
    if (const CountryData* country = Find(Countries, code)) return country;
    Log::Warning("Failed to find Country Data with code: {}", code);
    return Find(Countries, "US");
}

const CountryData* CountriesDataStorage::GetRandomCountryData() const {
    std::vector<const CountryData*> candidates;
    for (const CountryData& country : Countries) {
        if (country.Randomizable) candidates.push_back(&country);
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

}  // namespace frelm
