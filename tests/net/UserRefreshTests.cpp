#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkMoon.h"
#include "models/events/AllPlayerCoopPointGatheringEventInfo.h"
#include "models/events/TaskEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/TeamCompetitionEventRankingInfo.h"
#include "models/items/Item.h"
#include "models/items/PlaySkinInfo.h"
#include "models/items/RewardItem.h"
#include "models/items/UserItem.h"
#include "models/items/UserPlaySkin.h"
#include "models/items/UserStickerInfo.h"
#include "models/missions/UserMission.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/shop/UserProduct.h"
#include "net/ApiTestKit.h"
#include "platform/Base64.h"
#include "platform/Gzip.h"
#include "support/RecordCollections.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "net/UserRefreshTestKit.h"

namespace {

using namespace userrefreshtest;

TEST_F(UserRefresh, ReplaceOnSuccessKeepOnFailure) {
    using Member = std::function<bool(const User&)>;
    struct Case {
        const char* name;
        std::function<Task(User&)> run;
        const char* method;
        const char* path;
        nlohmann::json data;
        bool compressed;
        std::vector<Member> members;
    };
    const Case cases[] = {
        {"achievements", [](User& u) { return u.UpdateAchievements(); }, "GET", "/api/achievement/raw",
         RefreshEmptyLists({"achievements"}), false, {[](const User& u) { return bool(u.Achievements); }}},
        {"constellations", [](User& u) { return u.UpdateConstellations(); }, "GET", "/api/constellation",
         RefreshEmptyLists({"constellCharacters", "characterAwakens", "characterConnections", "characterStories", "skills",
                            "userConstellCharacters", "userCharacterAwakens", "characterRewardSystems", "characterLevelSystems",
                            "characterCostSystems", "characterFavoriteSong"}),
         false,
         {[](const User& u) { return bool(u.ConstellationCharacters); }, [](const User& u) { return bool(u.CharacterAwakens); },
          [](const User& u) { return bool(u.CharacterConnections); }, [](const User& u) { return bool(u.CharacterStories); },
          [](const User& u) { return bool(u.Skills); }, [](const User& u) { return bool(u.UserConstellationCharacters); },
          [](const User& u) { return bool(u.UserCharacterAwakens); }}},
        {"dark-area record", [](User& u) { return u.UpdateDarkAreaRecords(); }, "GET", "/api/darkarea/bestrecord/v2",
         {{"bestRecord", tests::nodes::DarkAreaRecord({})}}, false, {[](const User& u) { return bool(u.DarkAreaBestRecord); }}},
        {"gacha", [](User& u) { return u.UpdateGacha(); }, "GET", "/api/gacha",
         RefreshEmptyLists({"gachas", "gachaGradePercentages", "gachaItems", "gachaBonusItems", "gachaAccumulativeItems",
                            "gachaStepUps", "userGachas", "userGachaAccumulativeItems"}),
         false,
         {[](const User& u) { return bool(u.Gachas); }, [](const User& u) { return bool(u.GachaGradePercentages); },
          [](const User& u) { return bool(u.Gachaitems); }, [](const User& u) { return bool(u.GachaBonusItems); },
          [](const User& u) { return bool(u.GachaAccumulativeItems); }, [](const User& u) { return bool(u.GachaStepUps); },
          [](const User& u) { return bool(u.UserGachas); }, [](const User& u) { return bool(u.UserGachaAccumulativeItems); }}},
        {"items", [](User& u) { return u.UpdateItems(); }, "GET", "/api/item", RefreshEmptyLists({"items"}), false,
         {[](const User& u) { return bool(u.Items); }}},
        {"labs", [](User& u) { return u.UpdateLabs(); }, "GET", "/api/lab",
         RefreshEmptyLists({"labProducts", "userLabProducts", "labMissions", "userLabMissions"}), false,
         {[](const User& u) { return bool(u.LabProducts); }, [](const User& u) { return bool(u.UserLabProducts); },
          [](const User& u) { return bool(u.LabMissions); }, [](const User& u) { return bool(u.UserLabMissions); }}},
        {"maps", [](User& u) { return u.UpdateMaps(); }, "GET", "/api/map", RefreshEmptyLists({"maps"}), false,
         {[](const User& u) { return bool(u.Maps); }}},
        {"missions", [](User& u) { return u.UpdateMissions(); }, "GET", "/api/mission", RefreshEmptyLists({"missions"}), false,
         {[](const User& u) { return bool(u.Missions); }}},
        {"story mode", [](User& u) { return u.UpdateZove(); }, "GET", "/api/zove",
         RefreshEmptyLists({"zoveChapters", "userZoveChapters", "zoveParts", "userZoveParts", "zoveStages", "userZoveStages"}), false,
         {[](const User& u) { return bool(u.ZoveChapters); }, [](const User& u) { return bool(u.UserZoveChapters); },
          [](const User& u) { return bool(u.ZoveParts); }, [](const User& u) { return bool(u.UserZoveParts); },
          [](const User& u) { return bool(u.ZoveStages); }, [](const User& u) { return bool(u.UserZoveStages); }}},
        {"packs", [](User& u) { return u.UpdatePacks(); }, "GET", "/api/pack", RefreshEmptyLists({"packs"}), false,
         {[](const User& u) { return bool(u.Packs); }}},
        {"favourites", [](User& u) { return u.UpdatePlayListFavorites(); }, "GET", "/api/userfavorite",
         {{"userfavorites", {{{"TrackPk", 7}}, {{"TrackPk", 3}}}}}, false,
         {[](const User& u) { return u.PlayListFavorites && *u.PlayListFavorites == std::vector<int64_t>{7, 3}; }}},
        {"products", [](User& u) { return u.UpdateProducts(); }, "GET", "/api/product", RefreshEmptyLists({"products"}), false,
         {[](const User& u) { return bool(u.Products); }}},
        {"holdings", [](User& u) { return u.UpdateUserItems(); }, "GET", "/api/useritem",
         {{"useritems", {tests::nodes::Holding({{"pk", 4}, {"ItemPk", 9}, {"amount", 12}})}}}, true,
         {[](const User& u) { return u.UserItems && u.UserItems->size() == 1 && u.UserItems->front().Amount == 12; }}},
        {"lab missions", [](User& u) { return u.UpdateUserLabMissions(); }, "GET", "/api/lab/userlabmission",
         RefreshEmptyLists({"userLabMissions"}), false, {[](const User& u) { return bool(u.UserLabMissions); }}},
        {"play decorations", [](User& u) { return u.UpdateUserPlayDeco(); }, "GET", "/api/userplaydeco",
         RefreshEmptyLists({"userPlayDecos"}), false, {[](const User& u) { return bool(u.UserStickerInfo); }}},
        {"play skins", [](User& u) { return u.UpdateUserPlaySkin(); }, "GET", "/api/userplayskin",
         RefreshEmptyLists({"userPlaySkins"}), false, {[](const User& u) { return bool(u.UserPlaySkinList); }}},
        {"purchases", [](User& u) { return u.UpdateUserProducts(); }, "GET", "/api/userproduct",
         {{"userproducts", {tests::nodes::UserProduct({{"ProductPk", 8}})}}}, false,
         {[](const User& u) { return u.UserProducts && u.UserProducts->size() == 1; }}},
        {"play energy", [](User& u) { return u.UpdateUserVeziraDovova(); }, "GET", "/api/veziradovova",
         {{"userVeziraDovova", tests::nodes::Holding({{"pk", 5}, {"ItemPk", 2}, {"amount", 7}})}}, false,
         {[](const User& u) { return u.UserItems && u.UserItems->size() == 1 && u.UserItems->front().ItemID == 2; }}},
        {"memberships", [](User& u) { return u.UpdateUserMembershipAsync(); }, "GET", "/api/userMembership",
         {{"userMemberships", {tests::nodes::UserMembership({})}}}, false,
         {[](const User& u) { return u.UserMembershipRecords && u.UserMembershipRecords->size() == 1; }}},
        {"task event", [](User& u) { return u.UpdateTaskEvent(6); }, "GET", "/api/taskevent/6",
         {{"taskEvent", tests::nodes::TaskEvent({{"pk", 6}})},
          {"taskEventRewards", nlohmann::json::array()},
          {"userTaskEventRewards", nlohmann::json::array()},
          {"taskEventMissions", nlohmann::json::array()},
          {"userTaskEventMissions", nlohmann::json::array()},
          {"taskEventRenewedMissionCycle", tests::nodes::TaskEventRenewedMissionCycle({})},
          {"userTaskEventGaugeItem", tests::nodes::Holding({{"pk", 8}, {"ItemPk", 30}, {"amount", 2}})}},
         false,
         {[](const User& u) { return u.TaskEvents && u.TaskEvents->size() == 1 && u.TaskEvents->front().ID == 6; },
          [](const User& u) { return bool(u.TaskEventRewards); }, [](const User& u) { return bool(u.UserTaskEventRewards); },
          [](const User& u) { return bool(u.TaskEventMissions); }, [](const User& u) { return bool(u.UserTaskEventMissions); },
          [](const User& u) { return bool(u.TaskEventRenewedMissionCycle); },
          [](const User& u) { return u.UserItems && u.UserItems->size() == 1 && u.UserItems->front().ItemID == 30; }}},
    };
    StartGame();  // the membership refresh shows its failure
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool succeed : {false, true}) {
            SCOPED_TRACE(succeed ? "success" : "failure");
            server.ClearRequests();
            server.On(c.method, c.path, succeed ? (c.compressed ? apitest::CompressedReply(c.data) : apitest::Reply(c.data))
                                                : RefreshFailure(c.compressed));
            auto user = SignedInUser();
            bool ended = false;
            VodiVoza::LoomTask::RunTask(MarkTaskEnded(c.run(*user), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
            ASSERT_TRUE(StepUntil([&] { return ended || PopupManager::Count() > 0; })) << log;
            if (!ended) {
                EXPECT_EQ(AlertText(), "server text");
                CloseAlert();
                ASSERT_TRUE(StepUntil([&] { return ended; }));
            }
            ASSERT_EQ(server.RequestCount(), 1u);
            const tests::RecordedRequest sent = server.LastRequest();
            EXPECT_EQ(sent.Method, c.method);
            EXPECT_EQ(sent.Path, c.path);
            EXPECT_EQ(sent.Header("Custom-UserToken"), "tok");
            EXPECT_EQ(sent.Header("Custom-Timeout"), "30");
            for (const Member& filled : c.members) EXPECT_EQ(filled(*user), succeed) << log;
            EXPECT_EQ(PopupManager::Count(), 0);
        }
    }
}

TEST_F(UserRefresh, TracksArriveInTitleOrderAndEqualTitlesKeepTheReplyOrder) {
    auto user = SignedInUser();
    const auto held = std::make_shared<const std::vector<Tonvale::Models::Track>>();
    user->Tracks = held;
    server.On("GET", "/api/track", apitest::Reply(nullptr, 500));
    ASSERT_TRUE(RunTask(user->UpdateTracks()));
    EXPECT_EQ(user->Tracks, held);

    nlohmann::json tracks = nlohmann::json::array();
    for (auto [pk, title] : std::vector<std::pair<int, const char*>>{{1, "Cosmos"}, {2, "aurora"}, {3, "Borealis"}, {4, "aurora"}})
        tracks.push_back(tests::nodes::Track({{"pk", pk}, {"title", title}}));
    server.On("GET", "/api/track", apitest::Reply({{"tracks", tracks}}));
    ASSERT_TRUE(RunTask(user->UpdateTracks()));
    ASSERT_TRUE(user->Tracks);
    std::vector<int64_t> order;
    for (const auto& track : *user->Tracks) order.push_back(track.TrackID);
    EXPECT_EQ(order, (std::vector<int64_t>{2, 4, 3, 1}));  // letter case does not sort capitals first
}

TEST_F(UserRefresh, MapRecordsLeaveTheLunaticRecordsAlone) {
    auto user = SignedInUser();
    const auto lunatic =
        tests::nodes::Records<Tonvale::Models::ChallengeRecord>(R"([{"MapPk": 1, "score": 900}])", tests::nodes::ChallengeRecord);
    user->BestLunaticMapRecords = lunatic;
    server.On("GET", "/api/bestrecord",
              apitest::Reply({{"bestRecords", nlohmann::json::array({tests::nodes::ChallengeRecord({{"MapPk", 2}, {"score", 500}}),
                                                                     tests::nodes::ChallengeRecord({{"MapPk", 3}, {"score", 700}})})}}));
    ASSERT_TRUE(RunTask(user->UpdateMapRecords()));
    ASSERT_TRUE(user->BestMapRecords);
    ASSERT_EQ(user->BestMapRecords->size(), 2u);
    EXPECT_EQ(user->BestMapRecords->back().Score, 700);
    EXPECT_EQ(user->BestLunaticMapRecords, lunatic);
}

TEST_F(UserRefresh, CoolDownRefreshesSendOnlyWhenTheRecordIsMissingOrOld) {
    struct Case {
        const char* name;
        std::function<Task(User&, User::ActionFinish)> run;
        const char* method;
        const char* path;
        bool compressed;
        int cooldown;
        std::function<bool(const User&)> held;
        nlohmann::json data;  // of a successful reply
    };
    const Case cases[] = {
        {"team competition", [](User& u, User::ActionFinish f) { return u.RefreshTeamCompetitionEventInfo(std::move(f)); },
         "GET", "/api/teamCompetitionEvent", false, 120, [](const User& u) { return bool(u.TeamCompetitionEventInfo); },
         nlohmann::json::object()},
        {"team ranking", [](User& u, User::ActionFinish f) { return u.RefreshCompetitionTeamRankingInfo(std::move(f)); },
         "GET", "/api/teamCompetitionEvent/moreRanking", true, 300,
         [](const User& u) { return bool(u.TeamCompetitionEventRankingInfo); },
         {{"competitionTeamRanking", nlohmann::json::object()}}},
        {"co-operative event",
         [](User& u, User::ActionFinish f) { return u.UpdateAllPlayerCoopPointGatheringEventInfo(4, std::move(f)); }, "POST",
         "/api/allPlayerCoopPointGatheringEvent/4", false, 120,
         [](const User& u) { return bool(u.AllPlayerCoopPointGatheringEventInfo); }, {{"totalPoint", 10}, {"rtCount", 2}}},
    };
    StartGame();  // failures are shown in alerts
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Clock::SetFixed(engine::DateTime(2024, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        server.ClearRequests();
        auto user = SignedInUser();
        std::vector<bool> reported;
        const User::ActionFinish report = [&reported](bool succeeded) { reported.push_back(succeeded); };
        const auto call = [&] { return RunTask(c.run(*user, report)); };

        // No record and a failure: shown, reported once the alert has closed, and nothing stored.
        server.On(c.method, c.path, RefreshFailure(c.compressed));
        VodiVoza::LoomTask::RunTask(c.run(*user, report), VodiVoza::LoomTaskLevel::LEVEL_0);
        ASSERT_TRUE(StepUntil([] { return PopupManager::Count() > 0; }));
        EXPECT_EQ(AlertText(), "server text");
        EXPECT_TRUE(reported.empty());
        CloseAlert();
        ASSERT_TRUE(StepUntil([&] { return !reported.empty(); }));
        EXPECT_EQ(reported, std::vector<bool>{false});
        EXPECT_FALSE(c.held(*user));

        // After the failure the next call sends again.
        server.On(c.method, c.path, c.compressed ? apitest::CompressedReply(c.data) : apitest::Reply(c.data));
        ASSERT_TRUE(call());
        EXPECT_EQ(server.RequestCount(), 2u);
        EXPECT_TRUE(c.held(*user));

        // Within the cool-down nothing is sent and the answer is true at once.
        engine::Clock::Advance(engine::TimeSpan::FromSeconds(c.cooldown - 1));
        bool ended = false;
        VodiVoza::LoomTask::RunTask(MarkTaskEnded(c.run(*user, report), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
        EXPECT_TRUE(ended);
        EXPECT_EQ(server.RequestCount(), 2u);

        // Once it has passed, the record is fetched again.
        engine::Clock::Advance(engine::TimeSpan::FromSeconds(1));
        ASSERT_TRUE(call());
        EXPECT_EQ(server.RequestCount(), 3u);
        EXPECT_EQ(reported, (std::vector<bool>{false, true, true, true}));
        const tests::RecordedRequest sent = server.LastRequest();
        EXPECT_EQ(sent.Method, c.method);
        EXPECT_EQ(sent.Header("Custom-UserToken"), "tok");
    }
}

}  // namespace
