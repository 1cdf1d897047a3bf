// The course season ranking against the stand-in server: the sample season runs, with no season after it,
// and the client reads its three rankings, the sample players' rows among them; a new player stands in none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/course/DarkAreaRankingInfo.h"
#include "models/course/DarkAreaUserRanking.h"
#include "net/WebResponse.h"
#include "net/course/ApiDarkAreaRanking.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;

class StandInDarkAreaRankingTest : public StandInServerTest {};

std::vector<std::string> Nicknames(const Tonvale::Models::DarkAreaRankingInfo& info) {
    std::vector<std::string> names;
    for (const auto& row : info.DarkAreaTopRankings) names.push_back(row.NickName);
    return names;
}

TEST_F(StandInDarkAreaRankingTest, TheSampleSeasonRunsAndANewPlayerStandsInNoneOfItsRankings) {
    const std::string token = SignUp();
    Tonvale::Api::ApiDarkAreaRanking ranking(token);
    ASSERT_TRUE(Run(ranking));
    ASSERT_TRUE(ranking.Response->IsSucceed) << ranking.Response->Message;
    EXPECT_EQ(ranking.CurrentSeason, 1);
    EXPECT_TRUE(ranking.SeasonProgressing);
    EXPECT_EQ(ranking.NextSeason, 900);
    ASSERT_TRUE(ranking.AccInfo && ranking.ThumbInfo && ranking.MultiFingerInfo);
    EXPECT_EQ(Nicknames(*ranking.AccInfo), (std::vector<std::string>{"Lumi", "Rin"}));
    EXPECT_EQ(Nicknames(*ranking.ThumbInfo), (std::vector<std::string>{"Lumi"}));
    EXPECT_EQ(Nicknames(*ranking.MultiFingerInfo), (std::vector<std::string>{"Rin", "Lumi"}));
    for (const auto* info : {&*ranking.AccInfo, &*ranking.ThumbInfo, &*ranking.MultiFingerInfo}) {
        EXPECT_EQ(info->FormatType, -1);
        EXPECT_FALSE(info->DarkAreaMyRanking);
    }
    const auto& lumi = ranking.ThumbInfo->DarkAreaTopRankings.at(0);
    EXPECT_EQ(lumi.BestTotalScore, 980000);
    EXPECT_EQ(lumi.AccumulatedScore, 2450000);
    EXPECT_EQ(lumi.MapIDs, (std::vector<int64_t>{70, 80, 90}));
}

}  // namespace
