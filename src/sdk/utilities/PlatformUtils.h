#pragma once

// Which of its two sets of rules and settings the SDK follows. It is Android's on every machine.
namespace frelm::PlatformUtils {

inline constexpr bool IsAndroid = true;
inline constexpr bool IsIos = false;

}  // namespace frelm::PlatformUtils
