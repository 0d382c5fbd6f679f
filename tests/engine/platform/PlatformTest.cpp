/*
 * Checks that chained jobs keep their order and survive a failing one, which addresses count as
 * openable, and that times convert to text and back exactly.
 */
#include <numeric>

#include "engine/platform/Clock.h"
#include "engine/platform/Workers.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, AChainRunsInOrderPastAFailureAndIsFinishedWithTheRun) {
    std::vector<int> done;
    // The failure comes first, so the 200 jobs behind it show that the chain goes on.
    Workers::Chain().Submit([] { throw std::runtime_error("broken"); });
    for (int i = 0; i < 200; ++i) Workers::Chain().Submit([&done, i] { done.push_back(i); });
    // The jobs write to a local list with no lock, so it may be read only once the run has ended
    // and the chain with it.
    Restart();

    std::vector<int> expected(200);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(done, expected);
    EXPECT_EQ(log.Count("A job failed: broken"), 1);
}

TEST_F(PlatformTest, OnlyPlainWebAddressesAreOpened) {
    EXPECT_TRUE(Device::IsWebAddress("https://frelm.example/a?b=c;d"));
    // Refused are other schemes, an option-like word and spaces before or within an address.
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:go()", "--help", " https://a.example", "https://a.example b"}) {
        EXPECT_FALSE(Device::IsWebAddress(url)) << url;
    }
}

TEST_F(PlatformTest, DatesReadBackAndNothingElseDoes) {
    EXPECT_EQ(Clock::Parse("2031-04-17T09:30:00Z"), 1'934'184'600);
    EXPECT_EQ(Clock::Format(1'934'184'600), "2031-04-17T09:30:00Z");
    for (const char* text : {"", "2031-04-17", "2031-13-17T09:30:00Z", "2031-04-17T09:30:00Z!"})
        EXPECT_EQ(Clock::Parse(text), std::nullopt) << text;
}

}  // namespace
}  // namespace frelm
