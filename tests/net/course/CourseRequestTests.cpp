/*
 * Runs the course and dark moon requests against a scripted server and checks the HTTP shape they
 * send, the fields a reply fills on the request object and what is written to the signed-in user.
 * A test registers a reply with server.On, builds the request, passes it to Run and then reads the
 * results. The user is shared state that the requests are not handed, so a test keeps the pointer
 * and looks at it after the run. Run returns true even for a 500 reply; whether the reply was
 * accepted is told by Response->IsSucceed.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/account/UserProfile.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkAreaRecord.h"
#include "models/course/DarkMoon.h"
#include "models/course/UserDarkMoon.h"
#include "net/ApiTestKit.h"
#include "net/course/ApiDarkAreaBestRecord.h"
#include "net/course/ApiDarkAreaDrawMaps.h"
#include "net/course/ApiDarkAreaRedrawMaps.h"
#include "net/course/ApiDarkAreaStart.h"
#include "net/course/ApiDarkMoonAll.h"
#include "net/course/ApiDarkMoonPurchaseRerunMap.h"
#include "net/course/ApiDarkMoonRandomPlay.h"
#include "net/course/ApiDarkMoonReceiveAchievReward.h"
#include "net/course/ApiDarkareaNextResetTimeGet.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using apitest::Reply;
using namespace Tonvale::Api;
using Tonvale::UI::ApiDarkMoonReceiveAchievReward;

using apitest::Make;

// A skills object with a null item key and track 0. A start that reads it still sets
// TriggeredSkill, so an unset TriggeredSkill means the reply was rejected, not that no skill
// fired.
nlohmann::json NoSkill() {
    return {{"character", {{"showSkillOnPopup", false}, {"skillItemKey", nullptr}, {"trackPk", 0}, {"option", 0}}}};
}

// Sent as one form field holding JSON text, so the expected packKeys value is ["pack.a","pack.b"]
// in this order.
const std::vector<std::string> TwoPacks = {"pack.a", "pack.b"};
// Sent as unquoted numbers in mapIDs: [11,12,13].
const std::vector<int64_t> ThreeMaps = {11, 12, 13};

// Charts 11, 12 and 13 of tracks 1 (pack 1), 2 (pack 1) and 3 (pack 2), modes 0, 1 and 3.
class CourseRequests : public apitest::ApiTest {
protected:
    // Signs a user in and gives it the catalogue through which a draw turns map ids into stages:
    // map 13 has TrackPk 3, and track 3 has PackPk 2. It has to be called before the draw runs, or
    // the ids in the reply have nothing to resolve against.
    std::shared_ptr<Tonvale::User> CourseUser() {
        auto user = SignedInUser();
        user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
            R"([{"pk": 1, "PackPk": 1}, {"pk": 2, "PackPk": 1}, {"pk": 3, "PackPk": 2}])", tests::nodes::Track);
        user->Maps = tests::nodes::Records<Tonvale::Models::Map>(
            R"([{"pk": 11, "TrackPk": 1, "mode": 0}, {"pk": 12, "TrackPk": 2, "mode": 1}, {"pk": 13, "TrackPk": 3, "mode": 3}])",
            tests::nodes::Map);
        // 2 differs from the play counts in the replies of these tests (3, 9, 0 and 4), so a count
        // that was written can be told from one left alone.
        user->Profile()->DarkAreaPlayCount = 2;
        return user;
    }
};

TEST_F(CourseRequests, PathsMethodsFieldsTokensAndTimeouts) {
    // A row holds a label, the request, its method, path, form fields, token and timeout. Booleans
    // go out as "1" and "0", numbers as decimal text. In the draw row the arguments 3, 2 and 0
    // become mode, darkAreaPlayCountOnClientSide and isAstralInjected; the redraw takes no play
    // count, so its 5 and 0 are mode and isAstralInjected.
    ExpectShapes({
        {"draw", Make<ApiDarkAreaDrawMaps>(TwoPacks, int32_t{3}, int32_t{2}, int32_t{0}, std::string("tok")), "POST",
         "/api/darkarea/draw/maps",
         {{"isAstralInjected", "0"}, {"packKeys", R"(["pack.a","pack.b"])"}, {"mode", "3"}, {"darkAreaPlayCountOnClientSide", "2"}},
         "tok", 30},
        {"redraw", Make<ApiDarkAreaRedrawMaps>(TwoPacks, int32_t{5}, int32_t{0}, std::string("tok")), "POST", "/api/darkarea/redraw/maps",
         {{"isAstralInjected", "0"}, {"packKeys", R"(["pack.a","pack.b"])"}, {"mode", "5"}}, "tok", 30},
        {"start", Make<ApiDarkAreaStart>(TwoPacks, ThreeMaps, std::string("tok")), "POST", "/api/darkarea/start",
         {{"mapIDs", "[11,12,13]"}, {"packKeys", R"(["pack.a","pack.b"])"}}, "tok", 30},
        {"reset time", Make<ApiDarkareaNextResetTimeGet>(std::string("tok")), "GET", "/api/darkarea/nextresettime", {}, "tok", 30},
        {"best record", Make<ApiDarkAreaBestRecord>(std::string("tok")), "GET", "/api/darkarea/bestrecord/v2", {}, "tok", 30},
        {"dark moons", Make<ApiDarkMoonAll>(std::string("tok")), "GET", "/api/darkmoon/all", {}, "tok", 30},
        {"rerun", Make<ApiDarkMoonPurchaseRerunMap>(int64_t{77}, std::string("tok")), "POST", "/api/darkmoon/purchasererunmap",
         {{"mapPk", "77"}}, "tok", 30},
        {"random play", Make<ApiDarkMoonRandomPlay>(std::string("tok")), "POST", "/api/darkmoon/randomplay", {}, "tok", 30},
        {"achievement", Make<ApiDarkMoonReceiveAchievReward>(int32_t{9}, true, int32_t{2}, std::string("tok")), "POST",
         "/api/darkmoon/receiveachievreward", {{"darkmoonPk", "9"}, {"isThumb", "1"}, {"step", "2"}}, "tok", 30},
        {"achievement, multi-finger", Make<ApiDarkMoonReceiveAchievReward>(int32_t{9}, false, int32_t{3}, std::string("tok")), "POST",
         "/api/darkmoon/receiveachievreward", {{"darkmoonPk", "9"}, {"isThumb", "0"}, {"step", "3"}}, "tok", 30},
    });
}

TEST_F(CourseRequests, ADrawBuildsTheStagesInOrderAndKeepsTheDayPlayCount) {
    auto user = CourseUser();
    // The ids come back as 13, 11, 12, neither ascending nor in catalogue order, so a result that
    // was sorted or followed the catalogue would fail the checks below.
    server.On("POST", "/api/darkarea/draw/maps",
              Reply({{"dayDarkAreaPlayCount", 3}, {"shouldRefresh", false}, {"astralBonusIndex", 7}, {"mapIDs", {13, 11, 12}}}));
    ApiDarkAreaDrawMaps draw(TwoPacks, 3, 2, 0, "tok");
    ASSERT_TRUE(Run(draw));
    ASSERT_TRUE(draw.Response->IsSucceed);
    EXPECT_FALSE(draw.ShouldRefresh);
    EXPECT_EQ(draw.AstralBonusIndex, 7);
    EXPECT_EQ(draw.MapIDs, (std::vector<int64_t>{13, 11, 12}));
    // The size is asserted before the loop because at(i) on a shorter list would throw instead of
    // reporting a plain failure.
    ASSERT_TRUE(draw.CourseTracks);
    ASSERT_EQ(draw.CourseTracks->size(), 3u);
    // Expected stages, parallel to MapIDs. Map 13 leads to track 3, pack 2, mode 3; map 11 to
    // track 1, pack 1, mode 0; map 12 to track 2, pack 1, mode 1.
    const struct {
        int64_t map, track, pack;
        uint8_t mode;
    } stages[] = {{13, 3, 2, 3}, {11, 1, 1, 0}, {12, 2, 1, 1}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(draw.CourseTracks->at(i).MapID, stages[i].map);
        EXPECT_EQ(draw.CourseTracks->at(i).TrackID, stages[i].track);
        EXPECT_EQ(draw.CourseTracks->at(i).PackID, stages[i].pack);
        EXPECT_EQ(draw.CourseTracks->at(i).Mode, stages[i].mode);
    }
    // The user started at 2; the 3 comes from dayDarkAreaPlayCount in the reply.
    EXPECT_EQ(user->Profile()->DarkAreaPlayCount, 3);

    // The redraw replaces the maps and leaves the play count alone.
    server.On("POST", "/api/darkarea/redraw/maps", Reply({{"astralBonusIndex", 2}, {"mapIDs", {12, 13, 11}}}));
    // Takes the packs, the mode, the astral flag and the token. Its reply has no
    // dayDarkAreaPlayCount either, so the 3 written by the draw has to survive.
    ApiDarkAreaRedrawMaps redraw(TwoPacks, 3, 0, "tok");
    ASSERT_TRUE(Run(redraw));
    EXPECT_EQ(redraw.AstralBonusIndex, 2);
    EXPECT_EQ(redraw.MapIDs, (std::vector<int64_t>{12, 13, 11}));
    ASSERT_TRUE(redraw.CourseTracks);
    // The first id is now 12, which belongs to track 2; the draw had track 3 in this place.
    EXPECT_EQ(redraw.CourseTracks->at(0).TrackID, 2);
    EXPECT_EQ(user->Profile()->DarkAreaPlayCount, 3);
}

TEST_F(CourseRequests, ARefusedDrawStillKeepsThePlayCountAndLeavesTheMapsUnset) {
    auto user = CourseUser();
    // With shouldRefresh true the reply may leave out mapIDs and astralBonusIndex and still count
    // as a success. The play count goes from 2 to 9, which shows that the reply's number is taken
    // over, not a local count raised by one.
    server.On("POST", "/api/darkarea/draw/maps", Reply({{"dayDarkAreaPlayCount", 9}, {"shouldRefresh", true}}));
    ApiDarkAreaDrawMaps draw(TwoPacks, 3, 2, 0, "tok");
    ASSERT_TRUE(Run(draw));
    EXPECT_TRUE(draw.Response->IsSucceed);
    EXPECT_TRUE(draw.ShouldRefresh);
    // Unset, not an empty list: callers must test MapIDs and CourseTracks before using them, even
    // after a successful draw.
    EXPECT_FALSE(draw.MapIDs);
    EXPECT_FALSE(draw.CourseTracks);
    EXPECT_EQ(draw.AstralBonusIndex, 0);
    EXPECT_EQ(user->Profile()->DarkAreaPlayCount, 9);
}

// A failed reply, and one whose map is not in the catalogue, keep nothing: not even the play count.
TEST_F(CourseRequests, AFailedOrUnreadableDrawChangesNothing) {
    // Created once for both cases, so the count of 2 expected in the second case also relies on
    // the first having left it alone.
    auto user = CourseUser();
    struct Case {
        const char* name;
        tests::ScriptedReply reply;
    };
    // The first body would resolve completely, so its status alone causes the rejection. In the
    // second, 99 stands between two known ids: map 11 resolves before the failure, and that
    // partial result must be dropped as well.
    const Case cases[] = {
        {"a 500", Reply({{"dayDarkAreaPlayCount", 9}, {"shouldRefresh", false}, {"astralBonusIndex", 1}, {"mapIDs", {11, 12, 13}}}, 500)},
        {"an unknown map", Reply({{"dayDarkAreaPlayCount", 9}, {"shouldRefresh", false}, {"astralBonusIndex", 1}, {"mapIDs", {11, 99, 13}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("POST", "/api/darkarea/draw/maps", c.reply);
        ApiDarkAreaDrawMaps draw(TwoPacks, 3, 2, 0, "tok");
        ASSERT_TRUE(Run(draw));
        // The unknown map arrives with a normal status, yet the response ends up as not succeeded:
        // a reply that can't be read is reported like a failed one.
        EXPECT_FALSE(draw.Response->IsSucceed);
        EXPECT_FALSE(draw.ShouldRefresh);
        EXPECT_EQ(draw.AstralBonusIndex, 0);
        EXPECT_FALSE(draw.MapIDs);
        EXPECT_FALSE(draw.CourseTracks);
        // The count stands in the same reply as the maps, so it may be written only once the maps
        // have resolved.
        EXPECT_EQ(user->Profile()->DarkAreaPlayCount, 2);
    }
}

TEST_F(CourseRequests, ACourseStartsOnlyWithTheKeyOfItsResult) {
    // The returned pointer isn't kept, because what a start yields is read from the request, not
    // from the user.
    CourseUser();
    server.On("POST", "/api/darkarea/start",
              Reply({{"playId", "course-1"}, {"publicKey", "<RSAKeyValue/>"}, {"skills", NoSkill()}}));
    ApiDarkAreaStart start(TwoPacks, ThreeMaps, "tok");
    ASSERT_TRUE(Run(start));
    ASSERT_TRUE(start.Response->IsSucceed);
    EXPECT_EQ(start.PlayId, "course-1");
    EXPECT_EQ(start.PublicKey, "<RSAKeyValue/>");
    EXPECT_TRUE(start.TriggeredSkill);

    // Without a key (absent or empty) the start fails with the alert's text and nothing is kept.
    for (const nlohmann::json& data : {nlohmann::json{{"playId", "course-2"}, {"skills", NoSkill()}},
                                       nlohmann::json{{"playId", "course-3"}, {"publicKey", ""}}}) {
        // Prints the reply with a failure, since the two cases share the assertions below.
        SCOPED_TRACE(data.dump());
        server.On("POST", "/api/darkarea/start", Reply(data));
        ApiDarkAreaStart keyless(TwoPacks, ThreeMaps, "tok");
        ASSERT_TRUE(Run(keyless));
        EXPECT_FALSE(keyless.Response->IsSucceed);
        // The server sent no error text here; the message is put in place on the client when the
        // key is missing.
        EXPECT_EQ(keyless.Response->Message, NetworkError());
        // The reply did carry a playId, so the key has to be checked before a field is stored.
        EXPECT_FALSE(keyless.PlayId);
        EXPECT_FALSE(keyless.PublicKey);
        EXPECT_FALSE(keyless.TriggeredSkill);
    }
}

TEST_F(CourseRequests, TheResetTimeAndTheBestRecordReachTheUser) {
    auto user = CourseUser();
    server.On("GET", "/api/darkarea/nextresettime", Reply({{"nextResetTime", "2024-06-02T15:00:00Z"}, {"dayDarkAreaPlayCount", 0}}));
    ApiDarkareaNextResetTimeGet reset("tok");
    ASSERT_TRUE(Run(reset));
    // The trailing Z is read as UTC, so 15:00:00Z stays 15:00 with the Utc kind and isn't shifted
    // to local time.
    EXPECT_EQ(user->DarkareAstralBonusResetTime, engine::DateTime(2024, 6, 2, 15, 0, 0, engine::DateTimeKind::Utc));
    // 0 is a real count and replaces the 2; it must not be taken for a missing value.
    EXPECT_EQ(user->Profile()->DarkAreaPlayCount, 0);

    // Readable values under a status of 500: neither the later date nor the 4 may reach the user.
    server.On("GET", "/api/darkarea/nextresettime", Reply({{"nextResetTime", "2024-06-09T15:00:00Z"}, {"dayDarkAreaPlayCount", 4}}, 500));
    ApiDarkareaNextResetTimeGet refused("tok");
    ASSERT_TRUE(Run(refused));
    EXPECT_EQ(user->DarkareAstralBonusResetTime, engine::DateTime(2024, 6, 2, 15, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(user->Profile()->DarkAreaPlayCount, 0);

    // A null bestRecord is a valid answer: the request succeeds and the record stays unset.
    server.On("GET", "/api/darkarea/bestrecord/v2", Reply({{"bestRecord", nullptr}}));
    ApiDarkAreaBestRecord none("tok");
    ASSERT_TRUE(Run(none));
    EXPECT_TRUE(none.Response->IsSucceed);
    EXPECT_FALSE(none.DarkAreaBestRecord);
}

// The replies here carry whole records, so there is no catalogue to set up; a test that looks at
// the user signs one in itself.
class DarkMoonRequests : public apitest::ApiTest {};

TEST_F(DarkMoonRequests, AReplyWithTheThumbModeOnlyLeavesTheMultiFingerRecordsNull) {
    // Dark moons of the two finger modes come under separate keys. Here darkmoonMulti is null and
    // its user and next records are absent; the next test leaves out darkmoonThumb instead, and
    // both forms read as not released.
    server.On("GET", "/api/darkmoon/all",
              Reply({{"darkmoonThumb", tests::nodes::DarkMoon({{"pk", 4}})}, {"userDarkmoonThumb", tests::nodes::UserDarkMoon({{"DarkmoonPk", 4}})},
                     {"nextDarkmoonThumb", tests::nodes::DarkMoon({{"pk", 5}})}, {"darkmoonMulti", nullptr}}));
    ApiDarkMoonAll all("tok");
    ASSERT_TRUE(Run(all));
    EXPECT_TRUE(all.IsThumbReleased);
    ASSERT_TRUE(all.DarkMoonThumb);
    EXPECT_EQ(all.DarkMoonThumb->ID, 4);
    // The node is built from a pk alone, as is the multi one in the next test, which reads false.
    // The flag therefore follows the reply key the record came under.
    EXPECT_TRUE(all.DarkMoonThumb->IsThumb);
    ASSERT_TRUE(all.UserDarkMoonThumb);
    EXPECT_EQ(all.UserDarkMoonThumb->DarkMoonID, 4);
    ASSERT_TRUE(all.NextDarkMoonThumb);
    EXPECT_EQ(all.NextDarkMoonThumb->ID, 5);
    EXPECT_FALSE(all.IsMultiReleased);
    EXPECT_FALSE(all.DarkMoonMulti);
    // A mode that isn't released gets no placeholder progress; that is made only beside an
    // existing dark moon.
    EXPECT_FALSE(all.UserDarkMoonMulti);
    EXPECT_FALSE(all.NextDarkMoonMulti);
}

TEST_F(DarkMoonRequests, AReleasedDarkMoonWithoutItsProgressGetsAnEmptyOne) {
    server.On("GET", "/api/darkmoon/all", Reply({{"darkmoonMulti", tests::nodes::DarkMoon({{"pk", 6}})}}));
    ApiDarkMoonAll all("tok");
    ASSERT_TRUE(Run(all));
    ASSERT_TRUE(all.Response->IsSucceed);
    EXPECT_FALSE(all.IsThumbReleased);
    EXPECT_TRUE(all.IsMultiReleased);
    ASSERT_TRUE(all.DarkMoonMulti);
    EXPECT_FALSE(all.DarkMoonMulti->IsThumb);
    // The reply has no progress for this mode, yet the record is set, with zero counts and
    // unreceived rewards. Code that has seen IsMultiReleased can read the progress without
    // handling a null.
    ASSERT_TRUE(all.UserDarkMoonMulti);
    EXPECT_EQ(all.UserDarkMoonMulti->CleardStageNum, 0);
    EXPECT_EQ(all.UserDarkMoonMulti->DefaultBestRate4, 0);
    EXPECT_EQ(all.UserDarkMoonMulti->RerunMapID1, 0);
    EXPECT_FALSE(all.UserDarkMoonMulti->AchievReward1State);
}

TEST_F(DarkMoonRequests, ReceivingAStepMarksOnlyThatStepOfItsFingerMode) {
    auto user = SignedInUser();
    // Builds a progress record whose three reward states have the same value, by way of the JSON
    // reader. The json starts as null and turns into an object at the first keyed write; step 2
    // writes achievReward2State.
    const auto progress = [](bool received) {
        nlohmann::json fields;
        for (int step = 1; step <= 3; ++step) fields["achievReward" + std::to_string(step) + "State"] = received;
        return std::make_shared<Tonvale::Models::UserDarkMoon>(tests::ParsedJson(tests::nodes::UserDarkMoon(fields)).Reader());
    };
    // Two separate records, so a mark made on the wrong finger mode would show.
    user->UserDarkMoonThumb = progress(false);
    user->UserDarkMoonMulti = progress(false);

    server.On("POST", "/api/darkmoon/receiveachievreward", Reply(nlohmann::json::object(), 500));
    ApiDarkMoonReceiveAchievReward refused(9, true, 2, "tok");
    ASSERT_TRUE(Run(refused));
    EXPECT_FALSE(user->UserDarkMoonThumb->AchievReward2State);

    server.On("POST", "/api/darkmoon/receiveachievreward", Reply(nlohmann::json::object()));
    // Dark moon 9, thumb mode, step 2. The reply body is empty, so which state to mark can come
    // only from these arguments.
    ApiDarkMoonReceiveAchievReward receive(9, true, 2, "tok");
    ASSERT_TRUE(Run(receive));
    EXPECT_FALSE(user->UserDarkMoonThumb->AchievReward1State);
    EXPECT_TRUE(user->UserDarkMoonThumb->AchievReward2State);
    EXPECT_FALSE(user->UserDarkMoonThumb->AchievReward3State);
    // The same step in the other mode, which a mark that ignored isThumb would have changed.
    EXPECT_FALSE(user->UserDarkMoonMulti->AchievReward2State);
}

}  // namespace
