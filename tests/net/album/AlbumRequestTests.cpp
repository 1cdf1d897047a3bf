// The album request and the content gate against a loopback server.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "features/album/ContentsHelper.h"
#include "features/album/ReziAlbumHelper.h"
#include "frame/settings/UserConfigs.h"
#include "models/account/UserOpenContents.h"
#include "models/album/Album.h"
#include "models/album/UserAlbum.h"
#include "net/ApiTestKit.h"
#include "net/WebResponse.h"
#include "net/album/ApiContentsOpen.h"
#include "net/album/ApiGetUserAlbum.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using apitest::Make;
using apitest::Reply;
using nlohmann::json;
using Tonvale::Api::ApiContentsOpen;
using Tonvale::Api::ApiGetUserAlbum;
using Tonvale::Helper::ContentsHelper;
using Tonvale::Helper::ReziAlbumHelper;
namespace nodes = tests::nodes;

// Albums 3 and 4 are released and not temporary; 5 is temporary within its dates. The player holds a
// record of album 3.
class AlbumRequests : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        // The queue of unlocked albums lives in the settings, not in the user. Ids left there by
        // another test would break the exact list checks below.
        Tonvale::UserConfigs::AlbumUnlockList.SetValue(std::string());
        user = SignedInUser();
        // The album list has to be in place before a reply arrives, because whether an unlock is
        // announced depends on the album being temporary. Album 5 leaves "isTemporary" to the
        // node's default.
        user->Albums = nodes::Records<Tonvale::Models::Album>(R"([
            {"pk": 3, "isTemporary": false}, {"pk": 4, "isTemporary": false},
            {"pk": 5, "startDate": "2000-01-01T00:00:00Z", "endDate": "2999-01-01T00:00:00Z"}
        ])", nodes::Album);
        user->UserAlbums = nodes::Records<Tonvale::Models::UserAlbum>(R"([{"AlbumPk": 3, "totalScore": 900}])", nodes::UserAlbum);
    }

    // Makes reply records in the given order and keeps repeats: Records({5, 4, 4}) gives three
    // elements.
    static json Records(std::vector<int> albums) {
        json list = json::array();
        for (const int album : albums) list.push_back(nodes::UserAlbum({{"AlbumPk", album}, {"totalScore", 0}}));
        return list;
    }

    // Returns the ids in stored order, so a comparison checks order and repeats as well as
    // membership. UserAlbums must be set, which SetUp takes care of.
    std::vector<int32_t> HeldAlbums() const {
        std::vector<int32_t> ids;
        for (const auto& record : *user->UserAlbums) ids.push_back(record.AlbumID);
        return ids;
    }

    std::shared_ptr<Tonvale::User> user;
};

// The flag given to ApiGetUserAlbum is not sent, as the row expects no fields. It steers what the
// client does with the reply.
TEST_F(AlbumRequests, PathsMethodsFieldsTokensAndTimeouts) {
    ExpectShapes({
        {"albums", Make<ApiGetUserAlbum>(std::string("tok"), true), "GET", "/api/album", {}, "tok", 30},
        {"content", Make<ApiContentsOpen>(std::string("contents_rezi_album"), std::string("tok")), "POST", "/api/user/contents/open",
         {{"openedContents", "contents_rezi_album"}}, "tok", 30},
    });
}

// The list is missing, empty, or not an array, and all three count as an empty list in a
// successful reply. That empty list replaces the held records before the unlocks are added, so
// album 3 goes and 4 remains.
TEST_F(AlbumRequests, UnlocksWithoutTheAlbumListAreNoNewsAndLeaveOnlyTheUnlockedRecords) {
    for (const json& data : {json{{"unlockedUserAlbums", Records({4})}},
                             json{{"userAlbums", json::array()}, {"unlockedUserAlbums", Records({4})}},
                             json{{"userAlbums", "none"}, {"unlockedUserAlbums", Records({4})}}}) {
        SCOPED_TRACE(data.dump());
        // The pass before this one left album 4 alone, so record 3 is put back to show that it
        // gets dropped.
        user->UserAlbums = nodes::Records<Tonvale::Models::UserAlbum>(R"([{"AlbumPk": 3}])", nodes::UserAlbum);
        server.On("GET", "/api/album", Reply(data));
        ApiGetUserAlbum request("tok", true);
        ASSERT_TRUE(Run(request));
        ASSERT_TRUE(request.Response->IsSucceed) << log;
        EXPECT_FALSE(request.IsNewAlbumUpdate);
        ASSERT_TRUE(request.UserAlbums);
        EXPECT_TRUE(request.UserAlbums->empty());
        EXPECT_EQ(HeldAlbums(), std::vector<int32_t>{4});
        EXPECT_TRUE(ReziAlbumHelper::GetUnlockAlbumIDList().empty());
    }
}

// Held records start as {3} from the reply's list. Album 5 makes {3, 5}, album 4 makes {3, 5, 4},
// and the second 4 replaces the first. The queue does not merge repeats, so it ends up as {4, 4}.
TEST_F(AlbumRequests, NewUnlocksAreStoredAndOnlyTheOnesToAnnounceAreQueued) {
    server.On("GET", "/api/album", Reply({{"userAlbums", Records({3})}, {"unlockedUserAlbums", Records({5, 4, 4})}}));
    ApiGetUserAlbum request("tok", true);
    ASSERT_TRUE(Run(request));
    ASSERT_TRUE(request.Response->IsSucceed) << log;
    EXPECT_TRUE(request.IsNewAlbumUpdate);
    ASSERT_TRUE(request.UnlockUserAlbums);
    EXPECT_EQ(request.UnlockUserAlbums->size(), 3u);
    EXPECT_EQ(HeldAlbums(), (std::vector<int32_t>{3, 5, 4})) << "the temporary album is applied; a repeat replaces its record";
    EXPECT_EQ(ReziAlbumHelper::GetUnlockAlbumIDList(), (std::vector<int32_t>{4, 4})) << "the temporary album is not announced";
}

// With the flag false the unlock is still stored and still reported as new, but the queue stays
// untouched.
TEST_F(AlbumRequests, TheAlbumSceneAppliesUnlocksButNeverQueuesThem) {
    server.On("GET", "/api/album", Reply({{"userAlbums", Records({3})}, {"unlockedUserAlbums", Records({4})}}));
    ApiGetUserAlbum request("tok", false);
    ASSERT_TRUE(Run(request));
    EXPECT_TRUE(request.IsNewAlbumUpdate);
    EXPECT_EQ(HeldAlbums(), (std::vector<int32_t>{3, 4}));
    EXPECT_TRUE(ReziAlbumHelper::GetUnlockAlbumIDList().empty());
}

TEST_F(AlbumRequests, AFailedOrMalformedReplyChangesNothing) {
    // A list that is not an array passes as empty, but an array with an unreadable record fails
    // the whole reply. Here "AlbumPk" is a text. The request's lists then stay unset, not merely
    // empty.
    for (const auto& reply : {Reply(json::object(), 500), Reply({{"userAlbums", json::array({{{"AlbumPk", "x"}}})}})}) {
        server.On("GET", "/api/album", reply);
        ApiGetUserAlbum request("tok", true);
        ASSERT_TRUE(Run(request));
        EXPECT_FALSE(request.Response->IsSucceed);
        EXPECT_FALSE(request.UserAlbums);
        EXPECT_FALSE(request.UnlockUserAlbums);
        EXPECT_FALSE(request.IsNewAlbumUpdate);
        EXPECT_EQ(HeldAlbums(), std::vector<int32_t>{3});
    }
}

TEST_F(AlbumRequests, OpeningAContentPostsItsKeyAndRecordsItForThePlayer) {
    // Checked beforehand, so that the unlocked state found later has to come from the open call.
    EXPECT_FALSE(ContentsHelper::IsContentsUnlock(ContentsHelper::KEY_REZI_ALBUM));
    server.On("POST", "/api/user/contents/open", Reply(json::object()));
    bool opened = false;
    // The callback writes to a local variable by reference, so the task must have finished before
    // the result is read.
    ASSERT_TRUE(RunTask(ContentsHelper::OpenContentsAsync(std::string(ContentsHelper::KEY_REZI_ALBUM), [&](bool ok) { opened = ok; })));
    EXPECT_TRUE(opened);
    // The key is spelled out here, so a change to the constant's text, which the server receives,
    // fails the test.
    EXPECT_EQ(server.LastRequest().Field("openedContents"), "contents_rezi_album");
    EXPECT_TRUE(ContentsHelper::IsContentsUnlock("contents_rezi_album"));
    EXPECT_FALSE(ContentsHelper::IsContentsCanOpen("contents_rezi_album")) << "no content opens from the client";
}

}  // namespace
