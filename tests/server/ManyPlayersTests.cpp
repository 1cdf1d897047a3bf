// Two hundred players at once against one stand-in server, through the client's requests: each signs up,
// plays a chart and ends it, and every account keeps its own record, once.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "frame/data/DataEncryptor.h"
#include "frame/tasks/LoomTask.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "net/ApiGetInitialInfo.h"
#include "net/WebResponse.h"
#include "net/account/ApiSignUp.h"
#include "net/play/ApiPlayStart.h"
#include "net/play/SafeApiPlayEnd.h"
#include "net/profile/ApiMapRecordGetList.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;
using Tonvale::EventType;
using Tonvale::GameMode;
using Tonvale::IngameEndState;
using Tonvale::RestrictionMode;
using Tonvale::Models::PlayType;

constexpr int kPlayers = 200;

// How one player's road went: `failure` names the step that failed and the server's message.
struct Road {
    bool done = false;
    std::string failure;
    int32_t score = 0;
    std::vector<Tonvale::Models::ChallengeRecord> records;
};

engine::Task<void> PlayerRoad(int index, Tonvale::Models::Track track, Tonvale::Models::Map map, Road* road) {
    road->score = 500000 + index;
    Tonvale::Api::ApiSignUp signUp("player" + std::to_string(1000 + index), "password123");
    co_await signUp.Send();
    if (!signUp.Response->IsSucceed || !signUp.Token) {
        road->failure = "sign-up: " + signUp.Response->Message;
    } else {
        const std::string token = *signUp.Token;
        Tonvale::Api::ApiPlayStart start(PlayType::FREE_PLAY, GameMode::NONE, RestrictionMode::NONE, false, track, map, token,
                                         EventType::NONE, 0, 0);
        co_await start.Send();
        if (!start.Response->IsSucceed || !start.PublicKey) {
            road->failure = "start: " + start.Response->Message;
        } else {
            Tonvale::Api::SafeApiPlayEnd end(map.TrackID(), PlayType::FREE_PLAY, 975000.0, 400, 20, 5, 2, 300, road->score,
                                             IngameEndState::CLEAR, 0.8f, start.PlayToken, false, *start.PublicKey, std::nullopt, false,
                                             token);
            co_await end.Send();
            Tonvale::Api::ApiMapRecordGetList records(token);
            if (end.Response->IsSucceed) co_await records.Send();
            if (!end.Response->IsSucceed) road->failure = "end: " + end.Response->Message;
            else if (!records.Response->IsSucceed || !records.MapRecords) road->failure = "records: " + records.Response->Message;
            else road->records = *records.MapRecords;
        }
    }
    road->done = true;
}

TEST_F(StandInServerTest, TwoHundredPlayersAtOnceEachKeepTheirOwnRecord) {
    Tonvale::Helper::DataEncryptor::Init();
    Tonvale::Api::ApiGetInitialInfo info(SignUp());
    ASSERT_TRUE(Run(info));
    ASSERT_TRUE(info.Response->IsSucceed && info.Maps && !info.Maps->empty());
    const Tonvale::Models::Map map = info.Maps->front();
    Tonvale::Models::Track track;
    track.TrackID = map.TrackID();
    for (const auto& entry : *info.Tracks)
        if (entry.TrackID == map.TrackID()) track.PackID = entry.PackID;

    std::vector<Road> roads(kPlayers);
    for (int i = 0; i < kPlayers; ++i)
        VodiVoza::LoomTask::RunTask(PlayerRoad(i, track, map, &roads[static_cast<size_t>(i)]), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(StepUntil([&] { return std::all_of(roads.begin(), roads.end(), [](const Road& road) { return road.done; }); }, 20000));

    std::set<int64_t> recordIDs;
    for (int i = 0; i < kPlayers; ++i) {
        const Road& road = roads[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(road.failure, "");
        ASSERT_EQ(road.records.size(), road.failure.empty() ? 1u : 0u);
        if (road.records.empty()) continue;
        EXPECT_EQ(road.records[0].Score, road.score);
        EXPECT_EQ(road.records[0].MapID, map.MapID());
        recordIDs.insert(road.records[0].ID);
    }
    EXPECT_EQ(recordIDs.size(), static_cast<size_t>(kPlayers));
    EXPECT_TRUE(standIn.LogLines("failed").empty()) << standIn.Log();
}

}  // namespace
