/*
 * Feeds rewards, catalogue items and gains to a reward slot and reads the result off its parts:
 * label, key, amounts, colours, sprites and active flags. The fixture builds one slot per test on
 * the canvas its base class prepares, and most tests set that slot up several times, so each setup
 * also has to undo the one before. Setups are tasks run to their end before anything is checked.
 * The animation tests instead step the host by frames, about 60 to a second, and read the slot
 * between steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "models/items/UpdatedUserItem.h"
#include "models/json/JsonReader.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/items/ItemSlotKit.h"

namespace {

using itemslot::ItemSlotTest;
using itemslot::MakeSlot;
using itemslot::Slot;
using Tonvale::Models::RewardCategory;
using Tonvale::Models::RewardItem;
using Tonvale::Models::RewardState;

// The constructor takes the key and the value alone; the category is set afterwards, and a test
// can pair any key with any category.
RewardItem SlotReward(const std::string& key, int64_t value, RewardCategory category) {
    RewardItem reward(key, value);
    reward.Category = category;
    return reward;
}

class RewardSlot : public ItemSlotTest {
protected:
    void SetUp() override {
        // The base class comes first because it creates the canvas that the slot is built on.
        ItemSlotTest::SetUp();
        slot = MakeSlot(*canvas, "Slot", {0, 0});
    }
    bool Show(const RewardItem& reward, RewardState state = RewardState::PROCEEDING) {
        // The null argument means no claimed-mark sprite is supplied. The result is false when the
        // setup does not finish within RunToEnd's frame limit, so callers wrap it in ASSERT_TRUE.
        return RunToEnd(slot.item->SetupAsync(reward, state, nullptr));
    }
    Slot slot;
};

// One slot takes all the rows in turn, so a label left over from the row before would show up as a
// mismatch. The two character piece rows share a key and differ in value only: 12 gives "x12".
TEST_F(RewardSlot, AmountLabelsByCategory) {
    struct Case {
        const char* key;
        int64_t value;
        RewardCategory category;
        const char* label;
    };
    const Case cases[] = {
        {"pack.spring", 1, RewardCategory::PACK, ""},
        {"gold", 1500, RewardCategory::OTHER, "x1500"},
        {"characterpiece.noah", 0, RewardCategory::CHARACTER_PIECE, ""},
        {"characterpiece.noah", 12, RewardCategory::CHARACTER_PIECE, "x12"},
        {"battlepassexp.global", 300, RewardCategory::BATTLEPASS_EXP, "x300"},
        {"missionclearticket.a", 2, RewardCategory::MISSIONCLEARTICKET, "x2"},
        {"icon.star", 5, RewardCategory::ICON, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + std::to_string(c.value));
        ASSERT_TRUE(Show(SlotReward(c.key, c.value, c.category)));
        EXPECT_EQ(slot.amount->text(), c.label);
        EXPECT_EQ(slot.item->RewardItemKey(), c.key);
        // The stored amount is the reward's value in every row, whatever the label shows.
        EXPECT_EQ(slot.item->ItemAmount.TotalAmount, c.value);
    }
    // The refresh shows the total whatever the category, 0 too; added amounts count in.
    slot.item->ItemAmount = Tonvale::Models::ItemAmount(0);
    slot.item->RefreshAmountUI();
    EXPECT_EQ(slot.amount->text(), "x0");
    // Adding 7 to a total of 0 gives "x7" with no refresh call here, so AddAmount updates the
    // label itself. The added amount counts towards the default share.
    slot.item->AddAmount(7);
    EXPECT_EQ(slot.amount->text(), "x7");
    EXPECT_EQ(slot.item->ItemAmount.DefalutAmount, 7);
}

TEST_F(RewardSlot, NotShownRewardHidesTheSlotAndLoadsNothing) {
    // The picture exists, so an icon without a sprite means that no load was made, not that the
    // file was missing.
    BuiltInIcon("gold", 20, 20, {255, 255, 255, 255});
    ASSERT_TRUE(Show(SlotReward("gold", 1500, RewardCategory::NOTSHOW)));
    EXPECT_FALSE(slot.object->ActiveSelf());
    EXPECT_FALSE(slot.icon->GetSprite()) << "no picture was asked for";
    EXPECT_EQ(slot.amount->text(), "");
    // The key is stored even for a hidden slot.
    EXPECT_EQ(slot.item->RewardItemKey(), "gold");
}

// Claimed covers both COMPLETED and PREV_STEPS; only REWARD glows. The order of the rows matters
// for the reused slot: COMPLETED follows REWARD and must switch the glow off, and LOCK follows
// PREV_STEPS and must bring the alpha back from 0.5 to 1.
TEST_F(RewardSlot, RewardStatesMarkClaimedAndClaimable) {
    struct Case {
        RewardState state;
        bool claimed;
        bool glow;
    };
    const Case cases[] = {{RewardState::PROCEEDING, false, false},
                          {RewardState::REWARD, false, true},
                          {RewardState::COMPLETED, true, false},
                          {RewardState::PREV_STEPS, true, false},
                          {RewardState::LOCK, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        ASSERT_TRUE(Show(SlotReward("gold", 10, RewardCategory::OTHER), c.state));
        EXPECT_EQ(slot.item->ImageComplete->GetGameObject().ActiveSelf(), c.claimed);
        EXPECT_EQ(slot.item->ParticleEffect->GetGameObject().ActiveSelf(), c.glow);
        const float alpha = c.claimed ? 0.5f : 1.0f;
        EXPECT_FLOAT_EQ(slot.amount->color.a, alpha);
        EXPECT_FLOAT_EQ(slot.item->ImageRewardItem->color.a, alpha);
        EXPECT_FLOAT_EQ(slot.item->ImageBackground->color.a, alpha);
        // Red stays at 1, so a claimed slot fades through its alpha and is not darkened.
        EXPECT_FLOAT_EQ(slot.item->ImageBackground->color.r, 1.0f);
        EXPECT_FLOAT_EQ(slot.item->ImageFrame->color.a, 1.0f) << "the frame keeps its colour";
    }
    // A claimed-mark sprite shows at its own size.
    auto mark = engine::Sprite::Create(engine::Texture::FromPixels(30, 18, std::vector<uint8_t>(30 * 18 * 4, 255)));
    ASSERT_TRUE(RunToEnd(slot.item->SetupAsync(SlotReward("gold", 1, RewardCategory::OTHER), RewardState::COMPLETED, mark)));
    EXPECT_EQ(slot.item->ImageComplete->GetSprite(), mark);
    EXPECT_EQ(slot.item->ImageComplete->GetRectTransform()->SizeDelta(), (engine::Vector2{30, 18}));
    // The lock overlay is switched by its own call, here on a slot that is already completed.
    slot.item->SetLock(true);
    EXPECT_TRUE(slot.item->RectLock->GetGameObject().ActiveSelf());
    slot.item->SetLock(false);
    EXPECT_FALSE(slot.item->RectLock->GetGameObject().ActiveSelf());
}

TEST_F(RewardSlot, ContentPackagePicturesFit92AndItemIconsFit64) {
    // The package picture is stored under the reward's key with a prefix, while the built-in icon
    // goes by the bare key. Both are 200 x 100, so the two sizes below differ by the box they are
    // fitted to, not by the source.
    AddressablePicture("dirodivopack.pack.spring", 200, 100, {255, 120, 0, 255});
    BuiltInIcon("gold", 200, 100, {255, 220, 0, 255});
    ASSERT_TRUE(Show(SlotReward("pack.spring", 1, RewardCategory::PACK)));
    // The longer side is scaled to the box and the ratio kept: 200 to 92 is a factor of 0.46,
    // which takes 100 to 46. For the 64 box the factor is 0.32 and the height 32.
    EXPECT_EQ(slot.icon->GetRectTransform()->SizeDelta(), (engine::Vector2{92, 46}));
    ASSERT_TRUE(Show(SlotReward("gold", 1500, RewardCategory::OTHER)));
    EXPECT_EQ(slot.icon->GetRectTransform()->SizeDelta(), (engine::Vector2{64, 32}));
    // errors.front() is evaluated only when the check fails, so an empty vector is no problem
    // here.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RewardSlot, CatalogueItemsAndGainsTakeTheirKeysAndAmounts) {
    // Gains name their item by pk, so the catalogue has to be on the user before SetupAsyncResult
    // runs: pk 4 leads to "gold" below.
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(
        R"([{"pk": 3, "key": "bpexp.season1", "category": 111}, {"pk": 4, "key": "gold", "category": 0}])", tests::nodes::Item);
    ASSERT_TRUE(RunToEnd(slot.item->SetupAsync((*user->Items)[0], RewardState::PROCEEDING)));
    // The slot shows a season's experience item under the global key, not under its own. A
    // catalogue item counts as an amount of one.
    EXPECT_EQ(slot.item->RewardItemKey(), "battlepassexp.global");
    EXPECT_EQ(slot.amount->text(), "x1");
    EXPECT_EQ(slot.item->ItemAmount.TotalAmount, 1);
    ASSERT_TRUE(RunToEnd(slot.item->SetupAsync((*user->Items)[1], RewardState::PROCEEDING)));
    EXPECT_EQ(slot.item->RewardItemKey(), "gold");

    // A gain shows the smaller of its default share and its total, before the bonuses count in.
    bool finished = false;
    const Tonvale::Models::UpdatedUserItem gain(tests::ParsedJson(tests::nodes::UpdatedUserItem(
        {{"ItemPk", 4}}, {{"defaultGainedAmount", 100}, {"skillBonusGainedAmount", 20}, {"totalGainedAmount", 120}})));
    ASSERT_TRUE(RunToEnd(slot.item->SetupAsyncResult(gain, RewardState::PROCEEDING, [&] { finished = true; })));
    EXPECT_TRUE(finished);
    EXPECT_EQ(slot.item->RewardItemKey(), "gold");
    // The smaller of 100 and 120 is shown. The skill bonus of 20 is kept apart in ItemAmount,
    // where the bonus animation can find it.
    EXPECT_EQ(slot.item->rewardItemSelf->Value, 100);
    EXPECT_EQ(slot.amount->text(), "x100");
    EXPECT_EQ(slot.item->ItemAmount.SkillBonusAmount, 20);

    // A gain of an item the catalogue lacks logs an error and still lets the screen go on.
    finished = false;
    // The catalogue holds pks 3 and 4 only. The lookup of 99 fails, the key of the previous setup
    // stays, and the callback still runs, so a caller waiting on it is not left hanging.
    const Tonvale::Models::UpdatedUserItem stray(
        tests::ParsedJson(tests::nodes::UpdatedUserItem({{"ItemPk", 99}}, {{"totalGainedAmount", 5}})));
    ASSERT_TRUE(RunToEnd(slot.item->SetupAsyncResult(stray, RewardState::PROCEEDING, [&] { finished = true; })));
    EXPECT_TRUE(finished);
    EXPECT_EQ(slot.item->RewardItemKey(), "gold");
    EXPECT_FALSE(errors.empty());
}

TEST_F(RewardSlot, TapWithoutTooltipOnlyCallsTheClickAction) {
    auto& tooltip = itemslot::MakeTooltip(*canvas);
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 4, "key": "gold", "category": 0}])", tests::nodes::Item);
    ASSERT_TRUE(Show(SlotReward("gold", 1500, RewardCategory::OTHER)));
    std::vector<std::string> clicked;
    slot.item->SetActionClickSelf([&](const RewardItem& reward) { clicked.push_back(reward.Key()); });
    // Called for its side effect: it stops whatever is playing, so the later call reports sounds
    // of the tap alone.
    Played();
    host.Tap("Slots/Slot");
    host.Step(3);
    EXPECT_EQ(clicked, std::vector<std::string>{"gold"});
    EXPECT_FALSE(tooltip.RectTooltipRoot->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Played().empty());

    // With the tooltip asked for, the same tap opens it and calls the action too.
    slot.item->IsShowItemTooltip = true;
    host.Tap("Slots/Slot");
    host.Step(3);
    EXPECT_EQ(clicked.size(), 2u);
    EXPECT_TRUE(tooltip.RectTooltipRoot->GetGameObject().ActiveSelf());
    EXPECT_EQ(tooltip.currentRewardItem->Key(), "gold");
    EXPECT_TRUE(tooltip.isShowDetail);
    // Hidden before the next tap, so that an active root afterwards proves a new opening. While
    // open, its stretched Close image also covers the slot.
    tooltip.HideTooltip();
    slot.item->IsNotShowTooltipDetail = true;
    host.Tap("Slots/Slot");
    host.Step(3);
    EXPECT_TRUE(tooltip.RectTooltipRoot->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tooltip.isShowDetail);

    // A reward without a name opens no tooltip; the action still runs.
    tooltip.HideTooltip();
    // The click action was set before this setup and is not set again. That "nothing.here" arrives
    // shows that it survives a new reward and receives the current one.
    ASSERT_TRUE(Show(SlotReward("nothing.here", 1, RewardCategory::OTHER)));
    host.Tap("Slots/Slot");
    host.Step(3);
    EXPECT_FALSE(tooltip.RectTooltipRoot->GetGameObject().ActiveSelf());
    EXPECT_EQ(clicked.back(), "nothing.here");
}

TEST_F(RewardSlot, BonusesPopTheirBadgesThenTheAmountCountsUp) {
    BuiltInIcon("gold", 40, 40, {255, 220, 0, 255});
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 4, "key": "gold", "category": 0}])", tests::nodes::Item);
    // The bonuses are 20 and 10 on a default of 100, so the label starts at "x100" and has 30 left
    // to count up to 130.
    const Tonvale::Models::UpdatedUserItem gain(tests::ParsedJson(tests::nodes::UpdatedUserItem(
        {{"ItemPk", 4}},
        {{"defaultGainedAmount", 100}, {"skillBonusGainedAmount", 20}, {"eventGainedAmount", 10}, {"totalGainedAmount", 130}})));
    ASSERT_TRUE(RunToEnd(slot.item->SetupAsyncResult(gain, RewardState::PROCEEDING, nullptr)));
    ASSERT_EQ(slot.amount->text(), "x100");
    Played();

    bool finished = false;
    engine::TaskHandle task = engine::Run(slot.item->AnimationBonusItem([&] { finished = true; }));
    std::vector<int> badgeOrder;
    std::vector<int64_t> counts;
    // -1 stands for not seen yet, so each badge's first frame is recorded once and later frames
    // cannot overwrite it.
    int firstBadgeFrame[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int countStart = -1, countEnd = -1;
    float maxIconScale = 1.0f;
    bool soundHeard = false;
    // The limit of 300 frames, about five seconds, ends the loop if the task never finishes; the
    // assert after it then reports that.
    for (int frame = 0; frame < 300 && !task.IsDone(); ++frame) {
        host.Step();
        // Played also stops the sources, so it must run every frame: a clip lasts a tenth of a
        // second and would be over if it were read only at the end.
        for (const std::string& path : Played()) soundHeard |= path == "sfx/sfx_astralboost";
        for (int i = 0; i < 8; ++i)
            if (slot.bonus->ImageBonus[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf() && firstBadgeFrame[i] < 0) {
                firstBadgeFrame[i] = frame;
                badgeOrder.push_back(i);
            }
        const std::string text = slot.amount->text();
        // Drops the leading "x", so "x130" is read as 130. Repeated values are not stored, which
        // leaves the sequence of distinct numbers shown.
        const int64_t value = text.empty() ? 0 : std::stoll(text.substr(1));
        if (counts.empty() || counts.back() != value) counts.push_back(value);
        if (value > 100 && countStart < 0) countStart = frame;
        if (value == 130 && countEnd < 0) countEnd = frame;
        maxIconScale = std::max(maxIconScale, slot.icon->GetGameObject().GetTransform().LocalScale().x);
    }
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(finished);
    EXPECT_TRUE(soundHeard);
    EXPECT_EQ(badgeOrder, (std::vector<int>{0, 2}));
    EXPECT_NEAR(firstBadgeFrame[2] - firstBadgeFrame[0], 30, 2) << "one badge takes half a second";
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(slot.bonus->ImageBonus[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf());
    // A jump straight from 100 to 130 would leave two entries, so three or more prove that numbers
    // in between were shown.
    ASSERT_GE(counts.size(), 3u);
    EXPECT_EQ(counts.front(), 100);
    EXPECT_EQ(counts.back(), 130);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    // countStart is the first frame showing more than 100 and countEnd the first showing 130; at
    // 60 frames to a second they lie about 60 apart.
    EXPECT_NEAR(countEnd - countStart, 60, 3) << "the count lasts one second";
    EXPECT_GT(countStart, firstBadgeFrame[2]);
    EXPECT_GT(maxIconScale, 1.05f) << "the icon pulses while it counts";
    EXPECT_FLOAT_EQ(slot.icon->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(slot.amount->GetGameObject().GetTransform().LocalScale().x, 1.0f);
}

TEST_F(RewardSlot, NoBonusOnlyFinishes) {
    ASSERT_TRUE(Show(SlotReward("gold", 100, RewardCategory::OTHER)));
    Played();
    bool finished = false;
    engine::TaskHandle task = engine::Run(slot.item->AnimationBonusItem([&] { finished = true; }));
    // Two frames are too few for any badge or count, so the task must skip the animation
    // altogether.
    EXPECT_TRUE(host.StepUntil([&] { return task.IsDone(); }, 2));
    EXPECT_TRUE(finished);
    EXPECT_EQ(slot.amount->text(), "x100");
    EXPECT_TRUE(Played().empty());
    for (auto& badge : slot.bonus->ImageBonus) EXPECT_FALSE(badge->GetGameObject().ActiveSelf());
}

TEST_F(RewardSlot, FadeInRisesTheInfoLineAfterItsDelay) {
    // REWARD is used because its glow lets the test see the effect hidden during the fade and
    // brought back after it.
    ASSERT_TRUE(Show(SlotReward("gold", 100, RewardCategory::OTHER), RewardState::REWARD));
    bool finished = false;
    slot.item->RewardFadeIn(0.2f, [&] { finished = true; });
    EXPECT_TRUE(finished) << "called at once";
    EXPECT_FLOAT_EQ(slot.item->ImageBackground->color.a, 0.0f);
    EXPECT_FLOAT_EQ(slot.amount->color.a, 0.0f);
    EXPECT_FLOAT_EQ(slot.item->RectInfo->LocalPosition().y, -40.0f);
    EXPECT_FALSE(slot.item->ParticleEffect->GetGameObject().ActiveSelf());
    // Six frames are 0.1 s, half of the 0.2 s delay. The 40 frames that follow bring the total to
    // 46, about 0.77 s, by which time the fade must be over.
    host.Step(6);
    EXPECT_FLOAT_EQ(slot.item->ImageFrame->color.a, 0.0f) << "still waiting for its delay";
    host.Step(40);
    // The fade ends on full white whatever colour the kit gave a part; the frame, for one, was
    // built as 200, 200, 220.
    for (engine::Graphic* graphic : std::vector<engine::Graphic*>{slot.item->ImageBackground.Get(), slot.icon, slot.amount,
                                                                  slot.item->ImageComplete.Get(), slot.item->ImageFrame.Get(),
                                                                  slot.item->ImageRewardItem.Get()})
        EXPECT_EQ(graphic->color, engine::Color::White());
    EXPECT_FLOAT_EQ(slot.item->RectInfo->LocalPosition().y, 0.0f);
    EXPECT_TRUE(slot.item->ParticleEffect->GetGameObject().ActiveSelf());

    slot.item->RewardFadeOut();
    EXPECT_FLOAT_EQ(slot.icon->color.a, 0.0f);
    EXPECT_FALSE(slot.item->ParticleEffect->GetGameObject().ActiveSelf());

    // Hiding the slot stops a running fade in where it is.
    slot.item->RewardFadeIn(0.0f, nullptr);
    host.Step(3);
    slot.object->SetActive(false);
    EXPECT_FALSE(slot.item->seq.IsActive());
    // Read after the slot is hidden and compared 30 frames later. The final check that it is below
    // 1 shows the fade was really cut short and had not simply ended.
    const float alpha = slot.item->ImageFrame->color.a;
    host.Step(30);
    EXPECT_FLOAT_EQ(slot.item->ImageFrame->color.a, alpha);
    EXPECT_LT(alpha, 1.0f);
}

}  // namespace
