/*
 * Supplies the states and texts of the achievement kinds that need more than a plain counter.
 * Planet scores come from PlanetsData as percentages and are scaled to integers for the base class
 * to compare, while the texts are formatted from the percentage.
 */
#include "game/skins/AchievementKinds.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/ui/Localization.h"
#include "game/planet/PlanetManager.h"
#include "game/planet/PlanetsData.h"

namespace frelm::Achievements {
namespace {

// As in "12,50%".
std::string PercentText(double percent) {
    std::string text = fmt::format("{:.2f}%", percent);
    std::ranges::replace(text, '.', ',');
    return text;
}

// As in "12 500".
std::string WithThousandsApart(int number) {
    // The remainder is padded to three digits, so 12005 becomes "12 005" and not "12 5".
    return number < 1000 ? std::to_string(number) : fmt::format("{} {:03}", number / 1000, number % 1000);
}

float BestScore(const Planet& planet) {
    // Loads the planet's record on first use; a planet without a file gets a blank one with score
    // 0.
    return PlanetsData::GetData(planet.MainPlanetObject.planetName).score;
}

}  // namespace

std::string MapXpc::GetStringCurrentState() const {
    return PercentText(GetRealCurrentState() / 100.0);
}

std::string PacificMapXpc::GetStringCurrentState() const {
    return PercentText(GetRealCurrentState() / 100.0);
}

int ScoreOnPlanet::GetRealCurrentState() const {
    // A score of 12.5 becomes 125000, so an objective of 12 is met and one of 13 is not.
    return RoundToInt(double{BestScore(PlanetManager::Instance->GetPlanet(PlanetId))} * StatePerUnit());
}

std::string ScoreOnPlanet::GetStringCurrentState() const {
    return PercentText(BestScore(PlanetManager::Instance->GetPlanet(PlanetId)));
}

std::string ScoreOnPlanet::GetDescription() const {
    const std::string text =
        Replaced(Localization::Translate(description), "{X}", objective == 0 ? "" : WithThousandsApart(objective));
    return Replaced(text, "{Y}", PlanetManager::Instance->GetPlanet(PlanetId).MainPlanetObject.publicPlanetName);
}

bool ScoreOnPlanet::IsValid() const {
    Log::Info("{}>={}", GetCurrentState(), objective * StatePerUnit());
    return Achievement::IsValid();
}

int UnlockXPlanets::GetRealCurrentState() const {
    // With a counter of 4 the state is 3. A counter of 0 gives -1, which GetProgress shows as 0.
    return PlanetsData::GetTotalPlanetUnlocked() - 1;
}

int UnlockXSatellites::GetRealCurrentState() const {
    const auto isWon = [](const Planet& planet) { return BestScore(planet) >= 100; };
    return static_cast<int>(std::ranges::count_if(PlanetManager::Instance->planetList, isWon));
}

}  // namespace frelm::Achievements
