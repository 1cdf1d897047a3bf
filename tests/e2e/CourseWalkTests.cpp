// The course mode walked against the stand-in server as a player walks it, in windows of the three look
// sizes: from the home's course button to the course scene, the pack of short songs and the first difficulty
// chosen by touch, the play options and the draw, the three stages cleared with the lane keys, and the
// result board with its stages' scores, checked against what the server stored; then the dark moon, and back
// in the course scene the season's ranking board with the run as the player's best and the season's rewards.
// The back key is pressed on each screen the walk reaches and must close or leave it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "features/course/AstralBonusHelper.h"
#include "features/course/ControlAstralBonusUI.h"
#include "features/course/ControlDarkAreaRank.h"
#include "features/course/ControlDarkAreaRewardItem.h"
#include "features/course/ControlDarkareaRankItem.h"
#include "features/course/ControlDarkAreaResultItem.h"
#include "features/course/ControlDarkareaSelectPack.h"
#include "features/course/PopupSlotMachine.h"
#include "features/course/SceneDarkArea2.h"
#include "features/course/SceneDarkAreaResult.h"
#include "features/course/SceneDarkMoon.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/ControlPlayListReady.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/course/DarkAreaRecord.h"
#include "models/play/IngameEndState.h"
#include "net/User.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/IngameLogic.h"
#include "play/field/screen/ControlGameOver.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "play/result/ControlScrollRewardItemSimple.h"
#include "play/scene/SceneGamePlay.h"
#include "server/StandInServerTestKit.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "e2e/GameWalk.h"

namespace {

using Tonvale::UI::PopupManager;
namespace UI = Tonvale::UI;

struct Window {
    int32_t width;
    int32_t height;
};

class CourseWalk : public e2e::GameWalk, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        GameWalk::SetUp();
        // A window of the parameter's size that keeps it, as a phone's screen does.
        engine::Screen::SetSurface(GetParam().width, GetParam().height, 96.0f);
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
    }
    // From the home, by its course button, to the course scene ready for touches.
    bool EnterTheCourse() {
        auto* home = Current<UI::SceneLobby>();
        if (!home) return false;
        TapOn(home->ControlLobbyDarkArea->ButtonSelf->GetGameObject());
        return StepClosingPopups(CourseReady, 2400);
    }
    // The sample pack of four short songs.
    static constexpr int64_t SprintPack = 5;
    // The course scene with its packs loaded, taking touches, no popup over it.
    static bool CourseReady() {
        auto* course = Current<UI::SceneDarkArea2>();
        return course && course->ImagePreventTouch && !course->ImagePreventTouch->ActiveSelf() &&
               course->ControlSelectPack && !course->ControlSelectPack->SelectPackItemList.empty() && PopupManager::Count() == 0;
    }
    // The stage's play scene once its own chart runs: a logic other than the stage before's, its clock going.
    static UI::SceneGamePlay* StageRunning(int32_t stage, const Tonvale::IngameLogic* before) {
        auto* play = Current<UI::SceneGamePlay>();
        if (!play || play->StageNum != stage || !play->IngameNotePanel) return nullptr;
        const auto logic = play->IngameNotePanel->IngameLogic();
        return logic && logic.get() != before && logic->TimeMilliseconds > 0 ? play : nullptr;
    }
};

TEST_P(CourseWalk, ACourseIsDrawnPlayedThroughToItsResultBoardAndTheServerKeepsItsRecords) {
    shotPrefix = engine::Format("walk-course-{0}x{1}", GetParam().width, GetParam().height);
    ASSERT_TRUE(SignInToTheHome("coursewalk", "Coursy", false)) << standIn.Log() << Where();
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    const int64_t fragmentsAtHome = user->GetItemAmount("fragment");
    const int64_t stardustAtHome = user->GetItemAmount("stardust.default");

    // The home's course button leads to the course scene; the back key leads home again, and back in.
    ASSERT_TRUE(EnterTheCourse()) << standIn.Log() << Where();
    ASSERT_TRUE(BackKeyLeaves([] { return Current<UI::SceneLobby>() != nullptr && Current<UI::SceneLobby>()->LobbyReady; }, 2400))
        << "the back key leaves the course scene for the home; " << Where();
    ASSERT_TRUE(EnterTheCourse()) << standIn.Log() << Where();
    auto* course = Current<UI::SceneDarkArea2>();
    EXPECT_TRUE(course->selectedPackList.empty()) << "a new player has chosen no pack yet";

    // The pack panel, closed it takes no taps: the finger buttons answer. The back key closes it open.
    auto& panel = *course->ControlSelectPack;
    EXPECT_FALSE(panel.RectMain->ActiveInHierarchy()) << "the closed pack panel is hidden";
    // The finger mode's toast holds touches while it shows.
    const auto toastGone = [] {
        const auto* toasts = Tonvale::UI::ToastMessageManager::Instance.Get();
        return !toasts || !toasts->ImagePreventTouch || !toasts->ImagePreventTouch->IsActiveAndEnabled();
    };
    TapOn(course->ModeUI->ButtonThumb->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return course->ModeUI->RectMultiFinger->ActiveInHierarchy(); }, 60)) << "the finger button took its tap";
    ASSERT_TRUE(StepUntil(toastGone, 600));
    TapOn(course->ModeUI->ButtonMultiFinger->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return course->ModeUI->RectThumb->ActiveInHierarchy(); }, 60));
    ASSERT_TRUE(StepUntil([&] { return toastGone() && CourseReady(); }, 600));
    TapOn(course->UI->ButtonSelectPack->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return panel.RectMain && panel.RectMain->ActiveInHierarchy() && !course->ImagePreventTouch->ActiveSelf(); }, 600))
        << Where();
    host.Step(30);
    ASSERT_TRUE(BackKeyLeaves([&] { return !panel.RectMain->ActiveInHierarchy(); })) << "the back key closes the pack panel";
    ASSERT_TRUE(StepUntil(CourseReady, 600));
    EXPECT_EQ(Current<UI::SceneDarkArea2>(), course) << "and the scene stays";
    TapOn(course->UI->ButtonSelectPack->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return panel.RectMain && panel.RectMain->ActiveInHierarchy(); }, 600)) << Where();
    host.Step(30);
    UI::ControlSelectPackItem* sprint = nullptr;
    for (auto& row : panel.SelectPackItemList)
        if (row && row->Pack && row->Pack->PackID == SprintPack && row->GetGameObject().ActiveInHierarchy()) sprint = row.Get();
    ASSERT_TRUE(sprint) << "the pack of short songs is offered";
    ASSERT_FALSE(sprint->isLock);
    TapOn(sprint->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return sprint->RectSelected->ActiveSelf(); }, 120)) << Where();
    EXPECT_EQ(panel.TextPackCount->GetText(), "1/5 packs") << "the count of chosen packs";
    TapOn(panel.ButtonOK->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return course->selectedPackList.size() == 1 && !panel.RectMain->ActiveInHierarchy(); }, 600)) << Where();
    EXPECT_EQ(course->selectedPackList[0].PackID, SprintPack);

    // The first difficulty, NORMAL.
    TapOn(course->ModeUI->ButtonDifficulty[0]->GetGameObject());
    ASSERT_EQ(course->mode, 0);
    ASSERT_TRUE(StepUntil(CourseReady, 600));
    host.Step(30);
    Shot(1, "course");
    ExpectFinished("course scene");
    // The astral bonus's guide, from its widget, covers the scene with its ground, the widget and the top
    // bar under it; the back key closes it.
    TapOn(course->CTR_AstralBonusUI->ButtonAstralBonusInfo->GetGameObject());
    ASSERT_TRUE(PopupSettled(0)) << Where();
    host.Step(30);
    ExpectNothingOverThePopupsGround("the astral bonus's guide");
    Shot(6, "astral-bonus");
    ASSERT_TRUE(BackKeyLeaves()) << "the back key closes the astral bonus's guide; " << Where();
    ASSERT_TRUE(StepUntil(CourseReady, 600)) << Where();

    // The play button opens the play options, which the back key closes; open again, their ready button
    // draws the course.
    const auto optionsOpen = [] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<UI::PopupGlobalPlayOption2>();
        return popup && !popup->EscControl && popup->time > 1.0f;
    };
    TapOn(course->UI->ButtonPlay->GetGameObject());
    ASSERT_TRUE(StepUntil(optionsOpen, 1200)) << Where();
    ASSERT_TRUE(BackKeyLeaves([] { return PopupManager::Count() == 0; })) << "the back key closes the play options";
    ASSERT_TRUE(StepUntil(CourseReady, 600)) << Where();
    TapOn(course->UI->ButtonPlay->GetGameObject());
    ASSERT_TRUE(StepUntil(optionsOpen, 1200)) << Where();
    auto* options = PopupManager::GetPopupFromOpenPopup<UI::PopupGlobalPlayOption2>();
    TapOn(options->ControlPlayListReady->ButtonReady->GetGameObject());
    UI::PopupSlotMachine* draw = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        draw = PopupManager::GetPopupFromOpenPopup<UI::PopupSlotMachine>();
        return draw && draw->RectDrawEndUi && draw->RectDrawEndUi->ActiveInHierarchy() && draw->ButtonStart->IsInteractable();
    }, 2400)) << standIn.Log() << Where();
    ASSERT_EQ(draw->mapIDList.size(), 3u) << "three stages drawn";
    const std::vector<int64_t> drawn = draw->mapIDList;
    for (const int64_t mapID : drawn)
        EXPECT_TRUE(mapID == 70 || mapID == 80 || mapID == 90 || mapID == 100) << "a NORMAL chart of the chosen pack: " << mapID;
    host.Step(20);
    Shot(2, "draw");
    ExpectNothingOverThePopupsGround("the course draw");
    EXPECT_EQ(standIn.LogLines("POST /api/darkarea/draw/maps 200").size(), 1u);
    TapOn(draw->ButtonStart->GetGameObject());

    // Each stage, every note hit with its lane key; a cleared stage leads to the next, the last to the board.
    auto* play = AnswerUntilThePlayHasLoaded();
    ASSERT_TRUE(play) << standIn.Log();
    shotNumber = 0;
    std::vector<std::shared_ptr<Tonvale::IngameLogic>> stages;
    for (int32_t stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage + 1));
        const Tonvale::IngameLogic* before = stages.empty() ? nullptr : stages.back().get();
        ASSERT_TRUE(StepUntil([&] { return StageRunning(stage, before) != nullptr; }, 1200)) << standIn.Log() << Where();
        ASSERT_EQ(play->currentMap ? play->currentMap->MapID() : 0, drawn[static_cast<size_t>(stage)]);
        const auto logic = play->IngameNotePanel->IngameLogic();
        stages.push_back(logic);
        PlayToResult(*play, KeysForEveryNote(*logic),
                     [&] { return Current<UI::SceneGamePlay>() != play || play->StageNum != stage; });
        EXPECT_EQ(logic->MissCount, 0);
        EXPECT_EQ(logic->Score, 1000000.0) << "every note perfect";
        if (stage == 1) Shot(3, "course-play");
    }
    // The course's performer experience is closed on the way, as the player does.
    ASSERT_TRUE(StepClosingPopups([this] {
        auto* board = Current<UI::SceneDarkAreaResult>();
        if (board) CloseThePerformerExperience(board->ControlPerformerExp.Get());
        return board && board->ButtonOK && board->ButtonOK->GetGameObject().ActiveInHierarchy() && PopupManager::Count() == 0 &&
               !board->ControlPreventTouch->IsPreventActive();
    }, 2400)) << Where();
    auto* board = Current<UI::SceneDarkAreaResult>();
    // The counting texts settle.
    host.StepSeconds(3.0);
    ASSERT_EQ(standIn.LogLines("POST /api/darkarea/end 200").size(), 1u) << standIn.Log();

    // The board: a row for each stage with its score and a full rate, each score the stored record of its
    // chart (a chart drawn twice keeps one record), the course's score the sum of the stages'.
    std::vector<UI::ControlDarkAreaResultItem*> rows;
    for (auto& row : board->ResultItems)
        if (row && row->GetGameObject().ActiveInHierarchy()) rows.push_back(row.Get());
    ASSERT_EQ(rows.size(), 3u) << "the three stages played";
    const auto number = [](std::string text) {
        std::erase(text, ',');
        return text.empty() ? int64_t{-1} : std::stoll(text);
    };
    int64_t sum = 0;
    for (size_t stage = 0; stage < rows.size(); ++stage) {
        SCOPED_TRACE("row " + std::to_string(stage + 1));
        const auto best = StoredRecord(drawn[stage]);
        EXPECT_EQ(best.Rate, 1000000) << standIn.Log();
        EXPECT_EQ(rows[stage]->TextRate->GetText(), "100%");
        EXPECT_EQ(rows[stage]->TextScore->GetText(), engine::Format("{0:#,###}", best.Score));
        sum += number(rows[stage]->TextScore->GetText());
    }
    EXPECT_EQ(board->totalScore, sum);
    EXPECT_EQ(number(board->TextScore->GetText()), board->totalScore) << board->TextScore->GetText();
    EXPECT_EQ(board->TextRate->GetText(), "100%");
    // The server's cumulated course score: this account's first course.
    EXPECT_EQ(board->cumulatingScore, board->totalScore);
    Shot(4, "result-board");
    ExpectFinished("course result board");
    // The cleared run is the account's best course, with the board's score; the draw's price is gone from the
    // holdings the top bar shows.
    ASSERT_TRUE(user->DarkAreaBestRecord) << standIn.Log();
    EXPECT_GE(user->DarkAreaBestRecord->RecordID, 0);
    EXPECT_EQ(user->DarkAreaBestRecord->TotalScore, board->totalScore);
    EXPECT_EQ(user->GetItemAmount("fragment"), fragmentsAtHome - Tonvale::Helper::AstralBonusHelper::GetPlayCostRewardItem().Value);
    // Each all-perfect stage earned its play reward: the board's rewards show the three together, and the
    // holdings hold them.
    const auto* strip = dynamic_cast<const UI::ControlScrollRewardItemSimple*>(board->ControlScrollRewardItemSimple.Get());
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->RewardItemList.size(), 1u) << standIn.Log();
    EXPECT_EQ(strip->RewardItemList[0].Key(), "stardust.default");
    EXPECT_EQ(strip->RewardItemList[0].Value, 3 * 40);
    EXPECT_EQ(user->GetItemAmount("stardust.default"), stardustAtHome + 3 * 40);

    const int64_t runScore = board->totalScore;
    // The back key leaves the board as its OK does, for the dark moon; there the back key leads home.
    ASSERT_TRUE(BackKeyLeaves({}, 1200)) << "the back key leaves the result board; " << Where();
    const auto darkMoonReady = [] {
        auto* moon = Current<UI::SceneDarkMoon>();
        return moon && moon->ControlPreventTouch && !moon->ControlPreventTouch->IsPreventActive() && PopupManager::Count() == 0;
    };
    ASSERT_TRUE(StepClosingPopups(darkMoonReady, 2400)) << Where();
    host.Step(10);
    Shot(5, "dark-moon");
    ASSERT_TRUE(BackKeyLeaves([] { return Current<UI::SceneLobby>() != nullptr; }, 2400)) << "the back key leaves the dark moon; " << Where();

    // Back in the course scene the sample season runs; the run stands below the sample players' courses
    // (sample/social.json): third of the accumulated scores, second of the thumb courses.
    ASSERT_TRUE(StepUntil([] { return Current<UI::SceneLobby>() && Current<UI::SceneLobby>()->LobbyReady; }, 2400)) << Where();
    ASSERT_TRUE(EnterTheCourse()) << standIn.Log() << Where();
    course = Current<UI::SceneDarkArea2>();
    const std::string thirdPlace = Tonvale::L::Get("scene.darkarea.seasonrank", 3);
    ASSERT_TRUE(course->UI->RectSeasonOn->ActiveInHierarchy()) << "the season shows";
    EXPECT_EQ(course->UI->TextSeason->GetText(), Tonvale::L::Get("scene.darkarea.season", 1));
    EXPECT_EQ(course->UI->TextAccumulateRank->GetText(), thirdPlace);
    EXPECT_EQ(course->UI->TextThumbRank->GetText(), Tonvale::L::Get("scene.darkarea.seasonrank", 2));
    EXPECT_EQ(course->UI->TextMultiFingerRank->GetText(), "-") << "no multi-finger course played";

    // The rank button opens the board on the accumulated ranking: the run as the player's best, third after
    // the sample players, and the season's badges.
    auto& rank = *course->ControlRank;
    ASSERT_TRUE(course->UI->ButtonRankReward->GetGameObject().ActiveInHierarchy());
    TapOn(course->UI->ButtonRankReward->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return rank.RectMain->ActiveInHierarchy() && !course->ImagePreventTouch->ActiveSelf(); }, 1200)) << Where();
    host.Step(30);
    EXPECT_EQ(rank.TextRank->GetText(), thirdPlace);
    EXPECT_EQ(rank.TextAccumulate->GetText(), engine::Format("{0:#,###}", runScore)) << "the account's first course";
    EXPECT_EQ(rank.TextBestScore->GetText(), engine::Format("{0:#,###}", runScore));
    EXPECT_EQ(rank.TextBestRate->GetText(), "100%");
    EXPECT_EQ(rank.TextBestRank->GetText(), "P");
    size_t coversShown = 0;
    for (auto& cover : rank.RawImageCovers)
        if (cover && cover->GetGameObject().ActiveSelf()) ++coversShown;
    EXPECT_EQ(coversShown, 3u) << "a cover for each stage of the best course";
    std::vector<std::string> listed;
    for (const auto& row : rank.TopList) listed.push_back(row.NickName);
    EXPECT_EQ(listed, (std::vector<std::string>{"Lumi", "Rin", "Coursy"}));
    const UI::ControlDarkareaRankItem* ownRow = nullptr;
    for (auto& row : rank.ListTopRank)
        if (row && row->GetGameObject().ActiveInHierarchy() && row->DarkAreaUserRanking && row->DarkAreaUserRanking->NickName == "Coursy")
            ownRow = row.Get();
    ASSERT_TRUE(ownRow) << "the player's row shows in the top list";
    EXPECT_EQ(ownRow->TextRanking->GetText(), "3");
    EXPECT_EQ(ownRow->TextBastScore->GetText(), engine::Format("{0:#,###}", runScore));
    EXPECT_TRUE(rank.RectReward->ActiveInHierarchy()) << "the badges of the places";
    EXPECT_FALSE(rank.TextAccumulateRankingPeriod->GetText().empty()) << "the season's period";
    Shot(7, "season-ranking");
    ExpectFinished("course season ranking");

    // The reward button opens the season's rewards: a row a band, the third place's marked as the player's.
    TapOn(rank.ButtonOtherReward->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return rank.RectOtherMain->ActiveInHierarchy() && !course->ImagePreventTouch->ActiveSelf(); }, 1200)) << Where();
    host.Step(10);
    std::vector<std::string> bands;
    std::vector<bool> mine;
    for (auto& row : rank.DarkAreaRewardItemList) {
        if (!row || !row->GetGameObject().ActiveSelf()) continue;
        bands.push_back(row->TextRanking->GetText());
        mine.push_back(row->IsMyPosition);
        size_t items = 0;
        for (auto& item : row->ItemList)
            if (item && item->GetGameObject().ActiveSelf()) ++items;
        EXPECT_EQ(items, 2u) << "fragments and stardust for " << bands.back();
    }
    EXPECT_EQ(bands, (std::vector<std::string>{Tonvale::L::Get("scene.darkarea.seasonrank", 1), Tonvale::L::Get("scene.darkarea.seasonrank", 2), thirdPlace,
                                               Tonvale::L::Get("scene.darkarea.seasonranktorank", 4, 100), Tonvale::L::Get("scene.darkarea.seasontoprate", 50)}));
    EXPECT_EQ(mine, (std::vector<bool>{false, false, true, false, false}));
    Shot(8, "season-rewards");
    ExpectFinished("course season rewards");
    // The back key closes the rewards, then the board, and the scene takes touches again.
    ASSERT_TRUE(BackKeyLeaves([&] { return !rank.RectOtherMain->ActiveInHierarchy(); })) << "the back key closes the season's rewards";
    EXPECT_TRUE(rank.RectMain->ActiveInHierarchy()) << "and the board stays";
    ASSERT_TRUE(BackKeyLeaves([&] { return !rank.RectMain->ActiveInHierarchy(); }, 1200)) << "the back key closes the ranking board; " << Where();
    ASSERT_TRUE(StepUntil(CourseReady, 600)) << Where();
    EXPECT_EQ(Current<UI::SceneDarkArea2>(), course) << "and the scene stays";
}

INSTANTIATE_TEST_SUITE_P(LookSizes, CourseWalk, ::testing::Values(Window{1280, 720}, Window{1920, 1080}, Window{2340, 1080}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
