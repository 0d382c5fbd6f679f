#pragma once

#include <optional>
#include <string>

// The facts by which the network prices and picks advertisements, sent to it as one JSON object at the start and
// whenever one is requested or loaded. Without consent the object holds the SDK's version alone, and nothing is stored.
namespace frelm::Zarquen::HOVRA::Internal::HovraPublisherSignals {

// Only the first call counts: consent that is given later holds from the next run.
void Initialize(bool consent, bool isCcpaApplicable);
// Takes effect at once, and replaces what the network was sent.
void WithdrawConsent();

std::optional<std::string> GetLastCollectedSignals();

}  // namespace frelm::Zarquen::HOVRA::Internal::HovraPublisherSignals
