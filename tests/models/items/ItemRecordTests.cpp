/*
 * Builds item, holding, reward and amount records from JSON and checks which keys are required,
 * which fall back, and where reading stops early. Build takes a JSON text or a Json value and
 * throws RecordReadError when the record cannot be read. Reading depends on the order of keys in
 * places, so several nodes carry an unreadable value that must never be reached. Holdings depend
 * on the current time, so their tests pin the clock to Now first. The last test puts items and
 * holdings into the signed-in user's collections and asks RecordQueries what is unlocked.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "models/RecordFixtures.h"
#include "models/account/RecordQueries.h"
#include "models/items/CurrencyData.h"
#include "models/items/Item.h"
#include "models/items/ItemAmount.h"
#include "models/items/ItemObtainCondition.h"
#include "models/items/RewardItem.h"
#include "models/items/RewardPack.h"
#include "models/items/UpdatedItem.h"
#include "models/items/UpdatedUserItem.h"
#include "models/items/UserItem.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Json = nlohmann::json;

// Lies inside the May to July period of the holding cases and after the 1 May end of the expired
// holding further down; moving it outside those bounds changes what the tests show.
const engine::DateTime Now(2024, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);

TEST(Item, OptionalKeysTakeTheirDefaults) {
    const Item item = Build<Item>(R"({"pk": 5, "key": "sfx.default", "category": 303})");
    EXPECT_EQ(item.ItemID, 5);
    EXPECT_EQ(item.Category, ItemCategoryType::INGAME_CHARMING);
    EXPECT_FALSE(item.IsHidden);
    EXPECT_EQ(item.Order, 0);
    EXPECT_EQ(item.State, ItemState::UNRELEASED);
    EXPECT_EQ(item.RootCharacterKey, "");
    EXPECT_EQ(item.ProvideType, ProvideType::ONCE);
    EXPECT_FALSE(item.IsNameHiddenInTitle);
    EXPECT_EQ(item.Amount, 0);
    EXPECT_FALSE(item.IsReleased());
    // Compared with the lookup itself and not with a fixed text, so the check is about the
    // "item.name." prefix and holds whatever the lookup returns.
    EXPECT_EQ(item.Name(), RecordQueries::Localized("item.name.sfx.default"));
    EXPECT_EQ(item.Description(), RecordQueries::Localized("item.description.sfx.default"));

    // Values are converted loosely: the number 1 and the text "true" both read as true, the text
    // "3" reads as 3, and a null text becomes empty.
    const Item full = Build<Item>(R"({"pk": 5, "key": "icon.a", "category": 401, "isHidden": 1, "order": "3",
        "state": 2, "rootCharacterKey": null, "provideType": 2, "isNameHiddenInTitle": "true"})");
    EXPECT_TRUE(full.IsHidden);
    EXPECT_EQ(full.Order, 3);
    EXPECT_TRUE(full.IsReleased());
    EXPECT_EQ(full.RootCharacterKey, "");
    EXPECT_EQ(full.ProvideType, ProvideType::HEART_MONEY);
    EXPECT_TRUE(full.IsNameHiddenInTitle);

    // category is required, unlike the keys left out of the first node.
    EXPECT_THROW(Build<Item>(R"({"pk": 5, "key": "icon.a"})"), RecordReadError);
    // A missing order gives 0, but an order that is present and null is refused. The default
    // covers absence only, whereas a null rootCharacterKey above was accepted.
    EXPECT_THROW(Build<Item>(R"({"pk": 5, "key": "icon.a", "category": 1, "order": null})"), RecordReadError);
}

// The reader goes through pk, amount and state before the period, and can stop after pk or after
// state. What follows the stopping point keeps its default even if the node contains it.
TEST(UserItem, ReadsStepByStep) {
    // Must come before the builds: a periodic holding without a startDate takes its start from the
    // clock, which the last case compares with Now.
    engine::Clock::SetFixed(Now);
    struct Case {
        const char* name;
        const char* json;
        int64_t userItemID;
        int64_t amount;
        UserItemState state;
        engine::DateTime start;
        engine::DateTime end;
    };
    const engine::DateTime may(2024, 5, 1, engine::DateTimeKind::Utc);
    const engine::DateTime july(2024, 7, 1, engine::DateTimeKind::Utc);
    // An "x" marks a value that must not be read. With no pk, or with pk -4, reading ends before
    // amount, so amount stays 0; a missing pk shows as -1 and a negative one is kept. With state
    // missing or 4, amount 6 is read but endDate is not. Only state 1 goes on to the dates.
    const Case cases[] = {
        {"no pk", R"({"amount": "x", "ItemPk": 3})", -1, 0, UserItemState::RELEASED, {}, {}},
        {"negative pk", R"({"pk": -4, "amount": "x"})", -4, 0, UserItemState::RELEASED, {}, {}},
        {"no state", R"({"pk": 1, "amount": 6, "ItemPk": 3, "endDate": "x"})", 1, 6, UserItemState::RELEASED, {}, {}},
        {"deleted stops after the state", R"({"pk": 1, "amount": 6, "ItemPk": 3, "state": 4, "endDate": "x"})", 1, 6,
         UserItemState::DELETED, {}, {}},
        {"periodic", R"({"pk": 1, "amount": 6, "ItemPk": 3, "state": 1, "startDate": "2024-05-01T00:00:00Z",
            "endDate": "2024-07-01T00:00:00Z"})", 1, 6, UserItemState::RELEASED_PERIODIC, may, july},
        {"periodic from now", R"({"pk": 1, "amount": 6, "ItemPk": 3, "state": 1, "endDate": "2024-07-01T00:00:00Z"})", 1, 6,
         UserItemState::RELEASED_PERIODIC, Now, july},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UserItem holding = Build<UserItem>(c.json);
        EXPECT_EQ(holding.UserItemID, c.userItemID);
        EXPECT_EQ(holding.Amount, c.amount);
        EXPECT_EQ(holding.State, c.state);
        EXPECT_EQ(holding.StartDate, c.start);
        EXPECT_EQ(holding.EndDate, c.end);
    }
    // renewedDate is picked up even though no state is sent, and it stays a plain integer instead
    // of becoming a DateTime.
    const UserItem renewed = Build<UserItem>(R"({"pk": 1, "amount": 6, "ItemPk": 3, "renewedDate": 1700000000})");
    EXPECT_EQ(renewed.ItemID, 3);
    EXPECT_EQ(renewed.RenewedDate, 1700000000);
    // A periodic holding may lack its start, but not its end.
    EXPECT_THROW(Build<UserItem>(R"({"pk": 1, "amount": 6, "ItemPk": 3, "state": 1})"), RecordReadError);
    // Once pk is present and not negative, amount is required; the cases without a usable pk got
    // by with an unreadable one.
    EXPECT_THROW(Build<UserItem>(R"({"pk": 1, "ItemPk": 3})"), RecordReadError);
    // A null state is an error, although a missing state means RELEASED.
    EXPECT_THROW(Build<UserItem>(R"({"pk": 1, "amount": 6, "ItemPk": 3, "state": null})"), RecordReadError);
}

TEST(ItemAmount, BreakdownReadsAndMerges) {
    // The sent shares add up to the total: 10 + 1 + 2 + 3 + 4 = 20. The three shares left out of
    // the node are optional and read as 0.
    ItemAmount amount = Build<ItemAmount>(R"({"defaultGainedAmount": 10, "systemGainedAmount": 1,
        "skillBonusGainedAmount": 2, "eventGainedAmount": 3, "royalPassGainedAmount": 4, "totalGainedAmount": 20})");
    EXPECT_EQ(amount.DefalutAmount, 10);
    EXPECT_EQ(amount.SystemBonusAmount, 1);
    EXPECT_EQ(amount.SkillBonusAmount, 2);
    EXPECT_EQ(amount.EventBonusAmount, 3);
    EXPECT_EQ(amount.GainTypeAstralBoost, 0);
    EXPECT_EQ(amount.TeamBonusTrackGainedAmount, 0);
    EXPECT_EQ(amount.SuperBonusTrackGainedAmount, 0);
    EXPECT_EQ(amount.RoyalPassGainedAmount, 4);
    EXPECT_EQ(amount.TotalAmount, 20);
    EXPECT_THROW(Build<ItemAmount>(R"({"defaultGainedAmount": 10})"), RecordReadError);

    // Starting from one number sets both the total and the default share to 10. AddAmount(5)
    // raises both to 15 and leaves the bonus of 2 alone, so the total is not recomputed from the
    // shares.
    ItemAmount merged(10);
    merged.SkillBonusAmount = 2;
    merged.AddAmount(5);
    EXPECT_EQ(merged.TotalAmount, 15);
    EXPECT_EQ(merged.DefalutAmount, 15);
    EXPECT_EQ(merged.SkillBonusAmount, 2);

    // The first four entries go by position to the default, system, skill and event shares.
    // TotalAmount stays at 15: it becomes neither the fifth entry, 11, nor the sum, 45.
    merged.SetItemAmount(std::vector<int64_t>{7, 8, 9, 10, 11});
    EXPECT_EQ(merged.DefalutAmount, 7);
    EXPECT_EQ(merged.SystemBonusAmount, 8);
    EXPECT_EQ(merged.SkillBonusAmount, 9);
    EXPECT_EQ(merged.EventBonusAmount, 10);
    EXPECT_EQ(merged.TotalAmount, 15);
    // The typed 3 selects the overload for a single amount, which replaces the default share.
    merged.SetItemAmount(int64_t{3});
    EXPECT_EQ(merged.DefalutAmount, 3);
}

// One node feeds two records: the holding is read from the nested userItem object, the breakdown
// from the keys beside it. The 30 appears in both places because each part is read on its own.
TEST(UpdatedUserItem, HoldingFromItsObjectAndBreakdownFromTheNode) {
    const UpdatedUserItem updated = Build<UpdatedUserItem>(R"({"userItem": {"pk": 9, "ItemPk": 4, "amount": 30},
        "defaultGainedAmount": 5, "systemGainedAmount": 0, "skillBonusGainedAmount": 0, "eventGainedAmount": 0,
        "totalGainedAmount": 30})");
    EXPECT_EQ(updated.UserItem.ItemID, 4);
    EXPECT_EQ(updated.ItemAmount.TotalAmount, 30);
    EXPECT_EQ(updated.ItemAmount.DefalutAmount, 5);
    EXPECT_THROW(Build<UpdatedUserItem>(R"({"defaultGainedAmount": 5, "systemGainedAmount": 0,
        "skillBonusGainedAmount": 0, "eventGainedAmount": 0})"), RecordReadError);
}

TEST(RewardItem, CategoryFromTheKeysFirstWord) {
    // The word before the first dot decides, whatever its case, and it must match as a whole:
    // "track.12" is a TRACK, but "tracks.1" falls to OTHER. ".icon" has an empty first word and
    // also gives OTHER, as does the last key, whose known word is doubled. Words and categories
    // are not paired by name: "cosmicticket" gives VOVIRE_TICKET, and several words share
    // PLAYSKIN.
    const std::pair<const char*, RewardCategory> cases[] = {
        {"constellation.x", RewardCategory::STORY},
        {"Story.prologue", RewardCategory::STORY},
        {"sfx.default", RewardCategory::PLAY_SE},
        {"skin.a", RewardCategory::NOTSHOW},
        {"fragment", RewardCategory::OTHER},
        {"energy.green", RewardCategory::OTHER},
        {"icon.a", RewardCategory::ICON},
        {"ICONBORDER.b", RewardCategory::ICONBORDER},
        {"background.c", RewardCategory::BACKGROUND},
        {"title.d", RewardCategory::TITLE},
        {"playnote.a", RewardCategory::PLAYSKIN},
        {"playhiteffect.b", RewardCategory::PLAYSKIN},
        {"pack.a", RewardCategory::PACK},
        {"character.a", RewardCategory::CHARACTER},
        {"track.12", RewardCategory::TRACK},
        {"playdeco.a", RewardCategory::PLAYDECO},
        {"map.1234", RewardCategory::MAP},
        {"rootcharacter.oruna", RewardCategory::ROOTCHARACTER},
        {"taskeventgauge.a", RewardCategory::TASKEVENT_GAUGE},
        {"battlepassexp.global", RewardCategory::BATTLEPASS_EXP},
        {"cosmicticket.global", RewardCategory::VOVIRE_TICKET},
        {"characterpiece.a", RewardCategory::CHARACTER_PIECE},
        {"rootcharacterpiece.a", RewardCategory::ROOTCHARACTER_PIECE},
        {"missionclearticket", RewardCategory::MISSIONCLEARTICKET},
        {"battlepassroyalticket.x", RewardCategory::BATTLEPASS_ROYALTICKET},
        {"album.global", RewardCategory::ALBUM},
        {"", RewardCategory::OTHER},
        {".icon", RewardCategory::OTHER},
        {"tracks.1", RewardCategory::OTHER},
        {"Playspeedchangemarker.x", RewardCategory::PLAYSKIN},
        {"playspeedchangemarkerplayspeedchangemarker.x", RewardCategory::OTHER},
    };
    // Runs each key through both ways of making a reward, so the constructor and the node reader
    // cannot drift apart.
    for (const auto& [key, category] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(RewardItem(key, 3).Category, category);
        EXPECT_EQ(Build<RewardItem>(Json{{"key", key}, {"value", 3}}).Category, category);
    }
}

TEST(RewardItem, ShowMethodSentIsKeptAsItStands) {
    // The key alone would give TRACK. A showMethod in the node wins over it, and its number is
    // taken directly as the category.
    const RewardItem shown = Build<RewardItem>(R"({"key": "track.12", "value": 1, "showMethod": 1000})");
    EXPECT_EQ(shown.Category, RewardCategory::NOTSHOW);
    // -1 is a real value here, NONE, and not a sign to fall back to the key.
    const RewardItem none = Build<RewardItem>(R"({"key": "track.12", "value": 1, "showMethod": -1})");
    EXPECT_EQ(none.Category, RewardCategory::NONE);
    // A number sent as text is accepted. The value also fills the breakdown, as total and as
    // default share, with the bonuses left at 0.
    const RewardItem line = Build<RewardItem>(R"({"key": "fragment", "value": "25"})");
    EXPECT_EQ(line.Key(), "fragment");
    EXPECT_EQ(line.Value, 25);
    EXPECT_EQ(line.ItemAmount.TotalAmount, 25);
    EXPECT_EQ(line.ItemAmount.DefalutAmount, 25);
    EXPECT_EQ(line.ItemAmount.SkillBonusAmount, 0);
    const RewardItem made("pack.a", 4);
    EXPECT_EQ(made.ItemAmount.TotalAmount, 4);
    EXPECT_THROW(Build<RewardItem>(R"({"key": "fragment"})"), RecordReadError);
    // Leaving showMethod out selects the category by key, but sending it as null is refused.
    EXPECT_THROW(Build<RewardItem>(R"({"key": "fragment", "value": 1, "showMethod": null})"), RecordReadError);
}

// A pack takes its key from "title", where a reward line takes it from "key".
TEST(RewardPack, ReadsTitleAndValue) {
    const RewardPack pack = Build<RewardPack>(R"({"title": "pack.a", "value": 2})");
    EXPECT_EQ(pack.Key(), "pack.a");
    EXPECT_EQ(pack.Value, 2);
}

// The key comes from moneyType and then key; the amount from amount, then value, then 0. The two
// searches are independent, so one may use its first choice while the other falls back.
TEST(UpdatedItem, KeyAndAmountFallBackInTurn) {
    struct Case {
        const char* json;
        // Optional, so that having no key at all stays distinct from an empty one.
        std::optional<std::string> key;
        int64_t amount;
    };
    // A moneyType that is null or a number is passed over instead of refused. In the first row
    // both candidates are present and the earlier one wins each time: "fragment.hard" and 3, not
    // "fragment" and 4.
    const Case cases[] = {
        {R"({"moneyType": "fragment.hard", "key": "fragment", "amount": 3, "value": 4})", "fragment.hard", 3},
        {R"({"moneyType": null, "key": "fragment"})", "fragment", 0},
        {R"({"moneyType": 5, "key": "energy.green", "value": 4})", "energy.green", 4},
        {R"({"key": null, "value": 4})", std::nullopt, 4},
        {R"({})", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const UpdatedItem item = Build<UpdatedItem>(c.json);
        EXPECT_EQ(item.Key(), c.key);
        EXPECT_EQ(item.Amount, c.amount);
    }
}

TEST(UpdatedItem, GainedAmountsFillTheBreakdown) {
    // gainedAmounts is not a list here, so totalGainedAmount, 9, becomes the default share. The
    // breakdown's own TotalAmount is not filled from it and stays 0.
    const UpdatedItem none = Build<UpdatedItem>(R"({"key": "a", "totalGainedAmount": 9, "gainedAmounts": "x",
        "usedAmount": 2, "renewedDate": 7})");
    EXPECT_EQ(none.TotalGainedAmount, 9);
    EXPECT_EQ(none.ItemAmount.DefalutAmount, 9);
    EXPECT_EQ(none.ItemAmount.TotalAmount, 0);
    EXPECT_EQ(none.UsedAmount, 2);
    EXPECT_EQ(none.RenewedDate, 7);
    // A full list takes precedence: the default share is its first entry, 1, and not the 9.
    const UpdatedItem four = Build<UpdatedItem>(R"({"key": "a", "totalGainedAmount": 9, "gainedAmounts": [1, 2, 3, 4]})");
    EXPECT_EQ(four.ItemAmount.DefalutAmount, 1);
    EXPECT_EQ(four.ItemAmount.SystemBonusAmount, 2);
    EXPECT_EQ(four.ItemAmount.SkillBonusAmount, 3);
    EXPECT_EQ(four.ItemAmount.EventBonusAmount, 4);
    // An empty list behaves like no list at all.
    const UpdatedItem empty = Build<UpdatedItem>(R"({"key": "a", "totalGainedAmount": 9, "gainedAmounts": []})");
    EXPECT_EQ(empty.ItemAmount.DefalutAmount, 9);
    // A list that has entries but fewer than four is an error, with no fallback to the total.
    for (const char* few : {"[1]", "[1, 2, 3]"}) {
        SCOPED_TRACE(few);
        EXPECT_THROW(Build<UpdatedItem>(std::string(R"({"key": "a", "gainedAmounts": )") + few + "}"), RecordReadError);
    }
}

TEST(ItemObtainCondition, OpenAlwaysOrBetweenItsDatesBothIncluded) {
    // State 2 is the periodic one for a condition, whereas a holding uses 1; the numbers cannot be
    // carried from one record to the other.
    const char* periodic = R"({"pk": 1, "itemKey": "icon.a", "place": "Gacha", "targetPk": 8, "state": 2,
        "startDate": "2024-06-01T00:00:00Z", "endDate": "2024-06-30T00:00:00Z"})";
    const ItemObtainCondition condition = Build<ItemObtainCondition>(periodic);
    EXPECT_EQ(condition.ObtainID, 1);
    EXPECT_EQ(condition.ItemKey, "icon.a");
    EXPECT_EQ(condition.Place, "Gacha");
    EXPECT_EQ(condition.TargetID, 8);
    Testing::ExpectReleasedFromTo(condition, engine::DateTime(2024, 6, 1, engine::DateTimeKind::Utc), engine::DateTime(2024, 6, 30, engine::DateTimeKind::Utc));
    // Dates are read only for a periodic condition.
    const auto permanent = Build<ItemObtainCondition>(R"({"pk": 1, "itemKey": "a", "place": "Gacha", "targetPk": 8, "state": 1})");
    EXPECT_TRUE(permanent.IsReleased());
    const auto closed = Build<ItemObtainCondition>(R"({"pk": 1, "itemKey": "a", "place": "None", "targetPk": 0, "state": 0})");
    EXPECT_FALSE(closed.IsReleased());
    // Both dates are missing while the state asks for them, so the record is refused instead of
    // being left open without limits.
    EXPECT_THROW(Build<ItemObtainCondition>(R"({"pk": 1, "itemKey": "a", "place": "x", "targetPk": 8, "state": 2})"), RecordReadError);
}

TEST(CurrencyData, EveryAmountIsRequired) {
    const CurrencyData currency = Build<CurrencyData>(R"({"exp": 1, "beatPoint": 2, "rushPoint": 3})");
    EXPECT_EQ(currency.Exp(), 1);
    EXPECT_EQ(currency.BeatPoint(), 2);
    EXPECT_EQ(currency.RushPoint(), 3);
    EXPECT_THROW(Build<CurrencyData>(R"({"exp": 1, "beatPoint": 2})"), RecordReadError);
}

// Holdings decide what is unlocked: the first holding of the item, deleted or out of its period is not held.
TEST(RecordQueries, ItemUnlockedByItsFirstHolding) {
    // The period of the expired holding is judged against this time, so it has to be set before
    // the queries run.
    engine::Clock::SetFixed(Now);
    const auto user = Testing::SignIn();
    // The queries are given keys, while holdings refer to items by number; this collection links
    // the two.
    user->Items = Testing::CollectionOf<Item>({Build<Item>(Testing::ItemNode(1, "icon.a")), Build<Item>(Testing::ItemNode(2, "icon.b")),
                                               Build<Item>(Testing::ItemNode(3, "icon.c")), Build<Item>(Testing::ItemNode(4, "icon.d"))});
    // The second argument of HoldingNode is the item's number, so this holding and number 13 below
    // both belong to icon.b.
    Json deleted = Testing::HoldingNode(11, 2);
    deleted["state"] = 4;
    Json expired = Testing::HoldingNode(12, 3);
    expired["state"] = 1;
    expired["endDate"] = "2024-05-01T00:00:00Z";
    // Order matters: the deleted holding 11 stands before the valid 13 for the same item. Swapping
    // them would make icon.b unlocked.
    user->UserItems = Testing::CollectionOf<UserItem>({Build<UserItem>(Testing::HoldingNode(10, 1)), Build<UserItem>(deleted),
                                                       Build<UserItem>(Testing::HoldingNode(13, 2)), Build<UserItem>(expired)});
    EXPECT_TRUE(RecordQueries::GetItemUnlocked("icon.a"));
    EXPECT_FALSE(RecordQueries::GetItemUnlocked("icon.b"));  // the first holding is deleted
    EXPECT_FALSE(RecordQueries::GetItemUnlocked("icon.c"));
    EXPECT_FALSE(RecordQueries::GetItemUnlocked("icon.d"));  // no holding
    EXPECT_FALSE(RecordQueries::GetItemUnlocked("icon.unknown"));
    // An unknown key gives -1, and the overload taking a number answers false for -1, so the
    // result can be passed on without a check in between.
    EXPECT_EQ(RecordQueries::GetItemIDFromKey("icon.unknown"), -1);
    EXPECT_FALSE(RecordQueries::GetItemUnlocked(int64_t{-1}));
}

}  // namespace
}  // namespace Tonvale::Models
