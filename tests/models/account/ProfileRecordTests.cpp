/*
 * Tests how profile and friend records are read from JSON, and how the own profile is written back
 * as text. Most tests take a full default node from the support helpers, change or erase a few
 * keys, build the record and compare its fields. The same node often goes through several record
 * types, because they treat missing keys and ratings differently. The self row test also needs a
 * fixed clock and a signed-in user with a profile, set before the row is filled.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

#include "engine/core/Clock.h"
#include "models/RecordFixtures.h"
#include "models/account/Friend.h"
#include "models/account/UserFriend.h"
#include "models/account/UserPorifleSocket.h"
#include "models/account/UserProfile.h"
#include "models/account/UserProfileBase.h"
#include "models/account/UserProfileFriend.h"
#include "models/account/UserPublicProfile.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

// A profile node without any of the four rating flags.
Json ProfileWithoutFlags() {
    // The default node carries flags of its own, so they are taken out by name; a test then adds
    // back just the keys it is about.
    Json node = nodes::UserProfile({});
    for (const char* key : {"denyThumbRating", "denyMultiRating", "showThumbRating", "showMultiRating"}) node.erase(key);
    return node;
}

TEST(UserProfileBase, WithoutIdsBothAreMinusOne) {
    Json node = nodes::UserProfile({});
    // A missing id does not fail the read. It becomes -1, which stays distinct from the uid 0 of
    // the guest profile further down.
    node.erase("UserPk");
    node.erase("uid");
    EXPECT_EQ(Build<UserProfileBase>(node).UserID, -1);
    EXPECT_EQ(Build<UserProfileBase>(node).UID, -1);
    EXPECT_EQ(Build<UserProfile>(node).UserID, -1);
    EXPECT_EQ(Build<UserProfile>(node).UID, -1);
    EXPECT_EQ(Build<UserProfileFriend>(node).UserID, -1);

    // With the ids present the same type takes them from the node, so the -1 above is a fallback
    // and not a fixed value.
    const UserProfileBase read = Build<UserProfileBase>(nodes::UserProfile({}));
    EXPECT_EQ(read.UserID, 7);
    EXPECT_EQ(read.UID, 1234);
    EXPECT_EQ(read.CharacterSkinKey, "character.oruna");
    EXPECT_EQ(read.AquaMultiLevel, 3);
    EXPECT_EQ(read.PerformerEXP, 4000);
}

// The first key of a pair decides: 0 or more reads both (the second then required), anything else clears both.
TEST(UserProfileBase, RatingFlagsTravelInPairs) {
    // One row of the table: what is sent for the two keys, whether the read must fail, and the
    // flags expected if it does not. The flags of a failing row are not looked at.
    struct Case {
        Json first;  // null: absent
        Json second;
        bool throws;
        bool firstFlag, secondFlag;
    };
    // In the row {0, nothing} the first key is 0, so the second becomes required and its absence
    // fails the read. In {0, 1} the zero clears its own flag but still lets the second through,
    // giving false and true. In {-1, 1} the second key is sent and ignored.
    const Case cases[] = {
        {-1, nullptr, false, false, false},  // the second key is not read
        {-1, 1, false, false, false},
        {0, nullptr, true, false, false},
        {0, 1, false, false, true},
        {1, 0, false, true, false},
        {1, 1, false, true, true},
        {2, 2, false, false, false},  // only 1 is set
        {nullptr, 1, false, false, false},
        {true, 1, false, true, true},  // a JSON true is the integer 1
    };
    // The deny pair and the show pair follow the same rule, so one table serves both.
    for (const auto& [firstKey, secondKey] : {std::pair{"denyThumbRating", "denyMultiRating"}, std::pair{"showThumbRating", "showMultiRating"}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(firstKey) + " " + c.first.dump() + " " + c.second.dump());
            Json node = ProfileWithoutFlags();
            // A null in the table leaves the key out of the node, so these rows test an absent key
            // and not a JSON null.
            if (!c.first.is_null()) node[firstKey] = c.first;
            if (!c.second.is_null()) node[secondKey] = c.second;
            if (c.throws) {
                EXPECT_THROW(Build<UserProfileBase>(node), RecordReadError);
                continue;
            }
            const UserProfileBase profile = Build<UserProfileBase>(node);
            // string_view compares the characters; comparing the two char pointers would depend on
            // where the literals are stored.
            const bool isDeny = std::string_view(firstKey) == "denyThumbRating";
            EXPECT_EQ(isDeny ? profile.DenyThumbRating : profile.ShowThumbRating, c.firstFlag);
            EXPECT_EQ(isDeny ? profile.DenyMultiRating : profile.ShowMultiRating, c.secondFlag);
            // The partner record is checked for the show pair alone, and must agree with the base
            // profile on the same node.
            if (!isDeny) {
                const UserProfileFriend partner = Build<UserProfileFriend>(node);
                EXPECT_EQ(partner.ShowThumbRating, c.firstFlag);
                EXPECT_EQ(partner.ShowMultiRating, c.secondFlag);
            }
        }
    }
}

TEST(UserProfile, AMissingFlagCountsAsSetOnTheOwnProfile) {
    // One node without flags goes through both types: the own profile sets all four, the base type
    // clears all four. The two types therefore cannot stand in for each other.
    const Json node = ProfileWithoutFlags();
    const UserProfile own = Build<UserProfile>(node);
    EXPECT_TRUE(own.DenyThumbRating);
    EXPECT_TRUE(own.DenyMultiRating);
    EXPECT_TRUE(own.ShowThumbRating);
    EXPECT_TRUE(own.ShowMultiRating);
    const UserProfileBase other = Build<UserProfileBase>(node);
    EXPECT_FALSE(other.DenyThumbRating);
    EXPECT_FALSE(other.DenyMultiRating);
    EXPECT_FALSE(other.ShowThumbRating);
    EXPECT_FALSE(other.ShowMultiRating);

    // Present flags are each read alone: set only for 1.
    const UserProfile read = Build<UserProfile>(nodes::UserProfile({}));
    // The values differ within each pair, so a flag read from its partner's key would fail here.
    EXPECT_FALSE(read.DenyThumbRating);
    EXPECT_TRUE(read.DenyMultiRating);
    EXPECT_TRUE(read.ShowThumbRating);
    EXPECT_FALSE(read.ShowMultiRating);
    EXPECT_EQ(read.UnreceivedAchievementRewardCount, 2);
    EXPECT_EQ(read.VeziraDovovaBuyCount, 1);
    EXPECT_EQ(read.DarkAreaPlayCount, 1);
    EXPECT_EQ(read.DarkAreaPlayDate, 20240601);
    EXPECT_EQ(read.EventPoint, 30);
    EXPECT_EQ(read.UnreadMailCount, 0);
}

// Two decimals in single precision: each value lies exactly on a half after the multiplication, which
// goes to the even integer.
TEST(UserProfile, RatingsKeepTwoDecimalsRoundingHalvesToEven) {
    struct Case {
        float sent;
        float kept;
    };
    // 12.345f * 100 becomes 1234.5 in single precision and goes to the even 1234, hence 12.34;
    // 2.675f gives 267.5 and goes to 268, hence 2.68. In double precision 2.675f would stay just
    // below the half and end as 2.67. 15.999f gives about 1599.9, which rounds to 1600 and so to
    // 16.
    const Case cases[] = {{12.345f, 12.34f}, {2.675f, 2.68f}, {0.125f, 0.12f}, {7.0f, 7.0f}, {15.999f, 16.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        // The same value goes to both ratings, so thumb and multi must round alike.
        const UserProfile profile = Build<UserProfile>(nodes::UserProfile({{"thumbAstralRating", c.sent}, {"multiAstralRating", c.sent}}));
        EXPECT_EQ(profile.ThumbAstralRating, c.kept);
        EXPECT_EQ(profile.MultiAstralRating, c.kept);
    }
    EXPECT_EQ(Build<UserProfileBase>(nodes::UserProfile({{"thumbAstralRating", 12.345f}})).ThumbAstralRating, 12.345f)
        << "another player's rating stays as sent";
    // A missing rating reads as 0 on the own profile and does not fail.
    Json unrated = nodes::UserProfile({});
    unrated.erase("thumbAstralRating");
    EXPECT_EQ(Build<UserProfile>(unrated).ThumbAstralRating, 0.0f);
}

TEST(UserProfile, ValueConstructorAndClone) {
    // The value constructor leaves the reward count at 0 and the show flag false, unlike a JSON
    // read with the flag missing, which sets it.
    const UserProfile guest(0, "Guest", "icon.default", "title.default", "iconborder.default", "background.default", "character.oruna");
    EXPECT_EQ(guest.UID, 0);
    EXPECT_EQ(guest.UnreceivedAchievementRewardCount, 0);
    EXPECT_FALSE(guest.ShowThumbRating);
    EXPECT_EQ(guest.CharacterSkinKey, "character.oruna");

    const UserProfile read = Build<UserProfile>(nodes::UserProfile({}));
    // The clone must be a separate object with equal fields; the address check fails if the method
    // hands back the original.
    const std::shared_ptr<UserProfile> clone = read.GetClone();
    EXPECT_NE(clone.get(), &read);
    EXPECT_EQ(clone->Nickname, read.Nickname);
    EXPECT_EQ(clone->EventPoint, read.EventPoint);
    EXPECT_EQ(clone->ThumbAstralRating, read.ThumbAstralRating);
}

TEST(UserPorifleSocket, WritesTheProfileByteForByte) {
    const UserProfile profile = Build<UserProfile>(
        nodes::UserProfile({{"nickname", "mi\"ra"}, {"thumbAstralRating", 12.345}, {"multiAstralRating", 0}}));
    const UserPorifleSocket socket(profile);
    // The whole string is compared, so key order and number format count. The quote in the
    // nickname comes out escaped, 12.345 was already rounded to 12.34 when the profile was read,
    // and the multi rating 0 is written as 0.0.
    EXPECT_EQ(socket.ToJson(),
              R"({"UserPk":7,"nickname":"mi\"ra","iconKey":"icon.default","titleKey":"title.default",)"
              R"("iconBorderKey":"iconborder.default","backgroundKey":"background.default","characterKey":"character.oruna",)"
              R"("thumbAstralRating":12.34,"multiAstralRating":0.0,"denyThumbRating":false,"denyMultiRating":true,)"
              R"("showThumbRating":true,"showMultiRating":false,"thumbAquaLevel":2,"multiAquaLevel":3})");
}

TEST(Friend, ReadsARowAndItsLastActiveDate) {
    // The row has no aqua level keys, and the thumb level then reads as 0.
    const Friend row = Build<Friend>(R"({"UserPk": 3, "uid": 55, "nickname": "n", "titleKey": "title.a", "iconKey": "icon.a",
        "iconBorderKey": "iconborder.a", "showThumbRating": 1, "showMultiRating": false, "thumbAstralRating": 1.5,
        "multiAstralRating": 2.5, "lastActiveDate": "2024-05-01T10:00:00Z", "state": 3})");
    EXPECT_EQ(row.UserID, 3);
    EXPECT_EQ(row.UID, 55);
    EXPECT_TRUE(row.ShowThumbRating) << "a number is accepted for a flag";
    EXPECT_FALSE(row.ShowMultiRating);
    EXPECT_FLOAT_EQ(row.MultiAstralRating, 2.5f);
    EXPECT_EQ(row.AquaThumbLevel, 0);
    EXPECT_EQ(row.LastActiveDate, engine::DateTime(2024, 5, 1, 10, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(row.FriendState, FriendState::REQUESTED);

    // This node starts without a date and is then changed step by step, so later checks see the
    // earlier edits.
    Json node = Json::parse(R"({"UserPk": 3, "uid": 55, "nickname": "n", "titleKey": "t", "iconKey": "i",
        "iconBorderKey": "b", "showThumbRating": true, "showMultiRating": true, "thumbAstralRating": 1,
        "multiAstralRating": 2, "state": 0})");
    EXPECT_EQ(Build<Friend>(node).LastActiveDate, engine::DateTime::MinValue) << "absent: never active";
    for (const Json& never : {Json(""), Json(nullptr)}) {
        node["lastActiveDate"] = never;
        EXPECT_EQ(Build<Friend>(node).LastActiveDate, engine::DateTime::MinValue) << never.dump();
    }
    // An id past 32 bits stays whole: it is what the friend requests send back.
    node["UserPk"] = 3000000000LL;
    EXPECT_EQ(Build<Friend>(node).UserID, 3000000000LL);
    // Empty and null mean no date, but a text that is not a date fails the read.
    node["lastActiveDate"] = "yesterday";
    EXPECT_THROW(Build<Friend>(node), RecordReadError);
    // The bad date is removed first, so the failure that follows comes from the missing state.
    node.erase("lastActiveDate");
    node.erase("state");
    EXPECT_THROW(Build<Friend>(node), RecordReadError);
}

TEST(Friend, SelfRowComesFromTheOwnProfile) {
    const engine::DateTime now(2024, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    // The clock is fixed before the row is filled, so the last active date can be compared for
    // equality.
    engine::Clock::SetFixed(now);
    const auto user = Testing::SignIn();
    // The low 32 bits of 0x100000007 are 7, so an id cut to 32 bits would come out as 7. The
    // profile must be set before SetFreindSelf, which fills the row from it.
    user->SetProfile(std::make_shared<UserProfile>(Build<UserProfile>(nodes::UserProfile({{"UserPk", 0x100000007LL}}))));
    Friend self;
    self.SetFreindSelf();
    EXPECT_EQ(self.UserID, 0x100000007LL) << "the whole 64-bit id";
    EXPECT_EQ(self.UID, 1234);
    EXPECT_EQ(self.Nickname, "mira");
    EXPECT_EQ(self.TitleKey, "title.default");
    EXPECT_EQ(self.IconKey, "icon.default");
    EXPECT_EQ(self.IconBorderKey, "iconborder.default");
    EXPECT_TRUE(self.ShowThumbRating);
    EXPECT_FALSE(self.ShowMultiRating);
    EXPECT_FLOAT_EQ(self.ThumbAstralRating, 12.5f);
    EXPECT_EQ(self.LastActiveDate, now);
    EXPECT_EQ(self.FriendState, FriendState::ME);
}

TEST(UserProfileFriend, ReadsThePartnersProfile) {
    const UserProfileFriend partner = Build<UserProfileFriend>(nodes::UserProfile({}));
    EXPECT_EQ(partner.UserID, 7);
    EXPECT_EQ(partner.Nickname, "mira");
    EXPECT_EQ(partner.TitleKey, "title.default");
    EXPECT_EQ(partner.IconBorderKey, "iconborder.default");
    EXPECT_EQ(partner.CharacterSkinKey, "character.oruna");
    EXPECT_EQ(partner.AquaThumbLevel, 2);
    EXPECT_TRUE(partner.ShowThumbRating);
    EXPECT_FALSE(partner.ShowMultiRating);
    EXPECT_FLOAT_EQ(partner.MultiAstralRating, 3.25f);
    Json withoutSkin = nodes::UserProfile({});
    // The character key is required for a partner; its absence fails the read rather than leaving
    // an empty key.
    withoutSkin.erase("characterKey");
    EXPECT_THROW(Build<UserProfileFriend>(withoutSkin), RecordReadError);
}

TEST(UserPublicProfile, ReadsEveryCountByItsDifficultyWord) {
    const char* groups[] = {"Clear", "AllCombo", "AllPerfect"};
    const char* words[] = {"Normal", "Hard", "HardPlus", "Abyss", "SHard", "SHardPlus", "Chaos", "Cosmos"};
    Json node = {{"pk", 9}, {"UserPk", 3}, {"isThumb", true}, {"totalCntClearAchievement", 4}};
    // The count runs on through the groups, as 100 plus 8 times the group index plus the word
    // index. AllCombo with SHardPlus is 100 + 8 + 5 = 113, and AllPerfect with HardPlus is 100 +
    // 16 + 2 = 118, so a mixed-up key gives a wrong number.
    int64_t count = 100;
    for (const char* group : groups)
        for (const char* word : words) node[std::string("totalCnt") + group + word] = count++;
    const UserPublicProfile stats = Build<UserPublicProfile>(node);
    EXPECT_EQ(stats.ID, 9);
    EXPECT_EQ(stats.UserID, 3);
    EXPECT_TRUE(stats.IsThumb);
    EXPECT_EQ(stats.TotalCntClearAchievement, 4);
    EXPECT_EQ(stats.TotalCntClearNormal, 100);
    EXPECT_EQ(stats.TotalCntClearCosmos, 107);
    EXPECT_EQ(stats.TotalCntAllComboSHardPlus, 113);
    EXPECT_EQ(stats.TotalCntAllPerfectHardPlus, 118);
    EXPECT_EQ(stats.TotalCntAllPerfectCosmos, 123);
    // One missing count out of the twenty-four fails the whole record.
    node.erase("totalCntAllComboChaos");
    EXPECT_THROW(Build<UserPublicProfile>(node), RecordReadError);
}

TEST(UserFriend, ReadsNothingOfItsNode) {
    // The node sends non-zero values for all four keys, so the zeros and NONE below show that the
    // fields keep their defaults.
    const UserFriend friendship = Build<UserFriend>(R"({"pk": 4, "UserPk": 1, "FriendUserPk": 2, "state": 1})");
    EXPECT_EQ(friendship.ID, 0);
    EXPECT_EQ(friendship.UserID, 0);
    EXPECT_EQ(friendship.FriendUserID, 0);
    EXPECT_EQ(friendship.FriendState, FriendState::NONE);
}

}  // namespace
}  // namespace Tonvale::Models
