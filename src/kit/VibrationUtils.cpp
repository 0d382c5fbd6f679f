/*
 * Passes pulses to the device and keeps the setting and the time of the last throttled pulse in
 * the run's state.
 */
#include "kit/VibrationUtils.h"

#include "engine/platform/Device.h"
#include "engine/scene/Run.h"
#include "engine/scene/Time.h"

namespace frelm::VibrationUtils {
namespace {

struct Haptics {
    bool on = true;
    double lastVibration = 0;
};

}  // namespace

bool& VibrationOn() {
    return Run::State<Haptics>().on;
}

void Vibrate(VibrationType) {
    constexpr float ShortestGap = 0.05f;
    if (VibrationOn()) VibrateWithCustomMax(ShortestGap);
}

void StrongVibrate() {
    Device::Vibrate();
}

void VibrateWithCustomMax(float max) {
    double& lastVibration = Run::State<Haptics>().lastVibration;
    // A dropped call leaves the time alone, so steady calls still pulse. StrongVibrate does not
    // set it either.
    if (Time::RealNow() - lastVibration <= max) return;
    lastVibration = Time::RealNow();
    Device::Vibrate();
}

}  // namespace frelm::VibrationUtils
