/*
 * Fills in LaunchOptions with CLI11 and tells the caller whether to go on. ParseSize runs as the
 * callback of --size, in the middle of the parse.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "engine/platform/Device.h"
#include "engine/storage/Json.h"
#include "scenes/Launch.h"

namespace frelm {

Vec2 ParseSize(const std::string& text) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char by = 0;
    stream >> width >> by >> height;
    // Reading the height of "540x960" runs into the end of the text; in "540x960px" it stops at
    // the p, so the end is not reached and the size is refused.
    if (!stream || !stream.eof() || by != 'x' || std::min(width, height) < Smallest ||
        std::max(width, height) > Largest) {
        throw DataError(fmt::format("the size '{}' is not WIDTHxHEIGHT, each from {} to {}", text, Smallest, Largest));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::optional<int> ReadCommandLine(int argc, char** argv, const std::string& description, LaunchOptions& options,
                                   std::string* script) {
    const std::string path = argv[0];
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so a bare name is kept whole.
    CLI::App app(description, path.substr(path.rfind('/') + 1));
    app.set_version_flag("--version", "Frelm " + Device::AppVersion());
    app.add_option("--data-dir", options.dataDir, "Keep the player's progress in this folder")->type_name("DIR");
    app.add_option("--config", options.config, "Take the remote configuration from this file")
        ->check(CLI::ExistingFile);
    app.add_option("--seed", options.seed, "Make chance repeatable")->type_name("N");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = ParseSize(text); }, "The picture's size")
        ->type_name("WxH");
    if (script)
        app.add_option("script", *script, "Read commands from this file, not from standard input")
            ->check(CLI::ExistingFile);
    // CLI::Success derives from std::runtime_error too, so it must be caught first, or --help
    // would be reported as a mistake with status 2.
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const std::runtime_error& mistake) {
        fmt::print(stderr, "{}: {} (try --help)\n", app.get_name(), mistake.what());
        return 2;
    }
}

}  // namespace frelm
