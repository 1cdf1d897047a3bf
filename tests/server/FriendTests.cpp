// The friend, room and public-profile requests against the stand-in server: its sample players arrive in the
// shape the client reads, with ids past 32 bits; the answers to requests change what the next list shows, a
// request that does not fit is refused with a message, and the new-request notice rides beside each reply.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "models/account/Friend.h"
#include "models/account/UserProfile.h"
#include "models/account/UserProfileBase.h"
#include "models/account/UserPublicProfile.h"
#include "net/User.h"
#include "net/social/ApiFriendChangeNewFriendRequest.h"
#include "net/social/ApiFriendDelete.h"
#include "net/social/ApiFriendRequestAccept.h"
#include "net/social/ApiFriendRequestReject.h"
#include "net/social/ApiFriendRequestSend.h"
#include "net/social/ApiFriendSearchUID.h"
#include "net/social/ApiGetFriend.h"
#include "net/social/ApiGetMultiPlayRooms.h"
#include "net/social/ApiPublicGetUserProfile.h"
#include "server/StandInServerTestKit.h"

namespace {

using namespace Tonvale::Api;
using Tonvale::Models::Friend;
using Tonvale::Models::FriendState;
using standin::StandInServerTest;

// The sample players (server/sample/social.json).
constexpr int64_t kLumi = 3000000001LL;
constexpr int64_t kSora = 3000000003LL;
constexpr int64_t kKai = 3000000004LL;
constexpr int64_t kNoa = 3000000005LL;
constexpr int64_t kRin = 3000000006LL;
constexpr int32_t kRinUid = 30000006;

class StandInFriendTest : public StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        if (HasFatalFailure()) return;
        token = SignUp();
        SignInWithInitialInfo(token, user);
    }

    // The relation to each player the list names; NONE for one it leaves out.
    FriendState StateOf(int64_t userID) {
        ApiGetFriend list(token);
        EXPECT_TRUE(Run(list));
        EXPECT_TRUE(list.Response->IsSucceed) << list.Response->Message;
        if (!list.Friends) return FriendState::NONE;
        for (const auto& row : *list.Friends)
            if (row->UserID == userID) return row->FriendState;
        return FriendState::NONE;
    }

    template <class Request>
    void Expect(int64_t userID, const char* refusal = nullptr) {
        Request request(userID, token);
        ASSERT_TRUE(Run(request));
        if (refusal == nullptr) {
            EXPECT_TRUE(request.Response->IsSucceed) << request.Url << ": " << request.Response->Message;
        } else {
            EXPECT_FALSE(request.Response->IsSucceed) << request.Url;
            EXPECT_EQ(request.Response->Message, refusal) << request.Url;
        }
    }

    std::string token;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(StandInFriendTest, TheSamplePlayersArriveWholeAndInState) {
    ApiGetFriend list(token);
    ASSERT_TRUE(Run(list));
    ASSERT_TRUE(list.Response->IsSucceed) << list.Response->Message;
    ASSERT_TRUE(list.Friends);
    ASSERT_EQ(list.Friends->size(), 5u) << "three friends and two requests; the stranger is left out";
    const Friend& lumi = *list.Friends->at(0);
    EXPECT_EQ(lumi.UserID, kLumi) << "an id past 32 bits";
    EXPECT_EQ(lumi.Nickname, "Lumi");
    EXPECT_EQ(lumi.FriendState, FriendState::RECEIVED);
    EXPECT_TRUE(lumi.ShowThumbRating);
    EXPECT_EQ(lumi.AquaThumbLevel, 3);
    // Active three minutes before the reply.
    const double minutes = (engine::Clock::UtcNow() - lumi.LastActiveDate).TotalMinutes();
    EXPECT_GT(minutes, 2.0);
    EXPECT_LT(minutes, 4.0);
    EXPECT_EQ(list.Friends->at(3)->UserID, kKai);
    EXPECT_EQ(list.Friends->at(3)->FriendState, FriendState::REQUESTED);
    // The sample's requests are new to a new account until it says it has seen them.
    EXPECT_TRUE(user->isNewFriendRequest);
    ApiFriendChangeNewFriendRequest seen(token);
    ASSERT_TRUE(Run(seen));
    ASSERT_TRUE(seen.Response->IsSucceed) << seen.Response->Message;
    EXPECT_FALSE(user->isNewFriendRequest);
    ApiGetFriend again(token);
    ASSERT_TRUE(Run(again));
    EXPECT_FALSE(user->isNewFriendRequest);

    ApiFriendSearchUID search(kRinUid, token);
    ASSERT_TRUE(Run(search));
    ASSERT_TRUE(search.IsSearchSuccessed);
    EXPECT_EQ(search.SearchFriend->UserID, kRin);
    EXPECT_EQ(search.SearchFriend->FriendState, FriendState::NONE);
    ApiFriendSearchUID nobody(12345678, token);
    ASSERT_TRUE(Run(nobody));
    EXPECT_TRUE(nobody.Response->IsSucceed);
    EXPECT_FALSE(nobody.IsSearchSuccessed);
}

TEST_F(StandInFriendTest, AnswersChangeTheListAndMisfitsAreRefused) {
    Expect<ApiFriendRequestSend>(kRin);
    EXPECT_EQ(StateOf(kRin), FriendState::REQUEST_SENT);
    Expect<ApiFriendRequestSend>(kRin, "You have asked that player already.");
    Expect<ApiFriendRequestAccept>(kKai);
    EXPECT_EQ(StateOf(kKai), FriendState::RECEIVED);
    Expect<ApiFriendRequestReject>(kNoa);
    EXPECT_EQ(StateOf(kNoa), FriendState::REFUSE);
    Expect<ApiFriendDelete>(kSora);
    EXPECT_EQ(StateOf(kSora), FriendState::REFUSE);

    Expect<ApiFriendRequestAccept>(kLumi, "That player has not asked you.");
    Expect<ApiFriendRequestSend>(kLumi, "You are friends already.");
    Expect<ApiFriendDelete>(kRin, "That player is not your friend.");
    Expect<ApiFriendRequestSend>(int64_t{9000000000}, "There is no such player.");
    Expect<ApiFriendRequestSend>(user->Profile()->UserID, "That is you.");
    // A refused player may be asked again.
    Expect<ApiFriendRequestSend>(kSora);
}

TEST_F(StandInFriendTest, RoomsAndPublicProfiles) {
    // The list holds the rooms open on the room server whose host is a friend: none before one is made.
    ApiGetMultiPlayRooms rooms(token);
    ASSERT_TRUE(Run(rooms));
    ASSERT_TRUE(rooms.Response->IsSucceed) << rooms.Response->Message;
    ASSERT_TRUE(rooms.MultiPlayRooms);
    EXPECT_TRUE(rooms.MultiPlayRooms->empty());

    ApiPublicGetUserProfile lumi(kLumi, token);
    ASSERT_TRUE(Run(lumi));
    ASSERT_TRUE(lumi.Response->IsSucceed) << lumi.Response->Message;
    EXPECT_EQ(lumi.UserProfile->UserID, kLumi);
    EXPECT_EQ(lumi.FriendState, FriendState::RECEIVED);
    ASSERT_TRUE(lumi.UserPublicProfile);
    EXPECT_EQ(lumi.UserPublicProfile->TotalCntClearHard, 22);
    EXPECT_EQ(lumi.UserPublicProfile->TotalCntAllPerfectCosmos, 0);
    EXPECT_EQ(lumi.DarkAreaBestScores->Acc, 2450000);

    // A player who shows no statistics, with no best course scores.
    ApiPublicGetUserProfile sora(kSora, token);
    ASSERT_TRUE(Run(sora));
    ASSERT_TRUE(sora.Response->IsSucceed) << sora.Response->Message;
    EXPECT_FALSE(sora.UserPublicProfile);
    EXPECT_EQ(sora.DarkAreaBestScores->Thumb, 0);

    ApiPublicGetUserProfile self(user->Profile()->UserID, token);
    ASSERT_TRUE(Run(self));
    ASSERT_TRUE(self.Response->IsSucceed) << self.Response->Message;
    EXPECT_EQ(self.UserProfile->UserID, user->Profile()->UserID);
    ASSERT_TRUE(self.UserPublicProfile);
    EXPECT_EQ(self.UserPublicProfile->TotalCntClearNormal, 0);

    ApiPublicGetUserProfile unknown(9000000000LL, token);
    ASSERT_TRUE(Run(unknown));
    EXPECT_FALSE(unknown.Response->IsSucceed);
    EXPECT_EQ(unknown.Response->Message, "There is no such player.");
    EXPECT_FALSE(unknown.UserProfile);
}

}  // namespace
