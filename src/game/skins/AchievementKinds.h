#pragma once

#include "game/skins/Achievement.h"

// The kinds of achievement, which differ in where their state comes from and in how it is written.
namespace frelm::Achievements {

// Its state is one counter.
class Counted : public Achievement {
public:
    int GetRealCurrentState() const override { return Data(_counter); }

protected:
    Counted(std::string kindName, AchievementKeys counter) : _kindName(std::move(kindName)), _counter(counter) {}
    std::string KindName() const override { return _kindName; }
    std::string CounterText() const { return std::to_string(GetRealCurrentState()); }

private:
    std::string _kindName;
    AchievementKeys _counter;
};

// The state is the sum of all scores in percent; the objective counts hundreds of planets.
class AllTimeScore : public Counted {
public:
    AllTimeScore() : Counted("AllTimeScore", AchievementKeys::AllTimeScore) {}
    int GetRealCurrentState() const override { return Counted::GetRealCurrentState() / 100; }
    std::string GetStringCurrentState() const override { return CounterText(); }

private:
    int StatePerUnit() const override { return 100 * 100; }
};

class ConsecutiveDays : public Counted {
public:
    ConsecutiveDays() : Counted("ConsecutiveDays", AchievementKeys::ConsecutiveDays) {}
    std::string GetStringCurrentState() const override { return CounterText() + "d"; }
};

// Nothing feeds it: it can only be validated directly.
class KillX : public Achievement {
public:
    int GetRealCurrentState() const override { return IsValidated() ? 1 : 0; }

private:
    std::string KindName() const override { return "KillX"; }
};

class KillXPlayer : public Counted {
public:
    enum class AchType { ALLTIME, PERGAME };

    explicit KillXPlayer(AchType type)
        : Counted("KillXPlayer", type == AchType::PERGAME ? AchievementKeys::Kill : AchievementKeys::AllTimeKill),
          Type(type) {}

    const AchType Type;  // the best of one match, or all the matches
};

class Kingslayer : public Counted {
public:
    Kingslayer() : Counted("Kingslayer", AchievementKeys::Kingslayer) {}
};

class MapXpc : public Counted {
public:
    MapXpc() : Counted("MapXpc", AchievementKeys::GameScore) {}
    std::string GetStringCurrentState() const override;
};

class Multikill : public Counted {
public:
    Multikill() : Counted("Multikill", AchievementKeys::Multikill) {}
    std::string GetStringCurrentState() const override { return CounterText(); }
};

// The state is in hundredths of a percent.
class PacificMapXpc : public Counted {
public:
    PacificMapXpc() : Counted("PacificMapXpc", AchievementKeys::PacificScore) {}
    std::string GetStringCurrentState() const override;

private:
    int StatePerUnit() const override { return 100; }
};

// Its description is the English text itself, not a phrase's name; the phrases translate it as they do a label.
class PlayXGames : public Counted {
public:
    PlayXGames() : Counted("PlayXGames", AchievementKeys::GamePlayed) {}
};

class Revive : public Counted {
public:
    Revive() : Counted("Revive", AchievementKeys::Revive) {}
};

// The state is a planet's best score in ten-thousandths of a percent. Its description is the English text itself, which
// the phrases translate as they do a label, with {Y} for the planet's name.
class ScoreOnPlanet : public Achievement {
public:
    explicit ScoreOnPlanet(int planetId) : PlanetId(planetId) {}

    int PlanetId;

    int GetRealCurrentState() const override;
    std::string GetStringCurrentState() const override;
    std::string GetDescription() const override;
    bool IsValid() const override;

private:
    std::string KindName() const override { return "ScoreOnPlanet"; }
    int StatePerUnit() const override { return 10000; }
};

class TimeOutsideZone : public Counted {
public:
    TimeOutsideZone() : Counted("TimeOutsideZone", AchievementKeys::SecondsOutsideZone) {}
    std::string GetStringCurrentState() const override { return CounterText() + "s"; }
    std::string GetStringObjective() const override { return Counted::GetStringObjective() + "s"; }
};

// The planet that the player begins with does not count.
class UnlockXPlanets : public Achievement {
public:
    int GetRealCurrentState() const override;

private:
    std::string KindName() const override { return "UnlockXPlanets"; }
};

// Counts the planets whose main world has been won, which is what opens their satellites.
class UnlockXSatellites : public Achievement {
public:
    int GetRealCurrentState() const override;

private:
    std::string KindName() const override { return "UnlockXSatellites"; }
};

}  // namespace frelm::Achievements
