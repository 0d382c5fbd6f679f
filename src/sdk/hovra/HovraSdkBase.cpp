/*
 * Starts the plugin once, and passes the native events on to the callbacks. Stored switches are
 * applied first, then the executor is made ready, then the platform's own start runs.
 */
#include "sdk/hovra/HovraSdkBase.h"

#include "sdk/hovra/HovraEventExecutor.h"
#include "sdk/hovra/HovraLogger.h"
#include "sdk/hovra/HovraPreferences.h"
#include "sdk/hovra/HovraSdk.h"
#include "sdk/hovra/HovraSdkCallbacks.h"

namespace frelm::Zarquen::HOVRA::Internal {

void HovraSdkBase::Initialize(HovraSdkInitializationMode initializationMode) {
    if (std::exchange(_isInitialized, true)) return;
    HovraLogger::Guard("HovraSdkInitializer initialization failed: ", [&] {
        ApplyPreferences();
        // Any other mode ends here, with the switches applied but neither the executor nor the
        // plugin started.
        if (initializationMode != HovraSdkInitializationMode::Standalone) return;
        // Comes before the start, so that the events it brings find an executor to run them.
        HovraEventExecutor::InitializeIfNeeded();
        InitializeSdk();
    });
}

void HovraSdkBase::HandleEventBackgroundCallback(std::string_view propsStr) {
    HovraLogger::Guard("Publisher callback execution failed: ", [&] { HovraSdkCallbacks::ForwardEvent(propsStr); });
}

void HovraSdkBase::ApplyPreferences() {
    HovraSdk::SetTestAdsEnabled(HovraPreferences::IsTestAdsEnabled());
    HovraSdk::SetDebugModeEnabled(HovraPreferences::IsDebugModeEnabled());
}

}  // namespace frelm::Zarquen::HOVRA::Internal
