/*
 * Feeds command lines to Converse while a routine throws inside a frame, and checks the answers
 * and the exit status. A failure within a frame ends the conversation with status 1 and leaves a
 * game that refuses further frames; a command that merely fails ends it only when a script is
 * named. The local Converse builds the game, plants the throw and calls the four-argument one
 * under test.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/scene/Run.h"
#include "engine/scene/Time.h"
#include "playtest/Playtest.h"
#include "support/LogCapture.h"

namespace frelm {
namespace {

using testing::ElementsAreArray;

enum class Thrown { Nothing, Logic, DataError, NoException };

// The answers, a line each, and the status.
std::pair<std::vector<std::string>, int> Converse(const std::string& commands, const std::string& script,
                                                  Thrown thrown) {
    Playtest game({});
    // From the third frame on, something inside the frame throws, after part of it has run.
    const int failingFrame = Time::FrameCount() + 3;
    // The count is taken before any command: step 1 stays below the limit and is answered, step 10
    // reaches it, and step 100 gets no answer.
    Run::On(Run::Phase::Routines).Subscribe([failingFrame, thrown] {
        if (Time::FrameCount() < failingFrame) return;
        if (thrown == Thrown::Logic) throw std::logic_error("a list is empty");
        if (thrown == Thrown::DataError) throw DataError("names.json: the document is not an object");
        // An int has no what(), so the answer can only be the general one, "a frame failed".
        if (thrown == Thrown::NoException) throw 42;
    });
    std::istringstream input(commands);
    std::ostringstream output;
    const int status = Converse(game, input, output, script);
    // Stepped once more after the conversation, to see whether the game still runs frames.
    if (thrown == Thrown::Nothing) {
        EXPECT_NO_THROW(game.Step());
    } else {
        EXPECT_THROW(game.Step(), FrameFailure) << "no frame runs after one that failed";
    }

    std::vector<std::string> answers;
    std::istringstream lines(output.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(line);
    return {answers, status};
}

TEST(ScriptedPlay, AFailureInsideAFrameIsAnsweredAndEndsTheRunAlsoOnStandardInput) {
    struct Case {
        const char* commands;
        const char* script;
        Thrown thrown;
        std::vector<std::string> answers;
        int status;
    };
    // An unfinished object, as answers are matched by their start: the frame number and what
    // follows do not matter.
    const std::string frame = R"({"frame":)";
    const Case cases[] = {
        {"step 1\nstep 10\nstep 100\nstate\n", "", Thrown::Logic, {frame, R"({"error":"a list is empty"})"}, 1},
        {"step 1\nstep 10\nstep 100\n",
         "",
         Thrown::DataError,
         {frame, R"({"error":"names.json: the document is not an object"})"},
         1},
        {"step 1\nwait nothing\nstate\n", "", Thrown::NoException, {frame, R"({"error":"a frame failed)"}, 1},
        {"step 1\n# a comment\nstep 10\nstep 100\n", "play.txt", Thrown::Logic, {frame, R"({"error":)"}, 1},
        // A command that fails outside a frame leaves the game as it was, and a conversation goes on.
        {"tap nothing\nexpect /scene == Nowhere\nstep 1\n",
         "",
         Thrown::Nothing,
         {R"({"error":"nothing is not on the screen"})", R"({"error":"expected /scene == )", frame},
         0},
        {"tap nothing\nstep 1\n", "play.txt", Thrown::Nothing, {R"({"error":)"}, 1},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", c.commands, *c.script ? c.script : "standard input"));
        const auto [answers, status] = Converse(c.commands, c.script, c.thrown);
        std::vector<testing::Matcher<std::string>> expected;
        // The lists must also agree in length, so an answer to a command after the failure would
        // fail the test.
        for (const std::string& start : c.answers) expected.push_back(testing::StartsWith(start));
        EXPECT_THAT(answers, ElementsAreArray(expected));
        EXPECT_EQ(status, c.status);
    }
}

}  // namespace
}  // namespace frelm
