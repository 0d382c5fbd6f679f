#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace frelm {
namespace {

namespace fs = std::filesystem;

// The programs lie beside the tests.
fs::path Programs() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// A copy of the installation: the programs, and an asset folder whose files lead to the real ones. On the disk of the
// build, so that the programs can be linked rather than copied.
class Installation {
public:
    Installation() {
        fs::create_directories(Root() / "bin");
        for (const char* program : {"frelm", "frelm-playtest"}) {
            std::error_code notTheSameDisk;
            fs::create_hard_link(Programs() / program, Root() / "bin" / program, notTheSameDisk);
            if (notTheSameDisk) fs::copy_file(Programs() / program, Root() / "bin" / program);
        }
        LinkTo("");
    }
    fs::path Root() const { return _root.path; }
    fs::path Assets() const { return Root() / "share/frelm"; }

    void Replace(const std::string& name, const std::string& content) const {
        Replace(name, [&content](const fs::path& path) { std::ofstream(path, std::ios::binary) << content; });
    }
    // An asset, or a folder of them with all that it holds.
    void Replace(const std::string& name, const std::function<void(const fs::path&)>& make) const {
        fs::remove_all(Assets() / name);
        make(Assets() / name);
    }
    void Restore(const std::string& name) const {
        fs::remove_all(Assets() / name);
        LinkTo(name);
    }

    struct Outcome {
        int status;
        std::string answers;
        std::vector<std::string> plainLines;  // of standard error, without the log
    };

    // The window program draws off the screen, and would play on until it is closed.
    Outcome Run(const std::string& program, const std::string& commands = "wait play\n") const {
        const fs::path script = Root() / "script.play";
        std::ofstream(script) << commands;
        fs::remove_all(Root() / "data");
        const std::string command = fmt::format(
            "cd '{0}' && SDL_VIDEODRIVER=offscreen timeout 60 bin/{1} --data-dir data {2} >answers 2>log </dev/null",
            Root().string(), program, program == "frelm" ? "" : script.string());
        const int status = std::system(command.c_str());
        Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(Root() / "answers").value(), {}};
        std::istringstream log(Files::Read(Root() / "log").value());
        for (std::string line; std::getline(log, line);) {
            const bool logged = line.size() > 13 && std::isdigit(line[0]) && line[2] == ':' && line[12] == ' ';
            if (!logged) outcome.plainLines.push_back(line);
        }
        return outcome;
    }

private:
    // Folders are made anew, and each file in them leads to the real one.
    void LinkTo(const std::string& name) const {
        const fs::path real = Resources::Path(name);
        if (!fs::is_directory(real)) return fs::create_symlink(real, Assets() / name);
        fs::create_directories(Assets() / name);
        for (const auto& entry : fs::recursive_directory_iterator(real)) {
            const fs::path copy = Assets() / name / fs::relative(entry.path(), real);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                fs::create_symlink(entry.path(), copy);
            }
        }
    }

    // Removed also when the copy could not be finished.
    struct Folder {
        Folder() : path((Programs().parent_path() / ".damaged-assets-XXXXXX").string()) {
            if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a folder beside the build");
        }
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;

        std::string path;
    };

    Folder _root;
};

// Every number, wherever it stands, becomes 1e30; the sign stays.
std::string WithAbsurdNumbers(const std::string& text) {
    const auto inWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; };
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])) ||
            (i > 0 && (inWord(text[i - 1]) || text[i - 1] == '#'))) {
            result += text[i++];
            continue;
        }
        while (i < text.size() && (inWord(text[i]) || text[i] == '-' || text[i] == '+')) ++i;
        result += "1e30";
    }
    return result;
}

struct Asset {
    const char* name;
    bool numbers = true;  // that absurd values could be put in
    bool text = true;     // cut anywhere, for a sound: within a sample
    // Compiled only with a picture to draw: at the start of the window program, at the first screenshot of the other.
    bool shader = false;
    bool nul = false;  // that must hold no NUL byte, which a reader could take for its end
    // A world's points: only that the file is whole is seen at the start, the numbers when the world is chosen.
    bool world = false;
    bool kinds = false;    // to be replaced also by what is no plain file
    bool folder = false;   // whose folder is to be replaced by what is none, and emptied
    bool drawing = false;  // to be replaced also by a whole drawing that the painter would crash on
};

// A damage, and what the one line must say of it besides the asset's name. One that is done to the asset's folder says
// what the line holds right after the folder's name, in place of the asset's.
struct Kind {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string problem;
    const char* afterFolder = nullptr;
};

// Well-formed, but its gradient's end lies 0 times ten to the 400th away, which the painter takes for no number.
const Kind Unpaintable{
    "with a gradient that cannot be painted",
    [](const fs::path& path) {
        std::ofstream(path, std::ios::binary)
            << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><defs>)svg"
               R"svg(<linearGradient id="g" x2="0e400"><stop offset="0" stop-color="#fff"/>)svg"
               R"svg(</linearGradient></defs><rect width="64" height="64" fill="url(#g)"/></svg>)svg";
    },
    "the x2 of a <linearGradient> is beyond all measure"};

// What is no plain file, or is too large to be read, and a folder that is none or holds nothing.
const Kind OtherKinds[] = {
    {"a pipe with no writer", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
     "is not a plain file"},
    {"a link to /dev/zero", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }, "is not a plain file"},
    {"a folder", [](const fs::path& path) { fs::create_directory(path); }, "is not a plain file"},
    {"a file of 16 MB and a byte, with holes",
     [](const fs::path& path) {
         std::ofstream{path};
         fs::resize_file(path, Files::LargestDataFile + 1);
     },
     fmt::format("is {} bytes, larger than any asset of the game", Files::LargestDataFile + 1)},
    {"a link to nothing", [](const fs::path& path) { fs::create_symlink(path.string() + "-gone", path); },
     "is a link to nothing"},
};
const Kind FolderKinds[] = {
    {"its folder a pipe with no writer", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
     "not a folder", ", which is a named pipe, not a folder"},
    {"its folder a plain file", [](const fs::path& path) { std::ofstream(path) << "{}"; }, "not a folder",
     ", which is a plain file, not a folder"},
    {"its folder a link to nothing", [](const fs::path& path) { fs::create_symlink(path.string() + "-gone", path); },
     "not a folder", ", which is a link to nothing, not a folder"},
    // What is then missing is what the game needs first, which need not be the asset itself.
    {"its folder emptied", [](const fs::path& path) { fs::create_directory(path); }, " is missing", "/"},
};

class DamagedAssetsTest : public testing::TestWithParam<Asset> {
protected:
    const Installation installation;
};

TEST_P(DamagedAssetsTest, StopsBothProgramsAtTheStartWithOneLineThatNamesIt) {
    const Asset asset = GetParam();
    const std::string sound = Resources::Text(asset.name);
    std::vector<std::pair<const char*, std::string>> damages{{"emptied", ""}};
    damages.emplace_back("cut short", asset.text ? sound.substr(0, sound.size() / 2) : sound.substr(1));
    if (asset.numbers && !asset.world) damages.emplace_back("with absurd numbers", WithAbsurdNumbers(sound));
    if (asset.nul)
        damages.emplace_back("with a NUL byte",
                             sound.substr(0, sound.size() / 2) + '\0' + sound.substr(sound.size() / 2));

    std::vector<Kind> kinds;
    for (const auto& [damage, content] : damages) {
        ASSERT_NE(content, sound) << damage;
        kinds.push_back(
            {damage, [&content](const fs::path& path) { std::ofstream(path, std::ios::binary) << content; }});
    }
    if (asset.drawing) kinds.push_back(Unpaintable);
    // A hang shows as the status of the timeout, 124.
    if (asset.kinds) kinds.insert(kinds.end(), std::begin(OtherKinds), std::end(OtherKinds));
    // Last, as each takes the asset with it.
    const std::string folder = fs::path(asset.name).parent_path();
    if (asset.folder) kinds.insert(kinds.end(), std::begin(FolderKinds), std::end(FolderKinds));

    for (const Kind& kind : kinds) {
        installation.Replace(kind.afterFolder ? folder : asset.name, kind.make);
        for (const std::string program : {"frelm-playtest", "frelm"}) {
            if (asset.shader && program != "frelm") continue;
            SCOPED_TRACE(fmt::format("{} {}", program, kind.name));
            const auto outcome = installation.Run(program);
            EXPECT_EQ(outcome.status, 1);
            EXPECT_EQ(outcome.answers, "") << "it got as far as a command";
            const std::string named = kind.afterFolder ? fmt::format("/{}{}", folder, kind.afterFolder) : asset.name;
            EXPECT_THAT(outcome.plainLines, testing::ElementsAre(testing::AllOf(testing::StartsWith(program + ": "),
                                                                                testing::HasSubstr(named),
                                                                                testing::HasSubstr(kind.problem))));
        }
    }
    installation.Restore(asset.folder ? folder : asset.name);
    EXPECT_EQ(installation.Run("frelm-playtest").status, 0);
}

// In the world that Play chooses, or in a flag, which only a match draws; or a flag that a country needs is not there.
// The match never begins, and what the run stored is kept.
TEST(DamagedAssetsLateTest, StopThePlayBeforeTheMatchWithOneLineThatNamesThem) {
    const Installation installation;
    const auto withNul = [](const std::string& text) { return text.substr(0, 99) + '\0' + text.substr(99); };
    const auto emptied = [](const std::string&) { return std::string(); };
    const auto cutShort = [](const std::string& text) { return text.substr(0, text.size() / 2); };
    const auto removed = [](const std::string&) { return std::optional<std::string>(); };
    const std::string flag = "flags/fr.svg";
    const std::tuple<std::string, std::function<std::optional<std::string>(const std::string&)>, std::string>
        damages[] = {
            {"PlanetDatas/Frelm.txt", WithAbsurdNumbers,
             "PlanetDatas/Frelm.txt: /PlanetPoints/0/worldPosition3D/x is beyond all measure"},
            {flag, WithAbsurdNumbers, flag + ": the height of a <svg> is beyond all measure"},
            {flag, withNul, flag + ": holds a NUL byte at byte 99"},
            {flag, emptied, flag + ": is not a whole drawing: No document element found at byte 0"},
            {flag, cutShort, flag + ": is not a whole drawing: "},
            {flag, removed, fmt::format("the asset {} is missing", (installation.Assets() / flag).string())},
        };
    for (const auto& [name, damage, problem] : damages) {
        SCOPED_TRACE(problem);
        const std::optional<std::string> damaged = damage(Resources::Text(name));
        installation.Replace(name, [&damaged](const fs::path& path) {
            if (damaged) std::ofstream(path, std::ios::binary) << *damaged;
        });
        const auto outcome = installation.Run("frelm-playtest", "wait play\npress play\nstate\n");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.answers, testing::HasSubstr(fmt::format("{{\"error\":\"{}", problem)));
        EXPECT_THAT(outcome.answers, testing::Not(testing::HasSubstr("\"Game\"")));
        EXPECT_THAT(outcome.plainLines, testing::ElementsAre(testing::HasSubstr(name)));
        EXPECT_TRUE(fs::exists(installation.Root() / "data/preferences.json"));
        installation.Restore(name);
    }
}

// Blanks around a document are no damage, however many there are.
TEST(DamagedAssetsLateTest, AWorldAmidBlanksIsWhole) {
    const Installation installation;
    const std::string name = "PlanetDatas/Frelm.txt";
    const std::string blanks(1000, ' ');
    installation.Replace(name, "\n" + blanks + Resources::Text(name) + blanks + "\r\n");
    const auto outcome = installation.Run("frelm-playtest", "wait play\npress play\nstate\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.answers, testing::HasSubstr("\"Game\""));
}

// sounds.json is not here: the build makes the sounds from it.
INSTANTIATE_TEST_SUITE_P(
    EachAsset, DamagedAssetsTest,
    testing::Values(
        Asset{.name = "tuning.json", .kinds = true}, Asset{"planets.json"}, Asset{"skins.json"}, Asset{"models.json"},
        Asset{"achievements.json"}, Asset{"leaderboard.json"}, Asset{"phrases.json", false},
        Asset{"bot-names.json", false}, Asset{"ZarquenSettings.json", false},
        Asset{.name = "flags/iso_3166-1.json", .folder = true}, Asset{"TKSettings/AdMobSettings.json", false},
        Asset{.name = "TKSettings/AnalyticsSettings.json", .folder = true}, Asset{"TKSettings/HouseAds.json", false},
        Asset{"TKSettings/MediationSettings.json", false}, Asset{"TKSettings/Products.json"},
        Asset{.name = "shapes/circle.txt", .folder = true}, Asset{"shapes/cloud.txt"}, Asset{"shapes/flower.txt"},
        Asset{"shapes/heart.txt"}, Asset{"shapes/hexagon.txt"}, Asset{"shapes/pebble.txt"}, Asset{"shapes/puddle.txt"},
        Asset{"shapes/square.txt"}, Asset{"shapes/star.txt"}, Asset{.name = "PlanetDatas/Frelm.txt", .world = true},
        Asset{.name = "PlanetDatas/Tessel.txt", .world = true, .kinds = true, .folder = true},
        Asset{.name = "PlanetDatas/Tessel_sat_0.txt", .world = true},
        Asset{.name = "sounds/Coin.pcm", .numbers = false, .text = false, .folder = true},
        Asset{"sounds/GameAmbianceFX.pcm", false, false},
        Asset{.name = "fonts/Dosis-ExtraBold.otf", .numbers = false, .kinds = true, .folder = true},
        Asset{.name = "icons/coin.svg", .nul = true, .folder = true, .drawing = true},
        Asset{.name = "shaders/common.glsl", .numbers = false, .shader = true, .folder = true},
        Asset{"shaders/zone-slab.glsl", false, true, true}, Asset{"shaders/trail.glsl", false, true, true}),
    [](const testing::TestParamInfo<Asset>& info) {
        std::string name = info.param.name;
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

}  // namespace
}  // namespace frelm
