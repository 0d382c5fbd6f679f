#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/Files.h"
#include "playtest/MatchWatch.h"
#include "playtest/Pilot.h"
#include "scenes/Launch.h"

namespace frelm {

// Something that escaped a frame, which leaves the game half-updated: it runs no further frame.
struct FrameFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A run of the real game with no window, changed by nothing but input. It starts online and on the home screen's first
// frame, and reads nothing of the user's own: without a folder or a configuration it has fresh, empty ones.
class Playtest {
public:
    explicit Playtest(LaunchOptions options);
    ~Playtest();
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;

    // Carries out one command of docs/scripted-play.md. Throws when it cannot, or when what it expects does not hold.
    Json Execute(const std::string& line);

    // One frame, once the workers are done, so that their pace changes nothing. Throws FrameFailure for whatever
    // escapes it, and for any frame after that.
    void Step();
    Json State() const;

private:
    class Arguments;

    void StepUntil(const std::function<bool()>& done, const std::function<std::string()>& failure);
    void Wait(const std::string& name);
    void Tap(const std::string& name);
    void Scroll(const std::string& name, float notches);
    void Key(const std::string& name);
    Json Drive(const std::function<std::optional<std::string>()>& steer);
    Json GoTo(Vec2 uv);
    Json Hunt();

    Files::TemporaryFolder _scratch;
    std::optional<std::string> _frameFailure;
    MatchWatch _match;
    Pilot _pilot;
};

// Answers each command of `input` on `answers`, a line each, until the input ends; `script` names the input, and is
// empty for standard input. A command that fails is answered with its error, and ends a script. On standard input
// the next command is read, unless the failure escaped a frame or was not a DataError, since the game may then be
// in no state to go on. Gives the status to exit with.
int Converse(Playtest& game, std::istream& input, std::ostream& answers, const std::string& script = {});

}  // namespace frelm
