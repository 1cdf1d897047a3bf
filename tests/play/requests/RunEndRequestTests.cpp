// The ends of album and course runs: their encrypted bodies and what each reads from the reply.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/data/DataEncryptor.h"
#include "frame/settings/UserConfigs.h"
#include "models/account/UserProfile.h"
#include "models/album/Album.h"
#include "models/album/UserAlbum.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/course/DarkAreaRecord.h"
#include "models/items/Item.h"
#include "models/missions/Achievement.h"
#include "net/ApiTestKit.h"
#include "play/requests/PlayEndFixtures.h"
#include "net/play/SafeApiAlbumPlayEnd.h"
#include "net/play/SafeApiDarkAreaEnd.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using apitest::CompressedReply;
using nlohmann::json;
using Tonvale::GameMode;
using Tonvale::IngameEndState;
using namespace Tonvale::Api;
namespace nodes = tests::nodes;
using playendtest::Gain;
using playendtest::ServerKey;

// 11 a currency, 15 the album's level reward.
constexpr const char* RunEndCatalogue = R"([
    {"pk": 11, "key": "gold", "category": 1, "provideType": 1},
    {"pk": 15, "key": "icon.aqua", "category": 200, "provideType": 0}
])";

// Signs in one user whose albums, items, profile and saved unlock list the end requests change. A
// test builds a request with AlbumEnd or CourseEnd, gives the server a reply, runs it, then
// compares three things: the body sent, the fields of the request, and the user.
class RunEndRequests : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        Tonvale::Helper::DataEncryptor::Init();
        user = SignedInUser();
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(tests::ParsedJson(nodes::UserProfile({}))));
        // The catalogue links the two ways a reply names an item: rewards use the key, gains use
        // the number. Without the "gold" entry for 11, an achievement reward of gold could not be
        // set against a gain of item 11.
        user->Items = nodes::Records<Tonvale::Models::Item>(RunEndCatalogue, nodes::Item);
        // Album 3 is a multi-finger album; 4 and 5 are released, 6 is closed.
        user->Albums = nodes::Records<Tonvale::Models::Album>(R"([
            {"pk": 3, "finger": 1, "isTemporary": false}, {"pk": 4, "isTemporary": false},
            {"pk": 5, "isTemporary": false}, {"pk": 6}
        ])", nodes::Album);
        // The stored best of 2000 is the mark for a new record: the usual reply of 2500 beats it,
        // the later one of 1500 does not.
        user->UserAlbums = nodes::Records<Tonvale::Models::UserAlbum>(R"([{"AlbumPk": 3, "totalScore": 2000}])", nodes::UserAlbum);
        // Saved under "77", the same key UnlockList reads. Starting with album 4 in the list shows
        // that a clear adds to it, since the result is [4,5] and not [5].
        Tonvale::UserConfigs::SaveData(Tonvale::UserConfigs::AlbumUnlockList, "77", "[4]");
    }

    // Reads the latest request the server received, so call it after Run and before another
    // request is sent.
    std::string DecryptedRunBody() const { return playendtest::DecryptedBody(server.LastRequest()); }

    // The values differ from one another so that a swapped argument shows in the body: 2 becomes
    // endAt, 700 totalMaxCombo, 64 hp, 3000 speed and 7 avgRank. RANDOM is sent as noteMode 2, the
    // flag true as lunaticMode 1, and the empty stage list as the text "[]".
    std::unique_ptr<SafeApiAlbumPlayEnd> AlbumEnd(IngameEndState endState) const {
        return std::make_unique<SafeApiAlbumPlayEnd>(3, 2, endState, 700, 2500, 975000, GameMode::RANDOM, true, 64,
                                                     std::vector<Tonvale::Models::ReziAlbumStageData>(), 3000, 7,
                                                     ServerKey().PublicXml(), "tok");
    }

    // Here 3 becomes endAt, 6 avgRank, 968000 avgRate, 900 totalMaxCombo and 9000 totalScore. The
    // empty optional stands for the shown skills and is sent as the text "null", while "course.1"
    // becomes playId.
    std::unique_ptr<SafeApiDarkAreaEnd> CourseEnd(IngameEndState endState) const {
        const std::vector<std::string> packKeys = {"pack.a", "pack.b"};
        return std::make_unique<SafeApiDarkAreaEnd>(packKeys, endState, std::vector<Tonvale::Models::DarkAreaStageData>(), GameMode::NONE,
                                                    1, 3, 6, 968000, 900, 9000, std::nullopt, 2, 1, std::optional<std::string>("course.1"),
                                                    ServerKey().PublicXml(), "tok");
    }

    // The signed-in account. Tests replace its lists between runs to set a new starting point.
    std::shared_ptr<Tonvale::User> user;
};

// The account's saved list of unlocked albums.
std::string UnlockList() { return Tonvale::UserConfigs::GetData(Tonvale::UserConfigs::AlbumUnlockList, "77").value_or("none"); }

// A full reply to a cleared album. Its gains overlap its rewards on purpose: of 40 gold, 10 come
// from the achievement, and the one icon.aqua is also the level reward, so just 30 gold should be
// left as an ordinary gain. Tests edit a copy to make the other cases.
json ClearedAlbumReply() {
    return {{"userAlbum", nodes::UserAlbum({{"AlbumPk", 3}, {"totalScore", 2500}})},
            {"unlockedUserAlbums", json::array({nodes::UserAlbum({{"AlbumPk", 5}, {"totalScore", 0}}),
                                                nodes::UserAlbum({{"AlbumPk", 6}, {"totalScore", 0}})})},
            {"updatedLamp", {1, 2}},
            {"updatedLevel", 7},
            {"levelRewards", json::array({{{"key", "icon.aqua"}, {"value", 1}}})},
            {"updatedUserItems", json::array({Gain(11, 40), Gain(15, 1)})},
            {"achievedList", json::array({nodes::Achievement({{"itemRewards", json::array({{{"key", "gold"}, {"value", 10}}})}})})}};
}

// Follows one clear from the request's own settings through the body to the stored user.
TEST_F(RunEndRequests, AnAlbumEndCarriesItsBodyAndAClearStoresTheAlbumsAndTheLevel) {
    server.On("POST", "/api/album/play/end", CompressedReply(ClearedAlbumReply()));
    const auto end = AlbumEnd(IngameEndState::CLEAR);
    EXPECT_TRUE(end->UseGZip);
    EXPECT_EQ(end->Timeout, 60);
    EXPECT_EQ(end->AlbumID(), 3);
    ASSERT_TRUE(Run(*end));
    ASSERT_TRUE(end->Response->IsSucceed) << log;
    // The body is compared as text, so the order of its fields counts as well as their values.
    // CLEAR is sent as endState 3.
    EXPECT_EQ(DecryptedRunBody(),
              R"({"AlbumPk":3,"endAt":2,"endState":3,"totalMaxCombo":700,"totalScore":2500,"avgRate":975000,"noteMode":2,)"
              R"("lunaticMode":1,"hp":64,"stages":"[]","speed":3000,"avgRank":7})");

    // The old album must be taken before the reply replaces it: it still holds 2000 here, while
    // the user's list below already holds 2500.
    ASSERT_TRUE(end->OldUserAlbum);
    EXPECT_EQ(end->OldUserAlbum->TotalScore, 2000);
    EXPECT_TRUE(end->IsNewRecored);
    // Both unlocked albums are reported to the caller, also the closed album 6 that the saved list
    // leaves out.
    ASSERT_EQ(end->UnlockedUserAlbums.size(), 2u);
    // The two numbers of updatedLamp are read in order: the first is the old count, the second the
    // new one.
    EXPECT_EQ(end->OldLampCount, 1);
    EXPECT_EQ(end->NewOpenLampCount, 2);
    EXPECT_EQ(end->UpdatedLevel, 7);
    ASSERT_EQ(end->LevelRewardItems.size(), 1u);
    // The level reward is shown as such; the gold less the achievement's reward.
    ASSERT_EQ(end->UpdatedUserItems.size(), 1u);
    EXPECT_EQ(end->UpdatedUserItems[0].UserItem.ItemID, 11);
    EXPECT_EQ(end->UpdatedUserItems[0].ItemAmount.TotalAmount, 30);

    // Album 3 is replaced and not added a second time, so one stored album plus the unlocked 5 and
    // 6 makes three.
    ASSERT_EQ(user->UserAlbums->size(), 3u);
    const auto* stored = Tonvale::FirstOf(user->UserAlbums, [](const Tonvale::Models::UserAlbum& a) { return a.AlbumID == 3; });
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->TotalScore, 2500);
    EXPECT_EQ(UnlockList(), "[4,5]") << "the closed album is not saved";
    // The finger value of album 3 decides which level the 7 goes to: the multi level takes it and
    // the thumb level keeps its 2.
    EXPECT_EQ(user->Profile()->AquaMultiLevel, 7);
    EXPECT_EQ(user->Profile()->AquaThumbLevel, 2);
    EXPECT_FALSE(user->Achievements && !user->Achievements->empty()) << "the album end records no achievements";
}

// The first part sends the same full reply for each end state, so nothing but the state can be why
// it is ignored. The request still succeeds.
TEST_F(RunEndRequests, AnAlbumRunThatDidNotClearOrReachedNoLevelChangesNothing) {
    for (const IngameEndState state : {IngameEndState::DEAD, IngameEndState::ABANDON, IngameEndState::RETRY}) {
        SCOPED_TRACE(static_cast<int>(state));
        server.On("POST", "/api/album/play/end", CompressedReply(ClearedAlbumReply()));
        const auto end = AlbumEnd(state);
        ASSERT_TRUE(Run(*end));
        ASSERT_TRUE(end->Response->IsSucceed);
        EXPECT_FALSE(end->IsNewRecored);
        // The reply says level 7, yet the request keeps 0, so a caller cannot announce a level
        // that the run did not earn.
        EXPECT_EQ(end->UpdatedLevel, 0);
        EXPECT_FALSE(end->OldUserAlbum);
        EXPECT_TRUE(end->UpdatedUserItems.empty());
        ASSERT_EQ(user->UserAlbums->size(), 1u);
        EXPECT_EQ(user->UserAlbums->front().TotalScore, 2000);
        EXPECT_EQ(UnlockList(), "[4]");
        EXPECT_EQ(user->Profile()->AquaMultiLevel, 3);
    }

    // A clear with a score of 1500 against the stored 2000 is no record, and an updatedLevel of 0
    // means that no level was reached, so the profile keeps 3 and 2 instead of being set to 0.
    json levelZero = ClearedAlbumReply();
    levelZero["updatedLevel"] = 0;
    levelZero["userAlbum"]["totalScore"] = 1500;
    server.On("POST", "/api/album/play/end", CompressedReply(levelZero));
    const auto lower = AlbumEnd(IngameEndState::CLEAR);
    ASSERT_TRUE(Run(*lower));
    ASSERT_TRUE(lower->Response->IsSucceed) << log;
    EXPECT_FALSE(lower->IsNewRecored);
    EXPECT_EQ(lower->UpdatedLevel, 0);
    EXPECT_EQ(user->Profile()->AquaMultiLevel, 3);
    EXPECT_EQ(user->Profile()->AquaThumbLevel, 2);

    // A malformed reply stores nothing.
    user->UserAlbums = nodes::Records<Tonvale::Models::UserAlbum>(R"([{"AlbumPk": 3, "totalScore": 2000}])", nodes::UserAlbum);
    // A clear can add albums and extend the saved list, so both go back to one entry here.
    // Otherwise the checks below would see what the run before left.
    Tonvale::UserConfigs::SaveData(Tonvale::UserConfigs::AlbumUnlockList, "77", "[4]");
    json broken = ClearedAlbumReply();
    // One reward without its key makes the whole reply fail. Run still returns true because the
    // request finished; the failure shows in IsSucceed.
    broken["levelRewards"][0].erase("key");
    server.On("POST", "/api/album/play/end", CompressedReply(broken));
    const auto failed = AlbumEnd(IngameEndState::CLEAR);
    ASSERT_TRUE(Run(*failed));
    EXPECT_FALSE(failed->Response->IsSucceed);
    // The albums in this reply are well formed, so an unset old album and an unchanged list show
    // that nothing is applied ahead of the part that fails.
    EXPECT_FALSE(failed->OldUserAlbum);
    EXPECT_EQ(user->UserAlbums->size(), 1u);
    EXPECT_EQ(user->UserAlbums->front().TotalScore, 2000);
    EXPECT_EQ(UnlockList(), "[4]");
}

// A full reply to a cleared course, built to meet the user's stored records: chart 21 improves
// from 980000 to 990000 and chart 22 falls from 950000 to 900000. The 40 gold gained equals the
// achievement's reward, so no ordinary gain is left over. It holds no experience entry.
json ClearedCourseReply() {
    return {{"darkAreaBestRecord", nodes::DarkAreaRecord({{"totalScore", 9000}})},
            {"skills", json::object()},
            {"bestRecords", json::array({nodes::ChallengeRecord({{"MapPk", 21}, {"rate", 990000}}),
                                         nodes::ChallengeRecord({{"MapPk", 22}, {"rate", 900000}})})},
            {"totalAccScore", 123456},
            {"unlockedCharts", json::array({{{"TrackPk", 8}, {"mode", 2}}})},
            {"updatedUserItems", json::array({Gain(11, 40)})},
            {"achievedList", json::array({nodes::Achievement({{"pk", 77}, {"itemRewards", json::array({{{"key", "gold"}, {"value", 40}}})}})})},
            {"season", 2},
            {"rankingInfo", {{"acc", json::object()}, {"thumb", json::object()}, {"multi", json::object()}}},
            {"thumbAstralRating", 13.0},
            {"isZoveStageRecallable", true}};
}

TEST_F(RunEndRequests, ACourseEndReadsItsRecordsRankingAndRewardsAndUpdatesTheUser) {
    // These bests must be in place before the run, since each new rate is judged against the
    // stored one.
    user->BestMapRecords =
        nodes::Records<Tonvale::Models::ChallengeRecord>(R"([{"MapPk": 21, "rate": 980000}, {"MapPk": 22, "rate": 950000}])",
                                                         nodes::ChallengeRecord);
    user->DarkAreaBestRecord = std::make_shared<Tonvale::Models::DarkAreaRecord>(tests::ParsedJson(nodes::DarkAreaRecord({{"totalScore", 8000}})));
    server.On("POST", "/api/darkarea/end", CompressedReply(ClearedCourseReply()));
    const auto end = CourseEnd(IngameEndState::CLEAR);
    EXPECT_TRUE(end->UseGZip);
    ASSERT_TRUE(Run(*end));
    ASSERT_TRUE(end->Response->IsSucceed) << log;
    // The pack keys and stages travel as JSON text inside the JSON body, hence the escaped quotes.
    EXPECT_EQ(DecryptedRunBody(),
              R"({"playId":"course.1","packKeys":"[\"pack.a\",\"pack.b\"]","stages":"[]","mode":1,"endAt":3,"endState":3,)"
              R"("totalMaxCombo":900,"avgRank":6,"avgRate":968000,"totalScore":9000,"skillShownList":"null","noteMode":0,)"
              R"("astralBonusIndex":2,"isAstralInjected":1})");

    ASSERT_TRUE(end->DarkAreaBestRecord);
    EXPECT_TRUE(end->DarkAreaIsNewRecord);
    EXPECT_TRUE(end->EndTriggeredSkills);
    ASSERT_EQ(end->ChallengeRecords.size(), 2u);
    // The flags stand in the order of ChallengeRecords, so index 0 speaks for chart 21 and index 1
    // for chart 22.
    EXPECT_EQ(end->ChallengeRecordIsNews, (std::vector<bool>{true, false}));
    EXPECT_EQ(end->totalAccScore, 123456);
    EXPECT_EQ(end->UnlockedCharts.size(), 1u);
    EXPECT_TRUE(end->UpdatedUserItems.empty()) << "the gold was the achievement's reward";
    EXPECT_EQ(end->CurrentSeason, 2);
    EXPECT_TRUE(end->RankingInfoList);
    ASSERT_TRUE(end->AstralRating);
    EXPECT_FLOAT_EQ(end->AstralRating->UpdatedThumbAstralRating, 13.0f);
    EXPECT_FALSE(end->Exp);
    ASSERT_TRUE(user->Achievements);
    EXPECT_EQ(user->Achievements->front().AchievementID, 77);
    // The recallable flag comes straight from the reply, and the clear effect is switched on along
    // with it. The reply has no entry for the mission flag, which stays off.
    EXPECT_TRUE(user->isZoveStageRecallable);
    EXPECT_TRUE(user->isZoveStageClearEffect);
    EXPECT_FALSE(user->isMissionResearchable);
}

// Three runs on one user: a failed course, a clear below the stored best, and a reply that cannot
// be read.
TEST_F(RunEndRequests, ACourseThatFailedReadsNoCourseRecordAndASeasonOfZeroNoRanking) {
    json reply = ClearedCourseReply();
    // Zero stands for no season, so the ranking is skipped although the reply still carries
    // rankingInfo.
    reply["season"] = 0;
    server.On("POST", "/api/darkarea/end", CompressedReply(reply));
    const auto dead = CourseEnd(IngameEndState::DEAD);
    ASSERT_TRUE(Run(*dead));
    ASSERT_TRUE(dead->Response->IsSucceed);
    EXPECT_FALSE(dead->DarkAreaBestRecord);
    EXPECT_FALSE(dead->DarkAreaIsNewRecord);
    EXPECT_FALSE(dead->EndTriggeredSkills);
    // The records of the single charts are read even after a failed course; only the course's own
    // record and its skills depend on the clear.
    EXPECT_EQ(dead->ChallengeRecords.size(), 2u);
    EXPECT_FALSE(dead->RankingInfoList);

    // A new best below the stored one is no new course record.
    user->DarkAreaBestRecord = std::make_shared<Tonvale::Models::DarkAreaRecord>(tests::ParsedJson(nodes::DarkAreaRecord({{"totalScore", 9500}})));
    server.On("POST", "/api/darkarea/end", CompressedReply(ClearedCourseReply()));
    const auto lower = CourseEnd(IngameEndState::CLEAR);
    ASSERT_TRUE(Run(*lower));
    ASSERT_TRUE(lower->Response->IsSucceed) << log;
    EXPECT_FALSE(lower->DarkAreaIsNewRecord);

    // The runs above received achievements and the recallable flag, so both are cleared to let the
    // last checks show that the broken reply sets neither.
    user->Achievements.reset();
    user->isZoveStageRecallable = false;
    json broken = ClearedCourseReply();
    // A number where an object belongs breaks the ranking alone. The chart records and
    // achievements in the same reply are sound, yet they must not be kept either.
    broken["rankingInfo"]["acc"] = 5;
    server.On("POST", "/api/darkarea/end", CompressedReply(broken));
    const auto failed = CourseEnd(IngameEndState::CLEAR);
    ASSERT_TRUE(Run(*failed));
    EXPECT_FALSE(failed->Response->IsSucceed);
    EXPECT_TRUE(failed->ChallengeRecords.empty());
    EXPECT_FALSE(failed->DarkAreaBestRecord);
    EXPECT_FALSE(user->Achievements);
    EXPECT_FALSE(user->isZoveStageRecallable);
}

}  // namespace
