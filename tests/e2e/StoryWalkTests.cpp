// The story mode walked as a player walks it against the stand-in server: from the home's story button the
// chapter is unlocked with fragments, entered, its first part opened and its first stage recalled with a
// picked song; the stage's lines are read by taps, a choice is taken and the line of its branch follows, and
// the story ends at the song's option popup. Then every other stage is recalled and every part completed for
// its price, to the chapter's end and its reward.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/GameWalk.h"
#include "engine/ui/ScrollRect.h"
#include "features/story/player/ControlChoice.h"
#include "features/story/player/ControlChoiceButton.h"
#include "features/story/player/ControlDialogue.h"
#include "features/story/player/PopupStory2.h"
#include "features/story/mode/ControlTuneAstra.h"
#include "features/story/mode/ControlZovePartTrackItem.h"
#include "features/story/mode/ControlZoveStageItem.h"
#include "features/story/mode/ControlZoveStageMission.h"
#include "features/story/mode/PopupZoveChapterPackIcon.h"
#include "features/story/mode/PopupZovePartTrack.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "features/story/mode/SceneZovePartSelect.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "features/story/mode/StoryModeHelper.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZovePart.h"
#include "features/gacha/PopupReward3.h"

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

    static bool StagesReady() {
        auto* scene = Current<Tonvale::UI::SceneZoveStageSelect>();
        return scene && scene->isReady && !scene->ControlTuneAstras.empty() && PopupManager::Count() == 0;
    }
    static bool PartsReady() {
        auto* scene = Current<Tonvale::UI::SceneZovePartSelect>();
        return scene && scene->loaded && scene->targetItem && PopupManager::Count() == 0;
    }
    // Steps until `done`, closing the popups on the way: the song and pack pictures of a clear by a tap on
    // them once they take it, any other with the back key.
    template <class Predicate>
    bool StepTappingThrough(Predicate done, int maxFrames = 1800) {
        int frames = 0;
        return StepUntil([&] {
            if (done()) return true;
            auto* top = PopupManager::GetCurrentPopup();
            if (!top || ++frames % 20 != 0) return false;
            Tonvale::UI::CButton* background = nullptr;
            if (auto* track = dynamic_cast<Tonvale::UI::PopupZovePartTrack*>(top)) background = track->ButtonBackground.Get();
            if (auto* icon = dynamic_cast<Tonvale::UI::PopupZoveChapterPackIcon*>(top)) background = icon->ButtonBackground.Get();
            if (background) {
                // Near its corner: the picture and the texts lie over its middle.
                if (background->Interactable()) {
                    const engine::Rect box = engine::TestHost::ScreenRect(background->GetGameObject());
                    host.Tap({box.x + 24, box.y + 24});
                    host.Step(2);
                }
            } else if (!dynamic_cast<Tonvale::UI::PopupReward3*>(top)) {
                host.TapKey(engine::KeyCode::Escape);
            }
            return false;
        }, maxFrames);
    }
    // The question on top answered yes once it has opened.
    void AnswerYes() {
        ASSERT_TRUE(StepUntil([] {
            auto* question = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>();
            return question && question->time > 0.4f;
        })) << Where();
        TapOn(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>()->ButtonYes->GetGameObject());
    }
    // From the part select, the part of `order` focused by a tap on its card and entered.
    void EnterPart(int32_t order) {
        ASSERT_TRUE(StepTappingThrough(PartsReady)) << Where();
        auto* parts = Current<Tonvale::UI::SceneZovePartSelect>();
        if (parts->targetItem->ZovePart.Order != order) {
            ASSERT_LT(order, static_cast<int32_t>(parts->ControlZovePartTrackItems.size()));
            auto& card = *parts->ControlZovePartTrackItems[static_cast<std::size_t>(order)];
            ASSERT_TRUE(card.GetGameObject().ActiveInHierarchy()) << "part " << order << " is open";
            TapOn(card.Button->GetGameObject());
            ASSERT_TRUE(StepUntil([&] { return parts->targetItem && parts->targetItem->ZovePart.Order == order; })) << Where();
            host.Step(10);
        }
        EXPECT_TRUE(parts->GroupUnlocked->ActiveInHierarchy()) << "part " << order;
        TapOn(parts->ButtonEntrance->GetGameObject().ActiveInHierarchy() ? parts->ButtonEntrance->GetGameObject()
                                                                         : parts->ButtonEntrance2->GetGameObject());
        ASSERT_TRUE(StepClosingPopups(StagesReady)) << Where();
        host.Step(10);
    }
    // On the stage select, the stage's first song picked and its recall answered yes; true once the
    // recall's story, if any, has opened or the option popup has.
    void RecallStage(std::size_t index) {
        auto* stages = Current<Tonvale::UI::SceneZoveStageSelect>();
        ASSERT_LT(index, stages->ControlTuneAstras.size());
        TapOn(stages->ControlTuneAstras[index]->ButtonMission->GetGameObject());
        auto& mission = *stages->ControlZoveStageMission;
        ASSERT_TRUE(StepUntil([&] {
            return !mission.ShownItems().empty() && !mission.ImageBlindLoading->GetGameObject().ActiveSelf() &&
                   mission.ShownItems()[0]->ButtonPlay->Interactable();
        })) << Where();
        host.Step(10);
        TapOn(mission.ShownItems()[0]->ButtonPlay->GetGameObject());
        AnswerYes();
        ASSERT_TRUE(StepUntil([] {
            return PopupManager::IsPopupOpend<PopupStory2>() || PopupManager::IsPopupOpend<Tonvale::UI::PopupGlobalPlayOption2>();
        }, 1200)) << standIn.Log() << Where();
    }
    // Every stage recalled, the stage select left and entered again, and the part completed with its price.
    void CompletePart(int32_t order) {
        auto* stages = Current<Tonvale::UI::SceneZoveStageSelect>();
        TapOn(stages->ButtonBack->GetGameObject());
        EnterPart(order);
        stages = Current<Tonvale::UI::SceneZoveStageSelect>();
        ASSERT_TRUE(stages->ButtonRecover->Interactable()) << "every stage of part " << order << " is complete";
        TapOn(stages->ButtonRecover->GetGameObject());
        AnswerYes();
        ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneZoveStageSelect>() == nullptr; }, 1800)) << standIn.Log() << Where();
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
                // Every wait for a tap, the last one too, has a line on the screen to tap on from.
                EXPECT_FALSE(line.empty()) << "the story waits on an empty stage after " << lines.size() << " lines";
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

// Each stage of the chapter is played at ten frames a second: a stage needs a clear, not every note's best.
constexpr double kStagePlayFrame = 1.0 / 10.0;

TEST_F(StoryWalk, AChapterReadToItsEndWithAChoiceTakenAndItsRewardReceived) {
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
    // The chapter's opening story plays once after the unlock, read by taps.
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupStory2>(); }, 1200)) << Where();
    std::vector<std::string> opening, openingOptions;
    ReadTheStory(opening, openingOptions);
    EXPECT_EQ(opening, (std::vector<std::string>{"Every song starts with a single note.", "Then let us find ours, one stage at a time."}));
    EXPECT_TRUE(openingOptions.empty());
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
    const int64_t partPrice = parts->targetItem->ZovePart.Price;
    const int32_t partCount = static_cast<int32_t>(parts->ControlZovePartTrackItems.size());
    ASSERT_EQ(partCount, 4);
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
                                               "Your voice carries over the water!", "The harbour is singing with us now."}));
    EXPECT_EQ(options, (std::vector<std::string>{"Sing along"}));

    // The story's end opens the picked song's option popup; the recall was paid and the stage recalled. Its
    // play, of a song of a pack not bought, completes it.
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupGlobalPlayOption2>(); }, 1200)) << Where();
    EXPECT_EQ(user->GetItemAmount("veziradovova"), energy - 2);
    ASSERT_TRUE(stages->ControlTuneAstras[0]->ZoveStage);
    const int64_t firstStage = stages->ControlTuneAstras[0]->ZoveStage->ID;
    const auto stage = Tonvale::Helper::StoryModeHelper::UserStageOf(firstStage);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->State, Tonvale::Models::ZoveState::RECALLED);
    ASSERT_TRUE(PlayFromTheOptionsAndBack(StagesReady, kStagePlayFrame)) << Where() << standIn.Log();
    const auto played = Tonvale::Helper::StoryModeHelper::UserStageOf(firstStage);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->State, Tonvale::Models::ZoveState::COMPLETED);

    // The rest of the chapter: every stage of every part recalled and each part completed for its price,
    // the next part opening after it.
    const int64_t fragmentsBeforeParts = user->GetItemAmount("fragment");
    for (int32_t order = 0; order < partCount; ++order) {
        SCOPED_TRACE("part " + std::to_string(order));
        if (order > 0) EnterPart(order);
        if (HasFatalFailure()) return;
        const std::size_t nodes = Current<Tonvale::UI::SceneZoveStageSelect>()->ControlTuneAstras.size();
        for (std::size_t index = order == 0 ? 1 : 0; index < nodes; ++index) {
            RecallStage(index);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(PlayFromTheOptionsAndBack(StagesReady, kStagePlayFrame)) << Where() << standIn.Log();
        }
        CompletePart(order);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(user->GetItemAmount("veziradovova"), energy - 2 * 3 * partCount);

    // The last part's clear leads back to the chapter, now complete: its pack icon, then its reward.
    ASSERT_TRUE(StepTappingThrough([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupZoveChapterPackIcon>(); }, 3000)) << Where();
    ASSERT_TRUE(StepTappingThrough([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupReward3>(); })) << Where();
    auto* reward = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupReward3>();
    ASSERT_EQ(reward->RewardItemList.size(), 1u);
    EXPECT_EQ(reward->RewardItemList[0].Key(), "fragment");
    EXPECT_EQ(reward->RewardItemList[0].Value, 500);
    host.Step(60);
    Shot(6, "chapter-reward");
    ASSERT_TRUE(StepClosingPopups([] {
        auto* scene = Current<Tonvale::UI::SceneZoveChapterSelect>();
        return scene && scene->isReady && PopupManager::Count() == 0;
    })) << Where();
    EXPECT_EQ(user->GetItemAmount("fragment"), fragmentsBeforeParts - partPrice * partCount + 500);
    const auto chapter = Tonvale::Helper::StoryModeHelper::FirstChapter();
    ASSERT_TRUE(chapter);
    const auto progress = Tonvale::Helper::StoryModeHelper::UserChapterOf(chapter->ID);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->State, Tonvale::Models::UserZoveChapterState::COMPLETE);
    EXPECT_TRUE(Current<Tonvale::UI::SceneZoveChapterSelect>()->ButtonEnter->GetGameObject().ActiveInHierarchy());
}

}  // namespace
