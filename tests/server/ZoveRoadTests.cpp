// The story mode walked through its screens against the stand-in server: the chapter unlocked and entered,
// the first part entered, its first stage recalled with a candidate song, that song played from the option
// popup, and the stage select opened again by the result with the stage's clear.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/story/player/PopupStory2.h"
#include "features/story/mode/ControlTuneAstra.h"
#include "features/story/mode/ControlZovePartTrackItem.h"
#include "features/story/mode/ControlZoveStageItem.h"
#include "features/story/mode/ControlZoveStageMission.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "features/story/mode/SceneZovePartSelect.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "models/play/IngameEndState.h"
#include "models/story/UserZoveStage.h"
#include "net/User.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "play/result/SceneResult3.h"
#include "play/scene/PlaySceneKit.h"
#include "play/scene/SceneGamePlay.h"
#include "server/StandInServerTestKit.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using standin::StandInServerTest;
using Tonvale::UI::PopupManager;
namespace UI = Tonvale::UI;

// Adds the play skin, the seen guides and a started game to the server set-up, so that a test can
// open story mode scenes directly.
class StandInZoveRoad : public StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        // A failed ASSERT in the base set-up returns only from that function, so the failure is
        // checked here before anything builds on it.
        if (HasFatalFailure()) return;
        playscene::RegisterPlaySkin();
        SkipFirstStartGuides();
        Tonvale::UserConfigs::ZoveChapterSelectGuideFirst.SetValue(false);
        Tonvale::UserConfigs::ZovePartSelectGuideFirst.SetValue(false);
        Tonvale::UserConfigs::ZoveStageSelectGuideFirst.SetValue(false);
        StartGame();
    }
    // Steps until `done`, closing the stories the mode plays on the way.
    bool PastStoriesUntil(const std::function<bool()>& done) {
        // Each check closes an open story first and then asks `done`, so a caller gets past
        // several stories in a row with one wait.
        return StepUntil([&] {
            if (auto* story = PopupManager::GetPopupFromOpenPopup<UI::PopupStory2>()) story->Close();
            return done();
        });
    }
    // Null both when no popup is open and when the top one is of another type, so callers wait for
    // non-null before pressing a button.
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
};

TEST_F(StandInZoveRoad, AStageIsRecalledPlayedAndClearedFromTheChapterOn) {
    const std::string token = SignUp();
    const auto user = CurrentUserWith(token);
    ASSERT_TRUE(RunTask(user->UpdateInitialInfo()));
    ASSERT_TRUE(RunTask(user->UpdateZove()));

    // The chapter: unlocked at its price, then entered.
    VodiVoza::UI::SceneManager::SceneTo<UI::SceneZoveChapterSelect>(nullptr);
    // The scene is tested before its flag because Current can be null until the change is through;
    // the later scene waits do the same.
    ASSERT_TRUE(StepUntil([] {
        auto* scene = Current<UI::SceneZoveChapterSelect>();
        return scene && scene->isReady;
    }));
    auto* chapter = Current<UI::SceneZoveChapterSelect>();
    chapter->ButtonUnlock->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Top<UI::PopupYesNo>() != nullptr; }));
    Top<UI::PopupYesNo>()->ButtonYes->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Top<UI::PopupAlert>() != nullptr; })) << standIn.Log();
    Top<UI::PopupAlert>()->ButtonOk->onClick.Invoke();
    // The active enter button alone does not end the wait: the popup count must also be 0, so that
    // no story or alert is left over the scene.
    ASSERT_TRUE(PastStoriesUntil([&] { return chapter->ButtonEnter->GetGameObject().ActiveSelf() && PopupManager::Count() == 0; }));
    chapter->ButtonEnter->onClick.Invoke();

    // The part: its card focused, then entered through its opening story.
    ASSERT_TRUE(StepUntil([] {
        auto* scene = Current<UI::SceneZovePartSelect>();
        // `targetItem` belongs to the condition because it is dereferenced right after the wait.
        return scene && scene->loaded && scene->targetItem;
    }));
    auto* part = Current<UI::SceneZovePartSelect>();
    ASSERT_FALSE(part->ControlZovePartTrackItems.empty());
    EXPECT_EQ(part->targetItem->Index, 0);
    part->targetItem->Button->onClick.Invoke();
    ASSERT_TRUE(PastStoriesUntil([] {
        auto* scene = Current<UI::SceneZoveStageSelect>();
        return scene && scene->isReady;
    }));

    // The stage: recallable after the unlock; its first candidate recalled, which opens the song's play.
    auto* stages = Current<UI::SceneZoveStageSelect>();
    ASSERT_FALSE(stages->ControlTuneAstras.empty());
    UI::ControlTuneAstra* node = stages->ControlTuneAstras[0].Get();
    // The recall starts from this state; after the play, the node at the same index must be
    // COMPLETED.
    ASSERT_EQ(node->State(), Tonvale::Models::ZoveState::CAN_BE_COMPLETE);
    node->ButtonMission->onClick.Invoke();
    auto& mission = *stages->ControlZoveStageMission;
    // Items must be listed and the loading blind gone before front() is taken, since front() of an
    // empty list is undefined.
    ASSERT_TRUE(StepUntil([&] { return !mission.ShownItems().empty() && !mission.ImageBlindLoading->GetGameObject().ActiveSelf(); }));
    UI::ControlZoveStageItem* candidate = mission.ShownItems().front();
    // Copied now because the item belongs to a panel that closes before the play, while the value
    // is compared after that.
    const int64_t picked = candidate->trackID;
    candidate->ButtonPlay->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Top<UI::PopupYesNo>() != nullptr; }));
    Top<UI::PopupYesNo>()->ButtonYes->onClick.Invoke();
    // The option popup being open is not enough to go on; its `EscControl` must be off as well.
    ASSERT_TRUE(PastStoriesUntil([] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<UI::PopupGlobalPlayOption2>();
        return popup && !popup->EscControl;
    })) << standIn.Log();
    auto* option = PopupManager::GetPopupFromOpenPopup<UI::PopupGlobalPlayOption2>();
    EXPECT_EQ(option->playType, Tonvale::Models::PlayType::ZOVE_CURATION);
    EXPECT_FALSE(mission.RectMain->GetGameObject().ActiveSelf()) << "the panel closed before the play";
    // Finds the progress by the node's stage ID, to show that the recall stored the very track
    // tapped and not just any candidate.
    const auto* recalled = Tonvale::FirstOf(user->UserZoveStages, [&](const Tonvale::Models::UserZoveStage& s) {
        return s.ZoveStageID == node->ZoveStage->ID;
    });
    ASSERT_NE(recalled, nullptr);
    EXPECT_EQ(recalled->PickedTrackPk, picked);

    // The play, cleared, and back through the result.
    option->ControlPlayListReady->ButtonReady->onClick.Invoke();
    auto* play = AnswerUntilThePlayHasLoaded();
    ASSERT_NE(play, nullptr) << standIn.Log();
    EXPECT_EQ(play->playType, Tonvale::Models::PlayType::ZOVE_CURATION);
    // Exit ends the play as cleared without playing it through. The task is only started here; the
    // steps that follow carry it on to the result.
    VodiVoza::LoomTaskExtension::Run(play->Exit(Tonvale::IngameEndState::CLEAR, false), VodiVoza::LoomTaskLevel::LEVEL_1);
    // ResultOpened runs at every check because it also closes the performer experience that may
    // lie over the result.
    ASSERT_TRUE(StepUntil([this] {
        return ResultOpened() != nullptr;
    }, 3000)) << standIn.Log();
    // Closes the top popup, one per check, until none is left to cover the result's OK button.
    ASSERT_TRUE(StepUntil([] {
        if (auto* popup = PopupManager::GetCurrentPopup()) popup->Close();
        return PopupManager::Count() == 0;
    }));
    Current<UI::SceneResult3>()->ButtonOK->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] {
        auto* scene = Current<UI::SceneZoveStageSelect>();
        return scene && scene->isReady;
    })) << standIn.Log();
    // Fetched again because the earlier pointer, like `node`, belongs to the stage select shown
    // before the play.
    stages = Current<UI::SceneZoveStageSelect>();
    EXPECT_TRUE(stages->isBackGame);
    EXPECT_TRUE(stages->isClear);
    // Index 0 is the node recalled above, so the new state and the clear effect are looked for on
    // that same entry.
    EXPECT_EQ(stages->completeIndex, 0);
    EXPECT_EQ(stages->ControlTuneAstras[0]->State(), Tonvale::Models::ZoveState::COMPLETED);
    EXPECT_TRUE(stages->ControlTuneAstras[0]->UiParticleClearEffect->IsPlaying()) << "the stage's clear effect";
}

}  // namespace
