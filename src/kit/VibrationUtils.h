#pragma once

// The one door to the vibration motor. Every type gives the same pulse.
namespace frelm::VibrationUtils {

enum class VibrationType { ExtraSmall, Light, Medium, Strong, Double, DoubleLight, Triple };

bool& VibrationOn();

// When haptics are on, and at most every 0.05 s.
void Vibrate(VibrationType type);
// These two ignore the setting.
void StrongVibrate();
void VibrateWithCustomMax(float max);

}  // namespace frelm::VibrationUtils

namespace frelm {
using VibrationUtils::VibrationType;
}
