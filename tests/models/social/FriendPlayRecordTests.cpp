/*
 * Checks how the records of a multiplayer session are read from JSON: the room, the friend's live
 * rate and score, and the friend's final result. Room and result are built from ready-made nodes,
 * and a member that is missing there ends in a read error. Messages from the friend go through
 * FromFriendMessage instead, which gives an empty optional and one warning naming the socket event
 * when the input does not read. Numbers that do read but lie out of range are clamped, not
 * refused. FriendPlayLog catches those warnings, so it has to exist before the call under test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Logger.h"
#include "models/RecordFixtures.h"
#include "models/social/MultiPlayRoom.h"
#include "models/social/PlayWithFriendFriendRecord.h"
#include "models/social/PlayWithFriendInfo.h"
#include "platform/net/SocketEvent.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Testing::FailedPath;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

// The warnings written while it lives.
class FriendPlayLog {
public:
    // The sink captures this, so the object has to stay where it was built while the sink is set.
    // Each line arrives as a string_view and is copied into a std::string, because the view need
    // not outlive the call.
    FriendPlayLog() {
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) lines.emplace_back(line);
        });
    }
    // Takes the sink away before lines is destroyed; a warning logged later would otherwise be
    // written through a dangling this.
    ~FriendPlayLog() { engine::Logger::Reset(); }
    std::vector<std::string> lines;
};

// The title is built from the first nickname, and with no nickname it falls back to the room code.
// The second constructor argument comes back unchanged as CreateIndex.
TEST(MultiPlayRoom, TitledAfterTheFirstPlayer) {
    const MultiPlayRoom empty(tests::ParsedJson(Json{{"roomCode", "K7Q2"}, {"nicknames", Json::array()}}), 0);
    EXPECT_EQ(empty.RoomTitle, "K7Q2");
    const MultiPlayRoom two(tests::ParsedJson(Json{{"roomCode", "K7Q3"}, {"nicknames", {"Mira", "Lumi"}}}), 4);
    EXPECT_EQ(two.RoomTitle, "Mira's room");
    EXPECT_EQ(two.PlayerNicknameList, (std::vector<std::string>{"Mira", "Lumi"}));
    EXPECT_EQ(two.CreateIndex, 4);
    // An empty nicknames array is accepted above, but a missing one is an error, and so is a
    // missing roomCode.
    EXPECT_THROW(MultiPlayRoom(tests::ParsedJson(Json{{"roomCode", "K"}}), 0), RecordReadError);
    EXPECT_THROW(MultiPlayRoom(tests::ParsedJson(Json{{"nicknames", Json::array()}}), 0), RecordReadError);
}

TEST(PlayWithFriendInfo, RoundTripsThroughTheFriendsSocketMessage) {
    PlayWithFriendInfo mine(0.0f, 0.0f);
    mine.SetInfo(98.5f, 1200.0f);
    const std::string sent = mine.ToJson();
    // Compared as exact text, so key order and number format count too: a whole float keeps its
    // ".0", as in 1200.0.
    EXPECT_EQ(sent, R"({"Rate":98.5,"Score":1200.0})");
    EXPECT_EQ(PlayWithFriendInfo(99.12f, 0.0f).ToJson(), R"({"Rate":99.12,"Score":0.0})") << "a float's shortest text";

    // As the socket hands the friend's event to its handler: the object, or the JSON text of it.
    for (const Json& argument : {Json::parse(sent), Json(sent)}) {
        SCOPED_TRACE(argument.dump());
        // A packet is an array with the event name first and its argument second; Argument() hands
        // on the second element.
        const Json packet = Json::array({"playInfo", argument});
        const platform::SocketEvent event(packet);
        const auto friendInfo = PlayWithFriendInfo::FromFriendMessage(event.Argument());
        ASSERT_TRUE(friendInfo.has_value());
        EXPECT_FLOAT_EQ(friendInfo->Rate, 98.5f);
        EXPECT_FLOAT_EQ(friendInfo->Score, 1200.0f);
    }
}

TEST(PlayWithFriendInfo, KeysInAnyCaseAndValuesInRange) {
    struct Case {
        Json message;
        float rate, score;
    };
    // Each row goes through the lookup and then the clamp. Rate is held to 0..100, so 250 becomes
    // 100 and -3 becomes 0. Score has the lower bound 0, so -40 becomes 0, while 5e9 passes
    // unchanged. Numbers sent as strings are read as numbers.
    const Case cases[] = {
        {{{"rate", 50.25}, {"SCORE", 30}}, 50.25f, 30.0f},
        {{{"Rate", 12.0}, {"rate", 99.0}}, 12.0f, 0.0f},  // the exact spelling first; an absent key is 0
        {{{"Rate", "88.5"}, {"Score", "7"}}, 88.5f, 7.0f},
        {Json::object(), 0.0f, 0.0f},
        {{{"Rate", 250.0}, {"Score", -40.0}}, 100.0f, 0.0f},
        {{{"Rate", -3.0}, {"Score", 5e9}}, 0.0f, 5e9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.dump());
        const auto info = PlayWithFriendInfo::FromFriendMessage(c.message);
        ASSERT_TRUE(info.has_value());
        EXPECT_FLOAT_EQ(info->Rate, c.rate);
        EXPECT_FLOAT_EQ(info->Score, c.score);
    }
}

// The other player's client is not trusted: what does not read is dropped, with a line in the log.
TEST(PlayWithFriendInfo, AMalformedMessageIsDropped) {
    // An absent key counts as 0, but a key that is present must hold a usable number: null, "fast"
    // and an object are all refused. 1e300 is a valid double yet too large for a float, so it is
    // refused and not clamped to 100. Text has to parse to an object, which "[1, 2]" does not.
    const Json messages[] = {
        Json::array({98.5, 1200}), Json(42), Json("not json {"), Json("[1, 2]"), Json(nullptr),
        Json{{"Rate", nullptr}}, Json{{"Rate", "fast"}}, Json{{"score", Json::object()}}, Json{{"Rate", 1e300}},
    };
    for (const Json& message : messages) {
        SCOPED_TRACE(message.dump());
        // Made anew for each message, so the count of one below belongs to this message alone.
        FriendPlayLog log;
        EXPECT_FALSE(PlayWithFriendInfo::FromFriendMessage(message).has_value());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("\"playInfo\""), std::string::npos) << log.lines[0];
    }
}

TEST(PlayWithFriendFriendRecord, ReadsTheFriendsResult) {
    const auto result = Build<PlayWithFriendFriendRecord>(nodes::PlayWithFriendFriendRecord({}));
    EXPECT_TRUE(result.IsNewRecord);
    EXPECT_EQ(result.PrevioudScore, 800);
    // Rates in this record are whole numbers up to 1000000, unlike the float Rate of
    // PlayWithFriendInfo, which ends at 100.
    EXPECT_EQ(result.PrevioudRate, 900000);
    EXPECT_FALSE(result.LunaticMode);
    EXPECT_EQ(result.Mode, 2);
    EXPECT_EQ(result.Rank, 7);
    EXPECT_EQ(result.EndState, IngameEndState::FULLCOMBO_CLEAR);
    EXPECT_EQ(result.ResultRate, 985000);
    EXPECT_EQ(result.ResultScore, 950);
    EXPECT_EQ(result.ResultGreat, 3);
    EXPECT_EQ(result.ResultPerfect, 9);
    EXPECT_EQ(result.ResultMaxComb, 13);
    EXPECT_EQ(result.ResultPlus, 2);
    EXPECT_EQ(result.ResultMinus, 4);

    // With isNewRecord false the previous best is not looked at, so even a string in its place
    // does no harm and both values stay 0.
    const auto notNew = Build<PlayWithFriendFriendRecord>(
        nodes::PlayWithFriendFriendRecord({{"isNewRecord", false}, {"previoudBestRecord", "not read at all"}}));
    EXPECT_EQ(notNew.PrevioudScore, 0);
    EXPECT_EQ(notNew.PrevioudRate, 0);
    // Here isNewRecord keeps the node's true, and a null previous best still counts as none.
    const auto nullPrevious = Build<PlayWithFriendFriendRecord>(nodes::PlayWithFriendFriendRecord({{"previoudBestRecord", nullptr}}));
    EXPECT_EQ(nullPrevious.PrevioudRate, 0);

    Json withoutRecord = nodes::PlayWithFriendFriendRecord({});
    withoutRecord.erase("record");
    EXPECT_EQ(FailedPath<PlayWithFriendFriendRecord>(withoutRecord), "record");
    Json withoutMinus = nodes::PlayWithFriendFriendRecord({});
    withoutMinus["record"].erase("minus");
    EXPECT_EQ(FailedPath<PlayWithFriendFriendRecord>(withoutMinus), "record.minus");
    // The override replaces the whole nested object, which leaves score without rate. An object
    // that is present must be complete, unlike the null above.
    EXPECT_EQ(FailedPath<PlayWithFriendFriendRecord>(nodes::PlayWithFriendFriendRecord({{"previoudBestRecord", {{"score", 1}}}})),
              "previoudBestRecord.rate");
}

TEST(PlayWithFriendFriendRecord, TheFriendsNumbersStayInRange) {
    Json node = nodes::PlayWithFriendFriendRecord({{"previoudBestRecord", {{"score", -5}, {"rate", 2000000}}}});
    // update overwrites just the listed members, so the rest of record stays readable and the
    // clamps alone decide the result.
    node["record"].update({{"rank", 42}, {"rate", -1}, {"score", -9}, {"miss", -3}, {"good", -1}, {"great", -2}, {"perfect", -4},
                           {"maxCombo", -5}, {"plus", -6}, {"minus", -7}});
    const auto result = Build<PlayWithFriendFriendRecord>(node);
    EXPECT_EQ(result.PrevioudScore, 0);
    EXPECT_EQ(result.PrevioudRate, 1000000);
    EXPECT_EQ(result.Rank, 9);
    EXPECT_EQ(result.ResultRate, 0);
    EXPECT_EQ(result.ResultScore, 0);
    for (const int32_t count : {result.ResultMiss, result.ResultGood, result.ResultGreat, result.ResultPerfect, result.ResultMaxComb,
                                result.ResultPlus, result.ResultMinus})
        EXPECT_EQ(count, 0);
    // The same node now tests the opposite bounds: rank is held to 0..9, so 42 gave 9 and -2 gives
    // 0, and a rate one above the limit falls back to 1000000.
    node["record"]["rank"] = -2;
    node["record"]["rate"] = 1000001;
    EXPECT_EQ(Build<PlayWithFriendFriendRecord>(node).Rank, 0);
    EXPECT_EQ(Build<PlayWithFriendFriendRecord>(node).ResultRate, 1000000);
}

TEST(PlayWithFriendFriendRecord, AMalformedEndMessageIsDropped) {
    const auto sent = PlayWithFriendFriendRecord::FromFriendMessage(Json(nodes::PlayWithFriendFriendRecord({}).dump()));
    ASSERT_TRUE(sent.has_value()) << "read from its JSON text";
    EXPECT_EQ(sent->ResultScore, 950);

    Json withoutRecord = nodes::PlayWithFriendFriendRecord({});
    withoutRecord.erase("record");
    // Three ways to fail: an object lacking a required member, text that is not complete JSON, and
    // a value of the wrong kind. The missing member, which Build reports as an error, must not
    // escape from FromFriendMessage as an exception.
    for (const Json& message : {withoutRecord, Json("{"), Json::array()}) {
        SCOPED_TRACE(message.dump());
        FriendPlayLog log;
        EXPECT_FALSE(PlayWithFriendFriendRecord::FromFriendMessage(message).has_value());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("\"playFriendEnd\""), std::string::npos) << log.lines[0];
    }
}

}  // namespace
}  // namespace Tonvale::Models
