// The story mode walked as a player walks it against the stand-in server: from the home's story button the
// chapter is unlocked with fragments, entered, its first part opened and its first stage recalled with a
// picked song; the stage's lines are read by taps, a choice is taken and the line of its branch follows, and
// the story ends at the song's option popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/GameWalk.h"
#include "engine/ui/ScrollRect.h"
#include "features/story/ControlChoice.h"
#include "features/story/ControlChoiceButton.h"
#include "features/story/ControlDialogue.h"
#include "features/story/PopupStory2.h"
#include "features/story/mode/ControlTuneAstra.h"
#include "features/story/mode/ControlZovePartTrackItem.h"
#include "features/story/mode/ControlZoveStageItem.h"
#include "features/story/mode/ControlZoveStageMission.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "features/story/mode/SceneZovePartSelect.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "features/story/mode/StoryModeHelper.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/UserZoveStage.h"

namespace {

using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupStory2;

class StoryWalk : public e2e::GameWalk {
protected:
    // The first option of the choice the story waits on, if it waits on one.
    static Tonvale::UI::CButton* WaitingChoice(PopupStory2& story) {
        engine::GameObject& holder = story.RectChoice->GetGameObject();
        if (holder.ChildCount() == 0) return nullptr;
        auto* choice = holder.GetChild(0)->GetComponent<Tonvale::UI::ControlChoice>();
        if (!choice || !choice->ScrollViewButton->GetGameObject().ActiveInHierarchy()) return nullptr;
        engine::GameObject& content = choice->ScrollViewButton->content->GetGameObject();
        if (content.ChildCount() == 0) return nullptr;
        auto* option = content.GetChild(0)->GetComponent<Tonvale::UI::ControlChoiceButton>();
        return option && option->ButtonSelf && option->ButtonSelf->Interactable() ? option->ButtonSelf.Get() : nullptr;
    }
    static std::string ShownLine(PopupStory2& story) {
        if (!story.ControlDialogue || !story.ControlDialogue->GetGameObject().ActiveInHierarchy()) return {};
        return story.ControlDialogue->TMPUIDialogue->GetText();
    }

    // Reads the open story to its end by taps, taking the first option of each choice; the lines shown, in
    // order, and the options' labels.
    void ReadTheStory(std::vector<std::string>& lines, std::vector<std::string>& options) {
        int frames = 0;
        const bool ended = StepUntil([&] {
            auto* story = PopupManager::GetPopupFromOpenPopup<PopupStory2>();
            if (!story) return true;
            if (++frames % 10 != 0) return false;
            if (Tonvale::UI::CButton* option = WaitingChoice(*story)) {
                options.push_back(option->GetGameObject().GetComponentInChildren<Tonvale::UI::CRichText>()->GetText());
                if (options.size() == 1) Shot(5, "story-choice");
                TapOn(option->GetGameObject());
                return false;
            }
            if (story->isProgressing && story->ButtonProgress->Interactable()) {
                const std::string line = ShownLine(*story);
                if (!line.empty() && (lines.empty() || lines.back() != line)) {
                    lines.push_back(line);
                    if (lines.size() == 1) Shot(4, "story-line");
                }
                TapOn(story->ButtonProgress->GetGameObject());
            }
            return false;
        }, 60 * 60);
        ASSERT_TRUE(ended) << "the story did not end; " << Where();
    }
};

TEST_F(StoryWalk, AChapterUnlockedAndAStageReadWithAChoiceTaken) {
    shotPrefix = "walk-story";
    SkipFirstStartGuides();
    ASSERT_TRUE(SignInToTheHome("storywalk", "Reader", false)) << standIn.Log() << Where();
    const auto user = Tonvale::Global::User();
    const int64_t fragments = user->GetItemAmount("fragment");
    const int64_t energy = user->GetItemAmount("veziradovova");

    // The home's story button; the chapter waits to be unlocked.
    TapOn(Current<Tonvale::UI::SceneLobby>()->ControlLobbyStoryMode->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepClosingPopups([] {
        auto* scene = Current<Tonvale::UI::SceneZoveChapterSelect>();
        return scene && scene->isReady;
    })) << Where();
    auto* chapters = Current<Tonvale::UI::SceneZoveChapterSelect>();
    ASSERT_TRUE(chapters->ButtonUnlock->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(chapters->ButtonEnter->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(chapters->TextPrice->GetText(), "300");
    host.Step(20);
    Shot(1, "chapter-select");

    // Unlocked for 300 fragments, answered yes; the server's answer opens the chapter.
    TapOn(chapters->ButtonUnlock->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupYesNo>(); }));
    host.Step(30);
    TapOn(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>()->ButtonYes->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>(); }, 1200)) << standIn.Log() << Where();
    host.Step(30);
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>()->TxtContent->GetText(),
              Tonvale::L::Get("scene.noahchapterselect.unlockresultmessage"));
    TapOn(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>()->ButtonOk->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return PopupManager::Count() == 0 && chapters->ButtonEnter->GetGameObject().ActiveInHierarchy(); }))
        << Where();
    EXPECT_EQ(user->GetItemAmount("fragment"), fragments - 300);
    EXPECT_FALSE(chapters->ButtonUnlock->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(chapters->TextProgress->GetText(), "0%");

    // Entered: the first part is open; entering it leads to its stages.
    TapOn(chapters->ButtonEnter->GetGameObject());
    ASSERT_TRUE(StepClosingPopups([] {
        auto* scene = Current<Tonvale::UI::SceneZovePartSelect>();
        return scene && scene->loaded && scene->targetItem;
    })) << Where();
    auto* parts = Current<Tonvale::UI::SceneZovePartSelect>();
    host.Step(30);
    EXPECT_EQ(parts->targetItem->ZovePart.Order, 0);
    EXPECT_TRUE(parts->GroupUnlocked->ActiveInHierarchy());
    EXPECT_EQ(parts->TextTitle->GetText(), "???") << "the song stays hidden until the part is complete";
    Shot(2, "part-select");
    engine::GameObject& enter = parts->ButtonEntrance->GetGameObject().ActiveInHierarchy() ? parts->ButtonEntrance->GetGameObject()
                                                                                           : parts->ButtonEntrance2->GetGameObject();
    TapOn(enter);
    ASSERT_TRUE(StepClosingPopups([] {
        auto* scene = Current<Tonvale::UI::SceneZoveStageSelect>();
        return scene && scene->isReady && !scene->ControlTuneAstras.empty();
    })) << Where();
    auto* stages = Current<Tonvale::UI::SceneZoveStageSelect>();
    host.Step(60);
    ASSERT_EQ(stages->ControlTuneAstras.size(), 3u);
    Shot(3, "stage-select");

    // The first stage's panel, its first song picked and the recall answered yes.
    TapOn(stages->ControlTuneAstras[0]->ButtonMission->GetGameObject());
    auto& mission = *stages->ControlZoveStageMission;
    ASSERT_TRUE(StepUntil([&] { return !mission.ShownItems().empty() && !mission.ImageBlindLoading->GetGameObject().ActiveSelf(); }))
        << Where();
    host.Step(30);
    ASSERT_EQ(mission.ShownItems().size(), 3u);
    EXPECT_FALSE(mission.ShownItems()[0]->TextTitle->GetText().empty());
    TapOn(mission.ShownItems()[0]->ButtonPlay->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupYesNo>(); })) << Where();
    host.Step(30);
    TapOn(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>()->ButtonYes->GetGameObject());

    // The stage's lines, read by taps; the first option of the choice is taken and its branch's line follows.
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupStory2>(); }, 1200)) << standIn.Log() << Where();
    std::vector<std::string> lines, options;
    ReadTheStory(lines, options);
    EXPECT_EQ(lines, (std::vector<std::string>{"The harbour stage is quiet tonight.", "Then let us wake it with the first song.",
                                               "Your voice carries over the water!"}));
    EXPECT_EQ(options, (std::vector<std::string>{"Sing along"}));

    // The story's end opens the picked song's option popup; the recall was paid and the stage recorded.
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupGlobalPlayOption2>(); }, 1200)) << Where();
    EXPECT_EQ(user->GetItemAmount("veziradovova"), energy - 2);
    ASSERT_TRUE(stages->ControlTuneAstras[0]->ZoveStage);
    const auto stage = Tonvale::Helper::StoryModeHelper::UserStageOf(stages->ControlTuneAstras[0]->ZoveStage->ID);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->State, Tonvale::Models::ZoveState::COMPLETED);
}

}  // namespace
