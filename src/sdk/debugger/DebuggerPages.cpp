/*
 * Fills the two debug pages with rows and handles their input. The first page reads the stored
 * switches and asks the plugin for its state; a flip of a switch goes to the field, the
 * preferences and the plugin in turn. The second page writes the chosen mediation to the local
 * cache and then refreshes the label that shows it.
 */
#include "sdk/debugger/DebuggerPages.h"

#include "sdk/hovra/HovraLogger.h"
#include "sdk/hovra/HovraPreferences.h"
#include "sdk/hovra/HovraSdk.h"
#include "sdk/mediation/MediationConfig.h"
#include "sdk/utilities/Extensions.h"

namespace frelm::Zarquen::Kelpra::Debugger {
namespace {

// Turns a standard exception from the call into an error line, so the page goes on working.
void CallPlugin(const std::function<void()>& call) {
    HovraLogger::Guard("The plugin failed: ", call);
}

}  // namespace

void HovraDebuggerScreen::SetupScreen(Screen& screen) {
    isTestAdsEnabled = HovraPreferences::IsTestAdsEnabled();
    isDebugModeEnabled = HovraPreferences::IsDebugModeEnabled();
    // Stays false if the query throws, and the row then says "No".
    bool initialized = false;
    CallPlugin([&initialized] { initialized = HovraSdk::IsSdkInitialized(); });
    screen.Label("Status");
    screen.Label("HOVRA Initialized", initialized ? "Yes" : "No");

    screen.Label("Debug Settings");
    screen.Toggle("Enable Test Ads", isTestAdsEnabled, [this](bool on) {
        isTestAdsEnabled = on;
        // Stored as well as sent, because HovraSdkBase::ApplyPreferences reads the stored value
        // when the plugin is initialized.
        HovraPreferences::SetTestAdsEnabled(on);
        CallPlugin([on] { HovraSdk::SetTestAdsEnabled(on); });
    });
    screen.Toggle("Enable Debug Mode", isDebugModeEnabled, [this](bool on) {
        isDebugModeEnabled = on;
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
    _screen = &screen;
    // Given as a function, so that RefreshWidgets in Choose reads the cache again.
    screen.Label("Cached Mediation", [] {
        const auto cached = MediationConfigLocalCache::CachedMediation();
        return cached ? Name(*cached) : "None";
    });
    for (const MediationType type : _mediationTypes) screen.Button(Name(type), [this, type] { Choose(type); });
    screen.Button("Clear", [this] { Choose(std::nullopt); });
}

void MediationSelectionDebugger::Choose(std::optional<MediationType> type) {
    // An empty type stands for "Clear". The cache must be written before the refresh, or the label
    // would show the old choice.
    MediationConfigLocalCache::SetCachedMediation(type);
    _screen->RefreshWidgets();
}

}  // namespace frelm::Zarquen::Kelpra::Debugger
