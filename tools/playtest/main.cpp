/*
 * Reads the options, starts the game and lets Converse feed it from the script, or from standard
 * input if none is named. Answers go to standard output and failures to standard error.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "playtest/Playtest.h"

int main(int argc, char** argv) {
    frelm::LaunchOptions options;
    std::string script;
    const char* description = "Plays Frelm with no window: one command a line, each answered with a line of JSON.";
    if (const auto status = frelm::ReadCommandLine(argc, argv, description, options, &script)) return *status;
    try {
        frelm::Playtest game(options);
        std::ifstream file(script);
        // Failed commands are dealt with inside; the handler below is for a game that does not
        // start.
        return frelm::Converse(game, script.empty() ? std::cin : file, std::cout, script);
    } catch (const std::exception& error) {
        fmt::print(stderr, "frelm-playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
