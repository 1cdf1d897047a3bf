/*
 * Checks the story-mode requests against scripted server replies: the shape each request sends,
 * how the GET reply becomes six lists, and what the signed-in user holds after an unlock or a
 * reload. The read, unlock and reload tests share one reply body, built by ZoveData, and alter it
 * only where a case needs it. A test registers its replies before running a request or task, and
 * asserts on the results once that has ended.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "models/story/UserZoveChapter.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "net/ApiTestKit.h"
#include "net/story/ApiUnlockZoveChapter.h"
#include "net/story/ApiUserZoveStage.h"
#include "net/story/ApiZoveGet.h"
#include "net/story/ApiZovePartComplete.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using apitest::Make;
using apitest::Reply;
using Json = nlohmann::json;
using namespace Tonvale::Api;
namespace nodes = tests::nodes;

// The keys tie the records together: the user's chapter record points at chapter 12, the part
// record at part 5 and the stage record at stage 42. Part 6 has no user record. Only the chapter
// state varies between callers.
Json ZoveData(int chapterState) {
    return {{"zoveChapters", {nodes::ZoveChapter({{"pk", 12}})}},
            {"userZoveChapters", {nodes::UserZoveChapter({{"pk", 3}, {"ZoveChapterPk", 12}, {"state", chapterState}})}},
            {"zoveParts", {nodes::ZovePart({{"pk", 5}}), nodes::ZovePart({{"pk", 6}, {"order", 1}})}},
            {"userZoveParts", {nodes::UserZovePart({{"ZovePartPk", 5}})}},
            {"zoveStages", {nodes::ZoveStage({{"pk", 42}})}},
            {"userZoveStages", {nodes::UserZoveStage({{"ZoveStagePk", 42}})}}};
}

class ZoveRequests : public apitest::ApiTest {};

TEST_F(ZoveRequests, PathsMethodsFieldsTokensAndTimeouts) {
    // The recall takes two int64_t values, so swapping them would still compile; the row pins that
    // 42 goes into the path and 7 into the field, as the text "7".
    ExpectShapes({
        {"story mode", Make<ApiZoveGet>(std::string("tok")), "GET", "/api/zove", {}, "tok", 30},
        {"unlock", Make<ApiUnlockZoveChapter>(int64_t{12}, std::string("tok")), "POST", "/api/zove/chapter/12/unlock", {}, "tok", 30},
        {"recall", Make<ApiUserZoveStage>(int64_t{42}, int64_t{7}, std::string("tok")), "POST", "/api/zove/stage/42/recall",
         {{"PickedTrackPk", "7"}}, "tok", 30},
        {"complete", Make<ApiZovePartComplete>(int64_t{5}, std::string("tok")), "POST", "/api/zove/part/5/complete", {}, "tok", 30},
    });
}

TEST_F(ZoveRequests, TheStoryModeReadsItsSixListsInReplyOrder) {
    SignedInUser();
    server.On("GET", "/api/zove", Reply(ZoveData(2)));
    ApiZoveGet request("tok");
    ASSERT_TRUE(Run(request));
    ASSERT_TRUE(request.Response->IsSucceed) << log;
    // The lists are dereferenced below, so a missing one must stop the test here.
    ASSERT_TRUE(request.ZoveChapters && request.UserZoveChapters && request.ZoveParts && request.UserZoveParts &&
                request.ZoveStages && request.UserZoveStages);
    EXPECT_EQ(request.ZoveChapters->front().ID, 12);
    EXPECT_EQ(request.UserZoveChapters->front().ZoveChapterID, 12);
    ASSERT_EQ(request.ZoveParts->size(), 2u);
    EXPECT_EQ(request.ZoveParts->at(0).ID, 5);
    EXPECT_EQ(request.ZoveParts->at(1).ID, 6);
    // ZoveData gives the stage nothing but its pk, so the expected 5 and 6 rest on what
    // nodes::ZoveStage fills in.
    EXPECT_EQ(request.ZoveStages->front().CurationList(), (std::vector<int64_t>{5, 6}));
    EXPECT_EQ(request.UserZoveStages->front().ZoveStageID, 42);
}

// The sender of the unlock finds the reloaded states in User as soon as its wait ends.
TEST_F(ZoveRequests, TheUnlockEndsWithTheStoryModeReloaded) {
    auto user = SignedInUser();
    server.On("POST", "/api/zove/chapter/12/unlock", Reply(Json::object()));
    // The unlock's own reply is an empty object, so the UNLOCKED state asserted below can only
    // come from this GET.
    server.On("GET", "/api/zove", Reply(ZoveData(static_cast<int>(Tonvale::Models::UserZoveChapterState::UNLOCKED))));
    ApiUnlockZoveChapter request(12, user->Token);
    ASSERT_TRUE(Run(request));
    ASSERT_TRUE(request.Response->IsSucceed) << log;
    ASSERT_TRUE(user->UserZoveChapters);
    EXPECT_EQ(user->UserZoveChapters->front().State, Tonvale::Models::UserZoveChapterState::UNLOCKED);
    EXPECT_EQ(server.Requests().back().Path, "/api/zove");
}

TEST_F(ZoveRequests, ARefusedUnlockReloadsNothing) {
    auto user = SignedInUser();
    server.On("POST", "/api/zove/chapter/12/unlock", Reply({{"message", "Not enough fragment."}}, 400));
    ApiUnlockZoveChapter request(12, user->Token);
    // Run returns true for a refused request too; whether the server accepted it is read from
    // IsSucceed.
    ASSERT_TRUE(Run(request));
    EXPECT_FALSE(request.Response->IsSucceed);
    // The one request is the POST itself, so no GET followed the 400.
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_FALSE(user->UserZoveChapters);
}

TEST_F(ZoveRequests, AFailedReloadLeavesUserAsItWas) {
    auto user = SignedInUser();
    // Key 9 differs from ZoveData's 12, so chapters taken from a reply would show.
    user->ZoveChapters = nodes::Records<Tonvale::Models::ZoveChapter>(R"([{"pk": 9}])", nodes::ZoveChapter);
    user->UserZoveChapters = nodes::Records<Tonvale::Models::UserZoveChapter>(R"([{"pk": 9, "ZoveChapterPk": 9}])", nodes::UserZoveChapter);
    const auto chapters = user->ZoveChapters;
    const auto progress = user->UserZoveChapters;
    for (const int status : {500, 404}) {
        SCOPED_TRACE(status);
        server.On("GET", "/api/zove", Reply({{"message", "down"}}, status));
        ASSERT_TRUE(RunTask(user->UpdateZove()));
        EXPECT_EQ(user->ZoveChapters, chapters);
        EXPECT_EQ(user->UserZoveChapters, progress);
        // Never set before the reload, so it must still be empty.
        EXPECT_FALSE(user->ZoveParts);
    }
    // A reply whose list does not read is a failure too.
    Json data = ZoveData(2);
    data.erase("userZoveStages");
    server.On("GET", "/api/zove", Reply(data));
    ApiZoveGet broken("tok");
    ASSERT_TRUE(Run(broken));
    EXPECT_FALSE(broken.Response->IsSucceed);
    // The chapter list was present in the reply, yet one missing list leaves it unset as well.
    EXPECT_FALSE(broken.ZoveChapters);
    ASSERT_TRUE(RunTask(user->UpdateZove()));
    EXPECT_EQ(user->ZoveChapters, chapters);
}

}  // namespace
