/*
 * Checks the leaderboard's building blocks without running a match: which ranks a climb shows, how
 * names are drawn, how countries are looked up, and whether the shipped data fits the rows that
 * need it. Log checks sit next to the calls they concern, because some of the lookups are meant to
 * report a problem.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "engine/storage/Resources.h"
#include "game/hud/LeaderBoard.h"
#include "game/hud/LeaderboardManager.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class LeaderboardContentTest : public EngineTest {};

TEST_F(LeaderboardContentTest, AClimbOfAnyLengthHasFewRowsAndEndsOnItsNeighbours) {
    // The list runs from the rank just above the old one, past the new one, and stops at 1 when
    // there is nothing higher.
    EXPECT_THAT(LeaderBoard::RanksAbove(4, 1), ElementsAre(3, 2, 1));
    EXPECT_THAT(LeaderBoard::RanksAbove(3, 3), ElementsAre(2, 1));
    EXPECT_THAT(LeaderBoard::RanksAbove(1, 1), IsEmpty());
    // From 132 down to 92 there are 40 ranks to pass and from 133 there are 41, yet the list has
    // one length for all four starts. A long climb must therefore leave out ranks in the middle,
    // while both ends stay unbroken.
    for (const int pastRank : {132, 133, 5000, 1000000000}) {
        const std::vector<int> ranks = LeaderBoard::RanksAbove(pastRank, 100);
        ASSERT_EQ(std::ssize(ranks), LeaderBoard::MostRowsPassed + LeaderBoard::RowsBeyond);
        // Finds a neighbour that is not smaller than the one before, so reaching the end means the
        // ranks strictly fall.
        EXPECT_EQ(std::ranges::adjacent_find(ranks, std::less_equal()), ranks.end());
        EXPECT_EQ(ranks[7], pastRank - 8);
        EXPECT_EQ(ranks[LeaderBoard::MostRowsPassed - 11], 110);
        EXPECT_EQ(ranks.back(), 92);
    }
}

TEST_F(LeaderboardContentTest, NamesRepeatOnlyWhenThePoolIsShort) {
    const PseudoPool pool{"pets", {"x", "Rex", "小猫"}};
    EXPECT_THAT(RandomizePseudo::GetRandomPseudos(&pool, 3, false), UnorderedElementsAre("x", "Rex", "小猫"));
    // Twenty names cannot come from three without repeats, and the one-letter name is then left
    // out.
    EXPECT_THAT(RandomizePseudo::GetRandomPseudos(&pool, 20, false), Each(testing::AnyOf("Rex", "小猫")));
    EXPECT_TRUE(log.Contains("Not enough element in pets to have no duplicate"));
    EXPECT_THAT(RandomizePseudo::GetRandomPseudos(nullptr, 3, true), IsEmpty());

    // Both limits are exclusive and count characters, not bytes: between 1 and 3 only the
    // two-character name fits, though it takes six bytes in UTF-8.
    EXPECT_EQ(pool.GetRandomString(1, 3), "小猫");
    EXPECT_EQ(pool.GetRandomString(3, PseudoPool::NoLimit), "");
    EXPECT_EQ(pool.GetRandomString(3, 2), "");
    EXPECT_EQ(log.Problems().size(), 2u);
}

TEST_F(LeaderboardContentTest, EveryCountryHasAFlagAndAnUnknownOneFallsBack) {
    const auto storage = CountriesDataStorage::Load();
    for (const CountryData& country : storage.Countries) EXPECT_TRUE(Resources::Find(country.Flag.key)) << country.Code;
    EXPECT_EQ(storage.GetCountryData("fR")->Name, "France");
    // Has to come before the unknown code, whose lookup writes to the log.
    EXPECT_THAT(log.Problems(), IsEmpty());
    EXPECT_EQ(storage.GetCountryData("QQ")->Code, "US");
    EXPECT_TRUE(log.Contains("Failed to find Country Data with code: QQ"));
    // With no countries stored there is no fallback either, so callers can get nothing back.
    EXPECT_FALSE(CountriesDataStorage{}.GetCountryData(""));
}

TEST_F(LeaderboardContentTest, TheShippedCurveOnlyFallsAndEndsAtOne) {
    Resources::Load("leaderboard.json", [](const JsonReader& json) {
        const auto data = LeaderboardProgressionData::Read(json["progression"]);
        // Equal neighbouring values pass; only a rise fails.
        EXPECT_TRUE(std::ranges::is_sorted(data.m_ProgressionCurve.keys, std::greater(), &Curve::Key::value));
        EXPECT_EQ(data.m_ProgressionCurve.Evaluate(static_cast<float>(data.m_CumulatedScoreToBeOne)), 1);
        const auto names = json["names"].ListOf<std::string>();
        // Enough different names for the rows passed and those beyond both ends, so that a full
        // board needs no repeats.
        EXPECT_GE(std::set(names.begin(), names.end()).size(),
                  LeaderBoard::MostRowsPassed + 2u * LeaderBoard::RowsBeyond);
    });
}

}  // namespace
}  // namespace frelm
