#include <cstdlib>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "playtest/Playtest.h"

namespace frelm {
namespace {

// A comment runs from a # that begins a word to the end of the line.
std::string Command(const std::string& line) {
    const std::string code = line.substr(0, (" " + line).find(" #"));
    return code.substr(0, code.find_last_not_of(" \t\r") + 1);
}

void Answer(const Json& answer) {
    std::cout << answer.Dump() << std::endl;
}

// A failure ends a script, but not a conversation on standard input.
int Play(const LaunchOptions& options, const std::string& script) {
    Playtest game(options);
    std::ifstream file(script);
    std::istream& input = script.empty() ? std::cin : file;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        const std::string command = Command(line);
        if (command.empty()) continue;
        try {
            Answer(game.Execute(command));
        } catch (const DataError& error) {
            Answer(Json::Object{{"error", error.what()}});
            if (script.empty()) continue;
            fmt::print(stderr, "{}:{}: {}\n", script, number, error.what());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace frelm

int main(int argc, char** argv) {
    frelm::LaunchOptions options;
    std::string script;
    const char* description = "Plays Frelm with no window: one command a line, each answered with a line of JSON.";
    if (const auto status = frelm::ReadCommandLine(argc, argv, description, options, &script)) return *status;
    try {
        return frelm::Play(options, script);
    } catch (const std::exception& error) {
        fmt::print(stderr, "frelm-playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
