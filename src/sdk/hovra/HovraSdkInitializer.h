#pragma once

#include "sdk/hovra/HovraSdk.h"

namespace frelm::HovraSdkInitializer {

// Starts the plugin with its lines going to the SDK's log.
void SetupSdk(HovraSdkInitializationMode mode, bool hasUserConsent, bool isCcpaApplicable,
              const HovraSdk::Parameters& extraParameters = {});

}  // namespace frelm::HovraSdkInitializer
