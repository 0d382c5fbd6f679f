/*
 * Checks how the game's files, preferences and JSON text survive failed writes, damage, links,
 * locks and restarts. The fixture tests set up a data folder on the real file system, restart the
 * game and then compare three things: what lies on the disk, what Preferences gives back and what
 * the log reported. Changed preferences reach the disk in the background, so a test runs some
 * steps and waits for the background work before it looks at a file. Simulated faults and
 * read-only places are set through static calls and outlast the test that set them, so the fixture
 * takes them back at its end. The JSON tests at the end use no fixture and work on text in memory,
 * apart from one that loads a resource.
 */
#include <climits>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Resources.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

class StorageTest : public EngineTest {
protected:
    // Background writes are let finish first, so that none is still running while the simulations
    // are taken back. Left in place, a simulated fault would go on to fail the writes of the next
    // test.
    ~StorageTest() override {
        Files::WaitForBackground();
        Files::SimulateFaults(nullptr);
        Files::SimulateReadOnly("");
    }

    // Waiting first makes the result include every write already handed over, but not a change
    // that no step has handed over yet. A file that cannot be read gives an empty string, which a
    // test can compare with to say that nothing was stored.
    static std::string StoredPreferences() {
        Files::WaitForBackground();
        return Files::Read(Files::DataPath("preferences.json")).value_or("");
    }

    std::vector<std::string> Names() const { return NamesIn(folder.Path()); }

    // A directory iterator gives entries in no set order, so they are sorted for ElementsAre to
    // compare. Hidden names are listed too, and a dot sorts before letters: ".lock" comes first,
    // and a scratch file left behind would show up as an extra name.
    static std::vector<std::string> NamesIn(const std::string& place) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(place)) names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }
};

// Fails one step of the write at a time. The old content has to be readable at each step on the
// way, not just after the failure, since a crash could come between any two of them.
TEST_F(StorageTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoScratch) {
    using enum Files::WriteStep;
    const std::string path = Files::DataPath("progress");
    ASSERT_TRUE(Files::WriteSafely(path, "old"));
    for (const auto failing : {Create, Write, Flush, Rename}) {
        log.Clear();
        // Returning true makes the step fail. When Rename is the one to fail, the new content has
        // already been written to the scratch file, and the old file must still be whole.
        Files::SimulateFaults([&](Files::WriteStep step) {
            EXPECT_EQ(Files::Read(path), "old") << "as a crash now would leave it";
            return step == failing;
        });
        EXPECT_FALSE(Files::WriteSafely(path, "new"));
        EXPECT_EQ(Files::Read(path), "old");
        // An exact list, so a scratch file that outlived its failed write would break it.
        EXPECT_THAT(Names(), ElementsAre(".lock", "progress"));
        EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr(path)));
    }
}

// Each write has a scratch file of its own, which no file of the game's can be in the way of; those that a crash
// left behind are cleared when the folder is next opened.
TEST_F(StorageTest, NothingInTheFolderBlocksAWrite) {
    // Folders rather than files, because a write can neither open nor replace a folder: a scratch
    // file with one of these fixed names would fail at once.
    for (const char* name : {"temp", "preferences.json.new", "progress.new"})
        fs::create_directory(folder.Path() + "/" + name);
    // This name has the form that a restart clears: ".scratch-" and sixteen hexadecimal digits. It
    // is missing from the list of names below.
    ASSERT_TRUE(Files::WriteSafely(folder.Path() + "/.scratch-0123456789abcdef", "left by a crash"));
    Restart();
    EXPECT_TRUE(Files::WriteSafely(Files::DataPath("progress"), "new"));
    Preferences::SetInt("COINS", 7);
    // Sixty steps are enough for a changed preference to be handed over for writing; fewer might
    // leave the change in memory alone.
    Run::Step(60);
    EXPECT_EQ(StoredPreferences(), R"({"COINS":7})");
    EXPECT_THAT(Names(),
                ElementsAre(".lock", "preferences.json", "preferences.json.new", "progress", "progress.new", "temp"));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(StorageTest, DamagedFilesAreMovedAsideAndNeverOverwritten) {
    const std::string path = Files::DataPath("preferences.json");
    // Three kinds of damage: text cut off in the middle, valid JSON whose outermost value is a
    // list instead of an object, and no text at all. The order matters, since each suffix is the
    // next one free after the rounds before it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"COINS": 5, "cut)", ".damaged"}, {R"([{"COINS": 5}])", ".damaged2"}, {"", ".damaged3"}};
    for (const auto& [content, suffix] : cases) {
        Files::WriteSafely(path, content);
        Restart();
        EXPECT_FALSE(Preferences::HasKey("COINS"));
    }
    // Compared after all the rounds, so that a later file set aside over an earlier one would be
    // noticed.
    for (const auto& [content, suffix] : cases) EXPECT_EQ(Files::Read(path + suffix), content);
    EXPECT_EQ(log.Problems().size(), 3);
}

// The parser used to stop at a NUL and take what came before it, so that the next save lost the rest.
TEST_F(StorageTest, AFileWithANulOrFarTooLargeForTheGameIsDamaged) {
    using namespace std::string_literals;
    const std::string path = Files::DataPath("record");
    // The s suffix keeps the NUL bytes, where a plain literal would end at the first one. The last
    // case is valid JSON followed by 20 * 1048576 = 20971520 spaces, so nothing but its size can
    // make it damaged.
    const std::string cases[] = {"{\"COINS\":3005}\0{\"COINS\":9}"s, "{\"COINS\":3005\0}"s, "{\"COINS\":\"30\0\"}"s,
                                 "{\"COINS\":3005}" + std::string(20 << 20, ' ')};
    for (const std::string& content : cases) {
        SCOPED_TRACE(content.substr(0, 20));
        log.Clear();
        std::ofstream(path, std::ios::binary) << content;  // larger than the game writes
        bool read = false;
        EXPECT_FALSE(Files::Load("record", [&](const JsonReader&) { read = true; }));
        EXPECT_FALSE(read);
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr(path)));
        // The second argument is the most that may be read. Passing the content's own size lets
        // even the case of some 20 MB be compared whole.
        EXPECT_EQ(Files::Read(path + ".damaged", content.size()), content);
        std::remove((path + ".damaged").c_str());
    }
    ASSERT_TRUE(Files::WriteSafely(path, R"({"COINS":"\u0000"})"));
    EXPECT_TRUE(
        Files::Load("record", [](const JsonReader& file) { EXPECT_EQ(file["COINS"].As<std::string>().size(), 1); }));
}

// Such a file could hang the game before its first frame, or be read until the memory runs out.
TEST_F(StorageTest, WhatIsNoPlainFileIsDamagedAndNeverWaitedFor) {
    const std::string path = Files::DataPath("preferences.json");
    // Opening a pipe to read waits until something opens it to write, and /dev/zero has no end. A
    // reader therefore has to look at what kind of file it is before it opens or reads it.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", path); }},
        {"a folder", [&] { fs::create_directory(path); }},
    };
    for (const auto& [kind, make] : cases) {
        SCOPED_TRACE(kind);
        log.Clear();
        make();
        // Taken without following links and before the restart, to show later that the thing
        // itself was moved aside: for the link to the device, the link and not what it leads to.
        const fs::file_type type = fs::symlink_status(path).type();
        Restart();
        EXPECT_FALSE(Preferences::HasKey("COINS"));
        EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr(path + ": is not a plain file")));
        EXPECT_EQ(fs::symlink_status(path + ".damaged").type(), type);
        Preferences::SetInt("COINS", 7);
        Run::Step(60);
        EXPECT_EQ(StoredPreferences(), R"({"COINS":7})");
        // Both names are freed for the next case, whose mkfifo, create_symlink or create_directory
        // could not make anything at a name already taken.
        fs::remove(path);
        fs::remove(path + ".damaged");
    }

    // A link as such is no damage: one that leads to a plain file is read as that file would be.
    Files::WriteSafely(folder.Path() + "/elsewhere", R"({"COINS":3005})");
    fs::create_symlink(folder.Path() + "/elsewhere", path);
    log.Clear();
    Restart();
    EXPECT_EQ(Preferences::GetInt("COINS"), 3005);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
    // The system gives this file a size of 0, so only the bytes counted as they are read keep it to the limit.
    EXPECT_EQ(Files::Read("/proc/self/maps", 10), std::nullopt);
    EXPECT_NE(Files::Read("/proc/self/maps"), "");
}

// The file that a link leads to is the one written, and the link stays; its scratch file lies beside it.
TEST_F(StorageTest, AFileThatIsALinkIsWrittenWhereItLeads) {
    const Files::TemporaryFolder elsewhere;
    const std::string path = Files::DataPath("preferences.json");
    const std::string target = elsewhere.Path() + "/kept.json";
    const std::pair<const char*, std::function<void()>> links[] = {
        {"a link", [&] { fs::create_symlink(target, path); }},
        {"a relative link to a link",
         [&] {
             // A relative link is resolved from the folder that holds it, so each one is worked
             // out against its own folder. Here "via" holds just "kept.json", and the link in the
             // data folder holds the way from there to "via".
             fs::create_symlink(fs::relative(target, elsewhere.Path()), elsewhere.Path() + "/via");
             fs::create_symlink(fs::relative(elsewhere.Path() + "/via", folder.Path()), path);
         }},
    };
    for (const auto& [kind, link] : links) {
        SCOPED_TRACE(kind);
        // Removing a link leaves its target alone, and removing what is not there does nothing, so
        // this also serves the first round.
        fs::remove(path);
        fs::remove(elsewhere.Path() + "/via");
        ASSERT_TRUE(Files::WriteSafely(target, R"({"COINS":3005})"));
        link();
        Restart();
        EXPECT_EQ(Preferences::GetInt("COINS"), 3005);
        Preferences::AddInt("COINS", 1);
        Run::Step(60);
        EXPECT_EQ(StoredPreferences(), R"({"COINS":3006})");
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(Files::Read(target), R"({"COINS":3006})");
        EXPECT_THAT(Names(), ElementsAre(".lock", "preferences.json"));
        // One entry is the target alone, two are the target and "via". A scratch file left beside
        // the target would make it one more.
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), {}), std::string(kind) == "a link" ? 1 : 2);
    }
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

// Wherever a link leads, the progress is kept: there when that place takes the file, which is made when it is not
// there yet, and otherwise in the link's place, which one line tells. A purchase is kept as the preferences are.
TEST_F(StorageTest, ALinkKeepsTheProgressWhereverItLeads) {
    const Files::TemporaryFolder elsewhere;
    const std::string& place = elsewhere.Path();
    ASSERT_TRUE(Files::WriteSafely(place + "/file", ""));
    // linkStays tells whether the target takes the write. Where it is false, a plain file takes
    // the place of the link. readOnly makes the folder of the target refuse writes for that round.
    struct Case {
        const char* kind;
        std::string target;
        bool linkStays, readOnly = false;
    };
    const Case cases[] = {
        {"to a file that is not there yet", place + "/new.json", true},
        {"to a file on a read-only disk", place + "/old.json", false, true},
        {"into a folder that is not there", place + "/gone/old.json", false},
        {"into a plain file", place + "/file/old.json", false},
    };
    // Counts on through all cases, so each background write stores a value not seen before and an
    // old file cannot pass for a new one. The first case stores 1 and 2, the second 3 and 4.
    int coins = 0;
    for (const auto& [kind, leadsTo, linkStays, readOnly] : cases) {
        // The two ways a file gets written: WriteSafely called directly, and a changed preference
        // written in the background. Both must treat the link alike.
        for (const bool atOnce : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", kind, atOnce ? "at once" : "in the background"));
            // The direct write gets a target of its own, so what the background round left behind
            // cannot decide its result.
            const std::string target = leadsTo + (atOnce ? ".bought" : "");
            const std::string path = Files::DataPath(atOnce ? "purchases.json" : "preferences.json");
            const std::string content = atOnce ? R"({"owned":["noAds"],"premium":true})" : R"({"COINS":1})";
            // With an error code given, remove reports a failure instead of throwing, which
            // matters for a target that lies beneath a plain file.
            std::error_code nothingThere;
            fs::remove(target, nothingThere);
            if (readOnly) {
                // The target has to be made before its place becomes read-only, or this write
                // would be refused as well.
                ASSERT_TRUE(Files::WriteSafely(target, "{}"));
                Files::SimulateReadOnly(place);
            }
            fs::remove(path);
            fs::create_symlink(target, path);
            Restart();
            log.Clear();
            // The second write meets what the first one left, be it the link or the file that
            // replaced it. For a link that could not be followed, a single line is still expected
            // after both.
            for (int write = 0; write < 2; ++write) {
                if (atOnce) {
                    EXPECT_TRUE(Files::WriteSafely(path, content));
                } else {
                    Preferences::SetInt("COINS", ++coins);
                    Run::Step(60);
                    Files::WaitForBackground();
                }
            }
            // Doubled braces are literal ones to fmt, so with coins at 2 this gives {"COINS":2}.
            const std::string written = atOnce ? content : fmt::format(R"({{"COINS":{}}})", coins);
            EXPECT_EQ(Files::Read(path), written);
            EXPECT_EQ(fs::is_symlink(path), linkStays);
            if (linkStays) {
                EXPECT_EQ(Files::Read(target), written);
                EXPECT_THAT(log.Problems(), testing::IsEmpty());
            } else {
                // On the read-only disk the target still holds "{}"; in the other two cases there
                // is no file to read.
                EXPECT_NE(Files::Read(target), written);
                EXPECT_THAT(log.Problems(), ElementsAre(AllOf(HasSubstr("Could not write " + target),
                                                              HasSubstr("keeping it as " + path))));
            }
            // Writing is possible again before the restart, yet the preferences must come from the
            // file kept in the link's place. In the direct rounds coins has not changed, so this
            // shows that the purchase left the preferences alone.
            Files::SimulateReadOnly("");
            Restart();
            EXPECT_EQ(Preferences::GetInt("COINS"), coins);
        }
    }
    EXPECT_THAT(Names(), ElementsAre(".lock", "preferences.json", "purchases.json"));
    // "gone" is not listed: a missing file is made where a link leads, but a missing folder is
    // not.
    EXPECT_THAT(NamesIn(place), ElementsAre("file", "new.json", "new.json.bought", "old.json", "old.json.bought"));
}

// The link stays as the player made it, and leads to the file that the game writes next.
TEST_F(StorageTest, ADamagedFileBehindALinkIsSetAsideBesideIt) {
    const Files::TemporaryFolder elsewhere;
    const std::string path = Files::DataPath("preferences.json");
    const std::string target = elsewhere.Path() + "/kept.json";
    fs::create_symlink(target, path);
    // The first text is cut off, so nothing of it can be used and StarsPref reads as 0. The second
    // is valid JSON with one value that no preference can hold: COINS is dropped and StarsPref
    // stays 4.
    const std::pair<const char*, int> cases[] = {{R"({"StarsPref": 4, "cut)", 0}, {R"({"StarsPref":4,"COINS":[]})", 4}};
    for (const auto& [content, stars] : cases) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(Files::WriteSafely(target, content));
        log.Clear();
        Restart();
        EXPECT_EQ(Preferences::GetInt("StarsPref"), stars);
        // The log names the file by its path in the data folder, although the copy set aside lies
        // beside the target.
        EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr(path)));
        EXPECT_EQ(Files::Read(target + ".damaged"), content);
        Preferences::SetInt("COINS", 7);
        Run::Step(60);
        // COINS stands before StarsPref although it was set later, so the text does not follow the
        // order in which values were set.
        EXPECT_EQ(StoredPreferences(), stars ? R"({"COINS":7,"StarsPref":4})" : R"({"COINS":7})");
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(Files::Read(target), StoredPreferences());
        EXPECT_THAT(Names(), ElementsAre(".lock", "preferences.json"));
        fs::remove(target + ".damaged");
    }
}

// A crash during a write through a link leaves its scratch file beside the file that the link leads to, or was to
// make. Those are cleared at the next start, as the folder's own are, but nothing else there.
TEST_F(StorageTest, OnlyTheScratchFilesThatACrashLeftAreCleared) {
    const Files::TemporaryFolder elsewhere, other;
    ASSERT_TRUE(Files::WriteSafely(elsewhere.Path() + "/kept.json", "{}"));
    fs::create_symlink(elsewhere.Path() + "/kept.json", Files::DataPath("preferences.json"));
    // Nothing exists at the end of this link. The folder it points into must be cleared all the
    // same, since a write through it would have put its scratch file there.
    fs::create_symlink(other.Path() + "/World", Files::DataPath("World"));
    // Each name misses the scratch form by one thing: a "g" that is no hexadecimal digit, fifteen
    // digits, seventeen digits, other text, and no leading dot.
    const char* theirs[] = {".scratch-0123456789abcdeg", ".scratch-0123456789abcde", ".scratch-0123456789abcdef0",
                            ".scratch-notes", "scratch-0123456789abcdef"};
    for (const std::string& place : {elsewhere.Path(), other.Path(), folder.Path()}) {
        for (const char* name : theirs) ASSERT_TRUE(Files::WriteSafely(place + "/" + name, "theirs"));
        ASSERT_TRUE(Files::WriteSafely(place + "/.scratch-0123456789abcdef", "left by a crash"));
        // The name fits the scratch form exactly, but it is a folder. A scratch file is a plain
        // file, so this is somebody else's and has to stay.
        fs::create_directory(place + "/.scratch-fedcba9876543210");
    }
    Restart();
    for (const std::string& place : {elsewhere.Path(), other.Path(), folder.Path()}) {
        SCOPED_TRACE(place);
        EXPECT_FALSE(Files::Exists(place + "/.scratch-0123456789abcdef"));
        EXPECT_TRUE(fs::is_directory(place + "/.scratch-fedcba9876543210"));
        for (const char* name : theirs) EXPECT_EQ(Files::Read(place + "/" + name), "theirs") << name;
    }
    EXPECT_TRUE(fs::is_symlink(Files::DataPath("World")));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

// Written through, a link to the lock would replace it, so that a second copy of the game could start on the folder;
// one to another of the game's files would mix the two.
TEST_F(StorageTest, ALinkToAnotherOfTheGamesOwnFilesIsDamaged) {
    ASSERT_TRUE(Files::WriteSafely(Files::DataPath("preferences.json"), R"({"COINS":3005})"));
    // analytics.jsonl leads to the lock, record and progress lead to the preferences. The targets
    // are relative and so lie in the data folder itself.
    for (const char* name : {"analytics.jsonl", "record", "progress"})
        fs::create_symlink(name == std::string("analytics.jsonl") ? ".lock" : "preferences.json",
                           Files::DataPath(name));
    Restart();
    const std::string analytics = Files::DataPath("analytics.jsonl");
    // The restart reports one link alone. The other two are found when their files are first used:
    // record as it is loaded, progress as it is written, which makes the three problems counted
    // below.
    EXPECT_THAT(log.Problems(), ElementsAre(AllOf(HasSubstr(analytics), HasSubstr("which the game uses itself"))));
    EXPECT_FALSE(Files::Load("record", [](const JsonReader&) {}));
    Files::WriteInBackground(analytics, [] { return "{}\n"; });
    Files::WriteInBackground(Files::DataPath("progress"), [] { return "kept"; });
    Files::WaitForBackground();

    struct stat status {};
    ASSERT_EQ(lstat((folder.Path() + "/.lock").c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    // An flock belongs to the opening of the file and not to the process, so a second open here
    // competes for the lock as another copy of the game would. LOCK_NB makes the attempt fail at
    // once where it would otherwise wait forever.
    const int otherCopy = open((folder.Path() + "/.lock").c_str(), O_RDWR);
    EXPECT_NE(flock(otherCopy, LOCK_EX | LOCK_NB), 0) << "the lock is still held";
    close(otherCopy);
    EXPECT_EQ(Files::Read(analytics), "{}\n");
    EXPECT_EQ(Files::Read(Files::DataPath("progress")), "kept");
    EXPECT_EQ(Preferences::GetInt("COINS"), 3005);
    EXPECT_EQ(StoredPreferences(), R"({"COINS":3005})");
    // The links themselves were moved, still as links, so what they lead to was neither renamed
    // nor copied.
    for (const char* name : {"analytics.jsonl", "record", "progress"})
        EXPECT_TRUE(fs::is_symlink(Files::DataPath(name) + ".damaged")) << name;
    EXPECT_EQ(log.Problems().size(), 3);
    log.Clear();
    Restart();
    EXPECT_THAT(log.Problems(), testing::IsEmpty()) << "what is kept aside stays as it is";
}

// The game reads a file only up to a size, so it writes none larger: the last good one stays, and is read at the next
// start, where a larger one would be kept aside as damaged and the player would begin again.
TEST_F(StorageTest, NoFileIsWrittenLargerThanTheGameReadsBack) {
    const std::string path = Files::DataPath("preferences.json");
    // The first size fills the limit exactly and must still be accepted and read. The second
    // leaves 300 bytes free, which a name of 400 characters overruns.
    for (const std::size_t size : {Files::LargestDataFile, Files::LargestDataFile - 300}) {
        SCOPED_TRACE(size);
        const std::string head = R"({"COINS":5,"a":")";
        // The text comes out at exactly the size wanted: the head has 16 characters and the
        // closing quote and brace 2, so size - 18 times "x" fills the rest.
        const std::string text = head + std::string(size - head.size() - 2, 'x') + "\"}";
        ASSERT_TRUE(Files::WriteSafely(path, text));
        Restart();
        log.Clear();
        for (int round = 0; round < 3; ++round) {
            // The length changes from 400 to 402, so each round has a real change to store. Three
            // refusals must still give a single line in the log.
            Preferences::SetString("PlayerName", std::string(400 + round, 'y'));
            Run::Step(60);
        }
        Files::WaitForBackground();
        EXPECT_THAT(log.Problems(), ElementsAre(AllOf(HasSubstr(path), HasSubstr("more than the game reads back"))));
        EXPECT_EQ(Files::Read(path), text);
        Restart();
        EXPECT_EQ(Preferences::GetInt("COINS"), 5);
        EXPECT_FALSE(Files::Exists(path + ".damaged"));
    }
    // One byte past the limit is refused by a direct write too, and no scratch file stays behind.
    EXPECT_FALSE(Files::WriteSafely(path, std::string(Files::LargestDataFile + 1, ' ')));
    EXPECT_THAT(Names(), ElementsAre(".lock", "preferences.json"));
}

TEST_F(StorageTest, ADataFolderThatIsInUseOrUnusableIsRefused) {
    Files::WriteSafely(Files::DataPath("file"), "");
    // "file" is a plain file, so no folder can be made beneath it.
    EXPECT_THAT([&] { Files::OpenDataFolder(folder.Path() + "/file/below"); },
                ThrowsMessage<DataError>(HasSubstr("cannot use the data folder")));

    const Files::TemporaryFolder taken;
    // Locking through a separate open stands in for a second running copy; closing it below gives
    // the lock up again.
    const int otherCopy = open((taken.Path() + "/.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(flock(otherCopy, LOCK_EX), 0);
    EXPECT_THAT([&] { Files::OpenDataFolder(taken.Path()); }, ThrowsMessage<DataError>(HasSubstr("another copy")));
    close(otherCopy);

    // A data file is given by a bare name. Even "a/b", which would stay inside the folder, is
    // refused.
    for (const char* name : {"", "..", "../up", "a/b", "/etc/passwd"})
        EXPECT_THROW(Files::DataPath(name), DataError) << name;

    // Followed, the lock would be made wherever the link leads, outside the folder.
    const Files::TemporaryFolder linked;
    const std::string elsewhere = taken.Path() + "/elsewhere";
    // The link leads to nothing at first and then to an existing file. Following it would create a
    // file in the first case and take over somebody's own in the second.
    for (const bool leadsToAFile : {false, true}) {
        if (leadsToAFile) {
            ASSERT_TRUE(Files::WriteSafely(elsewhere, "mine"));
        }
        fs::remove(linked.Path() + "/.lock");
        fs::create_symlink(elsewhere, linked.Path() + "/.lock");
        EXPECT_THAT([&] { Files::OpenDataFolder(linked.Path()); },
                    ThrowsMessage<DataError>(HasSubstr("its .lock is a link")));
        // Refusing must leave no trace: there is still no file in the first round, and the content
        // is untouched in the second.
        EXPECT_EQ(Files::Read(elsewhere), leadsToAFile ? std::optional<std::string>("mine") : std::nullopt);
    }
}

TEST_F(StorageTest, PreferencesKeepTheirValuesAndTypesOverARestart) {
    Preferences::SetInt("whole", INT_MAX - 1);
    // INT_MAX - 1 + 5 does not fit an int. The sum has to stop at INT_MAX instead of wrapping
    // round to a negative number.
    Preferences::AddInt("whole", 5);
    Preferences::SetFloat("fraction", 0.1f);
    Preferences::SetFloat("round", 3);
    // JSON has no form for NaN, and the byte FF set below is not valid UTF-8. What they read back
    // as is left open; the empty log at the end shows that whatever was stored for them is read
    // without complaint.
    Preferences::SetFloat("nothing", NAN);
    Preferences::SetString("name", "\"é\\ 星\n");
    Preferences::SetString("broken", "\xFF");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("whole"), INT_MAX);
    EXPECT_EQ(Preferences::GetFloat("fraction"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("round"), 3);
    // A whole float can be read back as an int. The fallback of -1 would show if the stored 3 were
    // refused for its type.
    EXPECT_EQ(Preferences::GetInt("round", -1), 3);
    // A float has 24 bits of precision, so INT_MAX is rounded to 2147483648 on the way; the
    // expected value goes through the same rounding.
    EXPECT_EQ(Preferences::GetFloat("whole"), static_cast<float>(INT_MAX));
    EXPECT_EQ(Preferences::GetString("name"), "\"é\\ 星\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(StorageTest, AWholeNumberWrittenWithAFractionIsAnIntAndAnyNumberAFloat) {
    // 16777217 is 2^24 + 1, the first whole number that a float cannot hold: read by way of a
    // float, it would come out as 16777216. -2147483648 is the lowest int and must still be
    // accepted.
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
// as it was read, though it has been written anew since, and the next start finds nothing wrong.
TEST_F(StorageTest, ABadValueIsDroppedAloneAndTheFileKeptAside) {
    const std::string path = Files::DataPath("preferences.json");
    // bad is the raw text put into the file, shown is how the log is expected to quote it.
    struct Case {
        std::string key, bad, shown;
    };
    std::vector<Case> cases;
    const auto add = [&cases](const char* key, const char* bad) {
        cases.push_back({key, bad, Json::Parse(bad).Dump()});
    };
    // COINS is read as an int below, while "odd" is a key whose value is not asked for at all.
    // These values must be dropped for both, so the drop cannot depend on the key.
    for (const char* key : {"COINS", "odd"}) {
        for (const char* bad : {"1e39", "-1e39", "2147483648", "-2147483649", "true", "[3005]", "{}", "null"})
            add(key, bad);
        // Numbers past the range of a double become infinities, which Dump writes as null, so the
        // wording of the log is given here instead of being derived.
        for (const char* bad : {"1e400", "1e309"}) cases.push_back({key, bad, "a number beyond all measure"});
        cases.push_back({key, "-1e400", "a negative number beyond all measure"});
    }
    // A preference can hold each of these, as a string or a float, but COINS is read as an int:
    // 3005.5 has a fraction, and 3e9 and 2147483648.0 lie above INT_MAX. That shows when the game
    // asks for the value. The two keys below are of the same kind.
    for (const char* bad : {R"("3005")", "3005.5", "3e9", "2147483648.0"}) add("COINS", bad);
    add("SkinPref", "4");
    add("SCORE_TOTAL", R"("2.5")");

    for (const auto& [key, bad, shown] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", key, bad));
        Json stored = Json::Parse(R"({"StarsPref": 4, "SkinPref": "blue", "SCORE_TOTAL": 2.5, "COINS": 3005})");
        // A marker is stored first and then replaced in the finished text, because a value such as
        // 1e400 would not come through Dump as it was written. The marker is five characters with
        // its quotes, so "COINS":"bad" becomes "COINS":1e39.
        stored[key] = "bad";
        std::string text = stored.Dump();
        text.replace(text.find(R"("bad")"), 5, bad);
        Files::WriteSafely(path, text);
        const auto expectAllButTheBadValue = [&key] {
            EXPECT_EQ(Preferences::GetInt("StarsPref"), 4);
            EXPECT_EQ(Preferences::GetString("SkinPref", "none"), key == "SkinPref" ? "none" : "blue");
            EXPECT_EQ(Preferences::GetFloat("SCORE_TOTAL"), key == "SCORE_TOTAL" ? 0 : 2.5f);
            EXPECT_EQ(Preferences::GetInt("COINS", 75), key == "COINS" ? 75 : 3005);
            EXPECT_FALSE(Preferences::HasKey("odd"));
        };
        Restart();
        // This forces a write before the game has asked for the value of the wrong type. The file
        // set aside must hold the text as it was read, not as it has been written since.
        Preferences::SetInt("SOUNDON", 0);
        Run::Step(60);
        Files::WaitForBackground();
        expectAllButTheBadValue();
        EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr(fmt::format(R"("{}" holds {},)", key, shown))));
        EXPECT_EQ(Files::Read(path + ".damaged"), text);

        // Gives the drop time to reach the disk. The restart then reads a file without the bad
        // value, so there is no second report and no second file set aside.
        Run::Step(60);
        Restart();
        expectAllButTheBadValue();
        EXPECT_EQ(log.Problems().size(), 1) << "the file was written anew";
        EXPECT_FALSE(Files::Exists(path + ".damaged2"));
        std::filesystem::remove(path + ".damaged");
        log.Clear();
    }
}

// Four threads add 500 each, so 2000 proves that no addition was lost between them or to a write
// that ran at the same time.
TEST_F(StorageTest, ChangesFromAnyThreadReachTheDiskWithinASecond) {
    Preferences::SetInt("COINS", 0);
    Run::Step();
    {
        // A jthread joins as it is destroyed, so the end of this block is the point at which all
        // additions are done. The steps inside it run while the threads are still adding, the
        // steps after it store the final value.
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
    // Nothing is set again in between, so the value can reach the disk just by being tried again.
    Run::Step(60);
    EXPECT_EQ(StoredPreferences(), R"({"COINS":7})");
}

// Each file that keeps failing is told of once, however long it goes on, and once more when it is written at last.
TEST_F(StorageTest, AWriteThatKeepsFailingIsToldOnceAndKeptTrying) {
    // Atomic, because the writes that count it run in the background while the test reads it.
    std::atomic<int> tries = 0;
    Files::SimulateFaults([&tries](Files::WriteStep step) {
        // Every step fails, so an attempt ends at Create, and counting Create counts attempts.
        tries += step == Files::WriteStep::Create ? 1 : 0;
        return true;
    });
    const std::string progress = Files::DataPath("progress");
    for (int i = 1; i <= 10; ++i) {
        Preferences::SetInt("COINS", i);
        // Handed over a single time, unlike the preferences, which change in every round. That it
        // is on the disk at the end shows that the content of a failed write is kept.
        if (i == 1) Files::WriteInBackground(progress, [] { return "kept"; });
        Run::Step(300);
        Files::WaitForBackground();  // as a slow frame would
    }
    Files::WaitForBackground();
    EXPECT_THAT(log.Problems(),
                UnorderedElementsAre(HasSubstr("Could not write " + Files::DataPath("preferences.json")),
                                     HasSubstr("Could not write " + progress)));
    // Two files over ten rounds, each tried at least once a round on average.
    EXPECT_GE(tries, 20);
    Files::SimulateFaults(nullptr);
    Run::Step(300);
    EXPECT_EQ(StoredPreferences(), R"({"COINS":10})");
    EXPECT_EQ(Files::Read(progress), "kept");
    EXPECT_EQ(log.Count("after all"), 2);
    // The two "after all" lines are told without being counted as problems.
    EXPECT_EQ(log.Problems().size(), 2);
}

// Whatever goes wrong with one file is its own failure: the others handed over with it are written, and it is told of
// once and tried again.
TEST_F(StorageTest, AThrowWhileOneFileIsWrittenIsThatFilesFailureAlone) {
    // Holds the first write back until the others have been handed over. The shared future is
    // copied into the callback, so the callback keeps its own hold on it.
    std::promise<void> diskFree;
    std::shared_future<void> free = diskFree.get_future().share();
    Files::WriteInBackground(Files::DataPath("first"), [free] {
        free.wait();  // so that the next two are handed over together
        return std::string("first");
    });
    std::atomic<bool> throws = true;
    const std::string world = Files::DataPath("World");
    Files::WriteInBackground(world, [&throws] {
        // The content fails to be made here, before the disk is involved. It must be handled as a
        // failed write of this file, and the file after it must still be written.
        if (throws) throw std::bad_alloc();
        return std::string("kept");
    });
    Files::WriteInBackground(Files::DataPath("progress"), [] { return "progress"; });
    diskFree.set_value();
    Files::WaitForBackground();
    EXPECT_EQ(Files::Read(Files::DataPath("progress")), "progress");
    EXPECT_THAT(log.Problems(), ElementsAre(AllOf(HasSubstr("Could not write " + world), HasSubstr("trying again"))));
    // Enough steps for a further attempt, which throws again and must add no second line.
    Run::Step(300);
    Files::WaitForBackground();
    EXPECT_EQ(log.Problems().size(), 1);
    throws = false;
    Run::Step(300);
    Files::WaitForBackground();
    EXPECT_EQ(Files::Read(world), "kept");
    EXPECT_EQ(log.Count("after all"), 1);
}

// Content that is refused for its size and a disk that fails are told each when it begins, and "after all" follows
// only a failing disk whose content has been written since.
TEST_F(StorageTest, EachKindOfFailureIsToldWhenItBegins) {
    const std::string tooLarge(Files::LargestDataFile + 1, ' ');
    // Waiting at the start keeps an earlier write from meeting the new fault setting, and waiting
    // at the end lets the log be compared straight away. The content is captured by value because
    // a failed write is tried again after this call has returned.
    const auto handOver = [](const std::string& path, const std::string& content, bool diskFull) {
        Files::WaitForBackground();
        Files::SimulateFaults([diskFull](Files::WriteStep) { return diskFull; });
        Files::WriteInBackground(path, [content] { return content; });
        Run::Step(30);
        Files::WaitForBackground();
    };
    // The two kinds differ in what follows: content that is too large is given up and the old file
    // stays, while a failing disk is tried again.
    const auto refused = [](const std::string& path) {
        return AllOf(HasSubstr("Could not write " + path), HasSubstr("keeping it as it was"));
    };
    const auto failing = [](const std::string& path) {
        return AllOf(HasSubstr("Could not write " + path), HasSubstr("trying again"));
    };

    const std::string world = Files::DataPath("World");
    handOver(world, tooLarge, false);
    handOver(world, "small", true);
    EXPECT_THAT(log.Problems(), ElementsAre(refused(world), failing(world)));
    // The same content that the disk had refused is written now, which is what "after all"
    // reports.
    handOver(world, "small", false);
    EXPECT_EQ(Files::Read(world), "small");
    EXPECT_EQ(log.Count("after all"), 1);

    log.Clear();
    // The other way round: "small" fails on the disk and is then replaced by content that is
    // refused for its size. "later" is new content, so writing it makes good no earlier failure.
    const std::string moon = Files::DataPath("Moon");
    handOver(moon, "small", true);
    handOver(moon, tooLarge, true);
    EXPECT_THAT(log.Problems(), ElementsAre(failing(moon), refused(moon)));
    handOver(moon, "later", false);
    EXPECT_EQ(Files::Read(moon), "later");
    EXPECT_EQ(log.Count("after all"), 0) << "what failed was never written";
    EXPECT_EQ(log.Problems().size(), 2);
}

TEST(JsonText, KeepsTheOrderOfKeysAndTheKindOfNumbers) {
    // The keys are out of alphabetical order on purpose, and 1.0 must not turn into 1.
    // -9007199254740993 is -(2^53 + 1), which a double cannot hold, so it has to be kept as a
    // whole number to come out unchanged.
    const std::string text = R"({"z":1,"a":[1.0,0.1,-9007199254740993,null,true,"\u0001é"],"m":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // The last two hold a number beyond all range, which is accepted by itself; the error in the
    // text after it must still be found.
    for (const char* bad : {"", "{", "[1,]", "1 2", "NaN", "1e999 2", "[1e999,]"})
        EXPECT_THROW(Json::Parse(bad), DataError) << bad;
}

// A number past the range of a double is one bad value for its reader to refuse, not a text that is no JSON.
TEST(JsonText, ANumberPastAllRangeIsAnInfinity) {
    const std::string text = R"([1e400,-1e309,"1e400",0E-0,-0E-0,1E-0,{"a":-123456789e999}])";
    const Json document = Json::Parse(text);
    // JSON has no infinity, so Dump writes null for it, while the quoted "1e400" stays a string.
    // An exponent makes a number a fraction, so 0E-0 comes out as 0.0, and the sign of -0.0 is
    // kept.
    EXPECT_EQ(document.Dump(), R"([null,null,"1e400",0.0,-0.0,1.0,{"a":null}])");
    const auto& items = *document.If<Json::Array>();
    EXPECT_EQ(items[0].Number(), INFINITY);
    EXPECT_EQ(items[1].Number(), -INFINITY);
    EXPECT_EQ(items[6].Find("a")->Number(), -INFINITY);
    EXPECT_THAT([&] { JsonReader(document).Items()[0].As<float>(); }, ThrowsMessage<DataError>("/0 is not a number"));
    // The error is where it would be for any other number.
    const auto problem = [](const std::string& bad) {
        try {
            Json::Parse(bad);
        } catch (const DataError& error) {
            return std::string(error.what());
        }
        return std::string("none");
    };
    // Each text has a mistake after the large number. Replacing 1e400 by 1e300, which has the same
    // length and is in range, must give the same message with the same byte position.
    for (const std::string bad : {"[1e400, }", R"({"a": 1e400, "b": -1e400 "c"})"}) {
        std::string within = bad;
        for (std::size_t at; (at = within.find("1e400")) != std::string::npos;) within.replace(at, 5, "1e300");
        EXPECT_THAT(problem(bad), testing::AllOf(HasSubstr("not JSON at byte"), problem(within)));
    }
}

TEST(JsonText, AnErrorNamesTheFileAndTheField) {
    const Json document = Json::Parse(R"({"skins": [{"price": 1}, {"price": 1.5, "big": 3000000000}]})");
    const JsonReader skin = JsonReader(document)["skins"].Items()[1];
    // The path counts from 0, so /skins/1 is the second skin, and its price of 1.5 is no int.
    EXPECT_THAT([&] { skin["price"].As<int>(); }, ThrowsMessage<DataError>("/skins/1/price is not a whole number"));
    EXPECT_THAT([&] { skin["id"]; }, ThrowsMessage<DataError>("/skins/1 has no field id"));
    // 3000000000 is a whole number but lies above INT_MAX, 2147483647, so it is refused instead of
    // being cut down to fit.
    EXPECT_THROW(skin["big"].As<int>(), DataError);
    // An error thrown inside the callback comes out with the name of the file in front. The
    // outermost value has no path of its own and is called "the document".
    EXPECT_THAT([] { Resources::Load("tuning.json", [](const JsonReader& file) { file["absent"]; }); },
                ThrowsMessage<DataError>("tuning.json: the document has no field absent"));
}

}  // namespace
}  // namespace frelm
