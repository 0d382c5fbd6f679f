/*
 * Fixed version texts, of which the app signals send Plugin to the network as "plugin_version".
 */
#pragma once

namespace frelm::Zarquen::HOVRA::HovraVersion {

inline constexpr const char* Plugin = "1.1.0";
inline constexpr const char* AndroidSdk = "4.25.2.1";
inline constexpr const char* IosSdk = "3.13.3";
inline constexpr const char* IosMaxAdapter = "3.13.3.1.0";
inline constexpr const char* IosIronSourceAdapter = "4.2.3.13.3";

}  // namespace frelm::Zarquen::HOVRA::HovraVersion
