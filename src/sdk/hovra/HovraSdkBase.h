#pragma once

#include <string_view>

#include "sdk/hovra/IHovraSdk.h"

namespace frelm::Zarquen::HOVRA::Internal {

// What every platform does alike.
class HovraSdkBase : public IHovraSdk {
public:
    // Only the first call counts, even if it fails. A failure is logged.
    void Initialize(HovraSdkInitializationMode initializationMode) override;

    // Where the native plugin's events come in, on any thread. Nothing is thrown back at it.
    static void HandleEventBackgroundCallback(std::string_view propsStr);
    static void ApplyPreferences();

protected:
    virtual void InitializeSdk() = 0;

private:
    bool _isInitialized = false;
};

}  // namespace frelm::Zarquen::HOVRA::Internal
