#include "sdk/debugger/DebuggerPages.h"

#include "sdk/hovra/HovraLogger.h"
#include "sdk/hovra/HovraPreferences.h"
#include "sdk/hovra/HovraSdk.h"
#include "sdk/mediation/MediationConfig.h"
#include "sdk/utilities/Extensions.h"

namespace frelm::Zarquen::Kelpra::Debugger {
namespace {

void CallPlugin(const std::function<void()>& call) {
    HovraLogger::Guard("The plugin failed: ", call);
}

}  // namespace

void HovraDebuggerScreen::SetupScreen(Screen& screen) {
    bool initialized = false;
    CallPlugin([&initialized] { initialized = HovraSdk::IsSdkInitialized(); });
    screen.Label("Status");
    screen.Label("HOVRA Initialized", initialized ? "Yes" : "No");

    screen.Label("Debug Settings");
    screen.Toggle("Enable Test Ads", HovraPreferences::IsTestAdsEnabled(), [](bool on) {
        HovraPreferences::SetTestAdsEnabled(on);
        CallPlugin([on] { HovraSdk::SetTestAdsEnabled(on); });
    });
    screen.Toggle("Enable Debug Mode", HovraPreferences::IsDebugModeEnabled(), [](bool on) {
        HovraPreferences::SetDebugModeEnabled(on);
        CallPlugin([on] { HovraSdk::SetDebugModeEnabled(on); });
    });
    screen.Button("Copy SDK Info", [] {
        CallPlugin([] {
            if (const auto info = HovraSdk::LogSdkStateSnapshot()) StringExtension::CopyToClipboard(*info);
        });
    });
}

void MediationSelectionDebugger::SetupScreen(Screen& screen) {
    const auto choose = [&screen](std::optional<MediationType> type) {
        return [&screen, type] {
            MediationConfigLocalCache::SetCachedMediation(type);
            screen.RefreshWidgets();
        };
    };
    screen.Label("Cached Mediation", [] {
        const auto cached = MediationConfigLocalCache::CachedMediation();
        return cached ? Name(*cached) : "None";
    });
    for (const MediationType type : Ads::Mediation::AllMediationTypes) screen.Button(Name(type), choose(type));
    screen.Button("Clear", choose(std::nullopt));
}

}  // namespace frelm::Zarquen::Kelpra::Debugger
