// The course season ranking against the stand-in server: the sample catalogue runs no season, so the
// reply names none and a closing next season, and carries no rankings.

#include <gtest/gtest.h>

#include <string>

#include "net/WebResponse.h"
#include "net/course/ApiDarkAreaRanking.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;

class StandInDarkAreaRankingTest : public StandInServerTest {};

TEST_F(StandInDarkAreaRankingTest, WithoutASeasonTheRankingNamesNoSeasonAndNoRankings) {
    const std::string token = SignUp();
    Tonvale::Api::ApiDarkAreaRanking ranking(token);
    ASSERT_TRUE(Run(ranking));
    ASSERT_TRUE(ranking.Response->IsSucceed) << ranking.Response->Message;
    EXPECT_EQ(ranking.CurrentSeason, 0);
    EXPECT_FALSE(ranking.SeasonProgressing);
    EXPECT_EQ(ranking.NextSeason, 900);
    EXPECT_FALSE(ranking.AccInfo);
    EXPECT_FALSE(ranking.ThumbInfo);
    EXPECT_FALSE(ranking.MultiFingerInfo);
}

}  // namespace
