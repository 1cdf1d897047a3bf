/*
 * Checks how membership, rotation, sticker and skin records are read from JSON nodes, and how
 * strictly: some keys must hold a list or a number, while optional decoration data falls back to
 * an empty list. Shared builders supply most of the nodes with defaults, and a test overrides the
 * keys it cares about. Results that depend on the current time use a clock fixed by the test
 * itself. One component takes its values straight from a JSON reader.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "features/shop/SubscriptionReward.h"
#include "models/RecordFixtures.h"
#include "models/catalogue/AdPlayRotationSong.h"
#include "models/catalogue/SubscriptionRotateSong.h"
#include "models/catalogue/UserSuperBonusTrack.h"
#include "models/items/Sticker.h"
#include "models/items/UserSkin.h"
#include "models/items/UserStickerInfo.h"
#include "models/shop/UserMembershipRecord.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

const engine::DateTime MembershipNow(2024, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);

TEST(UserMembershipRecord, ReadsItsPeriodAndIsReleasedBeforeItExpires) {
    const UserMembershipRecord record = Build<UserMembershipRecord>(nodes::UserMembership({{"pk", 5}}));
    EXPECT_EQ(record.UserMembershipRecordID, 5);
    EXPECT_EQ(record.MembershipType, MembershipType::VOVIRE);
    EXPECT_EQ(record.StartDate, engine::DateTime(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_DOUBLE_EQ(record.RemainingTime, 3600.5);

    const UserMembershipRecord expiring = Build<UserMembershipRecord>(nodes::UserMembership({{"expireDate", "2024-06-01T12:00:00Z"}}));
    const engine::TimeSpan second = engine::TimeSpan::FromSeconds(1);
    // The membership runs out at 12:00:00. One second earlier it is still released, and at that
    // very instant it no longer is, so the expiry moment is excluded. The fixed clock is shared
    // state, so a test that depends on the time sets it itself.
    engine::Clock::SetFixed(MembershipNow - second);
    EXPECT_TRUE(expiring.IsReleased());
    engine::Clock::SetFixed(MembershipNow);
    EXPECT_FALSE(expiring.IsReleased()) << "expiring now is not released";
    EXPECT_THROW(Build<UserMembershipRecord>(nodes::UserMembership({{"remainingTime", nullptr}})), RecordReadError);
    // 2^40 fits a 64-bit JSON number but not the id, so the read fails instead of cutting it down
    // to 0.
    EXPECT_THROW(Build<UserMembershipRecord>(nodes::UserMembership({{"pk", 1LL << 40}})), RecordReadError) << "a 32-bit id";
}

TEST(RotationSongs, ListsAndDatesFromTheNodeOrNone) {
    const auto rotation = Build<SubscriptionRotateSong>(nodes::SubscriptionRotateSong({}));
    EXPECT_EQ(rotation.BasicTrackIDs, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(rotation.VovireTrackIDs, (std::vector<int64_t>{3}));
    EXPECT_EQ(rotation.StartDate, engine::DateTime(2024, 6, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(rotation.EndDate, engine::DateTime(2024, 7, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    const SubscriptionRotateSong none;
    EXPECT_TRUE(none.BasicTrackIDs.empty());
    EXPECT_TRUE(none.VovireTrackIDs.empty());
    EXPECT_EQ(none.StartDate, engine::DateTime::MinValue);
    EXPECT_EQ(none.EndDate, engine::DateTime::MinValue);
    // The track lists are required to be arrays: null, text and an object each fail the record,
    // unlike the sticker groups further down, where the same kinds of value mean no groups.
    for (const Json& notAList : {Json(nullptr), Json("1,2"), Json::object()}) {
        SCOPED_TRACE(notAList.dump());
        EXPECT_THROW(Build<SubscriptionRotateSong>(nodes::SubscriptionRotateSong({{"basicTrackPks", notAList}})), RecordReadError);
    }
    // One entry that is not a number fails the whole record; it is not skipped.
    EXPECT_THROW(Build<SubscriptionRotateSong>(nodes::SubscriptionRotateSong({{"vovireTrackPks", {1, "x"}}})), RecordReadError);

    const auto adPlay = Build<AdPlayRotationSong>(nodes::AdPlayRotationSong({}));
    EXPECT_EQ(adPlay.DefaultTrackIds, (std::vector<int64_t>{1}));
    EXPECT_EQ(adPlay.NewTrackIds, (std::vector<int64_t>{2}));
    EXPECT_EQ(adPlay.MiddleTrackIds, (std::vector<int64_t>{3}));
    EXPECT_EQ(adPlay.FinalTrackIds, (std::vector<int64_t>{4}));
    EXPECT_EQ(adPlay.EndDate, engine::DateTime(2024, 7, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    // The clock has to be fixed before the next line, since the default record takes its end date
    // from the current time when it is made.
    engine::Clock::SetFixed(MembershipNow);
    const AdPlayRotationSong noAdPlay;
    EXPECT_TRUE(noAdPlay.DefaultTrackIds.empty() && noAdPlay.NewTrackIds.empty() && noAdPlay.MiddleTrackIds.empty() &&
                noAdPlay.FinalTrackIds.empty());
    EXPECT_EQ(noAdPlay.EndDate, MembershipNow) << "no rotation ends now";
}

TEST(UserSuperBonusTrack, ReadsStateExpiryAndTrack) {
    const auto bonus = Build<UserSuperBonusTrack>(nodes::UserSuperBonusTrack({{"state", 1}, {"TrackPk", 42}}));
    EXPECT_EQ(bonus.State, SuperBonusState::RECEIVED);
    EXPECT_EQ(bonus.TrackID, 42);
    EXPECT_EQ(bonus.ExpireDate, engine::DateTime(2024, 7, 1, 0, 0, 0, engine::DateTimeKind::Utc));
}

TEST(Sticker, BelongsIsAnOptionalListOfGroups) {
    const Sticker sticker = Build<Sticker>(nodes::Sticker({}));
    EXPECT_EQ(sticker.StickerItemKey, "playdeco.star");
    EXPECT_EQ(sticker.Belongs, (std::vector<StickerBelong>{StickerBelong::GUARDIAN, StickerBelong::ETC}));
    // A value that is not a list, or no key at all, gives no groups. A list is read strictly,
    // though: the text "guardian" as an entry fails the record.
    for (const Json& none : {Json(nullptr), Json("1"), Json::object()}) {
        SCOPED_TRACE(none.dump());
        EXPECT_TRUE(Build<Sticker>(nodes::Sticker({{"belongs", none}})).Belongs.empty());
    }
    Json absent = nodes::Sticker({});
    absent.erase("belongs");
    EXPECT_TRUE(Build<Sticker>(absent).Belongs.empty());
    EXPECT_THROW(Build<Sticker>(nodes::Sticker({{"belongs", Json::array({"guardian"})}})), RecordReadError);
}

TEST(UserStickerInfo, TheLayoutTextIsParsedIntoStickers) {
    // The layout arrives as JSON text inside a string of the node, so it is parsed apart from the
    // record that holds it.
    const UserStickerInfo preset = Build<UserStickerInfo>(nodes::UserPlayDeco({{"presetNumber", 2}}));
    EXPECT_EQ(preset.Order, 2);
    ASSERT_EQ(preset.StickerInfoList.ListInfo.size(), 1u);
    const StickerInfo& sticker = preset.StickerInfoList.ListInfo[0];
    EXPECT_EQ(sticker.Key, "playdeco.star");
    EXPECT_FLOAT_EQ(sticker.PositionX, 0.25f);
    EXPECT_FLOAT_EQ(sticker.PositionY, -0.5f);
    EXPECT_TRUE(sticker.Layer);

    // A member a layout lacks keeps its default.
    const auto sparse = Build<UserStickerInfo>(
        nodes::UserPlayDeco({{"playDecoPlaceData", R"({"ListInfo":[{"Key":"a","Rotataion":90},{"Layer":false,"Alpha":0.5}]})"}}));
    // The first sticker gives just Key and Rotataion and the second just Layer and Alpha, so
    // between them they show the defaults: scale 100, not reversed, alpha 1, layer on, empty key.
    // Rotataion must be spelled this way, since the layout text uses the same name.
    ASSERT_EQ(sparse.StickerInfoList.ListInfo.size(), 2u);
    const StickerInfo& first = sparse.StickerInfoList.ListInfo[0];
    EXPECT_EQ(first.Rotataion, 90);
    EXPECT_EQ(first.Scale, 100);
    EXPECT_FALSE(first.Reversal);
    EXPECT_EQ(first.Alpha, 1.0f);
    EXPECT_TRUE(first.Layer);
    const StickerInfo& second = sparse.StickerInfoList.ListInfo[1];
    EXPECT_EQ(second.Key, "");
    EXPECT_FALSE(second.Layer);
    EXPECT_FLOAT_EQ(second.Alpha, 0.5f);

    // Json("{}") is a string holding an empty object, so it is a valid layout that merely has no
    // list.
    for (const Json& empty : {Json(""), Json(nullptr), Json("{}")}) {
        SCOPED_TRACE(empty.dump());
        EXPECT_TRUE(Build<UserStickerInfo>(nodes::UserPlayDeco({{"playDecoPlaceData", empty}})).StickerInfoList.ListInfo.empty());
    }
    Json absent = nodes::UserPlayDeco({});
    absent.erase("playDecoPlaceData");
    EXPECT_TRUE(Build<UserStickerInfo>(absent).StickerInfoList.ListInfo.empty());

    // A layout text that is not a layout leaves the preset empty instead of failing the sign-in.
    for (const char* broken : {R"({"ListInfo":[{"Key":)", R"({"ListInfo":[{"Scale":"big"}]})"}) {
        // The first text breaks off in the middle, and the second is well formed but has text for
        // Scale. In both cases the layout alone is dropped and presetNumber 3 is still read.
        SCOPED_TRACE(broken);
        const auto preset = Build<UserStickerInfo>(nodes::UserPlayDeco({{"playDecoPlaceData", broken}, {"presetNumber", 3}}));
        EXPECT_TRUE(preset.StickerInfoList.ListInfo.empty());
        EXPECT_EQ(preset.Order, 3);
    }
}

TEST(UserSkin, BothIdsFromTheSameKey) {
    // A node has a single pk, which fills both ids, and the string comes from the key amount. The
    // constructor takes the two ids separately.
    const UserSkin skin = Build<UserSkin>(R"({"pk": 8, "amount": "skin.text"})");
    EXPECT_EQ(skin.UserSkinID, 8);
    EXPECT_EQ(skin.SkinID, 8);
    EXPECT_EQ(skin.SkinString, "skin.text");
    const UserSkin made(1, 2, "s");
    EXPECT_EQ(made.SkinID, 2);
}

TEST(SubscriptionReward, AComponentThatReadsItsTwoKeys) {
    const Testing::Document document(R"({"iconItemKey": "icon.member", "iconborderItemKey": "iconborder.member"})");
    const auto holder = engine::GameObject::Create("Reward");
    const SubscriptionReward& reward = holder->AddComponent<SubscriptionReward>(document.Reader());
    EXPECT_EQ(reward.IconItemKey, "icon.member");
    EXPECT_EQ(reward.BorderItemKey, "iconborder.member");
    // Looking the component up gives the same object that AddComponent returned, not a copy.
    EXPECT_EQ(holder->GetComponent<SubscriptionReward>(), &reward);
}

}  // namespace
}  // namespace Tonvale::Models
