#include <filesystem>
#include <regex>

#include "support/GameTest.h"

namespace frelm {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> DamagedForms(const std::string& sound) {
    std::string garbled = sound;
    for (std::size_t i = 3; i < garbled.size(); i += 7) garbled[i] = static_cast<char>(i * 37);
    const std::string wrongType = std::regex_replace(sound, std::regex(": ?(true|[0-9.]+)([,}])"), ":[]$2",
                                                     std::regex_constants::format_first_only);
    return {"", sound.substr(0, sound.size() / 2), garbled, "[1]", wrongType};
}

class DamagedFilesTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    std::string PathOf(const std::string& name) const {
        return folder.Path() + (name == "remote.json" ? "/" : "/data/") + name;
    }

    int CopiesOf(const std::string& content) const {
        int copies = 0;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with(GetParam()) && Files::Read(entry.path()) == content)
                ++copies;
        }
        return copies;
    }
};

TEST_P(DamagedFilesTest, IsNamedInTheLogAndKeptAndTheGameGoesOn) {
    Start(R"({"DifficultyConfig": {"BotCount": 0}})");
    Play("press noAds.bar; press store.confirm");
    StartMatch();
    Play("key M; wait freeSkin.refuse");
    game.reset();

    const std::string name = GetParam();
    for (const std::string& damaged : DamagedForms(Files::Read(PathOf(name)).value())) {
        SCOPED_TRACE(damaged.substr(0, 80));
        Files::WriteSafely(PathOf(name), damaged);
        log.Clear();
        game.emplace(LaunchOptions{.dataDir = folder.Path() + "/data", .config = PathOf("remote.json")});
        Step(5);
        if (name != "Frelm") Play("expect /texts/home.best == 100%");
        if (name != "purchases.json") Play("expect /texts/noAds.bar == null");
        while (IsShown("unlock.collect")) Play("press unlock.collect; step 30");
        if (IsShown("skins.close")) Tap("skins.close");
        StartMatch();
        game.reset();

        ASSERT_EQ(log.Problems().size(), 1U);
        EXPECT_NE(log.Problems().front().find(name == "remote.json" ? "Remote configuration" : name),
                  std::string::npos);
        EXPECT_EQ(CopiesOf(damaged), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedFilesTest,
                         testing::Values("preferences.json", "purchases.json", "Frelm", "remote.json"));

}  // namespace
}  // namespace frelm
