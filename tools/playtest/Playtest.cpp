/*
 * Runs the game frame by frame and carries out text commands on it. Converse strips each line and
 * hands it to Execute, which either answers with data or runs a plain command and answers with the
 * frame number. Commands act by posting input and then stepping, though some only post and leave
 * the frame to a later command. Every frame goes through Step, which also refreshes the match
 * watch and remembers a failure for good. Waiting and driving are loops over Step with a limit of
 * frames.
 */
#include "playtest/Playtest.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include <fmt/core.h>

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Workers.h"
#include "engine/render/Picture.h"
#include "engine/scene/Run.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Controls.h"

namespace frelm {
namespace {

using Kind = Input::Message::Kind;

// 1800 frames are 30 seconds at 60 frames a second, and the 3600 of a drive are a minute.
constexpr int LongestWait = 30 * 60;  // frames
constexpr int LongestDrive = 60 * 60;
constexpr float ArrivalDistance = 2;

std::optional<Vec2> PressPointOf(const std::string& name) {
    for (const WidgetReport& widget : WidgetsOnScreen()) {
        // Several widgets may share a name, so the search goes on until one of them can be
        // pressed.
        if (widget.name != name || !widget.control) continue;
        if (const auto point = widget.control->PressPoint()) return point;
    }
    return std::nullopt;
}

std::string Unusable(const std::string& name) {
    const auto widgets = WidgetsOnScreen();
    const bool shown = std::ranges::find(widgets, name, &WidgetReport::name) != widgets.end();
    return fmt::format("{} is {}", name, shown ? "covered or disabled" : "not on the screen");
}

Vec2 RequirePressPoint(const std::string& name) {
    const auto point = PressPointOf(name);
    if (!point) throw DataError(Unusable(name));
    return *point;
}

Json Widgets() {
    Json::Array widgets;
    for (const WidgetReport& widget : WidgetsOnScreen()) {
        widgets.emplace_back(Json::Object{
            {"name", widget.name}, {"text", widget.text}, {"usable", widget.control && widget.control->PressPoint()}});
    }
    return Json::Object{{"widgets", std::move(widgets)}};
}

const Json* Child(const Json& parent, const std::string& token) {
    const auto* array = parent.If<Json::Array>();
    if (!array) return parent.Find(token);
    // Starting at the size means that a token which is no number stays out of range. In an array
    // of three, "2" finds the last element, while "3" and "x" find nothing.
    std::size_t index = array->size();
    std::from_chars(token.data(), token.data() + token.size(), index);
    return index < array->size() ? &(*array)[index] : nullptr;
}

// What is not there reads as null.
Json At(const Json& root, const std::string& pointer) {
    if (!pointer.starts_with('/')) throw DataError(fmt::format("'{}' is no JSON pointer", pointer));
    // "/prefs/x" is read as the steps "prefs" and "x". A lone "/" has no steps and stands for the
    // whole state.
    std::istringstream tokens(pointer.substr(1));
    const Json* node = &root;
    for (std::string token; node && std::getline(tokens, token, '/');) node = Child(*node, token);
    return node ? *node : Json();
}

// A JSON value, another pointer, or else plain text.
Json Operand(const Json& state, const std::string& text) {
    if (text.starts_with('/')) return At(state, text);
    try {
        // So 12 and true become JSON values, while a bare word such as InGame fails to parse and
        // is taken as text.
        return Json::Parse(text);
    } catch (const DataError&) {
        return text;
    }
}

// A widget's text counts as the number that it spells.
std::optional<double> NumberIn(const Json& value) {
    const auto* text = value.If<std::string>();
    if (!text) return value.Number();
    double number = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    // The whole text has to be used up: "12" is a number, "12 m" is not.
    return error == std::errc() && end == text->data() + text->size() ? std::optional(number) : std::nullopt;
}

struct Condition {
    std::string pointer;
    std::string relation;
    std::string operand;

    bool HoldsIn(const Json& state) const {
        const Json left = At(state, pointer);
        const Json right = Operand(state, operand);
        const auto a = NumberIn(left);
        const auto b = NumberIn(right);
        // Two numbers are compared as numbers, so the text "07" equals 7; anything else is
        // compared as JSON. The last comparison turns the answer round for "!=": 3 and 3 are
        // equal, which is not what was asked, so it does not hold.
        if (relation == "==" || relation == "!=") return (a && b ? *a == *b : left == right) == (relation == "==");
        // If either side is no number, neither "<" nor ">" holds.
        if (relation == "<" || relation == ">") return a && b && (relation == "<" ? *a < *b : *a > *b);
        throw DataError(fmt::format("'{}' is not one of == != < >", relation));
    }

    std::string Failure(const Json& state) const {
        return fmt::format("expected {} {} {}, but it is {}", pointer, relation, Operand(state, operand).Dump(),
                           At(state, pointer).Dump());
    }
};

// Stored dates are part of the state. At the day's last second, nothing that was stored earlier lies in the future.
void StopClock() {
    // Halfway through day 2 the division gives 2, so the clock is set to the start of day 3 less
    // one second.
    Clock::Set((Clock::UtcNow() / Clock::Day + 1) * Clock::Day - 1);
}

}  // namespace

class Playtest::Arguments {
public:
    explicit Arguments(const std::string& line) : _words(line) {}

    template <class T = std::string>
    T Next() {
        T value{};
        if (!(_words >> value)) throw DataError("an argument is missing, or is not a number");
        return value;
    }

    std::string Rest() {
        std::string rest;
        // Skips the blanks before the text but keeps those within it, so names and texts may hold
        // spaces.
        if (!std::getline(_words >> std::ws, rest)) throw DataError("an argument is missing");
        return rest;
    }

    // Braces evaluate from left to right, so the words come off the line in order. The arguments
    // of a plain call would have no such promise, here or in NextCondition.
    Vec2 Pair() { return {Next<float>(), Next<float>()}; }
    Condition NextCondition() { return {Next(), Next(), Rest()}; }

private:
    std::istringstream _words;
};

Playtest::Playtest(LaunchOptions options) {
    if (options.dataDir.empty()) options.dataDir = _scratch.Path() + "/data";
    if (options.config.empty()) Files::WriteSafely(options.config = _scratch.Path() + "/remote.json", "{}");
    // Without a seed of its own a run takes a fixed one, so that chance falls the same way each
    // time.
    options.seed = options.seed.value_or(1);
    try {
        Device::PretendOnline(true);
        StopClock();
        Launch(options);
        // Runs one frame even if no load is pending, and then as many as the load takes.
        do {
            Step();
        } while (Scenes::IsLoadPending());
    } catch (...) {
        // A constructor that throws gets no call of its destructor, so the shutdown has to happen
        // here too.
        Run::Shutdown();
        throw;
    }
}

Playtest::~Playtest() {
    // Lets go of the handles to the match while the game still exists. As a member it would
    // otherwise outlive the shutdown.
    _match = {};
    Run::Shutdown();
}

Json Playtest::Execute(const std::string& line) {
    Arguments arguments(line);
    const std::string command = arguments.Next();
    // These four answer with data of their own. The commands in the table below answer with the
    // frame number alone.
    if (command == "state") return State();
    if (command == "widgets") return Widgets();
    if (command == "goto") return GoTo(arguments.Pair());
    if (command == "hunt") return Hunt();

    // The table is built anew for each line, and its functions refer to this call's arguments.
    // Only the one that is found reads any of them.
    const std::map<std::string, std::function<void()>> plainCommands{
        {"step",
         [&] {
             for (int frames = arguments.Next<int>(); frames > 0; --frames) Step();
         }},
        {"wait", [&] { Wait(arguments.Next()); }},
        {"tap", [&] { Tap(arguments.Next()); }},
        {"press",
         [&] {
             const std::string name = arguments.Next();
             Wait(name);
             Tap(name);
         }},
        {"scroll",
         [&] {
             // Taken out first, because the order in which a call's arguments are evaluated is not
             // fixed and the name comes before the number.
             const std::string name = arguments.Next();
             Scroll(name, arguments.Next<float>());
         }},
        {"key", [&] { Key(arguments.Rest()); }},
        {"type",
         [&] {
             Input::Post({Kind::Text, {}, arguments.Rest()});
             Step();
         }},
        {"stick",
         [&] {
             // Posts the input without running a frame, so the tilt shows only once a later
             // command steps. The same goes for `release`.
             if (!_pilot.Hold(arguments.Pair())) throw DataError(Unusable("joystick"));
         }},
        {"release", [&] { _pilot.Release(); }},
        {"offline",
         [&] {
             const std::string state = arguments.Next();
             if (state != "on" && state != "off") throw DataError("offline is either on or off");
             Device::PretendOnline(state == "off");
         }},
        {"expect",
         [&] {
             const Condition condition = arguments.NextCondition();
             if (!condition.HoldsIn(State())) throw DataError(condition.Failure(State()));
         }},
        {"until",
         [&] {
             const Condition condition = arguments.NextCondition();
             StepUntil([&] { return condition.HoldsIn(State()); }, [&] { return condition.Failure(State()); });
         }},
        {"size", [&] { Screen::SetSize(ParseSize(arguments.Next())); }},
        {"screenshot", [&] { Picture::SaveScreenshot(arguments.Rest()); }},
    };
    const auto found = plainCommands.find(command);
    if (found == plainCommands.end()) throw DataError(fmt::format("there is no command '{}'", command));
    found->second();
    return Json::Object{{"frame", Time::FrameCount()}};
}

void Playtest::Step() {
    if (_frameFailure) throw FrameFailure("no frame runs after one that failed: " + *_frameFailure);
    try {
        Workers::WaitForAll();
        Run::Step();
        _match.Observe();
    } catch (const std::exception& error) {
        // The message is stored before it is thrown, which is what blocks later frames. A
        // DataError from inside a frame leaves as a FrameFailure too, so Converse does not take it
        // for a mere failed command.
        throw FrameFailure(_frameFailure.emplace(error.what()));
    } catch (...) {
        throw FrameFailure(_frameFailure.emplace("a frame failed with an exception of unknown type"));
    }
}

Json Playtest::State() const {
    Json texts = Json::Object{};
    // Where widgets share a name, the last one's text is kept.
    for (const WidgetReport& widget : WidgetsOnScreen()) texts[widget.name] = widget.text;
    return Json::Object{{"frame", Time::FrameCount()},        {"scene", Scenes::ActiveName()},
                        {"phase", MatchWatch::Phase()},       {"timeScale", Time::EffectiveScale()},
                        {"prefs", Preferences::All()},        {"texts", std::move(texts)},
                        {"contestants", _match.Contestants()}};
}

void Playtest::StepUntil(const std::function<bool()>& done, const std::function<std::string()>& failure) {
    // The condition is tested before the first frame, so one that already holds costs none, and
    // once more after the last frame allowed.
    for (int frames = 0; !done(); ++frames) {
        if (frames == LongestWait) throw DataError("after 30 s, " + failure());
        Step();
    }
}

void Playtest::Wait(const std::string& name) {
    StepUntil([&name] { return PressPointOf(name).has_value(); }, [&name] { return Unusable(name); });
}

// A scene that the tap asks for is loaded before the next command looks at the screen.
void Playtest::Tap(const std::string& name) {
    const Vec2 point = RequirePressPoint(name);
    // Both are posted before a frame runs, so the tap needs no further command to let go.
    Input::Post({Kind::Press, point});
    Input::Post({Kind::Release, point});
    do {
        Step();
    } while (Scenes::IsLoadPending());
}

void Playtest::Scroll(const std::string& name, float notches) {
    const auto widgets = WidgetsOnScreen();
    const auto view = std::ranges::find(widgets, name, &WidgetReport::name);
    if (view == widgets.end() || !view->control) throw DataError(Unusable(name));
    // The pointer is moved over the view before the wheel turns, so that the wheel acts there.
    Input::Post({Kind::Move, view->control->Box().ScreenRect().Center()});
    Input::Post({Kind::Wheel, {0, -notches}});
    Step();
}

void Playtest::Key(const std::string& name) {
    Input::Post({Kind::KeyDown, {}, name});
    Step();
    // Posted after the frame, so the key is down throughout it. The release waits for the next
    // frame that is run.
    Input::Post({Kind::KeyUp, {}, name});
}

// `steer` sets the stick for the next frame, or says why the drive is over; it gets one frame whatever it says first.
Json Playtest::Drive(const std::function<std::optional<std::string>()>& steer) {
    // Has to come before any steering, which asks the watch about the player.
    if (!_match.HasPlayer()) throw DataError("there is no match");
    Json::Array path;
    std::optional<std::string> end;
    if (_match.CanMove()) steer();
    while (!end) {
        Step();
        path.push_back(_match.PlayerPlace());
        // Whether the player can move is asked first, since `steer` needs a living player. A
        // reason that it gives on the last frame allowed wins over the timeout.
        end = _match.CanMove() ? steer() : "stopped";
        if (!end && std::ssize(path) == LongestDrive) end = "timeout";
    }
    return Json::Object{{"end", *end}, {"path", std::move(path)}};
}

Json Playtest::GoTo(Vec2 uv) {
    // The side of the border at the start decides what ends the drive: coming home from outside,
    // or leaving from inside.
    const bool wasHome = _match.IsPlayerHome();
    std::optional<Vec3> goal;
    return Drive([&]() -> std::optional<std::string> {
        // Looked up once, on the first steering, when Drive has made sure that there is a match.
        if (!goal) goal = MatchWatch::PointOnPlanet(uv);
        _pilot.SteerTowards(_match.Player(), *goal);
        // Tested before the distance, so a goal just across the border gives "home" or "left" and
        // not "arrived".
        if (_match.IsPlayerHome() != wasHome) return wasHome ? "left" : "home";
        if (Distance(_match.Player().Position(), *goal) <= ArrivalDistance) return "arrived";
        return std::nullopt;
    });
}

Json Playtest::Hunt() {
    const int kills = _match.PlayerKills();
    return Drive([&]() -> std::optional<std::string> {
        if (_match.PlayerKills() > kills) return "killed";
        // With no prey about, the stick stays as it was and the drive goes on.
        if (const auto prey = _match.NearestPrey()) _pilot.SteerTowards(_match.Player(), *prey);
        return std::nullopt;
    });
}

namespace {

// A comment runs from a # that begins a word to the end of the line.
std::string Command(const std::string& line) {
    // The blank put in front lets a # at the very start count, and makes the position found that
    // of the # in the line itself. "tap play # go" is cut at 9, while "a#b" stays whole.
    const std::string code = line.substr(0, (" " + line).find(" #"));
    // On a blank line nothing is found, and adding 1 to that wraps round to 0, which gives an
    // empty command.
    return code.substr(0, code.find_last_not_of(" \t\r") + 1);
}

}  // namespace

int Converse(Playtest& game, std::istream& input, std::ostream& answers, const std::string& script) {
    std::string line;
    // Counts blank lines and comments too, so that the number in an error fits the script.
    for (int number = 1; std::getline(input, line); ++number) {
        const std::string command = Command(line);
        if (command.empty()) continue;
        try {
            // Flushing each answer lets a program at the other end read it before it sends its
            // next command.
            answers << game.Execute(command).Dump() << std::endl;
        } catch (const std::exception& error) {
            answers << Json(Json::Object{{"error", error.what()}}).Dump() << std::endl;
            // Reading on is only for standard input and a DataError, which a FrameFailure is not.
            if (script.empty() && dynamic_cast<const DataError*>(&error)) continue;
            fmt::print(stderr, "{}:{}: {}\n", script.empty() ? "standard input" : script, number, error.what());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

}  // namespace frelm
