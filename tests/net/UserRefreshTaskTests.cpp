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
#include "models/course/UserDarkMoon.h"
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
            // A released dark moon sent without its progress record reads as no progress.
            ASSERT_TRUE(user->UserDarkMoonThumb);
            EXPECT_EQ(user->UserDarkMoonThumb->CleardStageNum, 0);
            EXPECT_EQ(user->UserDarkMoonThumb->DefaultBestRate1, 0);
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
