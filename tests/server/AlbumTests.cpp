// The stand-in server's album list, its album rankings and the contents a player opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/album/ContentsHelper.h"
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

class StandInAlbumTest : public StandInServerTest {};

TEST_F(StandInAlbumTest, TheSampleHoldsNoAlbumRecordsAndUnlocksNone) {
    const std::string token = SignUp();
    std::shared_ptr<Tonvale::User> user;
    SignInWithInitialInfo(token, user);
    ApiGetUserAlbum albums(token, true);
    Expect(albums);
    ASSERT_TRUE(albums.UserAlbums && albums.UnlockUserAlbums);
    EXPECT_TRUE(albums.UserAlbums->empty());
    EXPECT_TRUE(albums.UnlockUserAlbums->empty());
    EXPECT_FALSE(albums.IsNewAlbumUpdate);
    ASSERT_TRUE(user->UserAlbums);
    EXPECT_TRUE(user->UserAlbums->empty());
}

TEST_F(StandInAlbumTest, TheAlbumGateOpensOnceAndAnUnknownContentIsRefused) {
    const std::string token = SignUp();
    std::shared_ptr<Tonvale::User> user;
    SignInWithInitialInfo(token, user);
    ApiContentsOpen open("contents_rezi_album", token);
    Expect(open);
    ApiContentsOpen again("contents_rezi_album", token);
    Expect(again);
    ApiContentsOpen unknown("contents_nowhere", token);
    Expect(unknown, "There is no such content.");
    bool opened = false;
    ASSERT_TRUE(RunTask(Tonvale::Helper::ContentsHelper::OpenContentsAsync("contents_rezi_album", [&](bool ok) { opened = ok; })));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Tonvale::Helper::ContentsHelper::IsContentsUnlock("contents_rezi_album"));
}

TEST_F(StandInAlbumTest, WithoutSampleAlbumsARankingIsRefusedAndReadsNothing) {
    const std::string token = SignUp();
    std::shared_ptr<Tonvale::User> user;
    SignInWithInitialInfo(token, user);
    Tonvale::Api::ApiGetAlbumRanking ranking(7, token);
    Expect(ranking, "There is no such album.");
    EXPECT_TRUE(ranking.TopSeasonRankings.empty());
    EXPECT_EQ(ranking.StartIndexSeason, 0);
}

}  // namespace
