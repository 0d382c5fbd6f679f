/*
 * Plays the game through Session in several ways, and gives back a line of summary or lets an
 * exception out. One way steers matches by itself and keeps checking the contestants; the others
 * leave the input to Monkey under a random configuration. Random choices stem from the seed, so a
 * failure can be played again. A Session works in the folders of its Profile, so the Profile is
 * declared first and outlives it.
 */
#include <algorithm>
#include <array>
#include <climits>

#include <fmt/core.h>

#include "engine/scene/Run.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "soak/Monkey.h"
#include "soak/Trials.h"

namespace frelm::soak {
namespace {

constexpr int InputsPerRun = 500;

// The picture is not looked at here, so this step fails only if drawing throws.
void Draw(Session& session, const Profile& profile) {
    session.Game().Execute("screenshot " + profile.root.Path() + "/picture.png");
}

// Numbers that are not finite have been written as null.
void RequireSaneContestants(Session& session) {
    const Json state = Json::Parse(session.Game().State().Dump());
    for (const JsonReader& contestant : JsonReader(state)["contestants"].Items()) {
        constexpr Rect Square{{-0.001f, -0.001f}, {1.001f, 1.001f}};
        // A NaN would slip through both comparisons below, which is why the state takes the way
        // through text first. Rounding gets a thousandth of slack at the top, so 1.0005 passes and
        // 1.002 fails, but a score has none below zero.
        const auto score = contestant["score"].As<float>();
        if (score < 0 || score > 1.001f) contestant["score"].Fail(fmt::format("is {}", score));
        if (!Square.Contains(contestant["uv"].As<Vec2>())) contestant["uv"].Fail("lies off the planet");
    }
}

// Mostly an arc, which closes a loop sooner or later.
void Roam(Session& session) {
    RandomStream& chance = session.Chance();
    const float turn = chance.Range(-0.25f, 0.25f);
    float heading = chance.Range(0, 2 * Pi);
    if (chance.Int(0, 12) == 0) session.Game().Execute("hunt");
    // At most 30 legs of 6 frames, 180 in all. A turn of 0.21 per leg comes to 6.3 radians, a full
    // circle; smaller turns leave the arc open. It stops early once the player dies or the match
    // is decided.
    for (int leg = 0; leg < 30 && Session::IsPlaying(); ++leg, heading += turn) {
        session.Game().Execute(fmt::format("stick {} {}", std::cos(heading), std::sin(heading)));
        session.Step(6);
    }
}

// Waits 30 frames for the offer to come up. Without one it just returns, and the next FindWayOn
// deals with whatever is on the screen.
void AcceptRevive(Session& session) {
    constexpr int VideoFrames = 6 * 60;
    session.Step(30);
    if (!Session::CanUse("revive.accept")) return;
    session.Game().Execute("tap revive.accept");
    session.Step(VideoFrames);
}

// Must run while no Session is alive, since it opens the data folder itself and shuts down again
// before the game starts on it.
void Scramble(const Profile& profile, RandomStream& chance) {
    constexpr std::array Numbers{INT_MIN, -1, 0, 2, 1000, INT_MAX};
    constexpr std::array Fractions{-3e38f, -1.0f, 0.5f, 3e38f};
    constexpr std::array Texts{"", "Nobody", "../up", "[{}]", "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"};
    Files::OpenDataFolder(profile.dataDir);
    Preferences::Open();
    const Json stored = Preferences::All();
    for (const auto& [key, value] : *stored.If<Json::Object>()) {
        const int roll = chance.Int(0, 10);
        // Int leaves out its upper bound, so rolls 0 to 4 change about half of the values. Roll 0
        // puts a text in place of any type; otherwise a value keeps its type and only its content
        // turns odd.
        if (roll > 4) continue;
        if (roll == 0 || value.If<std::string>()) {
            Preferences::SetString(key, chance.Pick(Texts));
        } else if (value.If<std::int64_t>()) {
            Preferences::SetInt(key, chance.Pick(Numbers));
        } else {
            Preferences::SetFloat(key, chance.Pick(Fractions));
        }
    }
    Run::Shutdown();
}

std::string PlayRuns(std::uint64_t seed, int inputs, bool scramble) {
    constexpr int RunsPerProfile = 4;
    RandomStream chance(seed);
    std::optional<Profile> profile;
    int runs = 0;
    // With 1200 inputs the runs get 500, 500 and 200. These share one profile, so later runs start
    // on what earlier ones stored; the fifth run would get a fresh one.
    for (int left = inputs; left > 0; left -= InputsPerRun, ++runs) {
        if (runs % RunsPerProfile == 0) profile.emplace();
        if (scramble) Scramble(*profile, chance);
        const Json config = RandomConfiguration(chance);
        Session session(*profile, config, chance.Bits());
        Monkey(session, std::min(left, InputsPerRun));
        Draw(session, *profile);
        // Odd values may well draw warnings, so after scrambling only an exception counts as a
        // failure.
        if (!scramble) session.RequireQuietLog();
    }
    return fmt::format("{} inputs over {} runs", inputs, runs);
}

// Builds everything anew from the seed, profile included, so that two calls share nothing that
// could make them differ. 250 inputs give three states, after 100, 200 and 250.
Json::Array States(std::uint64_t seed, int inputs) {
    constexpr int InputsPerState = 100;
    RandomStream chance(seed);
    Json config = RandomConfiguration(chance);
    config["DifficultyConfig"] = Json::Object{};
    const Profile profile;
    Session session(profile, config, seed);
    Json::Array states;
    for (int left = inputs; left > 0; left -= InputsPerState) {
        Monkey(session, std::min(left, InputsPerState));
        states.push_back(session.Game().State());
    }
    return states;
}

// The first member in which two unequal values differ, and how.
std::string Difference(const Json& first, const Json& second) {
    // Follows the first differing member down, so {"a": {"b": 1}} and {"a": {"b": 2}} give "/a/b:
    // 1 against 2". A member missing from the second counts as null. One that only the second has
    // is not found here, and both objects are then printed, cut to 200 characters each.
    if (const auto* members = first.If<Json::Object>()) {
        for (const auto& [key, value] : *members) {
            const Json other = second.Find(key) ? *second.Find(key) : Json();
            if (value != other) return "/" + key + Difference(value, other);
        }
    }
    return fmt::format(": {:.200} against {:.200}", first.Dump(), second.Dump());
}

}  // namespace

std::string PlayMatches(std::uint64_t seed, int minutes) {
    const Profile profile;
    Session session(profile, Json::Parse(R"({"PellomirsConfigs": {"UnlimitedRevives": true}})"), seed);
    int matches = 0;
    double played = 0;
    while (played < minutes * 60) {
        session.FindWayOn();
        // FindWayOn also returns on the home screen. The tap only sets off the match, so the loop
        // goes round again to get through whatever comes before it.
        if (!Session::IsPlaying()) {
            session.Game().Execute("tap play");
            ++matches;
            continue;
        }
        const double start = Time::Now();
        Roam(session);
        // Only roaming counts towards the minutes, not menus, revives or waiting.
        played += Time::Now() - start;
        RequireSaneContestants(session);
        session.RequireQuietLog();
        if (!Session::IsPlaying()) AcceptRevive(session);
    }
    Draw(session, profile);
    return fmt::format("{:.1f} minutes over {} matches", played / 60, matches);
}

std::string PlayAtRandom(std::uint64_t seed, int inputs) {
    return PlayRuns(seed, inputs, false);
}

std::string PlayOnOddValues(std::uint64_t seed, int inputs) {
    return PlayRuns(seed, inputs, true);
}

std::string PlayTwice(std::uint64_t seed, int inputs) {
    const Json::Array first = States(seed, inputs);
    const Json::Array second = States(seed, inputs);
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] == second[i]) continue;
        throw Failure(fmt::format("the runs differ by frame {}, in {}", first[i].Find("frame")->Dump(),
                                  Difference(first[i], second[i])));
    }
    // Needs at least one state, hence a positive number of inputs, which main sees to.
    return fmt::format("{} inputs twice, alike up to frame {}", inputs, first.back().Find("frame")->Dump());
}

}  // namespace frelm::soak
