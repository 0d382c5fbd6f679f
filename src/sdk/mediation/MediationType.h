#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace frelm::Zarquen::Ads::Mediation {

// The numbers are stored.
enum class MediationType { Fake = 0, MaxAds = 1, IronSource = 2, AdMob = 3 };

inline constexpr std::array AllMediationTypes = {MediationType::Fake, MediationType::MaxAds, MediationType::IronSource,
                                                 MediationType::AdMob};

// The number, for a value that names no type.
std::string Name(MediationType type);
// Ignores letter case.
std::optional<MediationType> ParseMediationType(std::string_view name);

}  // namespace frelm::Zarquen::Ads::Mediation

namespace frelm {
using Zarquen::Ads::Mediation::MediationType;
}  // namespace frelm
