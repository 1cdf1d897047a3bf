/*
 * Checks the player's state object and the records it holds: what a new one contains, when its
 * observables fire, how a list is updated by key and which JSON keys the records read. The
 * observable tests subscribe, set values and count the call made at subscription along with the
 * later ones. Lists are shared pointers to constant vectors, so an update puts another vector in
 * place and an older pointer keeps its contents. Records are built straight from JSON, with no
 * server involved.
 */
#include "net/User.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/json/JsonReader.h"
#include "models/missions/UserMission.h"
#include "models/missions/UserPerformerHurdleMission.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace Tonvale {
namespace {

using Models::JsonReader;
using Models::UserMission;
using Models::UserProfile;

std::shared_ptr<UserProfile> MakeProfile(const char* nickname) {
    return std::make_shared<UserProfile>(1, nickname, "icon", "title", "border", "background", "character");
}

// ItemPk comes back as ItemID, which the upsert test uses as its key; pk is a separate number that
// plays no part in the match.
Models::UserItem MakeUserItem(int64_t pk, int64_t itemPk, int64_t amount) {
    const nlohmann::json json = {{"pk", pk}, {"ItemPk", itemPk}, {"amount", amount}};
    return Models::UserItem(tests::ParsedJson(json));
}

TEST(User, ConstructorsSetPlatformAndGuestOnly) {
    struct Case {
        const char* name;
        std::unique_ptr<User> user;
        LoginSocialPlatform platform;
        bool guest;
    };
    // A platform argument leaves the guest flag false, and the guest argument leaves the platform
    // at LOCAL, so each constructor touches one of the two.
    Case cases[] = {
        {"default", std::make_unique<User>(), LoginSocialPlatform::LOCAL, false},
        {"platform", std::make_unique<User>(LoginSocialPlatform::GOOGLE), LoginSocialPlatform::GOOGLE, false},
        {"guest", std::make_unique<User>(true), LoginSocialPlatform::LOCAL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const User& user = *c.user;
        EXPECT_EQ(user.LoginSocialPlatform, c.platform);
        EXPECT_EQ(user.IsGuest, c.guest);
        EXPECT_FALSE(user.IsLoginAttemptFinished);
        EXPECT_FALSE(user.isReadyToReceiveInfo);
        EXPECT_EQ(user.Profile(), nullptr);
        EXPECT_EQ(user.UserMissions(), nullptr);
        // Of the collections checked here this one starts as an empty list and not as null, hence
        // the assertion before it is dereferenced.
        ASSERT_NE(user.UserPerformerHurdleMissions, nullptr);
        EXPECT_TRUE(user.UserPerformerHurdleMissions->empty());
        EXPECT_FALSE(user.Items);
        EXPECT_FALSE(user.UserItems);
        EXPECT_FALSE(user.Tracks);
        EXPECT_FALSE(user.UserPlaySkinList);
        EXPECT_FALSE(user.DarkAreaBestRecord);
    }
}

TEST(User, FreshUserObservablesGiveNullAtOnce) {
    User user;
    std::vector<std::shared_ptr<UserProfile>> profiles;
    std::vector<Collection<UserMission>> missions;
    // The current value arrives during Subscribe itself. With nothing set yet that value is null,
    // so subscribers have to accept a null pointer.
    auto a = user.UserProfileChangedAsObservable().Subscribe([&](const std::shared_ptr<UserProfile>& p) { profiles.push_back(p); });
    auto b = user.UserMissionChangedAsObservable().Subscribe([&](const Collection<UserMission>& m) { missions.push_back(m); });
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0], nullptr);
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions[0], nullptr);
}

TEST(User, ProfileNotifiesOnlyForADifferentObject) {
    User user;
    const auto first = MakeProfile("a");
    user.SetProfile(first);
    std::vector<std::shared_ptr<UserProfile>> seen;
    auto subscription = user.UserProfileChangedAsObservable().Subscribe([&](const std::shared_ptr<UserProfile>& p) { seen.push_back(p); });
    ASSERT_EQ(seen.size(), 1u);  // the current one at once
    EXPECT_EQ(seen[0], first);

    // Setting the pointer already held is silent: the count stays at the 1 from subscribing.
    user.SetProfile(first);
    EXPECT_EQ(seen.size(), 1u);

    // The clone has the same field values at another address and does notify, so the comparison is
    // by object and not by content.
    const auto copy = first->GetClone();
    EXPECT_EQ(copy->Nickname, "a");
    user.SetProfile(copy);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], copy);
    EXPECT_EQ(user.Profile(), copy);
}

TEST(User, EveryNewMissionListNotifiesAndLateSubscribersGetTheCurrentOne) {
    User user;
    int notified = 0;
    auto subscription = user.UserMissionChangedAsObservable().Subscribe([&](const Collection<UserMission>&) { ++notified; });
    // Both lists are empty but are separate objects, and each one notifies. With the null
    // delivered at subscription that makes 1 + 2 = 3 calls.
    user.SetUserMissions(std::make_shared<const std::vector<UserMission>>());
    user.SetUserMissions(std::make_shared<const std::vector<UserMission>>());
    EXPECT_EQ(notified, 3);

    Collection<UserMission> late;
    auto second = user.UserMissionChangedAsObservable().Subscribe([&](const Collection<UserMission>& m) { late = m; });
    EXPECT_EQ(late, user.UserMissions());
}

TEST(User, UpsertAppendsOrMovesTheKeyToTheEnd) {
    User user;
    user.UserItems = std::make_shared<const std::vector<Models::UserItem>>(
        std::vector<Models::UserItem>{MakeUserItem(1, 10, 5), MakeUserItem(2, 20, 6), MakeUserItem(3, 30, 7)});
    // Shares ownership of the first vector, which lets the end of the test show that neither
    // upsert changed it.
    const Collection<Models::UserItem> before = user.UserItems;

    // The list 10, 20, 30 becomes 10, 30, 20: the old entry of item 20 is dropped and the new one
    // goes to the back. The new record has pk 9 where the old had 2, so it is the member passed
    // in, ItemID, that decides the match.
    user.UserItems = User::Upserted(user.UserItems, MakeUserItem(9, 20, 60), &Models::UserItem::ItemID);
    ASSERT_EQ(user.UserItems->size(), 3u);
    EXPECT_EQ((*user.UserItems)[0].ItemID, 10);
    EXPECT_EQ((*user.UserItems)[1].ItemID, 30);
    EXPECT_EQ((*user.UserItems)[2].ItemID, 20);
    EXPECT_EQ((*user.UserItems)[2].Amount, 60);

    // No entry has item 40, so nothing is dropped and the list grows from 3 to 4.
    user.UserItems = User::Upserted(user.UserItems, MakeUserItem(4, 40, 1), &Models::UserItem::ItemID);
    ASSERT_EQ(user.UserItems->size(), 4u);
    EXPECT_EQ(user.UserItems->back().ItemID, 40);

    // A reader that kept the list before sees the old elements.
    ASSERT_EQ(before->size(), 3u);
    EXPECT_EQ((*before)[1].ItemID, 20);
    EXPECT_EQ((*before)[1].Amount, 6);

    // An absent collection starts empty.
    EXPECT_EQ(User::Upserted(Collection<Models::UserItem>(), MakeUserItem(1, 1, 1), &Models::UserItem::ItemID)->size(), 1u);
}

TEST(User, UserItemReadsPeriodicDatesOnlyForPeriodicState) {
    // A record without pk is not read at all: its amount of 5 is present, yet Amount stays 0.
    const nlohmann::json noPk = {{"amount", 5}, {"ItemPk", 3}};
    const Models::UserItem unread{tests::ParsedJson(noPk)};
    EXPECT_EQ(unread.UserItemID, -1);
    EXPECT_EQ(unread.Amount, 0);

    const nlohmann::json periodic = {{"pk", 1}, {"amount", 1}, {"ItemPk", 3}, {"state", 1}, {"endDate", "2024-05-01T00:00:00Z"}, {"startDate", "2024-04-01T00:00:00Z"}};
    const Models::UserItem item{tests::ParsedJson(periodic)};
    EXPECT_EQ(item.State, Models::UserItemState::RELEASED_PERIODIC);
    EXPECT_EQ(item.StartDate, engine::DateTime::ParseIso8601("2024-04-01T00:00:00Z").value());
    EXPECT_EQ(item.EndDate, engine::DateTime::ParseIso8601("2024-05-01T00:00:00Z").value());

    // State 0 is not periodic, so the endDate in the JSON is ignored and the member keeps its
    // default.
    const nlohmann::json released = {{"pk", 1}, {"amount", 1}, {"ItemPk", 3}, {"state", 0}, {"endDate", "2024-05-01T00:00:00Z"}};
    EXPECT_EQ(Models::UserItem(tests::ParsedJson(released)).EndDate, engine::DateTime());
}

TEST(User, ProfileReadsTheServerKeys) {
    nlohmann::json json = tests::nodes::UserProfile(nlohmann::json::parse(R"({"UserPk": 42, "nickname": "nick",
        "iconKey": "icon.a", "thumbAstralRating": 12.5, "showMultiRating": true, "thumbAquaLevel": 3, "dayDarkAreaPlayCount": 2})"));
    // An absent uid does not fail the record; the other keys still read and UID is -1.
    json.erase("uid");
    const UserProfile profile{tests::ParsedJson(json)};
    EXPECT_EQ(profile.UserID, 42);
    EXPECT_EQ(profile.Nickname, "nick");
    EXPECT_EQ(profile.IconKey, "icon.a");
    EXPECT_FLOAT_EQ(profile.ThumbAstralRating, 12.5f);
    EXPECT_TRUE(profile.ShowMultiRating);
    // Some members are spelled differently from their keys: this one is filled from
    // thumbAquaLevel, and the next from dayDarkAreaPlayCount.
    EXPECT_EQ(profile.AquaThumbLevel, 3);
    EXPECT_EQ(profile.DarkAreaPlayCount, 2);
    EXPECT_EQ(profile.UID, -1);
}

}  // namespace
}  // namespace Tonvale
