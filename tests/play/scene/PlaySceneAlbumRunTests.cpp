// Course and album runs inside the game: stage after stage in one play scene, one end request, and the
// run's own result, against the loopback server.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/album/result/SceneReziAlbumResult.h"
#include "features/course/SceneDarkAreaResult.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeEvent.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/album/Album.h"
#include "models/album/ReziAlbumChallengeReward.h"
#include "models/album/UserAlbum.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/course/DarkAreaRecord.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "models/items/UserItem.h"
#include "models/play/CourseTrack.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "net/ServerHosts.h"
#include "platform/Files.h"
#include "play/JudgementScript.h"
#include "play/field/ControlIngameNotePanel.h"
#include "models/play/IngameEndState.h"
#include "play/field/IngameLogic.h"
#include "play/field/view/hud/ControlIngameHp.h"
#include "play/requests/PlayEndFixtures.h"
#include "play/scene/PlaySceneInTheGame.h"
#include "play/scene/SceneGamePlay.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "support/TestRsaKey.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "play/scene/PlaySceneRunsKit.h"

namespace {

using namespace playsceneruns;

// (the profile's 2 + 1), the one that is unique and already owned is not shown, the other one is.
TEST_F(PlaySceneRuns, AFullyClearedAlbumIsSentWithEndStageFourWithoutOwnedUniqueRewards) {
    // Both rewards of the run exist as items, but the user holds only number 15, "icon.aqua". That
    // one difference decides which of them the result shows.
    user->Items = nodes::Records<Tonvale::Models::Item>(
        R"([{"pk": 15, "key": "icon.aqua", "category": 200}, {"pk": 16, "key": "icon.new", "category": 200}])", nodes::Item);
    user->UserItems = nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 150, "ItemPk": 15, "amount": 1}])", nodes::Holding);
    auto meta = std::make_shared<Tonvale::MetaData>();
    // Only a reward listed here is dropped when the user already has it. Both are listed, so
    // "icon.new" shows that a unique reward not yet held still comes through.
    meta->UniqueRewards = {"icon.aqua", "icon.new"};
    meta->ReziAlbumChallengeRewards.emplace_back(tests::ParsedJson(json::array({{{"key", "icon.aqua"}, {"value", 1}},
                                                                                 {{"key", "icon.new"}, {"value", 1}}})),
                                                 true, 3);
    // Set before the play starts, since the run and its result read the unique rewards from here.
    Tonvale::Global::SetMetaData(meta);
    server.On("POST", "/api/album/play/end",
              apitest::CompressedReply({{"userAlbum", nodes::UserAlbum({{"AlbumPk", 9}, {"totalScore", 3000}})},
                                        {"updatedLamp", {1, 2}},
                                        {"levelRewards", json::array({{{"key", "icon.aqua"}, {"value", 1}}, {{"key", "icon.new"}, {"value", 1}}})}}));
    SceneGamePlay* scene = Started(AlbumBag());
    ASSERT_NE(scene, nullptr);
    // Three stages lead on to another chart, and their map numbers go up by 10: 61, 71 and 81
    // after the first, 51. The fourth is ended outside the loop because no stage follows it.
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(NextStage(*scene, IngameEndState::CLEAR, 990000));
        EXPECT_EQ(scene->currentMap->MapID(), 51 + 10 * (stage + 1));
    }
    EndStage(*scene, IngameEndState::FULLCOMBO_CLEAR, 990000);
    auto* result = Reached<Tonvale::UI::SceneReziAlbumResult>();
    ASSERT_NE(result, nullptr);
    // One request covers the whole run; ending a stage that has a successor sends nothing to this
    // path.
    ASSERT_EQ(Posted("/api/album/play/end"), 1u);
    const json body = SentBody();
    EXPECT_EQ(body["AlbumPk"], 9);
    // The end stage counts from 0, so 4 is one past the last chart and means that all four were
    // cleared.
    EXPECT_EQ(body["endAt"], 4);
    EXPECT_EQ(body["endState"], 3);
    // The stages are sent as a string that itself holds JSON, so it has to be parsed a second time
    // before its entries can be counted.
    EXPECT_EQ(json::parse(body["stages"].get<std::string>()).size(), 4u);

    const VodiVoza::UI::SceneParameters& bag = *result->OpenedWith;
    EXPECT_EQ(BagValue<int32_t>(bag, "albumID"), 9);
    const auto shown = BagValue<std::vector<Tonvale::Models::RewardItem>>(bag, "levelReward");
    // The server's reply names both rewards, so the filtering happens on this side, before the
    // result scene gets its bag.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Key(), "icon.new");
    EXPECT_TRUE(BagValue<bool>(bag, "isNewRecord"));
    EXPECT_EQ(BagValue<int32_t>(bag, "oldLampCount"), 1);
    EXPECT_EQ(BagValue<int32_t>(bag, "newLampCount"), 2);
    EXPECT_TRUE(bag.Contains("oldUserAlbum"));
}

// An album that fails its third chart is sent at once with end stage 2; one the server refuses shows the
// message and returns to the albums.
TEST_F(PlaySceneRuns, AnAlbumFailingItsThirdChartIsSentWithEndStageTwo) {
    // The refusal lets one test cover two things: the request of a failed run, and the way back
    // when the server does not accept it.
    server.On("POST", "/api/album/play/end", Refused());
    SceneGamePlay* scene = Started(AlbumBag());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(NextStage(*scene, IngameEndState::CLEAR, 990000));
    ASSERT_TRUE(NextStage(*scene, IngameEndState::PERFECT_CLEAR, 1000000));
    // A dead stage ends the run at once. The fourth chart is never played, so the wait below is
    // for the alert and not for another stage.
    EndStage(*scene, IngameEndState::DEAD, 300000);
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
    ASSERT_EQ(Posted("/api/album/play/end"), 1u);
    const json body = SentBody();
    // The third chart has index 2, counted from 0. The list of stages still has three entries,
    // because the failed one is sent along with the two cleared ones.
    EXPECT_EQ(body["endAt"], 2);
    EXPECT_EQ(body["endState"], 0);
    EXPECT_EQ(json::parse(body["stages"].get<std::string>()).size(), 3u);
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlert>()->TxtContent->text(), "server text");
    // The scene changes only after the player has closed the message, and it goes to the album
    // list without passing through the run's result.
    PopupManager::GetPopupFromOpenPopup<PopupAlert>()->ClosePopup();
    EXPECT_NE(Reached<Tonvale::UI::SceneReziAlbum>(), nullptr);
}

}  // namespace
