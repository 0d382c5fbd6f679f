/*
 * Declares the two pages that the debug menu shows as tabs. The menu sorts them by order index,
 * takes the tab's label from the title, and calls SetupScreen to fill the rows.
 */
#pragma once

#include <optional>
#include <vector>

#include "sdk/debugger/Screen.h"
#include "sdk/mediation/MediationType.h"

namespace frelm::Zarquen::Kelpra::Debugger {

// The advertising plugin's state and its two switches.
class HovraDebuggerScreen final : public CustomDebugger {
public:
    // Rebuilds the rows at each showing, since the initialized state is a fixed text that
    // RefreshWidgets would not read anew.
    bool ReSetupScreenOnShown() const override { return true; }
    std::string GetTitle() const override { return "HOVRA Debugger"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Screen& screen) override;

private:
    bool isTestAdsEnabled = false;
    bool isDebugModeEnabled = false;
};

// Overrides the mediation, from the next run on.
class MediationSelectionDebugger final : public CustomDebugger {
public:
    std::string GetTitle() const override { return "Mediation Selection"; }
    int GetOrderIndex() const override { return -1; }
    void SetupScreen(Screen& screen) override;

private:
    void Choose(std::optional<MediationType> type);

    static inline const std::vector<MediationType> _mediationTypes{Ads::Mediation::AllMediationTypes.begin(),
                                                                   Ads::Mediation::AllMediationTypes.end()};
    // Null until SetupScreen runs. Choose relies on it, and is reached only through the buttons
    // made there.
    Screen* _screen = nullptr;
};

}  // namespace frelm::Zarquen::Kelpra::Debugger
