#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "features/story/characters/ControlCharacterImage.h"
#include "frame/util/Util.h"
#include "features/story/player/ControlDialogue.h"
#include "features/story/assets/ControlStoryAsset.h"
#include "features/story/player/PopupStory2.h"
#include "frame/FrameTestKit.h"
#include "frame/assets/AkBankLoader.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "models/catalogue/Pack.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeAnalyticsService.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace {

using Tonvale::L;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupStory2;
using Tonvale::UI::PopupStory2Args;
using Tonvale::UI::PopupYesNo;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

class StoryPlayer : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
    }
    // Rows of the tables, one "key,text" line each.
    static void AddRows(const std::vector<std::string>& rows) {
        std::string table = "key,en\n";
        for (const std::string& row : rows) table += row + "\n";
        L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    }
    // Opens the story and steps until it holds for a tap, or has closed.
    PopupStory2* Open(PopupStory2Args args) {
        operation = std::make_unique<Tonvale::UI::PopupAsyncOperation<PopupStory2>>(
            PopupManager::ShowPopupAsync<PopupStory2>(std::move(args), true, IndicatorFlags::DO_NOT_OVERRIDE));
        host.StepUntil([] {
            PopupStory2* story = Story();
            return !story || story->isProgressing;
        }, 60);
        return Story();
    }
    PopupStory2* Open(const std::string& key, bool canSkip = true) { return Open(PopupStory2Args(key, false, canSkip)); }
    static PopupStory2* Story() { return PopupManager::GetPopupFromOpenPopup<PopupStory2>(); }
    // Taps the tap area and steps until the story holds again or has closed.
    void TapOn(PopupStory2& story) {
        host.Tap(engine::TestHost::ScreenCentre(story.ButtonProgress->GetGameObject()));
        host.Step(3);
        host.StepUntil([] {
            PopupStory2* open = Story();
            return !open || open->isProgressing;
        }, 60);
    }
    // The SleepTime of the row the story holds at, which names the rows of these tests.
    static float HeldRow(const PopupStory2& story) { return story.convList[static_cast<size_t>(story.currentControlScriptIndex)].SleepTime; }
    // Skips the story through its question and steps until it has closed.
    void SkipToTheEnd(PopupStory2& story) {
        story.ButtonSkip->onClick.Invoke();
        if (PopupYesNo* question = Question()) question->ButtonYes->onClick.Invoke();
        host.StepUntil([] { return Story() == nullptr; }, 30);
    }
    PopupYesNo* Question() {
        host.StepUntil([] { return PopupManager::IsPopupOpend<PopupYesNo>(); }, 30);
        return PopupManager::GetPopupFromOpenPopup<PopupYesNo>();
    }

    std::unique_ptr<Tonvale::UI::PopupAsyncOperation<PopupStory2>> operation;
};

TEST(StoryKeys, EachFormOfTheArguments) {
    EXPECT_EQ(PopupStory2Args("zove", "Initium-2", 0, false, true).StoryKey, "zove.initium-2.0");
    const auto pack = std::make_shared<const Tonvale::Models::Pack>(
        tests::ParsedJson(tests::nodes::Pack({{"pk", 7}, {"packItemKey", "pack.AbC.x"}})));
    EXPECT_EQ(PopupStory2Args("labstory", pack, 4, true, true).StoryKey, "labstory.AbC.4");
    EXPECT_EQ(PopupStory2Args("lanaalbum.challenge.11_start", false, false).StoryKey, "lanaalbum.challenge.11_start");
    const PopupStory2Args plain("prologue", "0", 0, true, false);
    EXPECT_TRUE(plain.ScenePreview);
    EXPECT_FALSE(plain.CanSkip);
}

// Rows play by their numbers, equal numbers in table order, each held until a tap; the tap on the last
// row ends the story and closes it.
TEST_F(StoryPlayer, RowsPlayInOrderAndEachStopWaitsForATap) {
    AddRows({"order.0.0.5.stop.await.sleep.1,-", "order.0.0.1.stop.await.sleep.2,-", "order.0.0.5.stop.await.sleep.3,-"});
    PopupStory2* story = Open("order.0.0");
    ASSERT_TRUE(story);
    ASSERT_EQ(story->convList.size(), 3u);
    std::vector<float> held{HeldRow(*story)};
    host.Step(30);
    EXPECT_TRUE(story->isProgressing) << "a stop row holds until a tap";
    for (int taps = 0; taps < 2; ++taps) {
        TapOn(*story);
        ASSERT_EQ(Story(), story);
        held.push_back(HeldRow(*story));
    }
    EXPECT_EQ(held, (std::vector<float>{0.2f, 0.1f, 0.3f}));
    TapOn(*story);
    host.Step(3);
    EXPECT_EQ(Story(), nullptr) << "closed on the last row's tap";
    ASSERT_TRUE(operation->IsFinished());
    ASSERT_TRUE(operation->Popup());
    EXPECT_TRUE(operation->Popup()->convEnd);
    EXPECT_FALSE(operation->Popup()->isStorySkiped);
}

TEST_F(StoryPlayer, OpeningAStoryCountsItsView) {
    auto analytics = std::make_shared<platform::FakeAnalyticsService>();
    platform::DeviceServices::SetAnalytics(analytics);
    AddRows({"seen.0.0.0.stop.await.sleep.1,-"});
    ASSERT_TRUE(Open("seen.0.0"));
    ASSERT_FALSE(analytics->Events.empty());
    EXPECT_EQ(analytics->Events.back().Name, "STORY_VIEW");
    EXPECT_EQ(analytics->Events.back().PropertiesJson, R"({"title":"seen.0.0","category":"story"})");
}

TEST_F(StoryPlayer, ARowNeitherParallelNorAwaitNeverPlays) {
    AddRows({"word.0.0.0.stop.sideways.sleep.1,-", "word.0.0.1.stop.await.sleep.2,-"});
    PopupStory2* story = Open("word.0.0");
    ASSERT_TRUE(story);
    EXPECT_EQ(story->currentControlScriptIndex, 1);
    EXPECT_FLOAT_EQ(HeldRow(*story), 0.2f);
}

// A stop on a parallel row holds the next await row after its command as well; a go row releases it.
TEST_F(StoryPlayer, AStopOnAParallelRowHoldsTheNextAwaitRow) {
    AddRows({"par.0.0.0.stop.parallel.sleep.1,-", "par.0.0.1.hold.await.sleep.2,-", "par.0.0.2.stop.await.sleep.3,-"});
    PopupStory2* story = Open("par.0.0");
    ASSERT_TRUE(story);
    host.Step(10);
    EXPECT_EQ(story->currentControlScriptIndex, 1) << "held by the parallel row's stop";
    TapOn(*story);
    EXPECT_EQ(story->currentControlScriptIndex, 2);

    AddRows({"rel.0.0.0.stop.parallel.sleep.1,-", "rel.0.0.1.go.await.sleep.2,-", "rel.0.0.2.stop.await.sleep.3,-"});
    SkipToTheEnd(*story);
    story = Open("rel.0.0");
    ASSERT_TRUE(story);
    // The parallel row's stop comes first; the await row's sleep ends after it.
    host.StepUntil([story] { return story->currentControlScriptIndex == 2; }, 60);
    EXPECT_EQ(story->currentControlScriptIndex, 2) << "the go row released the hold";
}

TEST_F(StoryPlayer, AStoryWithoutRowsClosesAtOnce) {
    EXPECT_EQ(Open("empty.0.0"), nullptr);
    ASSERT_TRUE(operation->IsFinished());
    ASSERT_TRUE(operation->Popup());
    EXPECT_TRUE(operation->Popup()->convEnd);
    EXPECT_FALSE(operation->Popup()->isStorySkiped);
}

// A story's rows are the keys that begin with its key and a point: stage 1 does not take stage 10's.
TEST_F(StoryPlayer, AStoryTakesOnlyTheKeysThatBeginWithItsKey) {
    AddRows({"zove.initium-1.10.0.stop.await.sleep.1,-", "zove.initium-1.11.0.stop.await.sleep.2,-",
             "other.zove.initium-1.1.0.stop.await.sleep.3,-"});
    EXPECT_EQ(Open("zove.initium-1.1"), nullptr) << "none of these rows is stage 1's";
    AddRows({"zove.initium-1.1.0.stop.await.sleep.4,-"});
    PopupStory2* story = Open("zove.initium-1.1");
    ASSERT_TRUE(story);
    ASSERT_EQ(story->convList.size(), 1u);
    EXPECT_FLOAT_EQ(HeldRow(*story), 0.4f);
}

// A key that is no row is skipped with an error line, and the story goes on.
TEST_F(StoryPlayer, AKeyThatIsNoRowIsSkipped) {
    AddRows({"bad.0.0.x.stop.await.sleep.1,-", "bad.0.0.1.stop.await.character.show,-", "bad.0.0.2.stop.await.sleep.5,-"});
    PopupStory2* story = Open("bad.0.0");
    ASSERT_TRUE(story);
    ASSERT_EQ(story->convList.size(), 1u);
    EXPECT_FLOAT_EQ(HeldRow(*story), 0.5f);
}

TEST_F(StoryPlayer, AJumpGoesOnAfterItsLabelAndAMissingLabelGoesOn) {
    AddRows({"jump.0.0.0.go.await.changeindex.end,-", "jump.0.0.1.stop.await.sleep.1,-", "jump.0.0.2.go.await.choicevisit.end,-",
             "jump.0.0.3.stop.await.sleep.2,-"});
    PopupStory2* story = Open("jump.0.0");
    ASSERT_TRUE(story);
    EXPECT_EQ(story->currentControlScriptIndex, 3);
    EXPECT_FLOAT_EQ(HeldRow(*story), 0.2f);

    AddRows({"lost.0.0.0.go.await.changeindex.nowhere,-", "lost.0.0.1.stop.await.sleep.1,-"});
    SkipToTheEnd(*story);
    story = Open("lost.0.0");
    ASSERT_TRUE(story);
    EXPECT_EQ(story->currentControlScriptIndex, 1) << "the row after the jump";
}

// A label and a jump back to it with nothing between that waits would go round within one frame for ever, the game
// held in the loop: the story ends with an error line and closes. A loop that waits for a tap goes round as often as
// the player taps.
TEST_F(StoryPlayer, AJumpBackThatNeverWaitsEndsTheStoryAndOneThatWaitsGoesRound) {
    std::vector<std::string> errors;
    engine::Logger::SetSink([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    AddRows({"loop.0.0.0.go.await.choicevisit.x,-", "loop.0.0.1.go.await.changeindex.x,-"});
    EXPECT_EQ(Open("loop.0.0"), nullptr) << "the story closed by itself";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("story loop.0.0: the rows from 1 on loop back without waiting"), std::string::npos) << errors[0];

    AddRows({"round.0.0.0.go.await.choicevisit.top,-", "round.0.0.1.stop.await.sleep.1,-", "round.0.0.2.go.await.changeindex.top,-"});
    PopupStory2* story = Open("round.0.0");
    ASSERT_TRUE(story);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(story->currentControlScriptIndex, 1) << round;
        TapOn(*story);
        ASSERT_EQ(Story(), story) << round;
    }
    EXPECT_EQ(errors.size(), 1u);
    SkipToTheEnd(*story);
    EXPECT_EQ(Story(), nullptr);
}

TEST_F(StoryPlayer, SkipYesEndsTheStoryAndNoLeavesItWhereItWas) {
    AddRows({"skip.0.0.0.stop.await.sleep.1,-", "skip.0.0.1.stop.await.sleep.2,-"});
    PopupStory2* story = Open("skip.0.0");
    ASSERT_TRUE(story);
    EXPECT_TRUE(story->ButtonSkip->GetGameObject().ActiveSelf());

    // With CanSkip the back key reaches the question.
    PopupManager::CloseFirstPopup();
    PopupYesNo* question = Question();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->TxtContent->GetText(), L::Get("popup.skip"));
    question->ButtonNo->onClick.Invoke();
    host.Step(5);
    ASSERT_EQ(Story(), story);
    EXPECT_TRUE(story->isProgressing) << "the tap wait is as it was";
    EXPECT_EQ(story->currentControlScriptIndex, 0);
    EXPECT_FALSE(story->isStorySkiped);

    // The close button asks the same question.
    story->ButtonClose->onClick.Invoke();
    question = Question();
    ASSERT_TRUE(question);
    question->ButtonYes->onClick.Invoke();
    host.StepUntil([] { return Story() == nullptr; }, 30);
    EXPECT_EQ(Story(), nullptr);
    ASSERT_TRUE(operation->Popup());
    EXPECT_TRUE(operation->Popup()->isStorySkiped);
    EXPECT_EQ(operation->Popup()->currentControlScriptIndex, 0) << "the second row never played";
}

// Without CanSkip the skip button stays hidden and the back key does nothing.
TEST_F(StoryPlayer, WithoutCanSkipTheBackKeyDoesNothing) {
    AddRows({"noskip.0.0.0.stop.await.sleep.1,-"});
    PopupStory2* story = Open("noskip.0.0", false);
    ASSERT_TRUE(story);
    EXPECT_FALSE(story->ButtonSkip->GetGameObject().ActiveSelf());
    PopupManager::CloseFirstPopup();
    host.Step(5);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupYesNo>());
    EXPECT_EQ(Story(), story);
}

TEST_F(StoryPlayer, TheAudioIsPausedWhileItPlaysAndResumedAfter) {
    AddRows({"audio.0.0.0.stop.await.sleep.1,-"});
    SceneManager::PlayBGM("bgm/lobby");
    host.Step();
    ASSERT_TRUE(SceneManager::IsBGMPlaying());
    PopupStory2* story = Open("audio.0.0");
    ASSERT_TRUE(story);
    EXPECT_TRUE(story->isBGMPlaying);
    EXPECT_FALSE(SceneManager::IsBGMPlaying());
    TapOn(*story);
    host.Step(3);
    EXPECT_EQ(Story(), nullptr);
    EXPECT_TRUE(SceneManager::IsBGMPlaying());
}

// The bank of the first "wwiseloadbank" row is loaded for a story that posts sound events, and goes with it.
TEST_F(StoryPlayer, ASoundBankIsLoadedForTheStoryAndUnloadedAfter) {
    AddRows({"bank.0.0.0.go.await.wwiseloadbank.default,-", "bank.0.0.1.go.await.wwise.playSE_perfect_default,-",
             "bank.0.0.2.stop.await.sleep.1,-"});
    PopupStory2* story = Open("bank.0.0");
    ASSERT_TRUE(story);
    EXPECT_TRUE(story->isWwise);
    EXPECT_TRUE(Tonvale::AkBankLoader::GetBankLoaded("default"));
    TapOn(*story);
    host.Step(3);
    EXPECT_FALSE(Tonvale::AkBankLoader::GetBankLoaded("default"));

    // Events without a bank row, or a bank name that is not plain: no bank.
    AddRows({"nobank.0.0.0.go.await.wwise.x,-", "nobank.0.0.1.stop.await.sleep.1,-", "oddbank.0.0.0.go.await.wwiseloadbank.a/b,-",
             "oddbank.0.0.1.go.await.wwise.x,-", "oddbank.0.0.2.stop.await.sleep.1,-"});
    for (const char* key : {"nobank.0.0", "oddbank.0.0"}) {
        SCOPED_TRACE(key);
        story = Open(key);
        ASSERT_TRUE(story);
        EXPECT_FALSE(story->isWwise);
        TapOn(*story);
        host.Step(3);
    }
}

// Characters and assets that cannot be loaded, and names that are not plain, never hold the pre-load.
TEST_F(StoryPlayer, ThePreLoadEndsWhateverTheCharactersAndAssetsGive) {
    AddRows({"load.0.0.0.go.await.character.show.nobody.left,-", "load.0.0.1.go.await.character.show.a/b.left,-",
             "load.0.0.2.go.await.asset.show.nothing.background,-", "load.0.0.3.go.await.asset.show.x\\y.background,-",
             "load.0.0.4.stop.await.sleep.1,-"});
    PopupStory2* story = Open("load.0.0");
    ASSERT_TRUE(story);
    EXPECT_TRUE(story->isProgressing);
    EXPECT_EQ(story->currentControlScriptIndex, 4);
    EXPECT_FALSE(story->ControlLoading->GetGameObject().ActiveSelf());
}

// Loaded characters and assets wait hidden in the popup, so the commands find their templates pooled.
TEST_F(StoryPlayer, ThePreLoadKeepsWhatItLoadedHidden) {
    engine::TemplateRegistry::Main().Register("character.zuzu", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<Tonvale::UI::ControlCharacterImage>();
    });
    engine::TemplateRegistry::Main().Register("storyasset_room", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<Tonvale::UI::ControlStoryAsset>();
    });
    AddRows({"kept.0.0.0.go.await.character.show.zuzu.left,-", "kept.0.0.1.go.await.character.hide.zuzu.left,-",
             "kept.0.0.2.go.await.asset.show.room.background,-", "kept.0.0.3.stop.await.sleep.1,-"});
    PopupStory2* story = Open("kept.0.0");
    ASSERT_TRUE(story);
    host.Step(5);
    engine::GameObject& hidden = story->RectHiden->GetGameObject();
    EXPECT_FALSE(hidden.ActiveInHierarchy());
    ASSERT_EQ(hidden.ChildCount(), 2) << "one of each key";
    EXPECT_TRUE(hidden.GetChild(0)->GetComponent<Tonvale::UI::ControlCharacterBase>() ||
                hidden.GetChild(1)->GetComponent<Tonvale::UI::ControlCharacterBase>());
    EXPECT_TRUE(hidden.GetChild(0)->GetComponent<Tonvale::UI::ControlStoryAsset>() ||
                hidden.GetChild(1)->GetComponent<Tonvale::UI::ControlStoryAsset>());
}

// With ScenePreview the song preview of the screen below plays under the story and stops with it.
TEST_F(StoryPlayer, ThePreviewPlaysUnderTheStoryAndStopsWithIt) {
    AddRows({"preview.0.0.0.stop.await.sleep.1,-"});
    SceneManager::PlayPreview(SceneManager::GetClipBGM("bgm/lobby"));
    host.Step();
    ASSERT_TRUE(SceneManager::IsPreviewPlaying());
    PopupStory2* story = Open(PopupStory2Args("preview.0.0", true, true));
    ASSERT_TRUE(story);
    host.Step(3);
    EXPECT_TRUE(SceneManager::IsPreviewPlaying());
    TapOn(*story);
    host.Step(3);
    EXPECT_EQ(Story(), nullptr);
    EXPECT_FALSE(SceneManager::singleton->AudioSourcePreview->Clip());
    EXPECT_FALSE(SceneManager::IsPreviewPlaying());
}

// A dialogue row lights its speaker, dims the others, enlarges the speaker's slot and types its line, which
// the dialogue-skip button completes.
TEST_F(StoryPlayer, ADialogueRowTypesItsLineWithItsSpeaker) {
    AddRows({"talk.0.0.0.stop.await.dialogue.x.zuzu.right,This line is long enough to be typed over many frames.",
             "talk.0.0.1.stop.await.dialogue.x.zuzu.left.y.sad,A second line."});
    auto operationHandle = PopupManager::ShowPopupAsync<PopupStory2>(PopupStory2Args("talk.0.0", false, true), true,
                                                                     IndicatorFlags::DO_NOT_OVERRIDE);
    host.StepUntil([] { return Story() && Story()->ControlDialogue->IsDalogueStart; }, 30);
    PopupStory2* story = Story();
    ASSERT_TRUE(story);
    EXPECT_FALSE(story->ButtonProgress->Interactable()) << "no tap during the command";
    EXPECT_TRUE(story->ButtonDialogueSkip->GetGameObject().ActiveSelf());
    host.Step(12);
    EXPECT_NEAR(story->RectCharacters[2]->LocalScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(story->RectCharacters[0]->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(story->RectCharacters[2]->GetGameObject().SiblingIndex(), 2) << "drawn above the other slots";
    const std::string line = "This line is long enough to be typed over many frames.";
    EXPECT_LT(story->ControlDialogue->TMPUIDialogue->GetText().size(), line.size());
    host.Tap(engine::TestHost::ScreenCentre(story->ButtonDialogueSkip->GetGameObject()));
    host.Step(2);
    EXPECT_EQ(story->ControlDialogue->TMPUIDialogue->GetText(), line);
    EXPECT_TRUE(story->ControlDialogue->RectEnd->GetGameObject().ActiveSelf());
    EXPECT_FALSE(story->ButtonDialogueSkip->GetGameObject().ActiveSelf());
    EXPECT_TRUE(story->isProgressing);
    EXPECT_TRUE(story->ButtonProgress->Interactable());

    // A line whose type is not "none" cannot be skipped; it completes when typed out.
    TapOn(*story);
    host.Step();
    EXPECT_FALSE(story->ButtonDialogueSkip->GetGameObject().ActiveSelf());
    host.StepUntil([story] { return story->isProgressing; }, 120);
    EXPECT_EQ(story->ControlDialogue->TMPUIDialogue->GetText(), "A second line.");
}

// The speaker is lit first and the two other slots dimmed; empty slots are passed over.
TEST_F(StoryPlayer, TheSpeakerIsLitAndTheOthersDimmed) {
    AddRows({"light.0.0.0.stop.await.sleep.1,-"});
    PopupStory2* story = Open("light.0.0");
    ASSERT_TRUE(story);
    std::vector<Tonvale::UI::ControlCharacterImage*> views;
    for (int slot : {0, 1}) {
        engine::Ref<engine::GameObject> object = engine::GameObject::CreateUI("View", &story->RectCharacters[slot]->GetGameObject());
        auto& view = dynamic_cast<Tonvale::UI::ControlCharacterImage&>(
            Tonvale::Story::CharacterViewHelper::BuildCharacterView(*object, "character.zuzu"));
        view.SetCharacterAndDecorationColor(Tonvale::Util::ColorTransparentWhite);
        views.push_back(&view);
        story->ControlCharacters[slot] = views.back();
    }
    AddRows({"light.0.0.1.stop.await.dialogue.x.zuzu.center.glow,Hi"});
    story->convList.push_back(Tonvale::UI::ControlScriptItem2("light.0.0.1.stop.await.dialogue.x.zuzu.center.glow"));
    story->convList.back().CharacterAction2 = "glow";
    TapOn(*story);
    host.StepSeconds(0.6);
    const engine::Color lit = views[1]->ImageMain->color;
    const engine::Color dimmed = views[0]->ImageMain->color;
    EXPECT_FLOAT_EQ(lit.r, 1.0f) << "the speaker fades to its lit colour";
    EXPECT_FLOAT_EQ(lit.a, 1.0f);
    EXPECT_NEAR(dimmed.r, 0.4f, 1e-4f) << "the others fade to the shadow";
    EXPECT_FLOAT_EQ(dimmed.a, 1.0f);
}

}  // namespace
