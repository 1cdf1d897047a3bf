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

namespace {

using Tonvale::User;
using Tonvale::UI::PopupManager;
using tests::ScriptedReply;
using Task = engine::Task<void>;

// Empty arrays under every key.
nlohmann::json RefreshEmptyLists(std::initializer_list<const char*> keys) {
    nlohmann::json data = nlohmann::json::object();
    for (const char* key : keys) data[key] = nlohmann::json::array();
    return data;
}

// A failed reply; a compressed request's still carries compressed data, so it reads as an envelope.
ScriptedReply RefreshFailure(bool compressed) {
    ScriptedReply reply = compressed ? apitest::CompressedReply(nlohmann::json::object(), {{"message", "server text"}})
                                     : apitest::Reply(nullptr);
    reply.Status = 500;
    return reply;
}

// A stored play-skin preset with every part key.
nlohmann::json RefreshPlaySkin(int preset, const char* note) {
    nlohmann::json node = {{"presetNumber", preset}};
    for (const char* key : {"backgroundItemKey", "scouterItemKey", "comboJudgeItemKey", "gearItemKey", "pulseEffectItemKey",
                            "offsetSignItemKey", "speedChangeMarkerItemKey", "hitEffectItemKey"})
        node[key] = "";
    node["noteItemKey"] = note;
    return node;
}

class UserRefresh : public apitest::ApiTest {
protected:
    static std::string AlertText() {
        auto* alert = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>();
        return alert && alert->TxtContent ? alert->TxtContent->text() : std::string();
    }
    void CloseAlert() {
        ASSERT_TRUE(host.Tap("Root/Canvas/PopupManager/POPUP.alert/Panel/ButtonOk"));
        host.Step(2);
    }
};

// Each task of the family: its request, and the members that a successful reply fills; a failed
// reply leaves them unfilled.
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
                            "userConstellCharacters", "userCharacterAwakens"}),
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

TEST_F(UserRefresh, TheCoOperativeEventNamesItsUpdatedRewardsByTheCatalogue) {
    auto user = SignedInUser();
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 9, "key": "candy"}, {"pk": 10, "key": "snow"}])",
                                                               tests::nodes::Item);
    const nlohmann::json updated = {tests::nodes::UpdatedUserItem({{"ItemPk", 10}, {"amount", 40}}, {}),
                                    tests::nodes::UpdatedUserItem({{"ItemPk", 99}, {"amount", 1}}, {}),
                                    tests::nodes::UpdatedUserItem({{"ItemPk", 9}, {"amount", 25}}, {})};
    server.On("POST", "/api/allPlayerCoopPointGatheringEvent/4",
              apitest::Reply({{"totalPoint", 10}, {"rtCount", 2}, {"updatedUserItems", updated}}));
    ASSERT_TRUE(RunTask(user->UpdateAllPlayerCoopPointGatheringEventInfo(4)));  // no callback
    ASSERT_TRUE(user->AllPlayerCoopPointGatheringEventInfo);
    const auto& rewards = user->AllPlayerCoopPointGatheringEventInfo->UpdatedRewardItem;
    ASSERT_EQ(rewards.size(), 2u);  // an item that the catalogue does not hold has no key to show
    EXPECT_EQ(rewards[0].Key(), "snow");
    EXPECT_EQ(rewards[0].Value, 40);
    EXPECT_EQ(rewards[1].Key(), "candy");
    EXPECT_EQ(rewards[1].Value, 25);
}

TEST_F(UserRefresh, ADarkMoonIsPlayableOnlyWhenOneIsReleased) {
    struct Case {
        const char* name;
        ScriptedReply reply;
        bool reported;
        const char* alert;  // a key, "server text", or null for none
    };
    const Case cases[] = {
        {"thumb released", apitest::Reply({{"darkmoonThumb", tests::nodes::DarkMoon({{"specialMapPk", 8}})}, {"userDarkmoonThumb", nullptr}}),
         true, nullptr},
        {"neither released",
         apitest::Reply({{"darkmoonThumb", nullptr}, {"nextDarkmoonMulti", tests::nodes::DarkMoon({{"specialMapPk", 2}})}}), false,
         "scene.darkmoon.cannotplay"},
        {"failure", apitest::Reply(nullptr, 500), false, "server text"},
    };
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto user = SignedInUser();
        const nlohmann::json season = tests::nodes::DarkMoon({{"specialMapPk", 1}});
        const auto held = std::make_shared<Tonvale::Models::DarkMoon>(tests::ParsedJson(season), false);
        user->DarkMoonMulti = held;
        user->IsDarkMoonMultiReleased = true;
        server.On("GET", "/api/darkmoon/all", c.reply);
        std::vector<bool> reported;
        VodiVoza::LoomTask::RunTask(user->UpdateDarkMoonAsync([&reported](bool succeeded) { reported.push_back(succeeded); }),
                                    VodiVoza::LoomTaskLevel::LEVEL_0);
        ASSERT_TRUE(StepUntil([&] { return !reported.empty() || PopupManager::Count() > 0; }));
        if (c.alert) {
            const std::string text = std::string(c.alert) == "server text" ? c.alert : Tonvale::L::Get(c.alert);
            EXPECT_EQ(AlertText(), text);
            CloseAlert();
            ASSERT_TRUE(StepUntil([&] { return !reported.empty(); }));
            EXPECT_EQ(user->DarkMoonMulti, held);
            EXPECT_TRUE(user->IsDarkMoonMultiReleased);
        } else {
            ASSERT_TRUE(user->DarkMoonThumb);
            EXPECT_EQ(user->DarkMoonThumb->SpecialMapID, 8);
            EXPECT_FALSE(user->UserDarkMoonThumb);
            EXPECT_FALSE(user->IsDarkMoonMultiReleased);  // a style without a dark moon is cleared
            EXPECT_FALSE(user->DarkMoonMulti);
        }
        EXPECT_EQ(reported, std::vector<bool>{c.reported});
    }
}

TEST_F(UserRefresh, PresetWritersReplaceOneSlot) {
    auto user = SignedInUser();
    user->UserPlaySkinList = std::make_shared<std::vector<Tonvale::Models::UserPlaySkin>>();
    for (int preset : {0, 1})
        user->UserPlaySkinList->emplace_back(tests::ParsedJson(RefreshPlaySkin(preset, "note.a")));
    const nlohmann::json decos = {{{"presetNumber", 0}}, {{"presetNumber", 1}}};
    user->UserStickerInfo = std::make_shared<std::vector<Tonvale::Models::UserStickerInfo>>();
    for (const auto& deco : decos) user->UserStickerInfo->emplace_back(tests::ParsedJson(deco));
    const auto skins = user->UserPlaySkinList;
    server.On("POST", "/api/userplayskin/update/1", apitest::Reply({{"userPlaySkin", RefreshPlaySkin(1, "note.b")}}));
    server.On("POST", "/api/userplaydeco/update/0", apitest::Reply({{"userPlayDeco", {{"presetNumber", 7}}}}));
    std::pair<bool, std::string> outcome;
    auto saveSkin = [&](int32_t index) -> Task {
        auto save = user->UpdateUserPlaySkinPreset(Tonvale::Models::PlaySkinInfo{}, index);
        outcome = co_await save;
    };
    ASSERT_TRUE(RunTask(saveSkin(1)));
    EXPECT_TRUE(outcome.first);
    ASSERT_TRUE(RunTask(user->UpddateUserPlayDecoPreset("[]", 0)));
    EXPECT_EQ(user->UserPlaySkinList, skins);  // the same list, one slot changed
    EXPECT_EQ((*user->UserPlaySkinList)[1].PlaySkinInfo.PlaySkinNoteKey, "note.b");
    EXPECT_EQ((*user->UserPlaySkinList)[0].PlaySkinInfo.PlaySkinNoteKey, "note.a");
    EXPECT_EQ((*user->UserStickerInfo)[0].Order, 7);
    EXPECT_EQ((*user->UserStickerInfo)[1].Order, 1);
    EXPECT_EQ(server.LastRequest().Field("playDecoPlaceData"), "[]");

    // A slot the list does not hold keeps the list as it was.
    server.On("POST", "/api/userplayskin/update/5", apitest::Reply({{"userPlaySkin", RefreshPlaySkin(5, "note.c")}}));
    ASSERT_TRUE(RunTask(saveSkin(5)));
    EXPECT_EQ(user->UserPlaySkinList->size(), 2u);

    // A refused save answers the server's message and keeps the stored preset.
    server.On("POST", "/api/userplayskin/update/1", apitest::Reply(nullptr, 400));
    ASSERT_TRUE(RunTask(saveSkin(1)));
    EXPECT_FALSE(outcome.first);
    EXPECT_EQ(outcome.second, "server text");
    EXPECT_EQ((*user->UserPlaySkinList)[1].PlaySkinInfo.PlaySkinNoteKey, "note.b");
}

TEST_F(UserRefresh, UserMissionsArriveWithTheCommonKeysAndTheCallbackHearsTheOutcome) {
    auto user = SignedInUser();
    user->isReadyToReceiveInfo = true;
    server.On("GET", "/api/usermission",
              ScriptedReply{200,
                            nlohmann::json{{"state", 0}, {"message", ""}, {"data", nullptr},
                                           {"usermissions", {tests::nodes::UserMission({{"pk", 3}})}}}
                                .dump(),
                            "application/json"});
    std::vector<std::pair<bool, std::string>> heard;
    const User::OnEnd onEnd = [&heard](bool succeeded, const std::string& message) { heard.emplace_back(succeeded, message); };
    ASSERT_TRUE(RunTask(user->UpdateUserMissions(onEnd)));
    ASSERT_TRUE(user->UserMissions());
    EXPECT_EQ(user->UserMissions()->size(), 1u);

    server.On("GET", "/api/usermission", apitest::Reply(nullptr, 500));
    ASSERT_TRUE(RunTask(user->UpdateUserMissions(onEnd)));
    ASSERT_TRUE(RunTask(user->UpdateUserMissions()));  // without a callback it ends silently
    EXPECT_EQ(heard, (std::vector<std::pair<bool, std::string>>{{true, ""}, {false, "server text"}}));
    EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(UserRefresh, AUserDataRefreshWhileOneRunsDoesNothing) {
    auto user = SignedInUser();
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 9, "key": "performerexp"}])", tests::nodes::Item);
    user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 1, "ItemPk": 9, "amount": 600}])",
                                                                       tests::nodes::Holding);
    ScriptedReply slow = apitest::Reply({{"userProducts", {tests::nodes::UserProduct({{"ProductPk", 8}})}},
                                         {"userMemberships", nlohmann::json::array()}});
    slow.DelaySeconds = 0.2;
    server.On("GET", "/api/refreshUserData", slow);

    bool first = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(user->RefreshUserData(), &first), VodiVoza::LoomTaskLevel::LEVEL_0);
    EXPECT_TRUE(user->IsUserDataRefreshing);
    bool second = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(user->RefreshUserData(), &second), VodiVoza::LoomTaskLevel::LEVEL_0);
    EXPECT_TRUE(second);  // ended at once, without waiting for the running one
    EXPECT_FALSE(first);
    ASSERT_TRUE(StepUntil([&] { return first; }));

    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.LastRequest().Header("Custom-UserToken"), "tok");
    EXPECT_FALSE(user->IsUserDataRefreshing);
    ASSERT_TRUE(user->UserProducts);
    EXPECT_EQ(user->UserProducts->size(), 1u);
    EXPECT_EQ(user->PerformerLastEXP, 600);

    // A failed refresh clears the flag too.
    server.On("GET", "/api/refreshUserData", apitest::Reply(nullptr, 500));
    ASSERT_TRUE(RunTask(user->RefreshUserData()));
    EXPECT_FALSE(user->IsUserDataRefreshing);
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(UserRefresh, AnExpiredMissionTimerStartsOneRealRefresh) {
    StartGame();
    engine::Time::SetMaximumDeltaTime(1.0f);
    host.SetFrameSeconds(0.6);
    server.On("GET", "/api/refreshUserData",
              apitest::Reply({{"userProducts", {tests::nodes::UserProduct({{"ProductPk", 8}})}},
                              {"userMemberships", nlohmann::json::array()}}));
    auto user = SignedInUser();
    user->SetUserMissions(tests::nodes::Records<Tonvale::Models::UserMission>(
        R"([{"pk": 1, "remainingTime": 0.5}, {"pk": 2, "remainingTime": 0.3}])", tests::nodes::UserMission));
    host.Step();
    EXPECT_TRUE(user->IsUserDataRefreshing);
    ASSERT_TRUE(StepUntil([&] { return !user->IsUserDataRefreshing; }));
    host.Step(5);

    EXPECT_EQ(server.RequestCount(), 1u);  // two timers, one refresh, and no second one at once
    EXPECT_EQ(server.LastRequest().Path, "/api/refreshUserData");
    EXPECT_EQ(server.LastRequest().Header("Custom-UserToken"), "tok");
    ASSERT_TRUE(user->UserProducts);
    EXPECT_EQ(user->UserProducts->size(), 1u);
}

TEST_F(UserRefresh, ATaskEventWithoutAGaugeHoldingChangesNoHolding) {
    auto user = SignedInUser();
    const auto holdings = tests::nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 1, "ItemPk": 30, "amount": 5}])",
                                                                            tests::nodes::Holding);
    user->UserItems = holdings;
    nlohmann::json data = RefreshEmptyLists({"taskEventRewards", "userTaskEventRewards", "taskEventMissions", "userTaskEventMissions"});
    data["taskEvent"] = tests::nodes::TaskEvent({{"pk", 6}});
    server.On("GET", "/api/taskevent/6", apitest::Reply(data));
    ASSERT_TRUE(RunTask(user->UpdateTaskEvent(6)));
    EXPECT_EQ(user->UserItems, holdings);
    ASSERT_TRUE(user->TaskEvents);
    EXPECT_EQ(user->TaskEvents->size(), 1u);
    EXPECT_FALSE(user->TaskEventRenewedMissionCycle);
}

// A new sign-in replaces the User in Global while a task of the old one waits for its reply.
TEST_F(UserRefresh, ATaskKeepsItsUserUntilItEnds) {
    auto user = SignedInUser();
    ScriptedReply slow = apitest::Reply(RefreshEmptyLists({"maps"}));
    slow.DelaySeconds = 0.1;
    server.On("GET", "/api/map", slow);
    bool ended = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(user->UpdateMaps(), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
    const std::weak_ptr<User> old = user;
    user.reset();
    Tonvale::Global::SetUser(std::make_shared<User>());
    EXPECT_FALSE(old.expired());
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    EXPECT_TRUE(old.expired());
}

TEST_F(UserRefresh, TasksThatDoNothing) {
    auto user = SignedInUser();
    bool all = false;
    bool ranking = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(user->UpdateAll(), &all), VodiVoza::LoomTaskLevel::LEVEL_0);
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(user->UpdateDarkMoonRankingAsync(), &ranking), VodiVoza::LoomTaskLevel::LEVEL_0);
    EXPECT_TRUE(all);
    EXPECT_TRUE(ranking);
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
