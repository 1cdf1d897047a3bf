// The course season ranking request: its shape, what a reply without its season numbers or rankings
// reads as, and that a refused or unreadable reply keeps every initial value.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "net/ApiTestKit.h"
#include "net/WebResponse.h"
#include "net/course/ApiDarkAreaRanking.h"
#include "support/RecordNodes.h"

namespace {

using apitest::Make;
using apitest::Reply;
using Json = nlohmann::json;
using Tonvale::Api::ApiDarkAreaRanking;
namespace nodes = tests::nodes;

class DarkAreaRankingRequest : public apitest::ApiTest {};

// Builds one ranking table with two top rows and lays the given fields over it. A field of the
// same name replaces the default, so passing topRankings would swap the whole list.
Json Table(const Json& fields) {
    Json table = {{"topRankings", Json::array({nodes::DarkAreaUserRanking({}), nodes::DarkAreaUserRanking({{"UserPk", 8}})})}};
    // Table({}) passes a null json, not an empty object, and update throws on null; the check lets
    // a plain table be asked for that way.
    if (fields.is_object()) table.update(fields);
    return table;
}

TEST_F(DarkAreaRankingRequest, IsAGetOfTheRankingPathWithTheToken) {
    ExpectShapes({{"ranking", Make<ApiDarkAreaRanking>(std::string("tok")), "GET", "/api/darkarea/ranking", {}, "tok", 30}});
}

TEST_F(DarkAreaRankingRequest, MissingSeasonNumbersAndRankingsReadAsNoSeasonNextSeasonOneAndUnset) {
    struct Case {
        const char* name;
        Json reply;
        int32_t current;
        bool progressing;
        int32_t next;
        bool rankings;
    };
    // Columns after the reply are current season, progressing, next season and whether rankings
    // are set. A missing currentSeason reads as 0 and a missing nextSeason as 1. The next season
    // isn't worked out from the current one: currentSeason 3 alone still gives 1, not 4.
    const Case cases[] = {
        {"empty", Json::object(), 0, false, 1, false},
        {"only the next season", {{"nextSeason", 4}}, 0, false, 4, false},
        {"a running season", {{"currentSeason", 3}}, 3, true, 1, false},
        {"with rankings", {{"currentSeason", 3}, {"nextSeason", 4}, {"rankingInfo", {{"acc", Table({})}, {"thumb", Table({})}, {"multi", Table({})}}}}, 3, true, 4,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("GET", "/api/darkarea/ranking", Reply(c.reply));
        ApiDarkAreaRanking request("tok");
        ASSERT_TRUE(Run(request));
        ASSERT_TRUE(request.Response->IsSucceed);
        EXPECT_EQ(request.CurrentSeason, c.current);
        EXPECT_EQ(request.SeasonProgressing, c.progressing);
        EXPECT_EQ(request.NextSeason, c.next);
        // One flag serves the three tables, since rankingInfo here brings them together or not at
        // all.
        EXPECT_EQ(request.AccInfo.has_value(), c.rankings);
        EXPECT_EQ(request.ThumbInfo.has_value(), c.rankings);
        EXPECT_EQ(request.MultiFingerInfo.has_value(), c.rankings);
    }
}

TEST_F(DarkAreaRankingRequest, EachRankingKeepsItsOwnStandingAndTopList) {
    // The tables differ on purpose: acc has a format, a value and the user's own row, thumb has a
    // fractional value and no own row, and multi has neither format nor value and an empty top
    // list. A mix-up between them would fail below.
    server.On("GET", "/api/darkarea/ranking",
              Reply({{"currentSeason", 2},
                     {"rankingInfo",
                      {{"acc", Table({{"formatType", 0}, {"value", 3}, {"ranking", nodes::DarkAreaUserRanking({{"accumulatedScore", 2000000000}})}})},
                       {"thumb", Table({{"formatType", 1}, {"value", 12.5}})},
                       {"multi", {{"topRankings", Json::array()}}}}}}));
    ApiDarkAreaRanking request("tok");
    ASSERT_TRUE(Run(request));
    ASSERT_TRUE(request.AccInfo && request.ThumbInfo && request.MultiFingerInfo);
    EXPECT_EQ(request.AccInfo->FormatType, 0);
    // The JSON field value lands in a different member depending on formatType: with 0 the 3 is
    // read as MyRanking, with 1 the 12.5 is read as MyPercentile.
    EXPECT_EQ(request.AccInfo->MyRanking, 3);
    ASSERT_TRUE(request.AccInfo->DarkAreaMyRanking);
    // The accumulated score is capped where it is read.
    EXPECT_EQ(request.AccInfo->DarkAreaMyRanking->AccumulatedScore, 999999999);
    EXPECT_EQ(request.AccInfo->DarkAreaTopRankings.size(), 2u);
    EXPECT_EQ(request.ThumbInfo->FormatType, 1);
    EXPECT_FLOAT_EQ(request.ThumbInfo->MyPercentile, 12.5f);
    EXPECT_FALSE(request.ThumbInfo->DarkAreaMyRanking);
    // A missing formatType reads as -1, because 0 is a format of its own.
    EXPECT_EQ(request.MultiFingerInfo->FormatType, -1);
    // An empty top list still makes a table that is set; it isn't the same as a missing table.
    EXPECT_TRUE(request.MultiFingerInfo->DarkAreaTopRankings.empty());
}

TEST_F(DarkAreaRankingRequest, ARefusedOrUnreadableReplyKeepsTheInitialValues) {
    // Valid on its own, so in the refused case nothing but the status can be the reason for the
    // rejection.
    const Json good = {{"currentSeason", 3}, {"nextSeason", 4}};
    struct Case {
        const char* name;
        Json reply;
        int status;
    };
    // In the second case acc is readable and comes with a season number, while a thumb row lacks
    // its pk. That one row discards the whole reply, including the parts that did read.
    const Case cases[] = {
        {"refused", good, 500},
        {"a row that does not read",
         {{"currentSeason", 3}, {"rankingInfo", {{"acc", Table({})}, {"thumb", {{"topRankings", Json::array({{{"nickname", "no pk"}}})}}}, {"multi", Table({})}}}},
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("GET", "/api/darkarea/ranking", Reply(c.reply, c.status));
        ApiDarkAreaRanking request("tok");
        ASSERT_TRUE(Run(request));
        EXPECT_EQ(request.CurrentSeason, 0);
        EXPECT_FALSE(request.SeasonProgressing);
        // 0 is the initial value. A reply that was read but has no nextSeason gives 1, so the two
        // outcomes stay distinct.
        EXPECT_EQ(request.NextSeason, 0);
        EXPECT_FALSE(request.AccInfo);
        EXPECT_FALSE(request.ThumbInfo);
        EXPECT_FALSE(request.MultiFingerInfo);
    }
}

}  // namespace
