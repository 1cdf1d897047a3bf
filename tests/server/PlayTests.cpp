// Plays against the stand-in server: the start hands out a token and the server's public key, the end is
// encrypted by the client's cipher and keeps the best record; an ad play saves its record only after the
// ad; a course end keeps the charts' records and the best course, and the album end is refused.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "net/course/ApiDarkAreaBestRecord.h"
#include "net/songs/ApiGetPlayListRanking.h"
#include "net/songs/ApiGetPlayListRankingFriend.h"
#include "net/songs/ApiGetPlayListRankingMy.h"
#include "net/songs/ApiGetPlayListRankingTop.h"
#include "frame/data/DataEncryptor.h"
#include "frame/util/Global.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/characters/Skills.h"
#include "models/course/DarkAreaRecord.h"
#include "models/play/CourseTrack.h"
#include "models/json/JsonReader.h"
#include "models/play/PlayEndData.h"
#include "net/ApiGetInitialInfo.h"
#include "net/account/ApiGetToken.h"
#include "net/account/ApiNicknameSet.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/profile/ApiMapRecordGetList.h"
#include "platform/crypto/RsaPublicKey.h"
#include "net/play/ApiADPlayStart.h"
#include "net/play/ApiPlayStart.h"
#include "net/play/SafeApiADPlayEnd.h"
#include "net/play/SafeApiADPlayEndSaveRecord.h"
#include "net/play/SafeApiAlbumPlayEnd.h"
#include "net/play/SafeApiDarkAreaEnd.h"
#include "net/play/SafeApiPlayEnd.h"
#include "play/JudgementScript.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::ProbeRequestPost;
using standin::StandInServerTest;
using Tonvale::EventType;
using Tonvale::GameMode;
using Tonvale::IngameEndState;
using Tonvale::RestrictionMode;
using Tonvale::Models::PlayType;
using Tonvale::Models::JsonReader;

struct StartedPlay {
    std::string playToken;
    std::string publicKey;
    std::string skills;  // the report's JSON text, as the play end carries it back
};

struct PlayResult {
    double rate;
    int32_t score;
    IngameEndState endState = IngameEndState::CLEAR;
};

class StandInPlayTest : public StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        if (HasFatalFailure()) return;
        Tonvale::Helper::DataEncryptor::Init();
        token = SignUp();
        Tonvale::Api::ApiGetInitialInfo info(token);
        ASSERT_TRUE(Run(info));
        ASSERT_TRUE(info.Response->IsSucceed);
        map = std::make_shared<Tonvale::Models::Map>(info.Maps->front());
        for (const auto& track : *info.Tracks)
            if (track.TrackID == map->TrackID()) packID = track.PackID;
    }

    // The play start as the pre-play popup sends it.
    StartedPlay Start() {
        const Tonvale::Models::Track track = ChartTrack();
        Tonvale::Api::ApiPlayStart start(Tonvale::Models::PlayType::FREE_PLAY, Tonvale::GameMode::NONE, Tonvale::RestrictionMode::NONE,
                                         false, track, *map, token, Tonvale::EventType::NONE, 0, 0);
        EXPECT_TRUE(Run(start));
        EXPECT_TRUE(start.Response->IsSucceed) << start.Response->Message;
        return {start.PlayToken.value_or(""), start.PublicKey.value_or(""), Tonvale::Models::Skills::ToJson(start.TriggeredSkills)};
    }

    // The play end with its three encrypted fields, as the play scene sends it; not sent yet.
    std::unique_ptr<ProbeRequestPost> EndRequest(const StartedPlay& play, const PlayResult& result) {
        const Tonvale::Models::PlayEndData body(result.rate, 400, 20, 5, 2, 300, result.score, result.endState, 0.8f, play.playToken,
                                                false, play.skills, false);
        return EncryptedEnd(play.publicKey, body.ToJson());
    }
    std::unique_ptr<ProbeRequestPost> EncryptedEnd(const std::string& publicKey, const std::string& bodyJson) {
        auto end = std::make_unique<ProbeRequestPost>(Api("play/end"), token, 60, false);
        end->AddFieldText("userPlayData", Tonvale::Helper::DataEncryptor::AESEncrypt(bodyJson));
        end->AddFieldText("encryptedKey", Tonvale::Helper::DataEncryptor::GetEncryptedKey(publicKey));
        end->AddFieldText("encryptedIV", Tonvale::Helper::DataEncryptor::GetEncryptedIV(publicKey));
        return end;
    }
    std::unique_ptr<ProbeRequestPost> End(const StartedPlay& play, const PlayResult& result) {
        auto end = EndRequest(play, result);
        EXPECT_TRUE(Run(*end));
        return end;
    }

    // The track of the chart the plays are of.
    Tonvale::Models::Track ChartTrack() const {
        Tonvale::Models::Track track;
        track.TrackID = map->TrackID();
        track.PackID = packID;
        return track;
    }

    // The play end as the play scene sends it, through the client's request.
    Tonvale::Api::SafeApiPlayEnd SingleEnd(const std::optional<std::string>& playToken, const std::string& publicKey,
                                           IngameEndState endState, int32_t score) const {
        return Tonvale::Api::SafeApiPlayEnd(map->TrackID(), PlayType::FREE_PLAY, 975000.0, 400, 20, 5, 2, 300, score, endState, 0.8f,
                                            playToken, false, publicKey, std::nullopt, false, token);
    }

    Tonvale::Models::ChallengeRecord StoredRecord() {
        Tonvale::Api::ApiMapRecordGetList records(token);
        EXPECT_TRUE(Run(records));
        EXPECT_TRUE(records.MapRecords && records.MapRecords->size() == 1u);
        return records.MapRecords && !records.MapRecords->empty() ? records.MapRecords->front() : Tonvale::Models::ChallengeRecord();
    }

    std::string token;
    std::shared_ptr<Tonvale::Models::Map> map;
    int64_t packID = 0;
};

TEST_F(StandInPlayTest, AnEncryptedPlayEndKeepsTheBestScoreAndRate) {
    const StartedPlay first = Start();
    EXPECT_FALSE(first.playToken.empty());
    EXPECT_TRUE(platform::RsaPublicKey::FromXml(first.publicKey));
    const auto end = End(first, {987654.0, 950000});
    ASSERT_TRUE(end->Response->IsSucceed) << end->Response->Message;
    const JsonReader data(end->Response->Data());
    const Tonvale::Models::ChallengeRecord best(data.RequiredChild("bestRecord"));
    EXPECT_EQ(best.MapID, map->MapID());
    EXPECT_EQ(best.TrackID, map->TrackID());
    EXPECT_EQ(best.PackID, packID);
    EXPECT_EQ(best.Score, 950000);
    EXPECT_EQ(best.Rate, 987654);
    EXPECT_TRUE(data.Bool("isNewRecord"));
    EXPECT_EQ(StoredRecord().Score, 950000);

    // A lower score is no new record; its better rate is kept beside the best score.
    const auto second = End(Start(), {990000.0, 900000});
    ASSERT_TRUE(second->Response->IsSucceed) << second->Response->Message;
    EXPECT_FALSE(second->Response->Data().Bool("isNewRecord"));
    const auto stored = StoredRecord();
    EXPECT_EQ(stored.Score, 950000);
    EXPECT_EQ(stored.Rate, 990000);
}

TEST_F(StandInPlayTest, PlayEndsThatKeepNoRecord) {
    // A retry hands out the next play's token; a failed play keeps no record.
    const auto retry = End(Start(), {500000.0, 400000, IngameEndState::RETRY});
    ASSERT_TRUE(retry->Response->IsSucceed);
    const std::string next = retry->Response->Data().Text("playToken");
    ASSERT_FALSE(next.empty());
    const StartedPlay started = Start();
    const auto dead = End({next, started.publicKey, started.skills}, {300000.0, 200000, IngameEndState::DEAD});
    ASSERT_TRUE(dead->Response->IsSucceed) << dead->Response->Message;
    EXPECT_FALSE(dead->Response->Data().Has("bestRecord"));

    struct Case {
        const char* name;
        std::function<std::unique_ptr<ProbeRequestPost>()> send;
        const char* message;
    };
    const Case cases[] = {
        {"a token that has ended", [&] { return End({next, started.publicKey, started.skills}, {900000.0, 800000}); },
         "This play was not started, or it has ended."},
        {"a score above the top", [&] { return End(Start(), {900000.0, 1000001}); }, "The play result is out of range."},
        {"a body that does not decrypt",
         [&] {
             auto end = EndRequest(Start(), {900000.0, 800000});
             // "userPlayData" cut short of whole blocks: a changed byte could still end in valid padding.
             std::string& data = end->FormFields[0].second;
             data.resize(data.size() - 4);
             EXPECT_TRUE(Run(*end));
             return end;
         },
         "The play result does not decrypt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto end = c.send();
        EXPECT_EQ(end->Response->ResponseCode, 400);
        EXPECT_EQ(end->Response->Message, c.message);
    }
    Tonvale::Api::ApiMapRecordGetList records(token);
    ASSERT_TRUE(Run(records));
    ASSERT_TRUE(records.MapRecords);
    EXPECT_TRUE(records.MapRecords->empty());
}

// Every file of the data folder, one after the other.
std::string DataFolderText(const std::string& folder) {
    std::stringstream text;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        text << in.rdbuf();
    }
    return text.str();
}

// The server keeps its state in its data folder: a restart keeps the account, its token and its record,
// and --reset forgets them. Neither the password nor the token stands in its files.
TEST_F(StandInPlayTest, ARestartKeepsTheAccountAndResetStartsAfresh) {
    ASSERT_TRUE(End(Start(), {970000.0, 960000})->Response->IsSucceed);
    Restart();
    EXPECT_EQ(StoredRecord().Score, 960000);  // with the token from before the restart
    Tonvale::Api::ApiGetToken login("tester01", "password123");
    ASSERT_TRUE(Run(login));
    EXPECT_TRUE(login.Response->IsSucceed);

    const std::string state = DataFolderText(standIn.DataFolder());
    EXPECT_NE(state.find("\"tester01\""), std::string::npos);
    EXPECT_EQ(state.find("password123"), std::string::npos);
    EXPECT_EQ(state.find(*login.Token), std::string::npos);
    EXPECT_EQ(state.find(token), std::string::npos);

    Restart({"--reset"});
    Tonvale::Api::ApiGetToken afresh("tester01", "password123");
    ASSERT_TRUE(Run(afresh));
    EXPECT_FALSE(afresh.Response->IsSucceed);
    EXPECT_EQ(afresh.Response->Message, "The ID or the password is wrong.");
}

}  // namespace

namespace {

TEST_F(StandInPlayTest, TheRankingOfAChartListsTheBestRecordsOfNamedAccounts) {
    Tonvale::Api::ApiNicknameSet nickname("Mina", token);
    ASSERT_TRUE(Run(nickname));
    const auto end = End(Start(), {987654.0, 950000});
    ASSERT_TRUE(end->Response->IsSucceed) << end->Response->Message;

    Tonvale::Api::ApiGetPlayListRanking ranking(map->MapID(), false, token);
    ASSERT_TRUE(Run(ranking));
    ASSERT_TRUE(ranking.Response->IsSucceed) << ranking.Response->Message;
    ASSERT_EQ(ranking.TopRankings.size(), 1u);
    EXPECT_EQ(ranking.TopRankings[0].NickName, "Mina");
    EXPECT_EQ(ranking.TopRankings[0].Score, 950000);
    EXPECT_EQ(ranking.TopRankings[0].MapID, map->MapID());
    EXPECT_EQ(ranking.TopRankings[0].PerfectCount, 400);
    ASSERT_EQ(ranking.MyRankings.size(), 1u);
    EXPECT_EQ(ranking.MyRankingIndex, 0);
    EXPECT_EQ(ranking.StartIndex, 0);
    ASSERT_TRUE(ranking.MyRanking);
    EXPECT_TRUE(ranking.FriendRankings.empty());

    Tonvale::Api::ApiGetPlayListRanking lunatic(map->MapID(), true, token);  // no lunatic play yet
    ASSERT_TRUE(Run(lunatic));
    ASSERT_TRUE(lunatic.Response->IsSucceed);
    EXPECT_TRUE(lunatic.TopRankings.empty());
    EXPECT_EQ(lunatic.MyRankingIndex, -1);
    EXPECT_FALSE(lunatic.MyRanking);

    Tonvale::Api::ApiGetPlayListRankingTop top(map->MapID(), false, token);
    Tonvale::Api::ApiGetPlayListRankingMy mine(map->MapID(), false, token);
    Tonvale::Api::ApiGetPlayListRankingFriend friends(map->MapID(), false, token);
    ASSERT_TRUE(Run(top));
    ASSERT_TRUE(Run(mine));
    ASSERT_TRUE(Run(friends));
    ASSERT_TRUE(top.Response->IsSucceed && mine.Response->IsSucceed && friends.Response->IsSucceed);
    ASSERT_EQ(top.Rankings.size(), 1u);
    EXPECT_EQ(top.Rankings[0].Score, 950000);
    EXPECT_EQ(mine.MyRankingIndex, 0);
    EXPECT_EQ(mine.Rankings.size(), 1u);
    EXPECT_TRUE(mine.MyRanking);

    Tonvale::Api::ApiGetPlayListRanking unknown(987654321, false, token);
    ASSERT_TRUE(Run(unknown));
    EXPECT_FALSE(unknown.Response->IsSucceed);
}

}  // namespace

namespace {

TEST_F(StandInPlayTest, ASinglePlayEndKeepsTheRecordAndARetryHandsOutTheNextToken) {
    Tonvale::Api::ApiPlayStart start(PlayType::FREE_PLAY, GameMode::NONE, RestrictionMode::NONE, false, ChartTrack(), *map, token,
                                     EventType::NONE, 0, 0);
    ASSERT_TRUE(Run(start));
    ASSERT_TRUE(start.Response->IsSucceed) << start.Response->Message;

    auto retry = SingleEnd(start.PlayToken, *start.PublicKey, IngameEndState::RETRY, 40000);
    ASSERT_TRUE(Run(retry));
    ASSERT_TRUE(retry.Response->IsSucceed) << retry.Response->Message;
    ASSERT_TRUE(retry.PlayToken);
    EXPECT_NE(*retry.PlayToken, *start.PlayToken);
    EXPECT_TRUE(retry.RetryTriggeredSkills);

    auto clear = SingleEnd(retry.PlayToken, *start.PublicKey, IngameEndState::CLEAR, 41850);
    ASSERT_TRUE(Run(clear));
    ASSERT_TRUE(clear.Response->IsSucceed) << clear.Response->Message;
    ASSERT_TRUE(clear.BestRecord);
    EXPECT_EQ(clear.BestRecord->MapID, map->MapID());
    EXPECT_EQ(clear.BestRecord->Score, 41850);
    EXPECT_EQ(clear.BestRecord->Rate, 975000);
    EXPECT_TRUE(clear.IsNewRecord);
    EXPECT_TRUE(clear.AstralRating);
    EXPECT_FALSE(clear.PlayToken);

    // Sent again, as the client does when no reply came, each end gets the reply it first got, and the
    // record is kept once: the retry hands out the same next token, the clear the same record.
    const std::string clearReply(clear.Response->BodyText());
    ASSERT_TRUE(Run(clear));
    ASSERT_TRUE(clear.Response->IsSucceed) << clear.Response->Message;
    EXPECT_EQ(clear.Response->BodyText(), clearReply);
    EXPECT_TRUE(clear.IsNewRecord);
    const std::string next = *retry.PlayToken;
    ASSERT_TRUE(Run(retry));
    ASSERT_TRUE(retry.Response->IsSucceed) << retry.Response->Message;
    EXPECT_EQ(retry.PlayToken, next);
    const auto stored = StoredRecord();
    EXPECT_EQ(stored.Score, 41850);
    EXPECT_EQ(stored.ID, clear.BestRecord->ID);
}

TEST_F(StandInPlayTest, AnAdPlayEndsWithoutARecordAndSavesItAfterTheAd) {
    const Tonvale::Models::Track track = ChartTrack();
    Tonvale::Api::ApiADPlayStart start(PlayType::FREE_PLAY, true, track, *map, GameMode::NONE, RestrictionMode::NONE, false, token,
                                       EventType::NONE, 0, 0);
    ASSERT_TRUE(Run(start));
    ASSERT_TRUE(start.Response->IsSucceed) << start.Response->Message;

    const auto saveRecord = [&] {
        return Tonvale::Api::SafeApiADPlayEndSaveRecord(GameMode::NONE, RestrictionMode::NONE, false, PlayType::FREE_PLAY, map->Mode(),
                                                        968000.0, IngameEndState::CLEAR, 39000, 1, 380, 30, 4, 250, 0.5f,
                                                        static_cast<int32_t>(track.PackID), static_cast<int32_t>(track.TrackID),
                                                        static_cast<int32_t>(map->MapID()), start.PlayToken, *start.PublicKey, token,
                                                        EventType::NONE);
    };
    auto early = saveRecord();
    ASSERT_TRUE(Run(early));
    EXPECT_FALSE(early.Response->IsSucceed);
    EXPECT_EQ(early.Response->Message, "This ad play has not ended.");

    Tonvale::Api::SafeApiADPlayEnd end(GameMode::NONE, RestrictionMode::NONE, track.TrackID, map->MapID(), map->Mode(), 968000,
                                       IngameEndState::CLEAR, 380, 30, 4, start.PlayToken, start.TriggeredSkills, 0.5f, *start.PublicKey,
                                       token, 39000, EventType::NONE, 0);
    ASSERT_TRUE(Run(end));
    ASSERT_TRUE(end.Response->IsSucceed) << end.Response->Message;
    EXPECT_FALSE(end.Exp);
    EXPECT_TRUE(end.UpdatedUserItems.empty());

    auto save = saveRecord();
    ASSERT_TRUE(Run(save));
    ASSERT_TRUE(save.Response->IsSucceed) << save.Response->Message;
    ASSERT_TRUE(save.BestRecord);
    EXPECT_EQ(save.BestRecord->MapID, map->MapID());
    EXPECT_EQ(save.BestRecord->Score, 39000);
    EXPECT_EQ(save.BestRecord->Rate, 968000);
    EXPECT_TRUE(save.IsNewRecord);
    EXPECT_TRUE(save.AstralRating);

    // The same end and the same record sent again get their first replies; the record is kept once.
    const std::string endReply(end.Response->BodyText());
    ASSERT_TRUE(Run(end));
    ASSERT_TRUE(end.Response->IsSucceed) << end.Response->Message;
    EXPECT_EQ(end.Response->BodyText(), endReply);
    auto again = saveRecord();
    ASSERT_TRUE(Run(again));
    ASSERT_TRUE(again.Response->IsSucceed) << again.Response->Message;
    EXPECT_EQ(again.Response->BodyText(), save.Response->BodyText());
    EXPECT_TRUE(again.IsNewRecord);
    EXPECT_EQ(StoredRecord().Score, 39000);

    // Another result under the ended play's token is no resend.
    auto other = Tonvale::Api::SafeApiADPlayEndSaveRecord(GameMode::NONE, RestrictionMode::NONE, false, PlayType::FREE_PLAY, map->Mode(),
                                                          990000.0, IngameEndState::CLEAR, 45000, 1, 380, 30, 4, 250, 0.5f,
                                                          static_cast<int32_t>(track.PackID), static_cast<int32_t>(track.TrackID),
                                                          static_cast<int32_t>(map->MapID()), start.PlayToken, *start.PublicKey, token,
                                                          EventType::NONE);
    ASSERT_TRUE(Run(other));
    EXPECT_FALSE(other.Response->IsSucceed);
    EXPECT_EQ(other.Response->Message, "This play was not started, or it has ended.");
    EXPECT_EQ(StoredRecord().Score, 39000);
}

// An album end without a started play of the album is refused with a reason, and so is a course end whose
// stages do not match its end.
TEST_F(StandInPlayTest, AnAlbumEndAndAMismatchedCourseEndAreRefused) {
    Tonvale::Api::ApiPlayStart start(PlayType::FREE_PLAY, GameMode::NONE, RestrictionMode::NONE, false, ChartTrack(), *map, token,
                                     EventType::NONE, 0, 0);
    ASSERT_TRUE(Run(start));
    ASSERT_TRUE(start.Response->IsSucceed) << start.Response->Message;

    Tonvale::Api::SafeApiAlbumPlayEnd album(1, 1, IngameEndState::CLEAR, 300, 40000, 970000, GameMode::NONE, false, 80,
                                            std::vector<Tonvale::Models::ReziAlbumStageData>(), 3000, 6, *start.PublicKey, token);
    ASSERT_TRUE(Run(album));
    EXPECT_FALSE(album.Response->IsSucceed);
    EXPECT_EQ(album.Response->Message, "No play of this album was started.");
    EXPECT_FALSE(album.OldUserAlbum);

    const std::vector<std::string> packKeys = {"pack.a"};
    Tonvale::Api::SafeApiDarkAreaEnd course(packKeys, IngameEndState::CLEAR, std::vector<Tonvale::Models::DarkAreaStageData>(),
                                            GameMode::NONE, 0, 3, 6, 970000, 300, 40000, std::nullopt, 0, 0, std::string("course.1"),
                                            *start.PublicKey, token);
    ASSERT_TRUE(Run(course));
    EXPECT_FALSE(course.Response->IsSucceed);
    EXPECT_EQ(course.Response->Message, "The course's stages do not match its end.");
    EXPECT_TRUE(course.ChallengeRecords.empty());
}

// A course of three cleared stages on a held chart: the charts' records and the best course are stored and
// sent back, the best course is read again by its own request, and the same course is not taken twice. A
// course that died in its first stage keeps no course record.
TEST_F(StandInPlayTest, ACourseEndStoresTheChartsRecordsAndTheBestCourse) {
    Tonvale::Api::ApiPlayStart start(PlayType::FREE_PLAY, GameMode::NONE, RestrictionMode::NONE, false, ChartTrack(), *map, token,
                                     EventType::NONE, 0, 0);
    ASSERT_TRUE(Run(start));
    ASSERT_TRUE(start.Response->IsSucceed) << start.Response->Message;
    auto user = std::make_shared<Tonvale::User>();
    Tonvale::Api::ApiGetInitialInfo info(token);
    ASSERT_TRUE(Run(info));
    user->Tracks = info.Tracks;
    user->Maps = info.Maps;
    Tonvale::Global::SetUser(user);

    tests::JudgementScript play{{tests::Note(1000, 0)}};
    play.logic.SetClearScore(1, 1);
    const auto courseEnd = [&](std::string playId, std::vector<IngameEndState> ends, std::vector<double> scores, IngameEndState endState) {
        std::vector<Tonvale::Models::DarkAreaStageData> stages;
        for (size_t i = 0; i < ends.size(); ++i) {
            play.logic.Score = scores[i];
            stages.emplace_back(play.logic.Tally(), Tonvale::Models::CourseTrack(map->MapID()), ends[i]);
        }
        const std::vector<std::string> packKeys = {"pack.a"};
        return std::make_unique<Tonvale::Api::SafeApiDarkAreaEnd>(
            packKeys, endState, stages, GameMode::NONE, 0, static_cast<int64_t>(ends.size()) - 1, 7, 980334, 3, 12000, std::nullopt, 0,
            0, std::optional<std::string>(std::move(playId)), *start.PublicKey, token);
    };

    auto dead = courseEnd("course.0", {IngameEndState::DEAD}, {400000}, IngameEndState::DEAD);
    ASSERT_TRUE(Run(*dead));
    ASSERT_TRUE(dead->Response->IsSucceed) << dead->Response->Message;
    EXPECT_FALSE(dead->DarkAreaBestRecord);
    EXPECT_TRUE(dead->ChallengeRecords.empty());

    auto cleared = courseEnd("course.1", {IngameEndState::CLEAR, IngameEndState::FULLCOMBO_CLEAR, IngameEndState::PERFECT_CLEAR},
                             {990000, 980000, 971000}, IngameEndState::CLEAR);
    ASSERT_TRUE(Run(*cleared));
    ASSERT_TRUE(cleared->Response->IsSucceed) << cleared->Response->Message;
    ASSERT_TRUE(cleared->DarkAreaBestRecord);
    EXPECT_EQ(cleared->DarkAreaBestRecord->TotalScore, 12000);
    EXPECT_EQ(cleared->DarkAreaBestRecord->AvgRate, 980334);
    EXPECT_EQ(cleared->DarkAreaBestRecord->EndAt, 2);
    EXPECT_EQ(cleared->DarkAreaBestRecord->ChallengeRecordIDs.size(), 3u);
    ASSERT_EQ(cleared->ChallengeRecords.size(), 3u);
    EXPECT_EQ(cleared->ChallengeRecords.back().MapID, map->MapID());
    EXPECT_EQ(StoredRecord().Rate, 990000);

    Tonvale::Api::ApiDarkAreaBestRecord best(token);
    ASSERT_TRUE(Run(best));
    ASSERT_TRUE(best.DarkAreaBestRecord);
    EXPECT_EQ(best.DarkAreaBestRecord->TotalScore, 12000);

    // Sent again, the same course gets its first reply, and its score is added to the total once: the
    // next course's total holds it once.
    const std::string clearedReply(cleared->Response->BodyText());
    const int64_t total = cleared->totalAccScore;
    ASSERT_TRUE(Run(*cleared));
    ASSERT_TRUE(cleared->Response->IsSucceed) << cleared->Response->Message;
    EXPECT_EQ(cleared->Response->BodyText(), clearedReply);
    auto next = courseEnd("course.2", {IngameEndState::DEAD}, {300000}, IngameEndState::DEAD);
    ASSERT_TRUE(Run(*next));
    ASSERT_TRUE(next->Response->IsSucceed) << next->Response->Message;
    const int32_t nextScore = Tonvale::Models::DarkAreaStageData(play.logic.Tally(), Tonvale::Models::CourseTrack(map->MapID()), IngameEndState::DEAD).score;
    EXPECT_EQ(next->totalAccScore, total + nextScore);

    auto again = courseEnd("course.1", {IngameEndState::CLEAR, IngameEndState::CLEAR, IngameEndState::CLEAR}, {990000, 990000, 990000},
                           IngameEndState::CLEAR);
    ASSERT_TRUE(Run(*again));
    EXPECT_FALSE(again->Response->IsSucceed);
    EXPECT_EQ(again->Response->Message, "This course has ended.");
}

}  // namespace

namespace {

// The key pair lives in the data folder: a play started before a restart ends after it, a resend after the
// restart still gets its first reply, and --reset makes a new key.
TEST_F(StandInPlayTest, APlayStartedBeforeARestartEndsAfterIt) {
    const StartedPlay started = Start();
    Restart();
    const auto end = End(started, {981000.0, 930000});
    ASSERT_TRUE(end->Response->IsSucceed) << end->Response->Message;
    EXPECT_EQ(StoredRecord().Score, 930000);
    EXPECT_EQ(Start().publicKey, started.publicKey);

    // The same fields sent to the server's new address.
    const std::string reply(end->Response->BodyText());
    Restart();
    ProbeRequestPost resend(Api("play/end"), token, 60, false);
    for (const auto& [key, value] : end->FormFields) resend.AddFieldText(key, value);
    ASSERT_TRUE(Run(resend));
    ASSERT_TRUE(resend.Response->IsSucceed) << resend.Response->Message;
    EXPECT_EQ(resend.Response->BodyText(), reply);

    struct stat key {};
    ASSERT_EQ(::stat((standIn.DataFolder() + "/play-key.pem").c_str(), &key), 0);
    EXPECT_EQ(key.st_mode & 0777, 0600u);
    Restart({"--reset"});
    token = SignUp();
    EXPECT_NE(Start().publicKey, started.publicKey);
}

// A result that decrypts to no JSON object is a refusal, never a failure of the server; the play goes on.
TEST_F(StandInPlayTest, APlayResultThatIsNoObjectIsRefused) {
    const StartedPlay play = Start();
    for (const char* body : {"null", "[]", "5", "\"clear\"", "{\"playToken\":"}) {
        SCOPED_TRACE(body);
        const auto end = EncryptedEnd(play.publicKey, body);
        ASSERT_TRUE(Run(*end));
        EXPECT_EQ(end->Response->ResponseCode, 400);
        EXPECT_EQ(end->Response->Message, "The play result is not a JSON object.");
    }
    EXPECT_TRUE(standIn.LogLines("failed").empty()) << standIn.Log();
    EXPECT_TRUE(End(play, {950000.0, 900000})->Response->IsSucceed);
}

}  // namespace
