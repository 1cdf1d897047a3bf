// The play-start requests on the wire and what they read from the reply.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "net/ApiTestKit.h"
#include "net/play/ApiADPlayStart.h"
#include "net/play/ApiAlbumPlayStart.h"
#include "net/play/ApiPlayStart.h"
#include "net/play/ApiRecordStart.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

using apitest::Reply;
using Tonvale::EventType;
using Tonvale::GameMode;
using Tonvale::RestrictionMode;
using Tonvale::Models::PlayType;
using namespace Tonvale::Api;

// Holds one track and one chart that belong together: the chart's TrackPk is the track's id 302.
// The requests take their pack, track, map and mode fields from this pair, so the expected forms
// repeat 21, 302, 4003 and 5.
class PlayStartRequests : public apitest::ApiTest {
protected:
    PlayStartRequests()
        : map(tests::ParsedJson(tests::nodes::Map({{"pk", 4003}, {"TrackPk", 302}, {"mode", 5}}))) {
        track.TrackID = 302;
        track.PackID = 21;
    }

    // The common start for tests that care about the reply and not the form. Only the lunatic flag
    // varies; the event 17 and the boost step 2 are non-zero so that they can be recognised in the
    // form.
    std::unique_ptr<ApiPlayStart> FreePlay(bool lunatic = false) const {
        return std::make_unique<ApiPlayStart>(PlayType::FREE_PLAY, GameMode::MIRROR, RestrictionMode::RISK, lunatic, track, map, "tok",
                                              EventType::DEDO, 17, 2);
    }

    Tonvale::Models::Track track;
    Tonvale::Models::Map map;
};

// The track 909 and option 3 differ from the fixture's own track 302, so a match shows that the
// values were read from the reply and not copied from the request.
nlohmann::json SkillNode() {
    return {{"character", {{"showSkillOnPopup", true}, {"skillItemKey", "skill.a"}, {"trackPk", 909}, {"option", 3}}}};
}

TEST_F(PlayStartRequests, PathsFieldsInTheirOrderTokensAndTimeouts) {
    const Tonvale::Models::Track& t = track;
    const Tonvale::Models::Map& m = map;
    // Each row gives a name, a factory for the request, the method and path, the form fields in
    // their expected order, the user token and the timeout. Unlike the play-end requests, these
    // send their fields as plain text.
    ExpectShapes({
        {"play start, lunatic", [&] { return FreePlay(true); }, "POST", "/api/play/start",
         {{"playType", "0"}, {"mode", "5"}, {"noteMode", "1"}, {"playMode", "1"}, {"lunaticMode", "1"}, {"packID", "21"},
          {"trackID", "302"}, {"mapID", "4003"}, {"eventType", "3"}, {"eventPk", "17"}, {"astralBoostStep", "2"}},
         "tok", 30},
        {"retry start, not lunatic, no event", [&] {
             // Zeros and false flags are still sent, each as "0". A field dropped for being empty
             // would shorten the form and fail this row.
             return std::make_unique<ApiPlayStart>(PlayType::TRIALTICKET, GameMode::NONE, RestrictionMode::NONE, false, t, m, "tok",
                                                   EventType::NONE, 0, 0);
         },
         "POST", "/api/play/start",
         {{"playType", "9"}, {"mode", "5"}, {"noteMode", "0"}, {"playMode", "0"}, {"lunaticMode", "0"}, {"packID", "21"},
          {"trackID", "302"}, {"mapID", "4003"}, {"eventType", "0"}, {"eventPk", "0"}, {"astralBoostStep", "0"}},
         "tok", 30},
        {"ad-play start", [&] {
             // The ad-play form has its own order: the ad flag leads, the ids come before the
             // modes, and lunaticMode stands ahead of playMode, the reverse of the plain start.
             return std::make_unique<ApiADPlayStart>(PlayType::FREE_PLAY, true, t, m, GameMode::RANDOM, RestrictionMode::ALL_COMBO, true,
                                                     "tok", EventType::BRAMBUL, 8, 1);
         },
         "POST", "/api/adplay/start",
         {{"isADViewed", "1"}, {"packID", "21"}, {"trackID", "302"}, {"mapID", "4003"}, {"mode", "5"}, {"noteMode", "2"},
          {"lunaticMode", "1"}, {"playMode", "2"}, {"playType", "0"}, {"eventType", "1"}, {"eventPk", "8"}, {"astralBoostStep", "1"}},
         "tok", 30},
        {"album start", [] { return std::make_unique<ApiAlbumPlayStart>(12, "tok"); }, "POST", "/api/album/play/start",
         {{"AlbumPk", "12"}}, "tok", 30},
        {"record start", [&] {
             // The mission id is 2^53 + 1, the first whole number a double cannot hold; passing
             // through one would turn the final 3 into a 2. The "fragment" argument has no field
             // in the form and is only kept on the request.
             return std::make_unique<ApiRecordStart>(PlayType::FREE_PLAY, 0, GameMode::SPECIAL_RANDOM, RestrictionMode::ALL_PERFECT,
                                                     false, true, t, m, "tok", 4, int64_t{9007199254740993}, "fragment",
                                                     EventType::DEDO);
         },
         "POST", "/api/record/start",
         {{"playType", "0"}, {"category", "0"}, {"mode", "5"}, {"noteMode", "3"}, {"playMode", "3"}, {"lunaticMode", "0"},
          {"rankingMode", "1"}, {"packID", "21"}, {"trackID", "302"}, {"mapID", "4003"}, {"missionMode", "4"},
          {"missionID", "9007199254740993"}, {"eventType", "3"}},
         "tok", 30},
    });
}

// The public key is handed on as the text that was sent, without being parsed, so even an empty
// key element is accepted here.
TEST_F(PlayStartRequests, PlayStartReadsTokenKeyAndSkill) {
    server.On("POST", "/api/play/start", Reply({{"playToken", "play.1"}, {"publicKey", "<RSAKeyValue/>"}, {"skills", SkillNode()}}));
    const auto start = FreePlay();
    ASSERT_TRUE(Run(*start));
    ASSERT_TRUE(start->Response->IsSucceed);
    EXPECT_EQ(start->PlayType, PlayType::FREE_PLAY);
    EXPECT_EQ(start->PlayToken, "play.1");
    EXPECT_EQ(start->PublicKey, "<RSAKeyValue/>");
    // Both levels are optional, so both are asserted before the fields are read through them.
    ASSERT_TRUE(start->TriggeredSkills && start->TriggeredSkills->character);
    EXPECT_TRUE(start->TriggeredSkills->character->showSkillOnPopup);
    EXPECT_EQ(start->TriggeredSkills->character->skillItemKey, "skill.a");
    EXPECT_EQ(start->TriggeredSkills->character->trackPk, 909);
    EXPECT_EQ(start->TriggeredSkills->character->option, 3);
}

// A successful reply without a key gives an empty string, while a failed one leaves no value at
// all. Callers can therefore tell "succeeded without a key" from "nothing was read".
TEST_F(PlayStartRequests, MissingKeyIsEmptyAndSkillsWithoutCharacterAreEmpty) {
    server.On("POST", "/api/play/start", Reply({{"playToken", "play.2"}, {"skills", nlohmann::json::object()}}));
    const auto start = FreePlay();
    ASSERT_TRUE(Run(*start));
    ASSERT_TRUE(start->Response->IsSucceed);
    ASSERT_TRUE(start->PublicKey.has_value());
    EXPECT_EQ(*start->PublicKey, "");
    // An empty skills object still produces a skills value, and only the character inside it is
    // missing.
    ASSERT_TRUE(start->TriggeredSkills.has_value());
    EXPECT_FALSE(start->TriggeredSkills->character.has_value());

    server.On("POST", "/api/album/play/start", Reply(nlohmann::json::object()));
    ApiAlbumPlayStart album(12, "tok");
    ASSERT_TRUE(Run(album));
    ASSERT_TRUE(album.Response->IsSucceed);
    // Comparing with an optional that holds an empty string is stricter than checking for
    // emptiness: an unset key would fail.
    EXPECT_EQ(album.PublicKey, std::optional<std::string>(""));
}

TEST_F(PlayStartRequests, FailedStartsReadNothing) {
    // The body is well formed and holds a token and a key, so the status alone must keep them from
    // being read.
    server.On("POST", "/api/play/start", Reply({{"playToken", "play.3"}, {"publicKey", "k"}}, 500));
    const auto start = FreePlay();
    ASSERT_TRUE(Run(*start));
    EXPECT_FALSE(start->Response->IsSucceed);
    EXPECT_FALSE(start->PlayToken);
    EXPECT_FALSE(start->PublicKey);
    EXPECT_FALSE(start->TriggeredSkills);

    const auto user = SignedInUser();
    // Starting from 6 separates the possible mistakes: 9 would mean that the failed reply was
    // read, and 0 that the count was reset as if the field were missing.
    user->UpdateUserAdSawCount(6);
    server.On("POST", "/api/adplay/start", Reply({{"playToken", "ad.1"}, {"adSawCount", 9}}, 500));
    ApiADPlayStart ad(PlayType::FREE_PLAY, true, track, map, GameMode::NONE, RestrictionMode::NONE, false, "tok", EventType::NONE, 0, 0);
    ASSERT_TRUE(Run(ad));
    EXPECT_FALSE(ad.Response->IsSucceed);
    EXPECT_FALSE(ad.PlayToken);
    EXPECT_EQ(user->AdSawCount, 6);
}

// The stored count is replaced by each successful start and not added to: 6 becomes 4, not 10. A
// reply without the count stores 0 and does not keep the old 6.
TEST_F(PlayStartRequests, AdPlayStartStoresTheAdCountOrZero) {
    const auto user = SignedInUser();
    struct Case {
        const char* name;
        nlohmann::json data;
        int32_t stored;
    };
    const Case cases[] = {
        {"count sent", {{"publicKey", "k"}, {"playToken", "ad.1"}, {"adSawCount", 4}, {"skills", SkillNode()}}, 4},
        {"no count", {{"publicKey", "k"}, {"playToken", "ad.1"}, {"skills", SkillNode()}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each row, so that the row without a count has to change 6 into 0 and does
        // not start from the 4 left by the row before.
        user->UpdateUserAdSawCount(6);
        server.On("POST", "/api/adplay/start", Reply(c.data));
        ApiADPlayStart ad(PlayType::FREE_PLAY, true, track, map, GameMode::NONE, RestrictionMode::NONE, false, "tok", EventType::NONE, 0,
                          0);
        ASSERT_TRUE(Run(ad));
        ASSERT_TRUE(ad.Response->IsSucceed);
        EXPECT_EQ(user->AdSawCount, c.stored);
        EXPECT_EQ(ad.PlayToken, "ad.1");
        EXPECT_EQ(ad.PublicKey, "k");
        ASSERT_TRUE(ad.TriggeredSkills && ad.TriggeredSkills->character);
        EXPECT_EQ(ad.TriggeredSkills->character->skillItemKey, "skill.a");
    }
}

// The reply holds only a token. The play type, money type and category must therefore come from
// the constructor's arguments, which the request keeps for use after the reply.
TEST_F(PlayStartRequests, RecordStartKeepsItsArgumentsAndReadsTheToken) {
    server.On("POST", "/api/record/start", Reply({{"playToken", "rec.1"}}));
    ApiRecordStart start(PlayType::ADMIN, 0, GameMode::NONE, RestrictionMode::NONE, false, false, track, map, "tok", 0, 0, "fragment",
                         EventType::NONE);
    ASSERT_TRUE(Run(start));
    ASSERT_TRUE(start.Response->IsSucceed);
    EXPECT_EQ(start.PlayToken, "rec.1");
    EXPECT_EQ(start.PlayType, PlayType::ADMIN);
    EXPECT_EQ(start.moneyType, "fragment");
    EXPECT_EQ(start.category, 0);
}

}  // namespace
