#include <climits>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/Resources.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public EngineTest {
protected:
    ~StorageTest() override {
        Files::WaitForBackground();
        Files::SimulateFaults(nullptr);
    }

    static std::string StoredPreferences() {
        Files::WaitForBackground();
        return Files::Read(Files::DataPath("preferences.json")).value_or("");
    }
};

TEST_F(StorageTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoScratch) {
    using enum Files::WriteStep;
    const std::string path = Files::DataPath("progress");
    ASSERT_TRUE(Files::WriteSafely(path, "old"));
    for (const auto failing : {Create, Write, Flush, Rename}) {
        log.Clear();
        Files::SimulateFaults([&](Files::WriteStep step) {
            EXPECT_EQ(Files::Read(path), "old") << "as a crash now would leave it";
            return step == failing;
        });
        EXPECT_FALSE(Files::WriteSafely(path, "new", "temp"));
        EXPECT_EQ(Files::Read(path), "old");
        EXPECT_FALSE(Files::Exists(Files::DataPath("temp")));
        EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(StorageTest, DamagedFilesAreMovedAsideAndNeverOverwritten) {
    const std::string path = Files::DataPath("preferences.json");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"COINS": 5, "cut)", ".damaged"}, {R"([{"COINS": 5}])", ".damaged2"}, {"", ".damaged3"}};
    for (const auto& [content, suffix] : cases) {
        Files::WriteSafely(path, content);
        Restart();
        EXPECT_FALSE(Preferences::HasKey("COINS"));
    }
    for (const auto& [content, suffix] : cases) EXPECT_EQ(Files::Read(path + suffix), content);
    EXPECT_EQ(log.Problems().size(), 3);
}

// The parser used to stop at a NUL and take what came before it, so that the next save lost the rest.
TEST_F(StorageTest, AFileWithANulOrFarTooLargeForTheGameIsDamaged) {
    using namespace std::string_literals;
    const std::string path = Files::DataPath("record");
    const std::string cases[] = {"{\"COINS\":3005}\0{\"COINS\":9}"s, "{\"COINS\":3005\0}"s, "{\"COINS\":\"30\0\"}"s,
                                 "{\"COINS\":3005}" + std::string(20 << 20, ' ')};
    for (const std::string& content : cases) {
        SCOPED_TRACE(content.substr(0, 20));
        log.Clear();
        ASSERT_TRUE(Files::WriteSafely(path, content));
        bool read = false;
        EXPECT_FALSE(Files::Load("record", [&](const JsonReader&) { read = true; }));
        EXPECT_FALSE(read);
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr(path)));
        EXPECT_EQ(Files::Read(path + ".damaged"), content);
        std::remove((path + ".damaged").c_str());
    }
    ASSERT_TRUE(Files::WriteSafely(path, R"({"COINS":"\u0000"})"));
    EXPECT_TRUE(
        Files::Load("record", [](const JsonReader& file) { EXPECT_EQ(file["COINS"].As<std::string>().size(), 1); }));
}

TEST_F(StorageTest, ADataFolderThatIsInUseOrUnusableIsRefused) {
    Files::WriteSafely(Files::DataPath("file"), "");
    EXPECT_THAT([&] { Files::OpenDataFolder(folder.Path() + "/file/below"); },
                ThrowsMessage<DataError>(HasSubstr("cannot use the data folder")));

    const Files::TemporaryFolder taken;
    const int otherCopy = open((taken.Path() + "/.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(flock(otherCopy, LOCK_EX), 0);
    EXPECT_THAT([&] { Files::OpenDataFolder(taken.Path()); }, ThrowsMessage<DataError>(HasSubstr("another copy")));
    close(otherCopy);

    for (const char* name : {"", "..", "../up", "a/b", "/etc/passwd"})
        EXPECT_THROW(Files::DataPath(name), DataError) << name;
}

TEST_F(StorageTest, PreferencesKeepTheirValuesAndTypesOverARestart) {
    Preferences::SetInt("whole", INT_MAX - 1);
    Preferences::AddInt("whole", 5);
    Preferences::SetFloat("fraction", 0.1f);
    Preferences::SetFloat("round", 3);
    Preferences::SetFloat("nothing", NAN);
    Preferences::SetString("name", "\"é\\ 星\n");
    Preferences::SetString("broken", "\xFF");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("whole"), INT_MAX);
    EXPECT_EQ(Preferences::GetFloat("fraction"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("round"), 3);
    EXPECT_EQ(Preferences::GetInt("round", -1), 3);
    EXPECT_EQ(Preferences::GetFloat("whole"), static_cast<float>(INT_MAX));
    EXPECT_EQ(Preferences::GetString("name"), "\"é\\ 星\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(StorageTest, AWholeNumberWrittenWithAFractionIsAnIntAndAnyNumberAFloat) {
    Files::WriteSafely(Files::DataPath("preferences.json"),
                       R"({"COINS": 3005.0, "big": 16777217.0, "low": -2147483648.0, "SCORE_TOTAL": 12})");
    Restart();
    EXPECT_EQ(Preferences::GetInt("COINS", 75), 3005);
    EXPECT_EQ(Preferences::GetInt("big"), 16777217);
    EXPECT_EQ(Preferences::GetInt("low"), INT_MIN);
    EXPECT_EQ(Preferences::GetFloat("SCORE_TOTAL"), 12);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
    EXPECT_FALSE(Files::Exists(Files::DataPath("preferences.json.damaged")));
}

// Whatever the value and wherever it stands, it costs nothing but itself: a value that no preference can hold is
// dropped as the file is read, and one of another type than the game reads it as when it is read. The file is kept
// as it was, and the next start finds nothing wrong.
TEST_F(StorageTest, ABadValueIsDroppedAloneAndTheFileKeptAside) {
    const std::string path = Files::DataPath("preferences.json");
    std::vector<std::pair<std::string, std::string>> cases;
    for (const char* bad : {"1e39", "-1e39", "2147483648", "-2147483649", "true", "[3005]", "{}", "null"}) {
        for (const char* key : {"COINS", "odd"}) cases.emplace_back(key, bad);
    }
    for (const char* bad : {R"("3005")", "3005.5", "3e9", "2147483648.0"}) cases.emplace_back("COINS", bad);
    cases.emplace_back("SkinPref", "4");
    cases.emplace_back("SCORE_TOTAL", R"("2.5")");

    for (const auto& [key, bad] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", key, bad));
        Json stored = Json::Parse(R"({"StarsPref": 4, "SkinPref": "blue", "SCORE_TOTAL": 2.5, "COINS": 3005})");
        stored[key] = Json::Parse(bad);
        const std::string text = stored.Dump();
        Files::WriteSafely(path, text);
        const auto expectAllButTheBadValue = [&key] {
            EXPECT_EQ(Preferences::GetInt("StarsPref"), 4);
            EXPECT_EQ(Preferences::GetString("SkinPref", "none"), key == "SkinPref" ? "none" : "blue");
            EXPECT_EQ(Preferences::GetFloat("SCORE_TOTAL"), key == "SCORE_TOTAL" ? 0 : 2.5f);
            EXPECT_EQ(Preferences::GetInt("COINS", 75), key == "COINS" ? 75 : 3005);
            EXPECT_FALSE(Preferences::HasKey("odd"));
        };
        Restart();
        expectAllButTheBadValue();
        EXPECT_THAT(log.Problems(),
                    ElementsAre(HasSubstr(fmt::format(R"("{}" holds {})", key, Json::Parse(bad).Dump()))));
        EXPECT_EQ(Files::Read(path + ".damaged"), text);

        Run::Step(60);
        Restart();
        expectAllButTheBadValue();
        EXPECT_EQ(log.Problems().size(), 1) << "the file was written anew";
        EXPECT_FALSE(Files::Exists(path + ".damaged2"));
        std::filesystem::remove(path + ".damaged");
        log.Clear();
    }
}

TEST_F(StorageTest, ChangesFromAnyThreadReachTheDiskWithinASecond) {
    Preferences::SetInt("COINS", 0);
    Run::Step();
    {
        std::vector<std::jthread> threads(4);
        for (auto& thread : threads) {
            thread = std::jthread([] {
                for (int i = 0; i < 500; ++i) Preferences::AddInt("COINS", 1);
            });
        }
        Run::Step(100);
    }
    Run::Step(60);
    EXPECT_EQ(StoredPreferences(), R"({"COINS":2000})");
}

TEST_F(StorageTest, PreferencesThatCouldNotBeWrittenAreTriedAgain) {
    Files::SimulateFaults([](Files::WriteStep) { return true; });
    Preferences::SetInt("COINS", 7);
    Run::Step();
    EXPECT_EQ(StoredPreferences(), "");
    Files::SimulateFaults(nullptr);
    Run::Step(60);
    EXPECT_EQ(StoredPreferences(), R"({"COINS":7})");
}

TEST(JsonText, KeepsTheOrderOfKeysAndTheKindOfNumbers) {
    const std::string text = R"({"z":1,"a":[1.0,0.1,-9007199254740993,null,true,"\u0001é"],"m":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    for (const char* bad : {"", "{", "[1,]", "1 2", "NaN", "1e999"}) EXPECT_THROW(Json::Parse(bad), DataError) << bad;
}

TEST(JsonText, AnErrorNamesTheFileAndTheField) {
    const Json document = Json::Parse(R"({"skins": [{"price": 1}, {"price": 1.5, "big": 3000000000}]})");
    const JsonReader skin = JsonReader(document)["skins"].Items()[1];
    EXPECT_THAT([&] { skin["price"].As<int>(); }, ThrowsMessage<DataError>("/skins/1/price is not a whole number"));
    EXPECT_THAT([&] { skin["id"]; }, ThrowsMessage<DataError>("/skins/1 has no field id"));
    EXPECT_THROW(skin["big"].As<int>(), DataError);
    EXPECT_THAT([] { Resources::Load("tuning.json", [](const JsonReader& file) { file["absent"]; }); },
                ThrowsMessage<DataError>("tuning.json: the document has no field absent"));
}

}  // namespace
}  // namespace frelm
