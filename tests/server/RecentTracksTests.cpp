// The catalogue lists and the recently played tracks of the stand-in server: the recent ones a bare array of
// track ids, newest first, each once.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/catalogue/ApiChallengeRecentTrackIDGetList.h"
#include "net/catalogue/ApiMapGetList.h"
#include "net/catalogue/ApiTrackGetList.h"
#include "frame/data/DataEncryptor.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "net/WebResponse.h"
#include "net/play/ApiPlayStart.h"
#include "net/play/SafeApiPlayEnd.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::ProbeRequestGet;
using standin::StandInServerTest;
using Tonvale::IngameEndState;
using Tonvale::Models::PlayType;

// Its tests share one server, each with an account of its own.
class StandInRecentTracksTest : public StandInServerTest {
protected:
    // Set in the constructor so that it already holds when StandInServerTest::SetUp runs.
    StandInRecentTracksTest() { shareTheServer = true; }

    void SetUp() override {
        StandInServerTest::SetUp();
        if (HasFatalFailure()) return;
        Tonvale::Helper::DataEncryptor::Init();
        token = SignUp();
        // The catalogue through its own list requests.
        Tonvale::Api::ApiMapGetList mapList(token);
        Tonvale::Api::ApiTrackGetList trackList(token);
        ASSERT_TRUE(Run(mapList) && Run(trackList));
        ASSERT_TRUE(mapList.Maps && trackList.Tracks);
        maps = *mapList.Maps;
        tracks = *trackList.Tracks;
        // The tests take maps.front() without looking.
        ASSERT_FALSE(maps.empty());
    }

    // A cleared free play of `map`, which keeps its best record.
    void Clear(const Tonvale::Models::Map& map) {
        Tonvale::Models::Track track;
        // When no entry matches, `track` stays default-constructed and the play is started with
        // that.
        for (const auto& entry : tracks)
            if (entry.TrackID == map.TrackID()) track = entry;
        // The start has to come first: the end request is built from its PlayToken and PublicKey.
        Tonvale::Api::ApiPlayStart start(PlayType::FREE_PLAY, Tonvale::GameMode::NONE, Tonvale::RestrictionMode::NONE, false, track, map,
                                         token, Tonvale::EventType::NONE, 0, 0);
        // A fatal failure returns from Clear and not from the test, which then goes on to compare
        // the list.
        ASSERT_TRUE(Run(start));
        ASSERT_TRUE(start.Response->IsSucceed) << start.Response->Message;
        Tonvale::Api::SafeApiPlayEnd end(map.TrackID(), PlayType::FREE_PLAY, 975000.0, 400, 20, 5, 2, 300, 41850, IngameEndState::CLEAR,
                                         0.8f, start.PlayToken, false, *start.PublicKey, std::nullopt, false, token);
        ASSERT_TRUE(Run(end));
        ASSERT_TRUE(end.Response->IsSucceed) << end.Response->Message;
    }

    // A refusal or a missing list gives nullopt, which equals no vector, so a comparison with an
    // empty list passes just when the server really answered with one. EXPECT is used because
    // ASSERT needs a function returning void.
    std::optional<std::vector<int64_t>> Recent(int32_t count) {
        Tonvale::Api::ApiChallengeRecentTrackIDGetList request(token, count);
        EXPECT_TRUE(Run(request));
        if (!request.Response->IsSucceed || !request.TrackIDs) return std::nullopt;
        return *request.TrackIDs;
    }

    std::string token;
    std::vector<Tonvale::Models::Map> maps;
    std::vector<Tonvale::Models::Track> tracks;
};

TEST_F(StandInRecentTracksTest, TheTracksOfTheLatestRecordsComeFirstEachOnce) {
    // The server is shared but the account is new, so an empty list also shows that other
    // accounts' plays are not counted.
    EXPECT_EQ(Recent(10), std::vector<int64_t>{});
    // Two charts of different tracks, then a second chart of the first track when the sample has one.
    const Tonvale::Models::Map& first = maps.front();
    // Both point into `maps`, which must not change while they are in use.
    const Tonvale::Models::Map* other = nullptr;
    const Tonvale::Models::Map* sibling = nullptr;
    for (const auto& map : maps) {
        if (!other && map.TrackID() != first.TrackID()) other = &map;
        if (!sibling && map.MapID() != first.MapID() && map.TrackID() == first.TrackID()) sibling = &map;
    }
    ASSERT_NE(other, nullptr);
    Clear(first);
    Clear(*other);
    // `first` was cleared before `other`, so newest first puts `other` in front. A count of 1 cuts
    // the list after it, and 0 is answered with an empty list, not refused.
    EXPECT_EQ(Recent(10), (std::vector<int64_t>{other->TrackID(), first.TrackID()}));
    EXPECT_EQ(Recent(1), (std::vector<int64_t>{other->TrackID()}));
    EXPECT_EQ(Recent(0), std::vector<int64_t>{});
    if (sibling) {
        Clear(*sibling);
        // Three records now stand for two tracks: the sibling's play moves the first track to the
        // front instead of listing it twice.
        EXPECT_EQ(Recent(10), (std::vector<int64_t>{first.TrackID(), other->TrackID()}));
    }
}

TEST_F(StandInRecentTracksTest, ACountThatDoesNotReadIsRefused) {
    // No count, a negative one, one that is not a number, and one past the limit. Recent(1000)
    // below succeeds, so 1000 is the largest count taken.
    for (const char* query : {"", "?count=-1", "?count=abc", "?count=1001"}) {
        SCOPED_TRACE(query);
        ProbeRequestGet probe(Api(std::string("track/recent") + query), token, 30, false);
        ASSERT_TRUE(Run(probe));
        EXPECT_EQ(probe.Response->ResponseCode, 400);
        EXPECT_FALSE(probe.Response->IsSucceed);
    }
    EXPECT_EQ(Recent(1000), std::vector<int64_t>{});
}

}  // namespace
