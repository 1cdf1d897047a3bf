#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "models/account/Friend.h"
#include "models/account/UserProfileBase.h"
#include "models/account/UserPublicProfile.h"
#include "net/ApiTestKit.h"
#include "net/social/ApiFriendChangeNewFriendRequest.h"
#include "net/social/ApiFriendDelete.h"
#include "net/social/ApiFriendRequestAccept.h"
#include "net/social/ApiFriendRequestReject.h"
#include "net/social/ApiFriendRequestSend.h"
#include "net/social/ApiFriendSearchUID.h"
#include "net/social/ApiGetFriend.h"
#include "net/social/ApiGetMultiPlayRooms.h"
#include "net/social/ApiPublicGetUserProfile.h"
#include "support/RecordNodes.h"

namespace {

using apitest::Reply;
using Json = nlohmann::json;
using Tonvale::Models::FriendState;
using namespace Tonvale::Api;

using apitest::Make;

// A friend object with every member a row reads.
Json FriendNode(const Json& fields) {
    Json node = {{"UserPk", 5}, {"uid", 12345678}, {"nickname", "Lumi"}, {"titleKey", "title.default"},
                 {"iconKey", "icon.default"}, {"iconBorderKey", "iconborder.default"}, {"showThumbRating", true},
                 {"showMultiRating", false}, {"thumbAstralRating", 12.5}, {"multiAstralRating", 3.25},
                 {"thumbAquaLevel", 2}, {"multiAquaLevel", 1}, {"lastActiveDate", "2026-12-29T10:00:00.000Z"}, {"state", 1}};
    for (const auto& [key, value] : fields.items()) node[key] = value;
    return node;
}

Json PublicProfileData() {
    Json statistics = {{"pk", 1}, {"UserPk", 3000000000LL}, {"isThumb", true}, {"totalCntClearAchievement", 2}};
    for (const char* group : {"Clear", "AllCombo", "AllPerfect"})
        for (const char* word : {"Normal", "Hard", "HardPlus", "Abyss", "SHard", "SHardPlus", "Chaos", "Cosmos"})
            statistics[std::string("totalCnt") + group + word] = 1;
    return {{"userProfile", tests::nodes::UserProfile({{"UserPk", 3000000000LL}, {"nickname", "Kai"}})},
            {"friendState", 1},
            {"userPublicProfile", statistics},
            {"userRootCharacterItems",
             {tests::nodes::Holding({{"pk", 1}, {"state", 0}}), tests::nodes::Holding({{"pk", 2}, {"state", 4}}),
              tests::nodes::Holding({{"pk", 3}, {"state", 1}, {"startDate", "2026-01-01T00:00:00Z"}, {"endDate", "2027-01-01T00:00:00Z"}})}},
            {"userConstellCharacters", {tests::nodes::UserConstellationCharacter({{"ConstellCharacterPk", 4}})}},
            {"darkAreaBestScores", {{"acc", 100}, {"thumb", 20}, {"multi", 30}}}};
}

class SocialRequests : public apitest::ApiTest {};

TEST_F(SocialRequests, PathsMethodsFieldsTokensAndTimeouts) {
    const std::string token = "tok";
    // A user id past 32 bits goes out whole, as decimal text.
    const int64_t other = 3000000000LL;
    ExpectShapes({
        {"friends", Make<ApiGetFriend>(token), "GET", "/api/friend", {}, "tok", 30},
        {"search", Make<ApiFriendSearchUID>(int32_t{30000001}, token), "GET", "/api/friend/search/30000001", {}, "tok", 30},
        {"send", Make<ApiFriendRequestSend>(other, token), "POST", "/api/friend/request/send", {{"friendUserPk", "3000000000"}}, "tok", 30},
        {"accept", Make<ApiFriendRequestAccept>(other, token), "POST", "/api/friend/request/accept", {{"friendUserPk", "3000000000"}},
         "tok", 30},
        {"reject", Make<ApiFriendRequestReject>(other, token), "POST", "/api/friend/request/reject", {{"friendUserPk", "3000000000"}},
         "tok", 30},
        {"delete", Make<ApiFriendDelete>(int64_t{42}, token), "POST", "/api/friend/delete", {{"friendUserPk", "42"}}, "tok", 30},
        {"notice", Make<ApiFriendChangeNewFriendRequest>(token), "POST", "/api/friend/change/newfriendrequest", {}, "tok", 30},
        {"rooms", Make<ApiGetMultiPlayRooms>(token), "GET", "/api/multiplay/rooms", {}, "tok", 30},
        {"profile", Make<ApiPublicGetUserProfile>(int64_t{9007199254740993}, token), "GET", "/api/public/user/9007199254740993/profile",
         {}, "tok", 30},
    });
}

TEST_F(SocialRequests, FriendListKeepsReplyOrderAndIsEmptyWithoutAList) {
    auto user = SignedInUser();
    user->isReadyToReceiveInfo = true;
    user->isNewFriendRequest = false;
    server.On("GET", "/api/friend",
              Reply({{"friends", {FriendNode({{"UserPk", 3000000000LL}, {"state", 3}}), FriendNode({{"nickname", "Mira"}, {"state", 1}})}}}));
    ApiGetFriend list("tok");
    ASSERT_TRUE(Run(list));
    ASSERT_TRUE(list.Friends);
    ASSERT_EQ(list.Friends->size(), 2u);
    EXPECT_EQ(list.Friends->at(0)->UserID, 3000000000LL);
    EXPECT_EQ(list.Friends->at(0)->FriendState, FriendState::REQUESTED);
    EXPECT_EQ(list.Friends->at(1)->Nickname, "Mira");
    // A request in the list is no notice: only the envelope's key sets the flag.
    EXPECT_FALSE(user->isNewFriendRequest);

    for (const Json& data : {Json::object(), Json{{"friends", nullptr}}, Json{{"friends", "none"}}}) {
        SCOPED_TRACE(data.dump());
        server.On("GET", "/api/friend", Reply(data));
        ApiGetFriend empty("tok");
        ASSERT_TRUE(Run(empty));
        EXPECT_TRUE(empty.Response->IsSucceed);
        ASSERT_TRUE(empty.Friends) << "an empty list, not none";
        EXPECT_TRUE(empty.Friends->empty());
    }
}

TEST_F(SocialRequests, SearchFindsAnObjectOnly) {
    struct Case {
        const char* name;
        Json data;
        bool found;
    };
    const Case cases[] = {
        {"a player", {{"searchedUser", FriendNode({{"state", 4}})}}, true},
        {"null", {{"searchedUser", nullptr}}, false},
        {"missing", Json::object(), false},
        {"not an object", {{"searchedUser", Json::array()}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("GET", "/api/friend/search/12345678", Reply(c.data));
        ApiFriendSearchUID search(12345678, "tok");
        ASSERT_TRUE(Run(search));
        EXPECT_TRUE(search.Response->IsSucceed) << "finding nobody is no failure";
        EXPECT_EQ(search.IsSearchSuccessed, c.found);
        EXPECT_EQ(search.SearchFriend != nullptr, c.found);
        if (c.found) {
            EXPECT_EQ(search.SearchFriend->FriendState, FriendState::REFUSE);
        }
    }
}

TEST_F(SocialRequests, RoomsAreIndexedInReplyOrder) {
    server.On("GET", "/api/multiplay/rooms",
              Reply({{"rooms",
                      {{{"roomCode", "AAA111"}, {"nicknames", {"Lumi", "Kai"}}},
                       {{"roomCode", "BBB222"}, {"nicknames", {"Mira"}}},
                       {{"roomCode", "CCC333"}, {"nicknames", Json::array()}}}}}));
    ApiGetMultiPlayRooms rooms("tok");
    ASSERT_TRUE(Run(rooms));
    ASSERT_TRUE(rooms.MultiPlayRooms);
    ASSERT_EQ(rooms.MultiPlayRooms->size(), 3u);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(rooms.MultiPlayRooms->at(static_cast<size_t>(i)).CreateIndex, i);
    EXPECT_EQ(rooms.MultiPlayRooms->at(1).RoomCode, "BBB222");
    EXPECT_EQ(rooms.MultiPlayRooms->at(2).RoomTitle, "CCC333");

    server.On("GET", "/api/multiplay/rooms", Reply(Json::object()));
    ApiGetMultiPlayRooms none("tok");
    ASSERT_TRUE(Run(none));
    ASSERT_TRUE(none.MultiPlayRooms);
    EXPECT_TRUE(none.MultiPlayRooms->empty());
}

TEST_F(SocialRequests, ProfileReadsEveryPartAndDropsDeletedCharacters) {
    server.On("GET", "/api/public/user/3000000000/profile", Reply(PublicProfileData()));
    ApiPublicGetUserProfile profile(3000000000LL, "tok");
    ASSERT_TRUE(Run(profile));
    ASSERT_TRUE(profile.Response->IsSucceed) << profile.Response->Message;
    ASSERT_TRUE(profile.UserProfile);
    EXPECT_EQ(profile.UserProfile->UserID, 3000000000LL);
    EXPECT_EQ(profile.UserProfile->Nickname, "Kai");
    EXPECT_EQ(profile.FriendState, FriendState::RECEIVED);
    ASSERT_TRUE(profile.UserPublicProfile);
    EXPECT_EQ(profile.UserPublicProfile->UserID, 3000000000LL);
    ASSERT_TRUE(profile.UserRootCharacterItems);
    ASSERT_EQ(profile.UserRootCharacterItems->size(), 2u) << "the deleted one is dropped";
    EXPECT_EQ(profile.UserRootCharacterItems->at(0).UserItemID, 1);
    EXPECT_EQ(profile.UserRootCharacterItems->at(1).UserItemID, 3);
    ASSERT_TRUE(profile.UserConstellCharacters);
    ASSERT_EQ(profile.UserConstellCharacters->size(), 1u);
    EXPECT_EQ(profile.UserConstellCharacters->at(0).ConstellationCharacterID, 4);
    ASSERT_TRUE(profile.DarkAreaBestScores);
    EXPECT_EQ(profile.DarkAreaBestScores->Thumb, 20);

    // An empty statistics object, no lists and no best scores.
    Json sparse = PublicProfileData();
    sparse["userPublicProfile"] = Json::object();
    sparse.erase("friendState");
    sparse.erase("userRootCharacterItems");
    sparse.erase("userConstellCharacters");
    sparse.erase("darkAreaBestScores");
    server.On("GET", "/api/public/user/8/profile", Reply(sparse));
    ApiPublicGetUserProfile shy(8, "tok");
    ASSERT_TRUE(Run(shy));
    ASSERT_TRUE(shy.Response->IsSucceed) << shy.Response->Message;
    EXPECT_TRUE(shy.UserProfile);
    EXPECT_EQ(shy.FriendState, FriendState::NONE);
    EXPECT_FALSE(shy.UserPublicProfile);
    ASSERT_TRUE(shy.UserRootCharacterItems);
    EXPECT_TRUE(shy.UserRootCharacterItems->empty());
    ASSERT_TRUE(shy.UserConstellCharacters);
    EXPECT_TRUE(shy.UserConstellCharacters->empty());
    ASSERT_TRUE(shy.DarkAreaBestScores);
    EXPECT_EQ(shy.DarkAreaBestScores->Acc, 0);
    EXPECT_EQ(shy.DarkAreaBestScores->Thumb, 0);
    EXPECT_EQ(shy.DarkAreaBestScores->Multi, 0);
}

// A refused reply, a successful one without the profile and one whose last part does not read: nothing of
// any of them is kept.
TEST_F(SocialRequests, AFailedReplyLeavesEveryPropertyAsItStarts) {
    Json withoutProfile = PublicProfileData();
    withoutProfile.erase("userProfile");
    Json brokenScores = PublicProfileData();
    brokenScores["darkAreaBestScores"] = "high";
    struct Case {
        const char* name;
        tests::ScriptedReply reply;
    };
    const Case cases[] = {
        {"refused", Reply(PublicProfileData(), 500)},
        {"no profile", Reply(withoutProfile)},
        {"best scores that do not read", Reply(brokenScores)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("GET", "/api/public/user/3/profile", c.reply);
        ApiPublicGetUserProfile profile(3, "tok");
        ASSERT_TRUE(Run(profile));
        EXPECT_FALSE(profile.Response->IsSucceed);
        EXPECT_FALSE(profile.UserProfile);
        EXPECT_EQ(profile.FriendState, FriendState::NONE);
        EXPECT_FALSE(profile.UserPublicProfile);
        EXPECT_FALSE(profile.UserRootCharacterItems);
        EXPECT_FALSE(profile.UserConstellCharacters);
        EXPECT_FALSE(profile.DarkAreaBestScores);
    }

    server.On("GET", "/api/friend", Reply({{"friends", {FriendNode({})}}}, 500));
    ApiGetFriend list("tok");
    ASSERT_TRUE(Run(list));
    EXPECT_FALSE(list.Friends);
    // One friend that does not read fails the list whole.
    Json broken = FriendNode({});
    broken.erase("state");
    server.On("GET", "/api/friend", Reply({{"friends", {FriendNode({}), broken}}}));
    ApiGetFriend brokenList("tok");
    ASSERT_TRUE(Run(brokenList));
    EXPECT_FALSE(brokenList.Response->IsSucceed);
    EXPECT_FALSE(brokenList.Friends);

    server.On("GET", "/api/friend/search/12345678", Reply({{"searchedUser", FriendNode({})}}, 404));
    ApiFriendSearchUID search(12345678, "tok");
    ASSERT_TRUE(Run(search));
    EXPECT_FALSE(search.IsSearchSuccessed);
    EXPECT_FALSE(search.SearchFriend);

    server.On("GET", "/api/multiplay/rooms", Reply({{"rooms", {{{"roomCode", "AAA111"}, {"nicknames", {"Lumi"}}}}}}, 500));
    ApiGetMultiPlayRooms rooms("tok");
    ASSERT_TRUE(Run(rooms));
    EXPECT_FALSE(rooms.MultiPlayRooms);
}

TEST_F(SocialRequests, TheNoticeFollowsTheEnvelopeKeyOnly) {
    auto user = SignedInUser();
    user->isReadyToReceiveInfo = true;
    user->isNewFriendRequest = true;
    tests::ScriptedReply seen = Reply(Json::object());
    Json body = Json::parse(seen.Body);
    body["newFriendRequest"] = false;
    seen.Body = body.dump();
    server.On("POST", "/api/friend/change/newfriendrequest", seen);
    ApiFriendChangeNewFriendRequest notice("tok");
    ASSERT_TRUE(Run(notice));
    EXPECT_FALSE(user->isNewFriendRequest);

    user->isNewFriendRequest = true;
    server.On("POST", "/api/friend/change/newfriendrequest", Reply(Json::object()));
    ApiFriendChangeNewFriendRequest silent("tok");
    ASSERT_TRUE(Run(silent));
    EXPECT_TRUE(user->isNewFriendRequest) << "no key, no change";
}

}  // namespace
