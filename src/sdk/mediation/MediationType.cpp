/*
 * Turns mediation types into names and back. Parsing compares with Name for each type in
 * AllMediationTypes, so a new type needs both a case here and a place in that list.
 */
#include "sdk/mediation/MediationType.h"

#include "sdk/utilities/Extensions.h"

namespace frelm::Zarquen::Ads::Mediation {

std::string Name(MediationType type) {
    switch (type) {
        case MediationType::Fake:
            return "Fake";
        case MediationType::MaxAds:
            return "MaxAds";
        case MediationType::IronSource:
            return "IronSource";
        case MediationType::AdMob:
            return "AdMob";
    }
    // Reached by a value cast from a number outside the enum: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

std::optional<MediationType> ParseMediationType(std::string_view name) {
    for (const MediationType type : AllMediationTypes) {
        if (StringExtension::EqualsIgnoringCase(StringExtension::Trim(name), Name(type))) return type;
    }
    return std::nullopt;
}

}  // namespace frelm::Zarquen::Ads::Mediation
