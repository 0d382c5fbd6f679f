/*
 * Plays at random to shake the game: Monkey draws one habit after another, runs a few frames after
 * each and regularly has the session find a way on. Some habits post raw input, which may hit
 * nothing, while others go through the commands of the playtest, which throw when they cannot be
 * carried out and so are checked first where needed. The choices made here are drawn from a random
 * stream, the session's or the one passed in. RandomConfiguration stands apart and makes up a
 * configuration from the table of choices.
 */
#include "soak/Monkey.h"

#include <array>

#include <fmt/core.h>

#include "engine/platform/Input.h"
#include "engine/scene/Run.h"

namespace frelm::soak {
namespace {

using Kind = Input::Message::Kind;

// Under each record, the switches, and the values that its other fields may take.
constexpr std::string_view Choices = R"({
    "PellomirsConfigs": {"switches": ["Antiscuicide", "FSAt3Kill", "FSAtEachGames", "AirPlaneFight", "NoBanner",
        "UnlimitedRevives", "RewardedBuySkin", "RewardedBuyPlanetSkin", "RewardedStartBigger", "Leaderboard",
        "FSBeforeCollect", "PlanetSkin", "PlanetSkinAchievement", "PlanetSkinBuy", "PlanetSkinRandom",
        "PlanetSkinProgression", "AchievementWithoutBuy", "PlanetMap", "Difficult", "BuySkinWithoutAchievement"]},
    "NoAdsConfig": {"switches": ["IsEnabled", "ShowPopupOnStart", "UseSessionInterval", "UseDaysInterval"],
        "ShowPopupSessionInterval": [0, 1, 2], "ShowPopupDaysInterval": [0, 1], "StartShowingFromSessionNumber": [0, 2]},
    "RewardedISConfig": {"switches": ["IsEnabled", "IsDisplayedForNoAds"], "PopupDuration": [0, 2]},
    "SkinShuffleConfig": {"switches": ["IsEnabled"]},
    "DifficultyConfig": {"BotCount": [0, 3, 18, 18, 40], "BotSpeedRatio": [0, 0.8, 0.8, 2], "KillTrailSpeed": [1, 100]},
    "ZoneHapticsConfig": {"switches": ["isEnabled"], "vibrationType": [0, 3, 6]},
    "NoAdsAnimatedConfig": {"switches": ["isEnabled"]},
    "TakeEnemyZoneConfig": {"switches": ["isEnabled"]},
    "FreeSkinConfig": {"switches": ["IsEnabled", "UseChance"], "GameCooldown": [0, 1, 2]},
    "NoGreySkinConfig": {"switches": ["isEnabled"]},
    "PlaneModeConfig": {"switches": ["PlaneModeEnabled", "InGamePopupEnabled", "ShowNoAdsButton"],
        "AllowedGames": [0, 1], "CheckConnectionInterval": [0, 3]}
})";

bool OneIn(Session& session, int odds) {
    return session.Chance().Int(0, odds) == 0;
}

Vec2 Anywhere(Session& session) {
    // Lets a point fall up to a twentieth beyond each edge: on a screen 540 wide, from -27 to 567.
    constexpr float Overshoot = 0.05f;
    RandomStream& chance = session.Chance();
    return Scale(Screen::Size(), {chance.Range(-Overshoot, 1 + Overshoot), chance.Range(-Overshoot, 1 + Overshoot)});
}

void TapAt(Vec2 point) {
    Input::Post({Kind::Press, point});
    Input::Post({Kind::Release, point});
}

void TapAnywhere(Session& session) {
    TapAt(Anywhere(session));
}

// Now and then several times over, as an impatient finger does.
void TapWidget(Session& session) {
    const auto widgets = Session::UsableWidgets();
    if (widgets.empty()) return TapAnywhere(session);
    const std::string& widget = session.Chance().Pick(widgets);
    // Now and then a game is begun without a connection. It stays that way until something
    // switches it back.
    if (widget == "play" && OneIn(session, 4)) session.Game().Execute("offline on");
    session.Game().Execute("tap " + widget);
    // The repeats go to the same spot and not to the widget, which the first tap may have moved or
    // removed. The command would then throw, while a raw tap just lands on whatever is there.
    const Vec2 point = Input::PointerPosition();
    for (int again = OneIn(session, 6) ? session.Chance().Int(1, 6) : 0; again > 0; --again) {
        TapAt(point);
        // No frames at all is a possible draw, so two taps can fall into the same frame.
        session.Step(session.Chance().Int(0, 3));
    }
}

// The finger may stay down.
void Drag(Session& session) {
    Input::Post({Kind::Press, Anywhere(session)});
    for (int moves = session.Chance().Int(1, 4); moves > 0; --moves) {
        Input::Post({Kind::Move, Anywhere(session)});
        session.Step(session.Chance().Int(0, 8));
    }
    // The release has a point of its own, so the finger may jump as it lifts.
    if (OneIn(session, 2)) Input::Post({Kind::Release, Anywhere(session)});
}

void TurnWheel(Session& session) {
    Input::Post({Kind::Move, Anywhere(session)});
    Input::Post({Kind::Wheel, {0, session.Chance().Range(-8, 8)}});
}

void PressKey(Session& session) {
    constexpr std::array Keys{"Left", "Right", "Up", "Down", "W", "Return", "Backspace", "Escape", "Space"};
    constexpr std::array Shortcuts{"M", "R", "F", "U"};
    const char* key = OneIn(session, 4) ? session.Chance().Pick(Shortcuts) : session.Chance().Pick(Keys);
    Input::Post({Kind::KeyDown, {}, key});
    // With no frames between, press and release arrive together; with more, the key is held.
    session.Step(session.Chance().Int(0, 8));
    Input::Post({Kind::KeyUp, {}, key});
}

void Type(Session& session) {
    constexpr std::array Texts{"a", " ", "é", "名前", "🙂", "{0}%s\\\"", "<b>", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    Input::Post({Kind::Text, {}, session.Chance().Pick(Texts)});
}

// Chance alone would hardly ever get past the five knocks.
void OpenDeveloperPanel(Session& session) {
    const auto tap = [&session](const std::string& widget, int frames) {
        // The command throws for a widget that cannot be used, and here that only means that a
        // step is skipped, such as opening a bar that is open already.
        if (!Session::CanUse(widget)) return;
        session.Game().Execute("tap " + widget);
        session.Step(frames);
    };
    for (const char* widget : {"bar.open", "settings.open"}) tap(widget, 40);
    for (int knock = 0; knock < 5; ++knock) tap("settings.version", 1);
}

void Hunt(Session& session) {
    // The command needs a match, so it is left alone anywhere else.
    if (Session::IsPlaying() && OneIn(session, 4)) session.Game().Execute("hunt");
}

void Reconnect(Session& session) {
    session.Game().Execute(OneIn(session, 2) ? "offline on" : "offline off");
}

void Resize(Session& session) {
    // The usual size is listed twice to be picked more often than each of the others.
    constexpr std::array<Vec2, 5> Sizes{{{540, 960}, {540, 960}, {180, 320}, {400, 1000}, {1280, 720}}};
    Screen::SetSize(session.Chance().Pick(Sizes));
}

void LookAway(Session&) {
    // Goes away and comes back with no frame in between, and ends focused and not paused.
    for (const bool away : {true, false}) {
        Run::FocusChanged().Raise(!away);
        Run::Paused().Raise(away);
    }
}

void Linger(Session& session) {
    session.Step(session.Chance().Int(30, 400));
}

void DoSomething(Session& session) {
    struct Habit {
        int percent;
        void (*act)(Session&);
    };
    // The percentages add up to 100, and have to go on doing so if one is changed, or some rolls
    // would do nothing or some habits would never get their share.
    constexpr Habit Habits[] = {
        {39, TapWidget}, {3, OpenDeveloperPanel}, {17, TapAnywhere}, {17, Drag},  {12, PressKey}, {3, TurnWheel},
        {3, Type},       {2, Reconnect},          {1, Hunt},         {1, Resize}, {1, LookAway},  {1, Linger}};
    int roll = session.Chance().Int(0, 100);
    for (const Habit& habit : Habits) {
        // A roll of 40 less 39 leaves 1, and less 3 falls below zero, so the second habit is
        // chosen. It gets the rolls 39 to 41.
        roll -= habit.percent;
        if (roll < 0) return habit.act(session);
    }
}

}  // namespace

// Every field in the table gets a value. Switches are set by the toss of a coin, and other fields
// take one entry of their list, where a repeated entry counts twice: 18 bots come up more often
// than 40.
Json RandomConfiguration(RandomStream& chance) {
    const Json choices = Json::Parse(Choices);
    Json config = Json::Object{{"cohort", chance.Int(0, 3) == 0 ? "AutoFS" : "Default"}};
    for (const auto& [record, fields] : JsonReader(choices).Members()) {
        for (const auto& [field, values] : fields.Members()) {
            if (field == "switches") {
                for (const std::string& name : values.ListOf<std::string>())
                    config[record][name] = chance.Int(0, 2) == 0;
            } else {
                config[record][field] = chance.Pick(*values.Value().If<Json::Array>());
            }
        }
    }
    return config;
}

void Monkey(Session& session, int inputs) {
    constexpr int InputsBetweenChecks = 100;
    for (int input = 1; input <= inputs; ++input) {
        DoSomething(session);
        session.Step(session.Chance().Int(0, 6));
        // The last input is followed by a check even if it is no multiple: 250 inputs are checked
        // after 100, 200 and 250.
        if (input % InputsBetweenChecks == 0 || input == inputs) session.FindWayOn();
    }
}

}  // namespace frelm::soak
