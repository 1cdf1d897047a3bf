// The stand-in server's album list, its album rankings and the contents a player opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/album/ContentsHelper.h"
#include "models/album/Album.h"
#include "models/album/UserAlbum.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/album/ApiContentsOpen.h"
#include "net/album/ApiGetAlbumRanking.h"
#include "net/album/ApiGetUserAlbum.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;
using Tonvale::Api::ApiContentsOpen;
using Tonvale::Api::ApiGetUserAlbum;

// Its tests share one server, each with an account of its own.
class StandInAlbumTest : public StandInServerTest {
protected:
    // Set in the constructor because googletest runs it before SetUp, so the base fixture already
    // finds the flag when it prepares the test.
    StandInAlbumTest() { shareTheServer = true; }
};

// The sample album of one chart is open to every account from the start, with an empty record; no other
// album is unlocked.
TEST_F(StandInAlbumTest, TheSampleAlbumIsOpenToEveryAccountAndUnlocksNoOther) {
    const std::string token = SignUp();
    const auto user = CurrentUserWith(token);
    ASSERT_TRUE(RunTask(user->UpdateInitialInfo()));
    ASSERT_TRUE(user->Albums);
    // An ASSERT, not an EXPECT: the lines below call front(), which is undefined on an empty list.
    ASSERT_EQ(user->Albums->size(), 1u);
    EXPECT_EQ(user->Albums->front().AlbumID, 1);
    // Compares the whole list, so a second chart in the album would fail here as well as a
    // different map ID.
    EXPECT_EQ(user->Albums->front().MapIDList, (std::vector<int32_t>{70}));
    EXPECT_TRUE(user->Albums->front().IsReleased());
    ApiGetUserAlbum albums(token, true);
    Expect(albums);
    ASSERT_TRUE(albums.UserAlbums && albums.UnlockUserAlbums);
    ASSERT_EQ(albums.UserAlbums->size(), 1u);
    EXPECT_EQ(albums.UserAlbums->front().AlbumID, 1);
    EXPECT_EQ(albums.UserAlbums->front().Progress, 0);
    EXPECT_EQ(albums.UserAlbums->front().TotalScore, 0);
    // The open album counts among the user's albums only; it must not be reported as newly
    // unlocked too.
    EXPECT_TRUE(albums.UnlockUserAlbums->empty());
    EXPECT_FALSE(albums.IsNewAlbumUpdate);
    ASSERT_TRUE(user->UserAlbums);
    EXPECT_EQ(user->UserAlbums->size(), 1u);
}

TEST_F(StandInAlbumTest, TheAlbumGateOpensOnceAndAnUnknownContentIsRefused) {
    const std::string token = SignUp();
    std::shared_ptr<Tonvale::User> user;
    SignInWithInitialInfo(token, user);
    ApiContentsOpen open("contents_rezi_album", token);
    Expect(open);
    // The same key on the same account again: a repeated open has to pass the same check as the
    // first.
    ApiContentsOpen again("contents_rezi_album", token);
    Expect(again);
    ApiContentsOpen unknown("contents_nowhere", token);
    Expect(unknown, "There is no such content.");
    // Starts false, so a callback that never runs fails the test just as a refusal does.
    bool opened = false;
    // By now the account has opened this content twice, so the client's helper must also report
    // success for one that is already open.
    ASSERT_TRUE(RunTask(Tonvale::Helper::ContentsHelper::OpenContentsAsync("contents_rezi_album", [&](bool ok) { opened = ok; })));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Tonvale::Helper::ContentsHelper::IsContentsUnlock("contents_rezi_album"));
}

TEST_F(StandInAlbumTest, TheRankingOfAnAlbumOutsideTheSampleIsRefusedAndReadsNothing) {
    const std::string token = SignUp();
    std::shared_ptr<Tonvale::User> user;
    SignInWithInitialInfo(token, user);
    // The sample's only album has ID 1, so 7 names none.
    Tonvale::Api::ApiGetAlbumRanking ranking(7, token);
    Expect(ranking, "There is no such album.");
    // A refused reply leaves the results unfilled: no rows, and a start index of 0.
    EXPECT_TRUE(ranking.TopSeasonRankings.empty());
    EXPECT_EQ(ranking.StartIndexSeason, 0);
}

}  // namespace
