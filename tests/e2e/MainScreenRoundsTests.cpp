// Rounds of the home's main screens leave nothing behind: what one round loads, the next frees or serves
// again.

#include <gtest/gtest.h>

#include "e2e/MainScreenRounds.h"

namespace {

class MainScreenRoundsWalk : public e2e::MainScreenRounds {};

// The story and the collection in turn: the story's chapter card draws its pictures grey, and the
// collection's visit lets those pictures go, so each story visit loads them again as new textures.
TEST_F(MainScreenRoundsWalk, TheStoryAndTheCollectionInTurnLeaveNoPictureBehind) {
    ASSERT_EQ(SignInToTheHome("roundswalk"), "");
    const auto screens = MainScreens({"story", "collection"});
    ASSERT_EQ(screens.size(), 2u);
    e2e::LiveCounts after[3];
    for (auto& counts : after) {
        for (const auto& screen : screens) ASSERT_EQ(Visit(screen), "");
        ASSERT_TRUE(Settle()) << Where();
        counts = e2e::CountLive();
    }
    // The first round warms what the home keeps; the rounds after it hold no more than it.
    EXPECT_EQ(after[1], after[0]) << e2e::Describe(after[0]) << " after the first round, " << e2e::Describe(after[1]) << " after the second";
    EXPECT_EQ(after[2], after[0]) << e2e::Describe(after[0]) << " after the first round, " << e2e::Describe(after[2]) << " after the third";
}

}  // namespace
