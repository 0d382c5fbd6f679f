/*
 * Checks how the best result of each world is kept on disk through failed writes, damaged files
 * and restarts. Record hands over a small result, the file is written in the background, and the
 * tests wait for that work before they read the file themselves. Files::SimulateFaults makes
 * chosen write steps fail, and Restart drops what is in memory so that the next GetData has to
 * read the file. Scores go in as fractions and are stored as percentages.
 */
#include <atomic>
#include <filesystem>
#include <functional>

#include "engine/scene/Scenes.h"
#include "game/planet/PlanetsData.h"
#include "game/world/CustomPool.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

class PlanetsDataTest : public EngineTest {
protected:
    void Record(float score, const std::string& world = "World") {
        const MeshData triangle{{Vec3::Right, Vec3::Up, Vec3::Forward}, {Vec3::Up, Vec3::Up, Vec3::Up}, {0, 1, 2}};
        PlanetsData::AddMesh(score, {triangle}, {{{livePoint}, true}}, {0.5f, 0.75f}, world);
    }

    static float StoredScore(const std::string& world) {
        // Without the wait, the read could come before the write and see the older score.
        Files::WaitForBackground();
        const Json file = Json::Parse(Files::Read(Files::DataPath(world)).value());
        return JsonReader(file)["score"].As<float>();
    }

    // Searches by content, because a damaged file that is put aside gets a name the test does not
    // rely on.
    int FilesHolding(const std::string& text) const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            count += Files::Read(entry.path()) == text ? 1 : 0;
        return count;
    }

    PointPtr livePoint = std::make_shared<Point>(Vec3::One, Vec3::Up, Vec2{0.25f, 0.5f});
};

TEST_F(PlanetsDataTest, TheBestResultIsACopyThatSurvivesARestart) {
    EXPECT_EQ(PlanetsData::GetData("World").score, 0);
    Record(1.2f);
    // Changes the caller's point after it was recorded. The record must still hold {0.25, 0.5},
    // which proves that it does not share the point.
    livePoint->uvcoordinate = {};
    // The first pass reads the record from memory, the second from the file after a restart. The
    // score of 1.2 is capped, giving 100 and not 120.
    for (int run = 0; run < 2; ++run) {
        const auto& record = PlanetsData::GetData("World");
        EXPECT_EQ(record.score, 100);
        EXPECT_EQ(record.startPosition, (Vec2{0.5f, 0.75f}));
        EXPECT_EQ(record.meshData.at(0).triangles, (std::vector{0, 1, 2}));
        EXPECT_EQ(PlanetsData::GetPointsZones("World").at(0).at(0)->uvcoordinate, (Vec2{0.25f, 0.5f}));
        EXPECT_TRUE(PlanetsData::IsHoley(0, "World"));
        Restart();
    }
}

TEST_F(PlanetsDataTest, NeitherAFailedWriteNorAnEmptyResultCostsTheOldRecord) {
    Record(0.25f);
    Files::WaitForBackground();
    for (const auto step :
         {Files::WriteStep::Create, Files::WriteStep::Write, Files::WriteStep::Flush, Files::WriteStep::Rename}) {
        Files::SimulateFaults([step](Files::WriteStep now) { return now == step; });
        Record(0.5f);
        Restart();  // which tries once more
        // Cleared after the restart, so that the second attempt fails as well and the file on disk
        // is still the old one, with 25.
        Files::SimulateFaults({});
        EXPECT_EQ(PlanetsData::GetData("World").score, 25);
    }
    // The score would beat the 25 on record, but a result without meshes must not replace it.
    PlanetsData::AddMesh(0.5f, {}, {}, {}, "World");
    Restart();
    EXPECT_EQ(PlanetsData::GetData("World").score, 25);
}

TEST_F(PlanetsDataTest, ARecordThatCouldNotBeWrittenIsWrittenOnceAtTheNextChance) {
    // Atomic, because the fault handler can be called from the background writer.
    std::atomic<int> writes = 0;
    const auto diskFull = [&writes](bool full) {
        // Lets writes under way finish under the old handler, so none of them is counted or failed
        // by the new one.
        Files::WaitForBackground();
        Files::SimulateFaults([&writes, full](Files::WriteStep step) {
            // A write begins with one Create step, so counting those counts the files written.
            writes += step == Files::WriteStep::Create ? 1 : 0;
            return full;
        });
    };
    const struct {
        std::string what;
        std::function<void()> chance;
        int writes;
    } chances[] = {
        {"another world's save", [] { PlanetsData::GeneratePlanetFile("Moon"); }, 3},
        {"a scene load", [] { Scenes::Loading().Raise("Home"); }, 2},
        {"a pause", [] { Run::Paused().Raise(true); }, 2},
        {"a few seconds", [] { Run::Step(300); }, 2},
        {"the end of the run", [this] { Restart(); }, 2},
    };
    Record(0.1f);
    Record(0.1f, "Mars");
    float score = 0.1f;
    for (const auto& [what, chance, expected] : chances) {
        const float before = StoredScore("World");
        diskFull(true);
        // The score rises by 0.05 three times a round, so that each record beats the last. After
        // five rounds it is about 0.85, still below the cap.
        const float mars = score += 0.05f;
        Record(mars, "Mars");
        Record(score += 0.05f);
        Record(score += 0.05f);  // the newest of a world counts
        diskFull(false);
        writes = 0;
        // Ten steps are too few for the timed retry, so the old score must still be on disk; the
        // 300 steps in the table are enough.
        Run::Step(10);
        EXPECT_EQ(StoredScore("World"), before) << what;
        chance();
        EXPECT_FLOAT_EQ(StoredScore("World"), score * 100) << what;
        EXPECT_FLOAT_EQ(StoredScore("Mars"), mars * 100) << what;
        // The same chance again must write nothing more, since nothing is left waiting.
        chance();
        Files::WaitForBackground();
        EXPECT_EQ(writes, expected) << what;
    }
    // The handler refers to the local writes and must be gone before the test returns.
    Files::SimulateFaults({});
}

TEST_F(PlanetsDataTest, AFileThatMakesNoSenseIsKeptAsideAndTheWorldStartsAfresh) {
    Record(0.25f);
    Restart();
    const std::string sound = Files::Read(Files::DataPath("World")).value();
    const auto with = [&sound](const std::string& text, const std::string& replacement) {
        // The text must occur in the file, otherwise replace throws for a position out of range.
        return std::string(sound).replace(sound.find(text), text.size(), replacement);
    };
    // In order: a file cut in half, an array instead of an object, an index of 3 where three
    // vertices allow 0 to 2, two indices that make no triangle, a score above 100, and text in
    // place of a bool.
    for (const std::string& damaged :
         {sound.substr(0, sound.size() / 2), std::string("[]"), with("[0,1,2]", "[0,1,3]"), with("[0,1,2]", "[0,1]"),
          with(R"("score":25)", R"("score":125)"), with(R"("IsHoley":true)", R"("IsHoley":"yes")")}) {
        Files::WriteSafely(Files::DataPath("World"), damaged);
        log.Clear();
        EXPECT_EQ(PlanetsData::GetData("World").score, 0) << damaged;
        EXPECT_EQ(log.Problems().size(), 1U) << damaged;
        Restart();
        // Exactly one file holds the damaged text, so it was moved aside unchanged and not also
        // left under the world's name.
        EXPECT_EQ(FilesHolding(damaged), 1) << damaged;
    }
}

TEST_F(PlanetsDataTest, AFirstVisitWritesAnEmptyRecordAndAFileKeepsTheNameItIsAskedBy) {
    SceneObject::Create("CustomPool").Add<CustomPool>();
    Run::Step();
    EXPECT_EQ(PlanetsData::GetData("Moon").planetName, "Moon");
    Files::WaitForBackground();
    EXPECT_EQ(Files::Read(Files::DataPath("Moon")), R"({"planetName":"Moon","publicPlanetName":"","score":0.0,)"
                                                    R"("meshData":[{"vertices":[],"normals":[],"triangles":[]}],)"
                                                    R"("startPosition":{"x":0.0,"y":0.0},"flatZoneDatas":[]})");
    const std::vector<MeshPtr> meshes = PlanetsData::GetMeshes("Moon");
    ASSERT_EQ(meshes.size(), 1U);
    EXPECT_EQ(meshes[0]->VertexCount(), 0);

    Record(0.5f);
    Files::WaitForBackground();
    // The copy still says World inside. It has to be found as Copy without its inner name being
    // rewritten, and without disturbing the record of World.
    std::filesystem::copy_file(Files::DataPath("World"), Files::DataPath("Copy"));
    Restart();
    EXPECT_TRUE(PlanetsData::Load("Copy"));
    EXPECT_EQ(PlanetsData::GetData("Copy").planetName, "World");
    EXPECT_EQ(PlanetsData::GetData("Copy").score, 50);
    EXPECT_EQ(PlanetsData::GetData("World").score, 50);
}

TEST_F(PlanetsDataTest, EveryUnlockCountsAndTheLastSelectionIsKept) {
    PlanetsData::UnlockPlanet();
    PlanetsData::UnlockPlanet();
    PlanetsData::SetPlanetSelected("Moon");
    Restart();
    EXPECT_EQ(PlanetsData::GetTotalPlanetUnlocked(), 2);
    EXPECT_EQ(Preferences::GetInt("PlanetUnlockedCounter"), 2);
    EXPECT_EQ(PlanetsData::GetLastPlanetSelected(), "Moon");
}

TEST_F(PlanetsDataTest, AWorldNameCannotLeadOutOfTheFolder) {
    EXPECT_ANY_THROW(PlanetsData::GetData("../World"));
}

}  // namespace
}  // namespace frelm
