/*
 * Checks the JSON bodies made for finished stages, course runs and friend plays. A test fills the
 * engine logic of a scripted play, takes its Tally and joins it with chart 204 and an end state;
 * the chart is found by its pk in the signed-in user's catalogue, which supplies the track, pack
 * and mode. Single bodies are compared as exact text, so key order and number format are part of
 * what is checked. The last test covers the totals of a run by themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/util/Global.h"
#include "models/RecordFixtures.h"
#include "models/album/ReziAlbumStageData.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkAreaStageData.h"
#include "models/play/CourseTrack.h"
#include "models/play/DarkAreaPlayEndData.h"
#include "models/play/PlayResultValues.h"
#include "models/play/PlayWithFriendEndData.h"
#include "play/JudgementScript.h"

using namespace Tonvale;
using namespace Tonvale::Models;
using Json = nlohmann::json;

namespace {

// Chart 204 (mode 5) of track 31 in pack 7, in the signed-in user's catalogue.
class StageBody : public ::testing::Test {
protected:
    void SetUp() override {
        user = Testing::SignIn();
        Json track = {{"pk", 31}, {"title", "Song"}, {"Artist", {{"pk", 3}, {"name", "Band"}}},
                      {"trackItemKey", "track.31"}, {"PackPk", 7}, {"state", 1}, {"stageNum", 2},
                      {"coverFileName", "c.png"}, {"thumbnailFileName", "t.png"}, {"audioFileName", "a.ogg"},
                      {"audioPreviewFileName", "p.ogg"}, {"midiFileName", "m.mid"}};
        for (const char* key : {"new", "hot", "beginners", "aggressive", "energetic", "acoustic", "pop", "majestic",
                                "dreamy", "comics", "bms", "classics", "original", "collaboration"}) {
            track[key] = 0;
        }
        const Json map = {{"pk", 204}, {"TrackPk", 31}, {"mapFileName", "m.bytes"}, {"mode", 5}, {"difficulty", 12},
                          {"isSpeedChange", false}, {"state", 1}};
        user->Tracks = Testing::CollectionOf<Track>({Testing::Build<Track>(track)});
        user->Maps = Testing::CollectionOf<Map>({Testing::Build<Map>(map)});
    }

    // A judged stage: 10 perfect, 2 great, 1 good, 3 misses, max combo 9, the given engine score and HP.
    static void Fill(IngameLogic& logic, double score, float hp) {
        // The bodies below show the effect of this call: 10 perfect, no great or good, and a score
        // of 1000.
        logic.SetClearScore(10, -1);
        // Ends up in the body's rate and not in its score, which is 1000 in each of the bodies
        // compared as text.
        logic.Score = score;
        logic.HP = hp;
        logic.MissCount = 3;
        logic.MaxCombo = 9;
    }

    std::shared_ptr<User> user;
    tests::JudgementScript play{{tests::Note(1000, 0)}};
};

TEST_F(StageBody, CourseStageKeysAndRoundedScore) {
    // The rate 999999.5 lies halfway and goes up to the even 1000000, and HP 0.45 is sent as 45.0.
    Fill(play.logic, 999999.5, 0.45f);
    const DarkAreaStageData stage(play.logic.Tally(), CourseTrack(204), IngameEndState::CLEAR);
    EXPECT_EQ(stage.ToJson(),
              R"({"trackID":31,"mode":5,"rank":9,"endState":3,"rate":1000000,"perfect":10,"great":0,"good":0,)"
              R"("miss":3,"maxCombo":9,"hp":45.0,"score":1000,"PackPk":7,"TrackPk":31,"MapPk":204})");
}

TEST_F(StageBody, AlbumStageKeys) {
    Fill(play.logic, 955000.0, 1.0f);
    const ReziAlbumStageData stage(play.logic.Tally(), CourseTrack(204), IngameEndState::FULLCOMBO_CLEAR);
    EXPECT_EQ(stage.ToJson(),
              R"({"mode":5,"rank":5,"endState":5,"rate":955000,"score":1000,"miss":3,"good":0,"great":0,)"
              R"("perfect":10,"maxCombo":9,"hp":100.0,"PackPk":7,"TrackPk":31,"MapPk":204})");
    Fill(play.logic, 995000.0, 1.0f);
    EXPECT_EQ(ReziAlbumStageData(play.logic.Tally(), CourseTrack(204), IngameEndState::CLEAR).rank, 8);
    Fill(play.logic, 999998.5, 1.0f);  // halves go to the even neighbour
    EXPECT_EQ(ReziAlbumStageData(play.logic.Tally(), CourseTrack(204), IngameEndState::CLEAR).rate, 999998);
}

TEST_F(StageBody, FriendPlayKeys) {
    Fill(play.logic, 1000000.0, 0.7f);
    // The end state is taken as passed: PERFECT_CLEAR is sent as 6 although the tally holds 3
    // misses. MIRROR becomes noteMode 1 and the closing true becomes lunaticMode 1.
    const PlayWithFriendEndData body(play.logic.Tally(), CourseTrack(204), GameMode::MIRROR, IngameEndState::PERFECT_CLEAR, true);
    EXPECT_EQ(body.ToJson(),
              R"({"noteMode":1,"mode":5,"rank":9,"endState":6,"rate":1000000,"score":1000,"miss":3,"good":0,)"
              R"("great":0,"perfect":10,"maxCombo":9,"hp":70.0,"PackPk":7,"TrackPk":31,"MapPk":204,"lunaticMode":1})");
}

TEST_F(StageBody, CourseRunEndingInTheSecondStage) {
    std::vector<DarkAreaStageData> stages;
    Fill(play.logic, 990000.0, 0.8f);
    stages.emplace_back(play.logic.Tally(), CourseTrack(204), IngameEndState::FULLCOMBO_CLEAR);
    // The same logic is filled again, so the first stage must take its tally before this line.
    Fill(play.logic, 400000.0, 0.0f);
    stages.emplace_back(play.logic.Tally(), CourseTrack(204), IngameEndState::DEAD);
    const IngameEndState states[] = {stages[0].endState, stages[1].endState};
    const double rates[] = {990000.0, 400000.0};
    const int64_t avgRate = PlayResultValues::AverageRate(rates);
    const std::vector<std::string> packKeys = {"pack.7"};
    const DarkAreaPlayEndData body(packKeys, PlayResultValues::RunEndState(states), DarkAreaStageData::ToJson(stages),
                                   GameMode::NONE, 5, 1, Global::RankToIngameLogicScore(avgRate), avgRate, 9, 2000,
                                   R"({"character":null})", "run", 0, 0);
    const std::string text = body.ToJson();
    // The run ends in its second stage, counted from 0 as endAt 1, and the DEAD stage makes the
    // state of the whole run 0.
    EXPECT_NE(text.find(R"("endAt":1,"endState":0,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("avgRank":2,"avgRate":695000,)"), std::string::npos) << text;
    const auto parsed = nlohmann::json::parse(text);
    // The stage list is itself JSON text inside a string, so it is parsed a second time. The
    // ordered type keeps the keys as sent; the plain one sorts them and would report MapPk as the
    // first.
    const auto stageList = nlohmann::ordered_json::parse(parsed["stages"].get<std::string>());
    ASSERT_EQ(stageList.size(), 2u);
    EXPECT_EQ(stageList[1]["rate"], 400000);
    EXPECT_EQ(stageList[0].begin().key(), "trackID");
}

TEST(RunTotals, EndStateAndAverageRate) {
    const double rates[] = {999999.9, 999999.9, 1000000.0};
    EXPECT_EQ(PlayResultValues::AverageRate(rates), 1000000);  // 2,999,998 / 3 rounded up
    // An empty run gives 0 instead of a division by zero.
    EXPECT_EQ(PlayResultValues::AverageRate({}), 0);
    const IngameEndState states[] = {IngameEndState::PERFECT_CLEAR, IngameEndState::CLEAR, IngameEndState::RISK_CLEAR};
    // The weakest state counts, here CLEAR, although it stands neither first nor last.
    EXPECT_EQ(PlayResultValues::RunEndState(states), IngameEndState::CLEAR);
    // With no stages nothing lowers the state, so a PERFECT_CLEAR result does not prove that a
    // stage was played.
    EXPECT_EQ(PlayResultValues::RunEndState({}), IngameEndState::PERFECT_CLEAR);
}

}  // namespace
