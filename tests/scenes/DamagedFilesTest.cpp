/*
 * Damages the files that the game reads at its start, one at a time, and requires that it starts
 * and plays on, logs a single problem and keeps the damaged content. FillEveryFile first writes
 * sound files and ends that game, the test then overwrites one of them, and StartAgain opens a new
 * game on the same folder. The second suite does this through a symbolic link and looks at both
 * ends of it.
 */
#include <filesystem>
#include <regex>

#include <gmock/gmock.h>

#include "support/GameTest.h"

namespace frelm {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> DamagedForms(const std::string& sound) {
    std::string garbled = sound;
    // Starting at index 3, each seventh byte becomes the low byte of 37 times its index: 111 at
    // index 3, then 370 - 256 = 114 at index 10.
    for (std::size_t i = 3; i < garbled.size(); i += 7) garbled[i] = static_cast<char>(i * 37);
    // Only the first number or true that a comma or brace follows is changed: "a": 1, becomes
    // "a":[], which still parses but holds a list where a plain value stood.
    const std::string wrongType = std::regex_replace(sound, std::regex(": ?(true|[0-9.]+)([,}])"), ":[]$2",
                                                     std::regex_constants::format_first_only);
    return {"", sound.substr(0, sound.size() / 2), garbled, "[1]", wrongType};
}

class DamagedFilesTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    std::string PathOf(const std::string& name) const {
        return folder.Path() + (name == "remote.json" ? "/" : "/data/") + name;
    }

    // A won match and the no-ads purchase, so that each file holds something.
    void FillEveryFile() {
        Start(R"({"DifficultyConfig": {"BotCount": 0}})");
        Play("press noAds.bar; press store.confirm");
        StartMatch();
        Play("key M; wait freeSkin.refuse");
        game.reset();
    }

    void StartAgain() {
        // Cleared so that the tests count only the problems of this start.
        log.Clear();
        game.emplace(LaunchOptions{.dataDir = folder.Path() + "/data", .config = PathOf("remote.json")});
        Step(5);
    }

    // What the home screen shows after a won match, so that Play can be reached.
    void CloseWhatIsShown() {
        while (IsShown("unlock.collect")) Play("press unlock.collect; step 30");
        if (IsShown("skins.close")) Tap("skins.close");
    }

    int CopiesOf(const std::string& content) const {
        int copies = 0;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            // The prefix takes in the file itself and whatever is named after it with a suffix. A
            // file that cannot be read equals no content.
            if (entry.path().filename().string().starts_with(GetParam()) && Files::Read(entry.path()) == content)
                ++copies;
        }
        return copies;
    }
};

TEST_P(DamagedFilesTest, IsNamedInTheLogAndKeptAndTheGameGoesOn) {
    FillEveryFile();

    const std::string name = GetParam();
    for (const std::string& damaged : DamagedForms(Files::Read(PathOf(name)).value())) {
        SCOPED_TRACE(damaged.substr(0, 80));
        Files::WriteSafely(PathOf(name), damaged);
        StartAgain();
        // With Frelm damaged, the won match's 100% is not asked for; damage to another file must
        // leave it.
        if (name != "Frelm") Play("expect /texts/home.best == 100%");
        if (name != "purchases.json") Play("expect /texts/noAds.bar == null");
        CloseWhatIsShown();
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

class DamagedLinkedFilesTest : public DamagedFilesTest {};

// The player's own file, which the link leads to, is the one kept aside, beside itself; the link stays, and leads to
// what the game writes next.
TEST_P(DamagedLinkedFilesTest, IsKeptBesideTheFileThatTheLinkLeadsTo) {
    FillEveryFile();

    const std::string name = GetParam();
    const std::string sound = Files::Read(PathOf(name)).value();
    const std::string target = folder.Path() + "/elsewhere/" + name;
    fs::create_directory(folder.Path() + "/elsewhere");
    const std::string damaged = sound.substr(0, sound.size() / 2);
    ASSERT_TRUE(Files::WriteSafely(target, damaged));
    // The link cannot be made while a file stands at its path.
    fs::remove(PathOf(name));
    fs::create_symlink(target, PathOf(name));
    StartAgain();
    CloseWhatIsShown();
    // Buying again gives the game a reason to write purchases.json, which the check of the target
    // at the end relies on.
    if (name == "purchases.json") Play("press noAds.bar; press store.confirm");
    StartMatch();
    game.reset();

    EXPECT_THAT(log.Problems(), testing::ElementsAre(testing::HasSubstr(PathOf(name))));
    EXPECT_EQ(Files::Read(target + ".damaged"), damaged);
    EXPECT_TRUE(fs::is_symlink(PathOf(name)));
    EXPECT_FALSE(Files::Exists(PathOf(name) + ".damaged"));
    const auto written = Files::Read(target);
    ASSERT_TRUE(written.has_value());
    EXPECT_NE(*written, damaged);
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedLinkedFilesTest,
                         testing::Values("preferences.json", "purchases.json", "Frelm"));

}  // namespace
}  // namespace frelm
