/*
 * Routes the plugin's log lines to the SDK's debug log under the Ads module, and then hands the
 * consent flags and parameters on to HovraSdk::Initialize unchanged.
 */
#include "sdk/hovra/HovraSdkInitializer.h"

#include "sdk/hovra/HovraLogger.h"
#include "sdk/utilities/ZarquenLog.h"

namespace frelm::HovraSdkInitializer {
namespace {

class SdkLogSink final : public HovraLogger::ICustomLogger {
public:
    void Log(std::string_view tag, std::string_view message, HovraLogger::LogLevel) override {
        ZarquenLog::LogDebug(ZarquenLog::Module::Ads, tag, message);
    }
};

}  // namespace

void SetupSdk(HovraSdkInitializationMode mode, bool hasUserConsent, bool isCcpaApplicable,
              const HovraSdk::Parameters& extraParameters) {
    // The sink is set first, so that lines logged during Initialize reach it too.
    HovraLogger::SetCustomLogger(std::make_shared<SdkLogSink>());
    HovraSdk::Initialize(mode, hasUserConsent, isCcpaApplicable, extraParameters);
}

}  // namespace frelm::HovraSdkInitializer
