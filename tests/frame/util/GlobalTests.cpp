/*
 * Checks the game-wide helpers for grades, levels, tiers and modes, and the two static holders for
 * the signed-in user and the game constants. The formula tests walk tables of input and expected
 * output, with rows on both sides of the limits. The state tests set a holder and read what its
 * subscribers were told; a subscriber hears the current value as it subscribes, so the first entry
 * in a record is that value and not a change.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "frame/util/Global.h"

namespace {

using Tonvale::Global;

// One score with both results expected for it: the index of its grade and the text at that index.
struct GradeCase {
    int64_t score;
    int32_t index;
    const char* text;
};

TEST(GlobalGrades, ScoresMapToTheirGradeFromTheTop) {
    // Rows come in pairs around each limit: 950000 is the lowest "A+" and 949999 the highest "A".
    // Only a score of exactly 0 gives "-"; a negative one is an "F" like any low score.
    const GradeCase cases[] = {
        {1000000, 9, "P"},  {999999, 8, "S++"}, {990000, 8, "S++"}, {989999, 7, "S+"}, {980000, 7, "S+"},
        {979999, 6, "S"},   {970000, 6, "S"},   {969999, 5, "A+"},  {950000, 5, "A+"}, {949999, 4, "A"},
        {900000, 4, "A"},   {899999, 3, "B"},   {860000, 3, "B"},   {859999, 2, "C"},  {650000, 2, "C"},
        {649999, 1, "F"},   {1, 1, "F"},        {0, 0, "-"},        {-1, 1, "F"},      {INT64_MIN, 1, "F"},
        {INT64_MAX, 9, "P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(Global::RankToIngameLogicScore(c.score), c.index);
        EXPECT_EQ(Global::ScoreToGradeText(c.score), c.text);
    }
}

TEST(GlobalGrades, IndexOutsideTheTableIsF) {
    const std::vector<std::string> texts = {"-", "F", "C", "B", "A", "A+", "S", "S+", "S++", "P"};
    for (int32_t index = 0; index < 10; ++index) EXPECT_EQ(Global::ResultToGradeText(index), texts[index]);
    // Outside 0 to 9 the answer is "F", not the "-" that stands at index 0.
    for (int32_t index : {10, -1, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Global::ResultToGradeText(index), "F");
    }
}

TEST(GlobalFormulas, LevelsAndExperience) {
    struct Case { int64_t exp; int64_t level; };
    // The level is the experience divided by 1000 in whole numbers, but at least 1: 5500 gives 5,
    // while 999 gives 0 and is raised to 1, as is -5000.
    const Case cases[] = {{0, 1}, {999, 1}, {1000, 1}, {1999, 1}, {2000, 2}, {5500, 5}, {-5000, 1},
                          {INT64_MAX, INT64_MAX / 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(Global::ExpToLevel(c.exp), c.level);
    }
    EXPECT_EQ(Global::LevelRequireExp(0), 0);
    EXPECT_EQ(Global::LevelRequireExp(5), 5000);
    EXPECT_EQ(Global::LevelRequireExp(3000000), 3000000000);  // past 32 bits
}

TEST(GlobalFormulas, BattlePointTiers) {
    struct Case { uint16_t points; int32_t tier; int32_t subtier; };
    // A tier spans 300 points and a subtier 100 of them: 899 / 300 is 2 with 299 left, so subtier
    // 2. The largest 16-bit value, 65535, gives tier 218 with 135 left, so subtier 1.
    const Case cases[] = {{0, 0, 0},   {99, 0, 0},   {100, 0, 1},  {299, 0, 2},
                          {300, 1, 0}, {899, 2, 2},  {900, 3, 0},  {65535, 218, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(Global::BattlePointToTier(c.points), c.tier);
        EXPECT_EQ(Global::BattlePointToSubtier(c.points), c.subtier);
    }
}

TEST(GlobalFormulas, ModesHaveInitialWordAndColour) {
    struct Case { uint8_t mode; const char* initial; const char* word; engine::Color color; };
    // Modes 0 to 3 have their own entries; 4 and 255 show that higher numbers share one fallback.
    const Case cases[] = {
        {0, "E", "NORMAL", {0.55f, 0.78f, 0.25f, 1.0f}}, {1, "N", "HARD", {0.16f, 0.67f, 0.89f, 1.0f}},
        {2, "H", "HARD+", {0.76f, 0.15f, 0.18f, 1.0f}},  {3, "X", "ARCADE", {0.62f, 0.0f, 0.36f, 1.0f}},
        {4, "?", "ORUNA", {1.0f, 1.0f, 0.0f, 1.0f}},     {255, "?", "ORUNA", {1.0f, 1.0f, 0.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(Global::GetModeInitial(c.mode), c.initial);
        EXPECT_EQ(Global::GetModeWord(c.mode), c.word);
        EXPECT_EQ(Global::GetModeColor(c.mode), c.color);
    }
}

TEST(GlobalConstants, EpochAndServerTimeZone) {
    EXPECT_EQ(Global::GENESIS, engine::DateTime(1970, 1, 1, 0, 0, 0));
    EXPECT_EQ(Global::GENESIS.Kind(), engine::DateTimeKind::Unspecified);
    EXPECT_EQ(Global::GMTKorea, 9);
}

// Stand-ins for accounts and constants: distinct addresses, never dereferenced, since the tests only
// need the identity that the properties compare.
template <class T>
std::shared_ptr<T> StandIn() {
    // The block is aligned for any ordinary type. The returned pointer shares ownership of the
    // block but points at it as a T, so releasing it frees the block and never runs a destructor
    // of T.
    auto owner = std::make_shared<std::max_align_t>();
    return std::shared_ptr<T>(owner, reinterpret_cast<T*>(owner.get()));
}

class GlobalState : public ::testing::Test {
protected:
    std::vector<std::shared_ptr<Tonvale::User>> seen;
    // The caller has to keep the returned subscription, since notices stop when it is destroyed.
    // The callback writes into the fixture, so the tests hold it in a local that ends first.
    engine::Subscription Watch() {
        return Global::UserChangedAsObservable().Subscribe(
            [this](const std::shared_ptr<Tonvale::User>& user) { seen.push_back(user); });
    }
};

TEST_F(GlobalState, EmptyAtStart) {
    EXPECT_EQ(Global::User(), nullptr);
    EXPECT_EQ(Global::MetaData(), nullptr);
}

TEST_F(GlobalState, SubscriberGetsTheCurrentUserAtOnceThenEachNewOne) {
    auto first = StandIn<Tonvale::User>();
    Global::SetUser(first);
    auto subscription = Watch();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], first);

    auto second = StandIn<Tonvale::User>();
    Global::SetUser(second);
    EXPECT_EQ(Global::User(), second);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], second);

    Global::SetUser(nullptr);  // a sign-out publishes the empty user too
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2], nullptr);
}

TEST_F(GlobalState, SettingTheSameUserAgainNotifiesNoOne) {
    auto user = StandIn<Tonvale::User>();
    Global::SetUser(user);
    auto subscription = Watch();
    Global::SetUser(user);
    // The one entry is the value heard on subscribing; the second set compares equal and is
    // silent.
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(GlobalState, AnEndedSubscriptionHearsNothingMore) {
    {
        // Subscribing records the current user, and the end of this block ends the subscription.
        auto subscription = Watch();
    }
    Global::SetUser(StandIn<Tonvale::User>());
    EXPECT_EQ(seen.size(), 1u);  // only the empty user it got at once
}

TEST_F(GlobalState, MetaDataIsPublishedOnItsOwnProperty) {
    // Declared ahead of the subscription, so it is destroyed after the callback that refers to it
    // can no longer run.
    std::vector<std::shared_ptr<Tonvale::MetaData>> published;
    auto subscription = Global::metaData.Subscribe(
        [&](const std::shared_ptr<Tonvale::MetaData>& value) { published.push_back(value); });
    auto userSubscription = Watch();
    auto constants = StandIn<Tonvale::MetaData>();
    Global::SetMetaData(constants);
    Global::SetMetaData(constants);
    EXPECT_EQ(Global::MetaData(), constants);
    // Null is the value heard on subscribing; the constants follow once although they were set
    // twice.
    EXPECT_EQ(published, (std::vector<std::shared_ptr<Tonvale::MetaData>>{nullptr, constants}));
    EXPECT_EQ(seen.size(), 1u);  // the user's subscribers are not told
}

TEST_F(GlobalState, ResetEmptiesBothAndDropsSubscribers) {
    auto subscription = Watch();
    Global::SetUser(StandIn<Tonvale::User>());
    Global::SetMetaData(StandIn<Tonvale::MetaData>());
    Global::Reset();
    EXPECT_EQ(Global::User(), nullptr);
    EXPECT_EQ(Global::MetaData(), nullptr);
    Global::SetUser(StandIn<Tonvale::User>());
    // The two entries are the empty user heard at first and the user set before the reset. Neither
    // the emptying nor the later user reached the old subscriber.
    EXPECT_EQ(seen.size(), 2u);
}

TEST(GlobalInput, FocusedOnlyWhileAnInputFieldIsSelected) {
    engine::TestHost host;
    auto field = engine::GameObject::CreateUI("Name");
    field->AddComponent<engine::InputField>();
    // The label has no input field, so selecting it shows that a selection alone is not enough.
    auto label = engine::GameObject::CreateUI("Label");
    EXPECT_FALSE(Global::IsInputFocused());
    engine::EventSystem::SetSelectedGameObject(field.Get());
    EXPECT_TRUE(Global::IsInputFocused());
    engine::EventSystem::SetSelectedGameObject(label.Get());
    EXPECT_FALSE(Global::IsInputFocused());
    engine::EventSystem::SetSelectedGameObject(nullptr);
    EXPECT_FALSE(Global::IsInputFocused());
}

}  // namespace
