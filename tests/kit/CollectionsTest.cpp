/*
 * Exercises list, shuffle, bag, bot name and path helpers on small inputs whose results can be
 * read off directly. List changes are table driven, with the expected letters and warning beside
 * each call. Tests of chance repeat a draw often enough that a missing outcome is practically
 * ruled out, then compare the set of outcomes seen.
 */
#include <array>
#include <set>

#include <gmock/gmock.h>

#include "engine/ui/Localization.h"
#include "kit/BotNames.h"
#include "kit/ListUtils.h"
#include "kit/PathTools.h"
#include "kit/ShuffleBag.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace frelm {
namespace {

using namespace Zarquen::Utils::ExtensionMethodsList;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class CollectionsTest : public EngineTest {};

TEST_F(CollectionsTest, RearrangesAListOrWarnsAndLeavesIt) {
    // Every row starts from a fresh "abcdef". A null warning means that nothing may be logged at
    // all. Both ends of a range are included: swapping {0, 0} with {2, 4} exchanges a with cde
    // around the b that stays between them, giving cdebaf. The ranges may come in either order and
    // may adjoin, but a faulty range leaves the letters untouched. A positive shift moves letters
    // from the back to the front, and with six letters a shift by 5 changes nothing while -7 acts
    // like -2.
    const struct {
        void (*change)(std::string*);
        const char* result;
        const char* warning = nullptr;
    } cases[] = {
        {[](std::string* s) { Swap(s, 0, 5); }, "fbcdea"},
        {[](std::string* s) { Swap(s, 2, 7); }, "abcdef", "Can't swap indexes, the list is out of range : 7 > 6"},
        {[](std::string* s) { Swap(s, -1, 2); }, "abcdef", "out of range : -1 > 6"},
        {[](std::string*) { Swap<std::string>(nullptr, 0, 1); }, "abcdef", "the list is null"},
        {[](std::string* s) {
             SwapRange(s, {0, 0}, {2, 4});
         },
         "cdebaf"},
        {[](std::string* s) {
             SwapRange(s, {5, 5}, {1, 2});
         },
         "afdebc"},
        {[](std::string* s) {
             SwapRange(s, {0, 1}, {2, 5});
         },
         "cdefab"},
        {[](std::string* s) {
             SwapRange(s, {0, 1}, {4, 6});
         },
         "abcdef", "index range, the list is out of range : 6 > 6"},
        {[](std::string* s) {
             SwapRange(s, {-2, 1}, {4, 5});
         },
         "abcdef", "out of range"},
        {[](std::string* s) {
             SwapRange(s, {1, 0}, {4, 5});
         },
         "abcdef", "baseRange.end < baseRange.start"},
        {[](std::string* s) {
             SwapRange(s, {0, 2}, {2, 4});
         },
         "abcdef", "overlap"},
        {[](std::string* s) { Shift(s, 2); }, "efabcd"},
        {[](std::string* s) { Shift(s, -1); }, "bcdefa"},
        {[](std::string* s) { Shift(s, 5); }, "abcdef"},
        {[](std::string* s) { Shift(s, -7); }, "cdefab"},
        {[](std::string* s) { Shift(&s->erase(1), 1); }, "a", "does not have enough elements"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Made anew for each row, so that a warning from one row cannot satisfy or spoil the next.
        const LogCapture log;
        std::string letters = "abcdef";
        c.change(&letters);
        EXPECT_EQ(letters, c.result);
        EXPECT_TRUE(c.warning ? log.Contains(c.warning) : log.Problems().empty());
    }
}

TEST_F(CollectionsTest, ShufflesReachEveryOrderAndLoseNothing) {
    std::set<std::string> fair;
    std::set<std::string> quick;
    // With six equally likely orders, the chance that 200 tries miss a given one is (5/6)^200,
    // about 1e-16.
    for (int i = 0; i < 200; ++i) {
        std::string letters = "abc";
        fair.insert(FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle(letters));
        // The second shuffle works in place, so it gets its own unshuffled start.
        letters = "abc";
        Shuffle(&letters);
        quick.insert(letters);
    }
    EXPECT_THAT(fair, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
    EXPECT_EQ(quick, fair);
}

TEST_F(CollectionsTest, DrawsAndDescribes) {
    const std::array numbers{1, 2, 3};
    EXPECT_THAT(GetDistinctRandomValues(numbers, 3).value(), UnorderedElementsAre(1, 2, 3));
    // Four distinct values cannot come from three numbers, so the result is empty, not shortened.
    EXPECT_FALSE(GetDistinctRandomValues(numbers, 4));
    EXPECT_EQ(GetRandomValue(std::vector<int>{}), 0);
    // Repeats do not count: the single 3 in numbers answers for both.
    EXPECT_TRUE(ContainsAll(numbers, std::array{3, 3, 1}));
    EXPECT_FALSE(ContainsAll(numbers, std::array{3, 4}));
    EXPECT_EQ(ToString(numbers, true), "[1,2,3]");
}

TEST_F(CollectionsTest, ClearAndDestroyTakesTheObjectsAndSkipsTheDead) {
    struct Marker : Component {};
    const Handle<SceneObject> object = SceneObject::Create("marked");
    std::vector<Handle<Marker>> markers{nullptr, object->Add<Marker>()};
    ListUtils::ClearAndDestroy(markers);
    // The objects are checked after a frame, when their destruction has taken effect. The whole
    // object goes, not just its marker.
    Run::Step();
    EXPECT_FALSE(object);
    EXPECT_TRUE(markers.empty());
}

TEST_F(CollectionsTest, ABagHandsOutEverythingBeforeItRepeats) {
    const LogCapture log;
    ShuffleBag<int> bag;
    // An empty bag gives the default value of its type and does not disturb the cycles that
    // follow.
    EXPECT_EQ(bag.Next(), 0);
    for (const int item : {1, 2, 3}) bag.Add(item);
    std::set<std::array<int, 3>> orders;
    for (int cycle = 0; cycle < 100; ++cycle) {
        // Braces evaluate the three draws from left to right, so the array keeps their order. Each
        // group of three is one whole cycle, with no number repeated.
        const std::array drawn{bag.Next(), bag.Next(), bag.Next()};
        EXPECT_THAT(drawn, UnorderedElementsAre(1, 2, 3));
        orders.insert(drawn);
    }
    EXPECT_EQ(orders.size(), 6u);

    bag.Remove(1);
    bag.RemoveAt(bag.IndexOf(3));
    EXPECT_EQ(bag.Next(), 2);
    EXPECT_EQ(bag.Next(), 2);
    // Only the 2 is left, at index 0, so index 1 is already out of range.
    EXPECT_THROW(bag.RemoveAt(1), std::out_of_range);
    EXPECT_THROW(bag.CopyTo({}, 0), std::out_of_range);
}

TEST_F(CollectionsTest, BotsAreNamedInTheScriptOfTheLanguage) {
    for (const char* language : {"English", "Chinese"}) {
        Localization::SetLanguage(language);
        for (int i = 0; i < 300; ++i) {
            const std::string name = BotNames::GetRandomName();
            ASSERT_FALSE(name.empty());
            // Without the cast, a signed char would make bytes from 0x80 up negative, and they
            // would pass as Latin.
            const bool latin = std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
            // The string_view compares letters; two plain char pointers would compare addresses.
            ASSERT_EQ(latin, language == std::string_view("English")) << name;
        }
    }
}

TEST(PathToolsTest, JoinsAndSplits) {
    EXPECT_EQ(PathTools::Combine({}), "");
    // Empty parts are skipped and a slash is not doubled. In the next check a part that begins
    // with a slash discards what came before it.
    EXPECT_EQ(PathTools::Combine({"a", "", "b/", "c.txt"}), "a/b/c.txt");
    EXPECT_EQ(PathTools::Combine({"a", "/b"}), "/b");
    EXPECT_EQ(PathTools::ExtractFolder("a/b/c.txt"), "a/b/");
    // With no slash in the path, the whole text comes back.
    EXPECT_EQ(PathTools::ExtractFolder("c.txt"), "c.txt");
}

}  // namespace
}  // namespace frelm
