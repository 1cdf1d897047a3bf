/*
 * Checks the bonuses of the course draw: the icon and value text of an index, the play counts at
 * which doubled values take over, the price of a draw and the random filler bonuses. The fixture
 * installs one user and one set of game data globally and keeps both pointers, so a test changes
 * the play count or the prices in place and the helper's next call sees it. The filler tests also
 * depend on the shared random generator, whose state they seed or compare.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "features/course/AstralBonusHelper.h"
#include "frame/FrameTestKit.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/items/RewardItem.h"
#include "net/MetaData.h"
#include "net/User.h"

namespace {

using Tonvale::Helper::AstralBonusHelper;

class AstralBonusTable : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        user = std::make_shared<Tonvale::User>();
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(1, "nick", "icon", "title", "border", "background", "character"));
        Tonvale::Global::SetUser(user);
        metaData = std::make_shared<Tonvale::MetaData>();
        metaData->AstralThreshold = 5;
        metaData->CumulativeScorePercentageThreshold = 3;
        metaData->DarkAreaDrawMoneyType = "fragment";
        metaData->DarkAreaDrawPriceByPlayCount = {100, 200, 300};
        metaData->DarkAreaDrawPriceAfterOver = 500;
        Tonvale::Global::SetMetaData(metaData);
    }

    void PlayCount(int32_t count) { user->Profile()->DarkAreaPlayCount = count; }

    std::shared_ptr<Tonvale::User> user;
    std::shared_ptr<Tonvale::MetaData> metaData;
};

TEST_F(AstralBonusTable, EveryIndexHasItsIconAndBothValueTexts) {
    struct Row {
        int32_t index;
        const char* icon;
        const char* value;
        const char* over;
    };
    // The over value is twice the plain one, as with index 2 going from x2.5 to x5, while the icon
    // stays the same. Indices -1 and 10 lie just outside the table and give empty strings.
    const Row rows[] = {
        {0, "sprite/itemicon/itemicon_character.exp", "EXP x1.5", "EXP x3"},
        {1, "sprite/itemicon/itemicon_character.exp", "EXP x2", "EXP x4"},
        {2, "sprite/itemicon/itemicon_character.exp", "EXP x2.5", "EXP x5"},
        {3, "sprite/itemicon/itemicon_energy.green", "x2", "x4"},
        {4, "sprite/itemicon/itemicon_energy.green", "x2.5", "x5"},
        {5, "sprite/itemicon/itemicon_darkmatter", "+1", "+2"},
        {6, "sprite/itemicon/itemicon_darkmatter", "+2", "+4"},
        {7, "sprite/itemicon/itemicon_darkmatter", "+3", "+6"},
        {8, "sprite/itemicon/itemicon_darkmatter", "+4", "+8"},
        {9, "sprite/itemicon/itemicon_darkmatter", "+5", "+10"},
        {-1, "", "", ""},
        {10, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(AstralBonusHelper::GetItemKey(row.index, false), row.icon);
        EXPECT_EQ(AstralBonusHelper::GetItemKey(row.index, true), row.icon);
        EXPECT_EQ(AstralBonusHelper::GetItemValueString(row.index, false), row.value);
        EXPECT_EQ(AstralBonusHelper::GetItemValueString(row.index, true), row.over);
    }
}

TEST_F(AstralBonusTable, TheWidgetSwitchesAtTheThresholdAndTheDrawOneCountLater) {
    struct Case {
        int32_t count;
        bool overUI;
        bool over;
        const char* index9;
    };
    // With the threshold at 5 the widget's flag turns true at count 5 and the draw's flag at 6, so
    // at 5 the bonus of index 9 still reads +5.
    for (const Case c : {Case{4, false, false, "+5"}, Case{5, true, false, "+5"}, Case{6, true, true, "+10"}}) {
        SCOPED_TRACE(c.count);
        PlayCount(c.count);
        EXPECT_EQ(AstralBonusHelper::GetIsBonusOverUI(), c.overUI);
        EXPECT_EQ(AstralBonusHelper::GetIsBonusOver(), c.over);
        const Tonvale::AstralBonusInfo info = AstralBonusHelper::GetAstralBonusFromIndex(9);
        EXPECT_EQ(info.ItemValueString, c.index9);
        EXPECT_EQ(info.ItemKey, "sprite/itemicon/itemicon_darkmatter");
    }
    // This third flag turns at count 4, one before the widget's, so it tells whether one more play
    // reaches the threshold.
    PlayCount(3);
    EXPECT_FALSE(AstralBonusHelper::GetIsAfterOver());
    PlayCount(4);
    EXPECT_TRUE(AstralBonusHelper::GetIsAfterOver());
    const Tonvale::AstralBonusInfo outside = AstralBonusHelper::GetAstralBonusFromIndex(10);
    EXPECT_EQ(outside.ItemKey, "");
    EXPECT_EQ(outside.ItemValueString, "");
}

TEST_F(AstralBonusTable, TheDrawPriceFollowsTheDayPlayCountThenTheAfterOverPrice) {
    struct Case {
        int32_t count;
        int64_t price;
    };
    // The count indexes the price list from zero: 2 takes the last entry, 300, and 3 is already
    // past the end and pays 500.
    for (const Case c : {Case{0, 100}, Case{1, 200}, Case{2, 300}, Case{3, 500}, Case{7, 500}}) {
        SCOPED_TRACE(c.count);
        PlayCount(c.count);
        const Tonvale::Models::RewardItem price = AstralBonusHelper::GetPlayCostRewardItem();
        EXPECT_EQ(price.Key(), "fragment");
        EXPECT_EQ(price.Value, c.price);
    }
    // With an empty list even count 0 is past the end, so the later price applies from the first
    // draw.
    metaData->DarkAreaDrawPriceByPlayCount.clear();
    PlayCount(0);
    EXPECT_EQ(AstralBonusHelper::GetPlayCostRewardItem().Value, 500);
}

// Seed 719900 makes the shared generator's first draws of 0 to 9 read 4, 4, 7, 4, 7, 1.
TEST_F(AstralBonusTable, FillerBonusesSkipTheIndicesAlreadyShown) {
    constexpr int32_t seed = 719900;
    // A separate generator replays the seed first, so a changed number sequence stops the test
    // here instead of surfacing as a wrong bonus, and the shared generator is not advanced.
    engine::RandomGenerator script(seed);
    for (int32_t expected : {4, 4, 7, 4, 7, 1}) ASSERT_EQ(script.Range(0, 10), expected);

    engine::Random::InitState(seed);
    PlayCount(6);  // over: the fillers show the over values
    std::vector<int32_t> shown = {4};
    // Both 4s are rejected as already shown, then 7 is taken and appended. The next call goes on
    // from the same list and generator: 4 and 7 are rejected, 1 is taken.
    const Tonvale::AstralBonusInfo first = AstralBonusHelper::GetRandomOtherBonus(shown);
    EXPECT_EQ(shown, (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(first.ItemValueString, "+6");
    const Tonvale::AstralBonusInfo second = AstralBonusHelper::GetRandomOtherBonus(shown);
    EXPECT_EQ(shown, (std::vector<int32_t>{4, 7, 1}));
    EXPECT_EQ(second.ItemValueString, "EXP x4");
    EXPECT_EQ(second.ItemKey, "sprite/itemicon/itemicon_character.exp");
}

TEST_F(AstralBonusTable, AFullListOfFillersEndsWithoutADraw) {
    std::vector<int32_t> shown = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // With all ten indices shown no draw could be accepted, so redrawing would not end. An
    // unchanged generator state proves that the helper returns before drawing.
    const engine::RandomState before = engine::Random::State();
    const Tonvale::AstralBonusInfo info = AstralBonusHelper::GetRandomOtherBonus(shown);
    EXPECT_EQ(info.ItemKey, "");
    EXPECT_EQ(shown.size(), 10u);
    EXPECT_EQ(engine::Random::State(), before);
}

}  // namespace
