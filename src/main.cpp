/*
 * Reads the options, launches the game and runs its window until it closes. An exception on the
 * way is printed and gives a failing status.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "engine/audio/Audio.h"
#include "engine/platform/Window.h"
#include "engine/scene/Run.h"
#include "scenes/Launch.h"

int main(int argc, char** argv) {
    using namespace frelm;
    LaunchOptions options;
    if (const auto status = ReadCommandLine(argc, argv, "Lay a trail, close it, and win the planet.", options))
        return *status;

    int status = EXIT_SUCCESS;
    try {
        // Moved out of the options, so that Launch leaves the screen's size alone and the window
        // is given it.
        const auto size = std::exchange(options.size, std::nullopt);
        Launch(options);  // first, so that a run that cannot start flashes no window
        Window::Open("Frelm", GameIcon, size);
        Window::RunUntilClosed(Audio::OpenDevice);
    } catch (const std::exception& error) {
        fmt::print(stderr, "frelm: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    Run::Shutdown();
    return status;
}
