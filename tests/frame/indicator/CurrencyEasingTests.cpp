/*
 * Advances the currency easing by hand in steps of 1/60 s and checks how the shown amount moves,
 * when it lands and whose holding it follows. Advance takes the target on every call and reports
 * whether anything is still moving. The remaining tests cover the countdown to the next energy
 * unit and the list of extra item keys in the bar. The current user is global state, so the tests
 * that sign one in reset it before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/indicator/CurrencyEasing.h"
#include "frame/util/Global.h"
#include "frame/util/MultiPurposeItemKey.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::UI::CurrencyEasing;

constexpr float kFrame = 1.0f / 60.0f;

// Frames until the easing reaches `target`, or -1 after ten seconds.
int EasingFramesTo(CurrencyEasing& easing, int64_t target) {
    for (int frame = 1; frame <= 600; ++frame) {
        easing.Advance(target, kFrame);
        // Landing means that both fields hold the target; the shown amount alone is not enough.
        if (easing.EasingItemAmount == target && easing.LastItemAmount == target) return frame;
    }
    return -1;
}

TEST(CurrencyEasing, CountsUpAcceleratingAndLandsExactly) {
    CurrencyEasing easing("fragment");
    // 11 frames are about 0.18 s for a gain of 1000. The number is exact, so a change to the
    // easing curve or its speed shows up here.
    EXPECT_EQ(EasingFramesTo(easing, 1000), 11);
    EXPECT_FALSE(easing.Advance(1000, kFrame));  // nothing moves once landed
    EXPECT_EQ(easing.AmountNormalize, 0.0f);

    // A drop eases down and stops exactly on the new amount.
    std::vector<int64_t> shown;
    // The frame limit ends the loop if the easing stops short of 250; the checks after it then
    // fail instead of the test hanging.
    for (int frame = 0; frame < 600 && easing.EasingItemAmount != 250; ++frame) {
        EXPECT_TRUE(easing.Advance(250, kFrame));
        shown.push_back(easing.EasingItemAmount);
    }
    // At least two samples prove that the drop was eased and did not jump to 250 in one frame.
    ASSERT_GE(shown.size(), 2u);
    // Equal neighbours are allowed, because the shown amount is a whole number and may stand still
    // for a frame.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i], shown[i - 1]);
    EXPECT_EQ(easing.EasingItemAmount, 250);
    EXPECT_EQ(easing.LastItemAmount, 250);
}

TEST(CurrencyEasing, AGainOfOneShowsAboutASecondLater) {
    CurrencyEasing easing("fragment");
    // Setting both fields makes 41 a settled amount, so the easing starts from there and not from
    // 0.
    easing.LastItemAmount = easing.EasingItemAmount = 41;
    int frames = 0;
    while (easing.EasingItemAmount == 41 && frames < 600) {
        EXPECT_TRUE(easing.Advance(42, kFrame));  // the icon keeps bouncing meanwhile
        ++frames;
    }
    // 59 to 61 frames at 1/60 s are 0.98 to 1.02 s; the margin of one frame allows for rounding in
    // the summed float steps.
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
    EXPECT_EQ(easing.EasingItemAmount, 42);

    // A slot that changes its item starts over: the key is replaced and both amounts return to 0.
    easing.ResetEasing("darkmatter");
    EXPECT_EQ(easing.itemKey, "darkmatter");
    EXPECT_EQ(easing.EasingItemAmount, 0);
    EXPECT_EQ(easing.LastItemAmount, 0);
}

TEST(CurrencyEasing, FollowsTheCurrentUsersHolding) {
    Tonvale::Global::Reset();
    CurrencyEasing easing("fragment");
    EXPECT_EQ(easing.UserItemAmount(), 0);  // nobody signed in
    auto user = std::make_shared<Tonvale::User>();
    // The amount is found through two records: the key "fragment" belongs to item 4, and the
    // holding whose ItemPk is 4 has the amount 1234.
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 4, "key": "fragment"}])", tests::nodes::Item);
    user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 40, "ItemPk": 4, "amount": 1234}])",
                                                                         tests::nodes::Holding);
    Tonvale::Global::SetUser(user);
    EXPECT_EQ(easing.UserItemAmount(), 1234);
    Tonvale::Global::Reset();
}

TEST(VeziraDovovaCountdown, RemainingTimeToTheNextUnit) {
    using Tonvale::UI::VeziraDovovaCountdownText;
    using Tonvale::UI::VeziraDovovaRemainingSeconds;
    constexpr int32_t now = 1'800'000'000;
    struct Case {
        // The time left is the period minus the part of it already gone. With 150 of 600 s gone,
        // 450 s remain, shown as 07:30; after 750 s one whole period is taken off first, which
        // leaves the same 150 s gone.
        int64_t held, max, renewedAgo, regen;
        const char* text;  // nullptr: no countdown
    };
    const Case cases[] = {
        {2, 5, 150, 600, "07:30"},
        {2, 5, 750, 600, "07:30"},   // one unit already regenerated
        {2, 5, 0, 600, "10:00"},
        {2, 5, 100, 4000, "05:00"},  // 3900 s: the hour is not shown
        {5, 5, 150, 600, nullptr},   // at the maximum
        {7, 5, 150, 600, nullptr},   // above it
        {2, 5, 150, 0, nullptr},     // no regeneration period
        {2, 5, 150, -60, nullptr},
    };
    for (const Case& c : cases) {
        auto remaining = VeziraDovovaRemainingSeconds(c.held, c.max, now - c.renewedAgo, c.regen, now);
        if (c.text == nullptr) {
            EXPECT_FALSE(remaining.has_value()) << c.held << " " << c.regen;
        } else {
            ASSERT_TRUE(remaining.has_value()) << c.renewedAgo;
            EXPECT_EQ(VeziraDovovaCountdownText(*remaining), c.text) << c.renewedAgo;
        }
    }
}

TEST(MultiPurposeItemKey, KeysAreUniqueAndMustBeInTheCatalogue) {
    Tonvale::Global::Reset();
    VodiVoza::UI::MultiPurposeItemKey keys;
    keys.AddMultiPurposeItemKey({"darkmooncoin", false, engine::DateTime()});
    EXPECT_TRUE(keys.MultiPurposeItemKeyList().empty());  // no user, no catalogue

    auto user = std::make_shared<Tonvale::User>();
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(
        R"([{"pk": 1, "key": "darkmooncoin"}, {"pk": 2, "key": "starbit.default"}])", tests::nodes::Item);
    Tonvale::Global::SetUser(user);
    keys.AddMultiPurposeItemKey({"darkmooncoin", false, engine::DateTime()});
    keys.AddMultiPurposeItemKey({"unknown.item", false, engine::DateTime()});
    keys.AddMultiPurposeItemKey({"starbit.default", true, engine::DateTime()});
    // The second entry for this key is ignored and does not overwrite the first, so the list stays
    // at two and IsTemporary stays false.
    keys.AddMultiPurposeItemKey({"darkmooncoin", true, engine::DateTime()});
    // Held by reference, so the last check sees the same list after it has been emptied.
    const auto& list = keys.MultiPurposeItemKeyList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Key, "darkmooncoin");
    EXPECT_FALSE(list[0].IsTemporary);
    EXPECT_TRUE(keys.IsContainItemKey("starbit.default"));
    EXPECT_FALSE(keys.IsContainItemKey("unknown.item"));
    keys.RemoveMultiPurposeItemKey("darkmooncoin");
    EXPECT_FALSE(keys.IsContainItemKey("darkmooncoin"));
    keys.RemoveAllMultiPurposeItemKey();
    EXPECT_TRUE(list.empty());
    Tonvale::Global::Reset();
}

}  // namespace
