// Course and album runs inside the game: stage after stage in one play scene, one end request, and the
// run's own result, against the loopback server.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "play/field/screen/ControlGamePlayUI.h"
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

// The average rate of a run is the mean of the stages' whole scores rounded up, and its rank that rate's.
TEST(RunTotals, TheAverageRateIsRoundedUpAndRanked) {
    struct Case {
        std::vector<double> scores;
        int64_t averageRate;
        int32_t rank;
    };
    // The first mean is 2941000 / 3 = 980333.33, which goes up to 980334. In the third case the
    // fraction decides: dropping the .2 would leave 999999 for both stages and a mean of 999999,
    // not 1000000. A run without stages must give 0 and 0 instead of dividing by its zero count.
    const Case cases[] = {
        {{990000, 980000, 971000}, 980334, 7},
        {{1000000, 1000000, 1000000}, 1000000, 9},
        {{999999.2, 999999}, 1000000, 9},
        {{500000}, 500000, 1},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.averageRate);
        // The scripts own the logics that the second vector points to, so they are declared first
        // and destroyed last. Each sits behind a unique_ptr, which keeps its address fixed while
        // the vector grows.
        std::vector<std::unique_ptr<tests::JudgementScript>> plays;
        std::vector<std::shared_ptr<Tonvale::IngameLogic>> logics;
        for (double score : c.scores) {
            plays.push_back(std::make_unique<tests::JudgementScript>(std::vector<tests::ChartRecord>{tests::Note(1000, 0)}));
            plays.back()->logic.Score = score;
            // Builds a shared_ptr with an empty owner: it points to the script's logic but never
            // deletes it, as that logic is a member of the script.
            logics.emplace_back(std::shared_ptr<void>(), &plays.back()->logic);
        }
        const SceneGamePlay::RunTotals totals = SceneGamePlay::TotalsOfRun(logics);
        EXPECT_EQ(totals.averageRate, c.averageRate);
        EXPECT_EQ(totals.rank, c.rank);
    }
    // The lowest end decides wherever it stands in the list: here it is the first, in the next
    // check the last.
    EXPECT_EQ(SceneGamePlay::RunEndState({IngameEndState::CLEAR, IngameEndState::FULLCOMBO_CLEAR, IngameEndState::PERFECT_CLEAR}),
              IngameEndState::CLEAR);
    EXPECT_EQ(SceneGamePlay::RunEndState({IngameEndState::PERFECT_CLEAR, IngameEndState::DEAD}), IngameEndState::DEAD);
}

// Three cleared stages in one scene: HP and combo carry on, and the course is sent once, as CLEAR with end
// stage 2, the average rate 980,334 and rank 7; its record is stored and the result gets the bag.
TEST_F(PlaySceneRuns, ACourseOfThreeClearedStagesIsSentOnceAsItsLowestEnd) {
    // The record and the score in this reply are looked for again at the end, in the user and in
    // the result's bag.
    server.On("POST", "/api/darkarea/end",
              apitest::CompressedReply({{"darkAreaBestRecord", nodes::DarkAreaRecord({{"totalScore", 9000}})},
                                        {"skills", json::object()},
                                        {"bestRecords", json::array()},
                                        {"totalAccScore", 123456}}));
    SceneGamePlay* scene = Started(CourseBag());
    ASSERT_NE(scene, nullptr);
    // The raw pointer could not tell whether the scene had been destroyed in the meantime; the Ref
    // is tested for that after the next stage has begun.
    const engine::Ref<SceneGamePlay> first(scene);
    EXPECT_EQ(scene->track.TrackID, 5);

    // The call takes the amount to remove, so subtracting the target from the present HP leaves
    // 0.45 whatever the start value: from 1.0 it would remove 0.55. A value that is not full shows
    // that the next stage does not refill it.
    scene->ControlIngameHp->DecreaseHpValue(scene->ControlIngameHp->GetHp() - 0.45f);
    // Combo and maximum are set alike, so that one more hit in the next stage raises both, to 121.
    scene->IngameNotePanel->IngameLogic()->Combo = 120;
    scene->IngameNotePanel->IngameLogic()->MaxCombo = 120;
    ASSERT_TRUE(NextStage(*scene, IngameEndState::CLEAR, 990000));
    EXPECT_TRUE(first) << "the next stage plays in the same scene";
    EXPECT_EQ(scene->track.TrackID, 6);
    EXPECT_EQ(scene->currentMap->MapID(), 61);
    EXPECT_NEAR(scene->ControlIngameHp->GetHp(), 0.45f, 1e-5f);
    EXPECT_FALSE(scene->UI->ImageCountDown->GetGameObject().ActiveInHierarchy()) << "no count-down digit over the next stage";
    // Each stage has a logic of its own, so it must be fetched again here; the combo of 120 can
    // only be there because it was carried over.
    const std::shared_ptr<Tonvale::IngameLogic> second = scene->IngameNotePanel->IngameLogic();
    EXPECT_EQ(second->Combo, 120);
    // Moves the play clock to 100 s so that the press below finds a note to hit, which isHit
    // confirms.
    second->TimeMilliseconds = 100000;
    bool isHit = false;
    second->AddInput(true, 0, isHit);
    EXPECT_TRUE(isHit);
    EXPECT_EQ(second->Combo, 121) << "the combo goes on";
    // Ends the press made above, so it is not left held when the stage ends.
    second->AddInput(false, 0, isHit);

    ASSERT_TRUE(NextStage(*scene, IngameEndState::FULLCOMBO_CLEAR, 980000));
    EXPECT_EQ(scene->track.TrackID, 7);
    // Checked before the last stage ends: two finished stages must not have sent anything yet.
    EXPECT_EQ(Posted("/api/darkarea/end"), 0u);
    // The last stage has no successor to wait for, so EndStage is used and the wait is for the
    // result screen.
    EndStage(*scene, IngameEndState::PERFECT_CLEAR, 971000);

    auto* result = Reached<Tonvale::UI::SceneDarkAreaResult>();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(Posted("/api/darkarea/end"), 1u);
    const json body = SentBody();
    EXPECT_EQ(body["playId"], "course.1");
    // The pack keys travel as a string that holds JSON text, not as a JSON array. The stages do
    // too, which is why they are parsed a second time below.
    EXPECT_EQ(body["packKeys"], R"(["pack.a","pack.b"])");
    EXPECT_EQ(body["mode"], 3);
    // 3 is the number of CLEAR, the lowest of the three ends. The end stage below counts from 0,
    // so the third stage is 2.
    EXPECT_EQ(body["endState"], 3);
    EXPECT_EQ(body["endAt"], 2);
    EXPECT_EQ(body["avgRate"], 980334);
    EXPECT_EQ(body["avgRank"], 7);
    // The 120 carried over from the first stage and the one hit in the second.
    EXPECT_EQ(body["totalMaxCombo"], 121);
    const json stages = json::parse(body["stages"].get<std::string>());
    ASSERT_EQ(stages.size(), 3u);
    // The list keeps each stage's own end: the second is still a full combo, 5, although the run
    // as a whole is sent as 3.
    EXPECT_EQ(stages[1]["endState"], 5);
    EXPECT_EQ(stages[2]["MapPk"], 71);

    ASSERT_TRUE(user->DarkAreaBestRecord);
    const VodiVoza::UI::SceneParameters& bag = *result->OpenedWith;
    EXPECT_EQ(BagValue<IngameEndState>(bag, "endState"), IngameEndState::CLEAR);
    EXPECT_EQ(BagValue<int32_t>(bag, "stageNum"), 2);
    EXPECT_EQ(BagValue<int32_t>(bag, "mode"), 3);
    EXPECT_EQ((BagValue<std::vector<std::shared_ptr<Tonvale::IngameLogic>>>(bag, "ingameLogics").size()), 3u);
    EXPECT_EQ(BagValue<int64_t>(bag, "totalAccScore"), 123456);
    EXPECT_TRUE(BagValue<bool>(bag, "darkAreaIsNewRecord"));
    // From here on only the presence of the keys is checked, not what they hold.
    EXPECT_TRUE(bag.Contains("darkAreaBestRecord"));
    EXPECT_TRUE(bag.Contains("challengeRecords"));
    EXPECT_TRUE(bag.Contains("challengeRecordIsNews"));
    EXPECT_TRUE(bag.Contains("updatedUserItems"));
    EXPECT_TRUE(bag.Contains("unlockedCharts"));
    EXPECT_TRUE(bag.Contains("lunaticMode"));
}

// A first stage that ends DEAD ends the course at once: one stage, end stage 0, DEAD. Its analytics event
// names the course by its play id, as a course has no play token.
TEST_F(PlaySceneRuns, ACourseWhoseFirstStageDiesIsSentAtOnceWithOneStage) {
    // The reply has no best record, so the user must still be without one at the end of the test.
    server.On("POST", "/api/darkarea/end", apitest::CompressedReply({{"bestRecords", json::array()}}));
    SceneGamePlay* scene = Started(CourseBag());
    ASSERT_NE(scene, nullptr);
    // With both flags set by hand the event can be read from the lazys queue. They are static and
    // would carry over into other tests, so they are cleared again once the event has been read.
    Tonvale::AmplitudeManager::isAmplitudeInitiated = true;
    Tonvale::AmplitudeManager::isAmplitudeUserSetted = true;
    EndStage(*scene, IngameEndState::DEAD, 400000);
    // The event is queued some frames after the stage's end is started, so it has to be awaited.
    ASSERT_TRUE(StepUntil([] { return !Tonvale::AmplitudeManager::lazys.empty(); }));
    const auto& event = *Tonvale::AmplitudeManager::lazys.back();
    EXPECT_EQ(event.Name(), "DARKAREA_END");
    EXPECT_EQ(event.TextProperty("playToken"), "course.1");
    Tonvale::AmplitudeManager::isAmplitudeInitiated = false;
    Tonvale::AmplitudeManager::isAmplitudeUserSetted = false;
    auto* result = Reached<Tonvale::UI::SceneDarkAreaResult>();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(Posted("/api/darkarea/end"), 1u);
    const json body = SentBody();
    EXPECT_EQ(body["endState"], 0);
    EXPECT_EQ(body["endAt"], 0);
    // Only the stage that was played is sent, not the two that the course still had.
    EXPECT_EQ(json::parse(body["stages"].get<std::string>()).size(), 1u);
    EXPECT_EQ(BagValue<IngameEndState>(*result->OpenedWith, "endState"), IngameEndState::DEAD);
    EXPECT_FALSE(user->DarkAreaBestRecord);
}

// The course's ranking toast shows the table that the setting chooses, from the standing before the run
// to the one after: ranks, or the top percentage counted up; a table without an after standing shows none.
// The result screen plays the queued toasts.
TEST_F(PlaySceneRuns, TheRankingToastShowsTheChosenTablesStanding) {
    using Tonvale::UI::ToastMessageType;
    // An empty type means that no toast is expected; the three texts are then not compared.
    struct Case {
        int32_t rankType;
        json info;
        std::optional<ToastMessageType> type;
        std::string title;
        std::string before;
        std::string after;
    };
    // The format type says which fields count: 0 goes with the rank values, 1 with the
    // percentages. An after type of -1 means there is no standing after the run, even where a rank
    // of 12 before it is given.
    const json rank = {{"beforeFormatType", 0}, {"beforeValue", 12}, {"afterFormatType", 0}, {"afterValue", 5}};
    const json percentage = {{"beforeFormatType", 1}, {"beforePercentage", 40.0}, {"afterFormatType", 1}, {"afterPercentage", 3.25}};
    const json none = {{"beforeFormatType", 0}, {"beforeValue", 12}, {"afterFormatType", -1}};
    // Rank types 0, 1 and 2 choose acc, thumb and multi. In the last case the other two tables do
    // have standings, so a toast taken from the wrong table would be noticed. The percentage's
    // after text keeps its {0} placeholder, because the number is passed separately as a float and
    // counted up.
    const Case cases[] = {
        {0, {{"acc", rank}, {"thumb", none}, {"multi", none}}, ToastMessageType::ARROW_TEXT, Tonvale::L::Get("scene.darkarea.accumulateranking"),
         Tonvale::L::Get("scene.darkarea.seasonrank", 12), Tonvale::L::Get("scene.darkarea.seasonrank", 5)},
        {1, {{"acc", none}, {"thumb", percentage}, {"multi", none}}, ToastMessageType::ARROW_VALUE, Tonvale::L::Get("scene.darkarea.thumbranking"),
         Tonvale::L::Get("scene.darkarea.seasontoprate", 40.0f), Tonvale::L::Get("scene.darkarea.seasontopratetext") + "{0}%"},
        {2, {{"acc", rank}, {"thumb", rank}, {"multi", none}}, std::nullopt, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rankType);
        Tonvale::UserConfigs::DarkAreaRankType.SetValue(c.rankType);
        Tonvale::UI::ToastMessageManager* manager = Tonvale::UI::ToastMessageManager::Instance.Get();
        ASSERT_NE(manager, nullptr);
        // Toasts left from the previous case would otherwise be counted with this one's.
        manager->MessageQueue.clear();
        server.On("POST", "/api/darkarea/end", apitest::CompressedReply({{"season", 2}, {"rankingInfo", c.info}}));
        SceneGamePlay* scene = Started(CourseBag());
        ASSERT_NE(scene, nullptr);
        EndStage(*scene, IngameEndState::DEAD, 400000);
        // The toasts are read only once the result screen is up, as the reply has been handled by
        // then.
        ASSERT_NE(Reached<Tonvale::UI::SceneDarkAreaResult>(), nullptr);
        // The astral rating toasts come first.
        std::vector<Tonvale::UI::ToastMessage> ranking;
        for (const auto& queued : manager->MessageQueue)
            if (queued.Title != "Thumb Astral Rating" && queued.Title != "Multi Astral Rating") ranking.push_back(queued);
        if (!c.type) {
            EXPECT_TRUE(ranking.empty());
            continue;
        }
        ASSERT_EQ(ranking.size(), 1u);
        const Tonvale::UI::ToastMessage& toast = ranking.front();
        EXPECT_EQ(toast.MessageType, *c.type);
        EXPECT_EQ(toast.Title, c.title);
        EXPECT_EQ(toast.BeforeText, c.before);
        EXPECT_EQ(toast.AfterText, c.after);
        // Only the counted toast carries numbers: it runs from 40 to 3.25, and N2 gives it two
        // decimals.
        if (toast.MessageType == ToastMessageType::ARROW_VALUE) {
            EXPECT_FLOAT_EQ(toast.BeforeFloat, 40.0f);
            EXPECT_FLOAT_EQ(toast.AfterFloat, 3.25f);
            EXPECT_EQ(toast.DecimalPoint, "N2");
        }
    }
}

// Without a connection the course asks to resend, each time once the network-error alert is closed; yes
// sends again, no still reaches the result with empty reply data. A refused course shows the server's
// message and reaches the result as well.
TEST_F(PlaySceneRuns, AnUnrecordedCourseStillReachesItsResult) {
    // The API host is unreachable first.
    Tonvale::ServerHosts::Set("http://127.0.0.1:9", server.BaseUrl());
    // The play still starts, because only the API host was redirected and the song's files come
    // from the loopback server.
    SceneGamePlay* scene = Started(CourseBag());
    ASSERT_NE(scene, nullptr);
    EndStage(*scene, IngameEndState::DEAD, 400000);
    // Checks the order of the two popups: the question must not be open while the alert is, and it
    // appears only after the alert has been closed.
    const auto closeTheAlertBeforeTheQuestion = [this] {
        ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
        EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupYesNo>(), nullptr);
        PopupManager::GetPopupFromOpenPopup<PopupAlert>()->ClosePopup();
        ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupYesNo>() != nullptr; }));
        EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlert>(), nullptr);
    };
    closeTheAlertBeforeTheQuestion();
    PopupManager::GetPopupFromOpenPopup<PopupYesNo>()->ButtonYes->onClick.Invoke();
    // The answered question must be gone first, since the helper called next expects none to be
    // open beside the new alert.
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupYesNo>() == nullptr; }));
    closeTheAlertBeforeTheQuestion();
    PopupManager::GetPopupFromOpenPopup<PopupYesNo>()->ButtonNo->onClick.Invoke();
    auto* result = Reached<Tonvale::UI::SceneDarkAreaResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(BagValue<IngameEndState>(*result->OpenedWith, "endState"), IngameEndState::DEAD);
    // With no reply there is nothing to copy, so these keys are missing altogether, while the list
    // of challenge records is present but empty.
    EXPECT_FALSE(result->OpenedWith->Contains("exp"));
    EXPECT_FALSE(result->OpenedWith->Contains("darkAreaBestRecord"));
    EXPECT_TRUE(BagValue<std::vector<Tonvale::Models::ChallengeRecord>>(*result->OpenedWith, "challengeRecords").empty());

    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlert>(), nullptr) << "no network-error alert outlives its question";

    // The second half needs the server again: this time the request arrives and is answered with a
    // refusal.
    Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
    server.On("POST", "/api/darkarea/end", Refused());
    // The earlier pointer belonged to the run that has ended, so it is replaced before anything
    // else is done with the scene.
    scene = Started(CourseBag());
    ASSERT_NE(scene, nullptr);
    // One cleared stage before the fatal one makes the end stage 1, which sets this run apart from
    // the first, which ended at stage 0.
    ASSERT_TRUE(NextStage(*scene, IngameEndState::CLEAR, 900000));
    EndStage(*scene, IngameEndState::DEAD, 100000);
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlert>()->TxtContent->text(), "server text");
    PopupManager::GetPopupFromOpenPopup<PopupAlert>()->ClosePopup();
    // The pointer is fetched anew, as the old one belongs to the first run's result screen.
    result = Reached<Tonvale::UI::SceneDarkAreaResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(BagValue<int32_t>(*result->OpenedWith, "stageNum"), 1);
    EXPECT_EQ(BagValue<IngameEndState>(*result->OpenedWith, "endState"), IngameEndState::DEAD);
}

// An album of four charts cleared fully is sent with end stage 4; of the rewards of the next thumb level

}  // namespace
