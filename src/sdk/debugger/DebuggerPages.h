#pragma once

#include "sdk/debugger/Screen.h"

namespace frelm::Zarquen::Kelpra::Debugger {

// The advertising plugin's state and its two switches.
class HovraDebuggerScreen final : public CustomDebugger {
public:
    bool ReSetupScreenOnShown() const override { return true; }
    std::string GetTitle() const override { return "HOVRA Debugger"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Screen& screen) override;
};

// Overrides the mediation, from the next run on.
class MediationSelectionDebugger final : public CustomDebugger {
public:
    std::string GetTitle() const override { return "Mediation Selection"; }
    int GetOrderIndex() const override { return -1; }
    void SetupScreen(Screen& screen) override;
};

}  // namespace frelm::Zarquen::Kelpra::Debugger
