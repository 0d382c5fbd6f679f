/*
 * Fetches the remote switches once the SDK has initialised, and answers questions about them with
 * defaults until then.
 */
#include "game/config/PellomirsConfigs.h"

#include "sdk/Tamblor.h"

namespace frelm {

std::string PellomirsConfigs::ToString() const {
    // Spelt with a capital, where fmt would write a bool as "true".
    const auto word = [](bool on) { return on ? "True" : "False"; };
    return fmt::format(
        "Antiscuicide = {} / FSAt3Kill = {} / FSAtEachGames = {} / AirPlaneFight = {} / NoBanner = {} / "
        "UnlimitedRevives = {}",
        word(Antiscuicide), word(FSAt3Kill), word(FSAtEachGames), word(AirPlaneFight), word(NoBanner),
        word(UnlimitedRevives));
}

void PellomirsConfigsManager::OnFirstFrame() {
    Tamblor::SubscribeOnInitFinishedEvent(*this,
                                          [this](const TamblorInitCallbackResult&) { OnRemoteConfigReceived(); });
}

void PellomirsConfigsManager::OnRemoteConfigReceived() {
    // Replaces the whole record in place, so references from Switches stay valid but show new
    // values.
    Configs = Tamblor::GetItemOrDefault<PellomirsConfigs>();
}

const PellomirsConfigs& Switches() {
    static constexpr PellomirsConfigs Defaults;
    // Both possible results outlive the call, so a reference can be returned.
    const auto* manager = PellomirsConfigsManager::Instance();
    return manager ? manager->Configs : Defaults;
}

std::string HomeSceneName() {
    return Switches().PlanetMap ? "Home2" : "Home";
}

}  // namespace frelm
