// The story mode walked as a player walks it against the stand-in server: from the home's story button the
// chapter is unlocked with fragments, entered, its first part opened (its opening story read) and its first
// stage recalled with a picked song; the stage's lines are read by taps, a choice is taken and the line of its
// branch follows, and the story ends at the song's option popup, whose play clears the stage. Then every
// other stage is recalled, its story read and its song played, and every part completed for its price, its
// closing story read and its song revealed on the part select, to the chapter's closing story, its end and
// its reward; the part select then shows every part with its song.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
            if (!top || dynamic_cast<PopupStory2*>(top) || ++frames % 20 != 0) return false;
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
    // The part select's panel for the focused part, not yet complete: its name, the sealed song and its
    // comment, never the bare "???".
    static void ExpectAnOpenPartsTexts(Tonvale::UI::SceneZovePartSelect& parts) {
        const Tonvale::Models::ZovePart& part = parts.targetItem->ZovePart;
        EXPECT_TRUE(parts.GroupUnlocked->ActiveInHierarchy()) << "part " << part.Order;
        EXPECT_EQ(parts.TextTitle->GetText(), part.BlockedTitle);
        EXPECT_EQ(parts.TextArtist->GetText(), part.BlockedArtist);
        for (const std::string& text : {parts.TextTitle->GetText(), parts.TextArtist->GetText(), parts.TextDescription->GetText()}) {
            EXPECT_FALSE(text.empty()) << "part " << part.Order;
            EXPECT_EQ(text.find("???"), std::string::npos) << text;
        }
        EXPECT_EQ(parts.TextDescription->GetText().find("\\n"), std::string::npos) << "its line breaks are broken";
    }
    // The panel for a complete part: its song's title, artist and comment.
    static void ExpectACompletePartsTexts(Tonvale::UI::SceneZovePartSelect& parts) {
        const Tonvale::Models::ZovePart& part = parts.targetItem->ZovePart;
        EXPECT_TRUE(parts.GroupComplete->ActiveInHierarchy()) << "part " << part.Order;
        EXPECT_EQ(parts.TextTitle->GetText(), part.Title);
        EXPECT_EQ(parts.TextArtist->GetText(), part.Artist);
        std::string comment = part.Comment;
        for (std::size_t at = comment.find("\\n"); at != std::string::npos; at = comment.find("\\n", at + 1)) comment.replace(at, 2, "\n");
        EXPECT_EQ(parts.TextDescription->GetText(), comment);
        EXPECT_NE(parts.TextArtist->GetText(), part.BlockedArtist) << "the song is revealed";
    }
    static int32_t ShownCards(Tonvale::UI::SceneZovePartSelect& parts) {
        return static_cast<int32_t>(std::count_if(parts.ControlZovePartTrackItems.begin(), parts.ControlZovePartTrackItems.end(),
                                                  [](const auto& card) { return card && card->GetGameObject().ActiveInHierarchy(); }));
    }
    // On the part select, the card of `order` focused by a tap on it.
    void FocusPart(Tonvale::UI::SceneZovePartSelect& parts, int32_t order) {
        if (parts.targetItem->ZovePart.Order == order) return;
        ASSERT_LT(order, static_cast<int32_t>(parts.ControlZovePartTrackItems.size()));
        auto& card = *parts.ControlZovePartTrackItems[static_cast<std::size_t>(order)];
        ASSERT_TRUE(card.GetGameObject().ActiveInHierarchy()) << "part " << order << " is shown";
        TapOn(card.Button->GetGameObject());
        ASSERT_TRUE(StepUntil([&] { return parts.targetItem && parts.targetItem->ZovePart.Order == order; })) << Where();
        host.Step(10);
    }
    // The focused part entered: its opening story read when it plays (the first entry), then its stages.
    void EnterTheFocusedPart(Tonvale::UI::SceneZovePartSelect& parts) {
        TapOn(parts.ButtonEntrance->GetGameObject().ActiveInHierarchy() ? parts.ButtonEntrance->GetGameObject()
                                                                        : parts.ButtonEntrance2->GetGameObject());
        ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupStory2>() || StagesReady(); }, 1800)) << Where();
        ReadTheStoryIfOpen();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(StepClosingPopups(StagesReady)) << Where();
        host.Step(10);
    }
    // From the part select, the part of `order` focused by a tap on its card and entered. The carousel shows
    // the parts complete so far and this one; the part just completed is focused with its song revealed.
    void EnterPart(int32_t order) {
        ASSERT_TRUE(StepTappingThrough(PartsReady)) << Where();
        auto* parts = Current<Tonvale::UI::SceneZovePartSelect>();
        EXPECT_EQ(ShownCards(*parts), order + 1);
        if (parts->targetItem->ZovePart.Order != order) ExpectACompletePartsTexts(*parts);
        FocusPart(*parts, order);
        if (HasFatalFailure()) return;
        ExpectAnOpenPartsTexts(*parts);
        EnterTheFocusedPart(*parts);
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
        ReadTheStoryIfOpen();
    }
    // Every stage recalled, the stage select left and entered again, and the part completed with its price;
    // its closing story read.
    void CompletePart(int32_t order) {
        auto* stages = Current<Tonvale::UI::SceneZoveStageSelect>();
        TapOn(stages->ButtonBack->GetGameObject());
        EnterPart(order);
        stages = Current<Tonvale::UI::SceneZoveStageSelect>();
        ASSERT_TRUE(stages->ButtonRecover->Interactable()) << "every stage of part " << order << " is complete";
        TapOn(stages->ButtonRecover->GetGameObject());
        AnswerYes();
        ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupStory2>() || Current<Tonvale::UI::SceneZoveStageSelect>() == nullptr; },
                              1800))
            << standIn.Log() << Where();
        ReadTheStoryIfOpen();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneZoveStageSelect>() == nullptr; }, 1800)) << standIn.Log() << Where();
    }

    // Reads the open story to its end by taps, taking the first option of each choice; the lines shown, in
    // order, and the options' labels.
    void ReadTheStory(std::vector<std::string>& lines, std::vector<std::string>& options) {
        auto* open = PopupManager::GetPopupFromOpenPopup<PopupStory2>();
        ASSERT_NE(open, nullptr) << Where();
        const std::string key = open->StoryKey;
        EXPECT_EQ(storiesRead.count(key), 0u) << key << " plays once";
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
                    if (storiesRead.empty() && lines.size() == 1) Shot(4, "story-line");
                }
                TapOn(story->ButtonProgress->GetGameObject());
            }
            return false;
        }, 60 * 60);
        ASSERT_TRUE(ended) << "the story did not end; " << Where();
        storiesRead[key] = lines;
    }

    void ReadTheStoryIfOpen() {
        if (!PopupManager::IsPopupOpend<PopupStory2>()) return;
        std::vector<std::string> lines, options;
        ReadTheStory(lines, options);
    }

    // Every story read on the walk: its key and the lines it showed.
    std::map<std::string, std::vector<std::string>> storiesRead;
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
    // The part is named and its song stays sealed until the part is complete.
    ExpectAnOpenPartsTexts(*parts);
    EXPECT_EQ(parts->TextTitle->GetText(), "First Light");
    EXPECT_EQ(parts->TextArtist->GetText(), "Sealed song");
    EXPECT_EQ(parts->TextDescription->GetText(), "The harbour city has forgotten its songs.");
    EXPECT_EQ(ShownCards(*parts), 1) << "the first open part ends the carousel";
    Shot(2, "part-select");
    const int64_t partPrice = parts->targetItem->ZovePart.Price;
    const int32_t partCount = static_cast<int32_t>(parts->ControlZovePartTrackItems.size());
    ASSERT_EQ(partCount, 4);
    // Entered: the part's opening story, then its stages.
    EnterTheFocusedPart(*parts);
    if (HasFatalFailure()) return;
    EXPECT_EQ(storiesRead["zove.initium-1.0"],
              (std::vector<std::string>{"Night. The harbour city below has forgotten its songs.", "Not one window is lit down there.",
                                        "Then we begin here, on the rooftop stage. One song, one light."}));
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

    EXPECT_EQ(storiesRead["zove.initium-1.4"], (std::vector<std::string>{"Far below, a first light wakes on the pier.",
                                                                           "We did it! The pier is glowing!",
                                                                           "One light. The city has many more waiting."}));

    // The last part's clear leads back to the chapter, now complete: its closing story, its pack icon, then
    // its reward.
    ASSERT_TRUE(StepTappingThrough([] { return PopupManager::IsPopupOpend<PopupStory2>(); }, 3000)) << Where();
    std::vector<std::string> closing, closingOptions;
    ReadTheStory(closing, closingOptions);
    EXPECT_EQ(closing.size(), 3u);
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

    // Every story of the chapter played once, each with its lines: the chapter's opening and closing, and
    // each part's opening, stages and closing.
    std::vector<std::string> expected{"zove.initium-0.0", "zove.initium-5.0"};
    for (int32_t part = 1; part <= partCount; ++part)
        for (int32_t story = 0; story <= 4; ++story) expected.push_back("zove.initium-" + std::to_string(part) + "." + std::to_string(story));
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> read;
    for (const auto& [key, shown] : storiesRead) {
        read.push_back(key);
        EXPECT_GE(shown.size(), 2u) << key;
    }
    EXPECT_EQ(read, expected);

    // The part select now shows every part, each with its song.
    TapOn(Current<Tonvale::UI::SceneZoveChapterSelect>()->ButtonEnter->GetGameObject());
    ASSERT_TRUE(StepClosingPopups(PartsReady)) << Where();
    parts = Current<Tonvale::UI::SceneZovePartSelect>();
    host.Step(30);
    EXPECT_EQ(ShownCards(*parts), partCount);
    std::vector<std::string> songs;
    for (int32_t order = 0; order < partCount; ++order) {
        FocusPart(*parts, order);
        if (HasFatalFailure()) return;
        ExpectACompletePartsTexts(*parts);
        songs.push_back(parts->TextTitle->GetText() + " / " + parts->TextArtist->GetText());
        if (order == 1) Shot(7, "part-select-complete");
    }
    EXPECT_EQ(songs, (std::vector<std::string>{"First Light / Tonvale Sound", "Paper Kites / Tonvale Sound", "Long Shadows / Quiet Engine",
                                               "Switchback / Quiet Engine"}));
}

}  // namespace
