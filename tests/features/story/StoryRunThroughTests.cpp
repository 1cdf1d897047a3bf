#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollRect.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "features/story/player/ControlChoice.h"
#include "features/story/player/ControlChoiceButton.h"
#include "features/story/player/ControlDialogue.h"
#include "features/story/player/PopupStory2.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::L;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupStory2;
using Tonvale::UI::PopupStory2Args;

// A story that uses every action word of the story popup and of the generic commands, with a choice
// whose branch is taken; row numbers are given in order.
std::vector<std::string> EveryWordStory() {
    const char* rows[] = {
        "go.await.wwiseloadbank.default,-",
        "go.await.blind.on,-",
        "go.await.asset.show.bg_rooftop.background,-",
        "go.parallel.sfx.sfx_button_enter,-",
        "go.await.sfx_random.sfx_button_{0}.1,-",
        "go.await.vibration.30,-",
        "go.await.blind.off,-",
        "go.await.narration.center.on,-",
        "go.await.narration.center.show,The night before the festival.",
        "stop.await.narration.center.off,-",
        "go.await.narration.attention.show,Somewhere above the city",
        "go.await.narration.attention.off,-",
        "go.await.narration.bottom.show,A bottom line.",
        "go.await.narration.bottom.off,-",
        "go.await.character.show.zuzu.left.0,-",
        "go.await.character.show.vizi.right.0,-",
        "go.await.character.changeemotion.zuzu.left.0,-",
        "go.parallel.camerawork.move.left.fast,-",
        "go.await.camerawork.custom.0/0.2,-",
        "go.await.camerawork.head.nodding.5,-",
        "go.await.camerawork.head.shakehead.6,-",
        "go.await.camerawork.shuffle,-",
        "go.await.dialogueeffect.show.rainbow,-",
        "stop.await.dialogue.x.zuzu.left,Are you coming up to the roof?",
        "go.await.dialogueeffect.hide.rainbow,-",
        "go.await.dialogueeffect.show.glitch,-",
        "go.await.dialogueeffect.hide.glitch,-",
        "go.await.wwise.playSE_perfect_default,-",
        "go.await.asset.show.itchlight.front_center,-",
        "go.await.asset.effecton.itchlight.front_center,-",
        "go.await.asset.remain_effect.itchlight.front_center,-",
        "go.await.asset.come_effect.itchlight.front_center,-",
        "go.await.asset.effectoff.itchlight.front_center,-",
        "go.await.asset.hide.itchlight.front_center,-",
        "go.await.asset.shadow.bg_rooftop.background.5.3,-",
        "go.await.dialogueremove,-",
        "go.await.choice.set.x,-",
        "go.await.choice.choiceaddbutton.normal.stay,Stay here",
        "go.await.choice.choiceaddbutton.choice_pixel.leave,Go down",
        "go.await.choice.choiceready.x,-",
        "go.await.choicevisit.leave,-",
        "go.await.dialogue.x.vizi.right,We never left.",
        "go.await.choicevisit.stay,-",
        "go.await.progress.off,-",
        "go.await.glare.on.2,-",
        "go.await.glare.off.2,-",
        "go.await.progress.on,-",
        "go.await.changeindex.after,-",
        "go.await.dialogue.x.vizi.right,This line is jumped over.",
        "go.await.choicevisit.after,-",
        "go.await.show_ingame_loading,-",
        "go.await.asset.show.image_letter.front_right,-",
        "go.await.asset.hide.image_letter.front_right,-",
        "go.await.asset.fadeout.bg_rooftop.background.2,-",
        "go.await.asset.fadein.bg_rooftop.background.2,-",
        "go.await.character.hide.vizi.right,-",
        "go.await.dialogueremove,-",
        "go.await.sleep.2,-",
        "go.await.wwise.terminate,-",
        "stop.await.asset.hide.bg_rooftop.background,-",
    };
    std::vector<std::string> keyed;
    int number = 0;
    for (const char* row : rows) keyed.push_back("every.0.0." + std::to_string(number++) + "." + row);
    return keyed;
}

class StoryRunThrough : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        std::string table = "key,en\n";
        for (const std::string& row : EveryWordStory()) table += row.substr(0, row.find(',')) + "," + row.substr(row.find(',') + 1) + "\n";
        L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    }
    static PopupStory2* Story() { return PopupManager::GetPopupFromOpenPopup<PopupStory2>(); }
    void Open() {
        operation = std::make_unique<Tonvale::UI::PopupAsyncOperation<PopupStory2>>(PopupManager::ShowPopupAsync<PopupStory2>(
            PopupStory2Args("every.0.0", false, true), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE));
    }
    // The first button of a choice that waits, if one does.
    static Tonvale::UI::CButton* WaitingChoiceButton(PopupStory2& story) {
        engine::GameObject& holder = story.RectChoice->GetGameObject();
        if (holder.ChildCount() == 0) return nullptr;
        auto* choice = holder.GetChild(0)->GetComponent<Tonvale::UI::ControlChoice>();
        if (!choice || !choice->ScrollViewButton->GetGameObject().ActiveSelf()) return nullptr;
        engine::GameObject& content = choice->ScrollViewButton->content->GetGameObject();
        return content.ChildCount() > 0 ? content.GetChild(0)->GetComponent<Tonvale::UI::ControlChoiceButton>()->ButtonSelf.Get() : nullptr;
    }
    std::shared_ptr<engine::Texture> Capture(const std::string& name) {
        const std::string path = tests::TestFolders::Root() + "/" + name;
        EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
        return engine::Texture::Load(path);
    }

    std::unique_ptr<Tonvale::UI::PopupAsyncOperation<PopupStory2>> operation;
};

// The player taps whenever the story holds and takes the first option of the choice: every row runs,
// the branch not taken is passed over, and the story closes by itself with no task of its left running.
TEST_F(StoryRunThrough, AStoryOfEveryWordPlaysToItsEnd) {
    Open();
    std::set<int32_t> visited;
    int32_t taps = 0;
    bool picked = false;
    const bool ended = host.StepUntil([&] {
        PopupStory2* story = Story();
        if (!story) return operation->IsFinished();
        visited.insert(story->currentControlScriptIndex);
        if (Tonvale::UI::CButton* option = WaitingChoiceButton(*story)) {
            option->onClick.Invoke();
            picked = true;
        } else if (story->isProgressing && story->ButtonProgress->Interactable()) {
            story->ButtonProgress->onClick.Invoke();
            ++taps;
        } else if (story->ButtonDialogueSkip->GetGameObject().ActiveSelf()) {
            story->ClickDialogSkip();
        }
        return false;
    }, 60 * 90);
    ASSERT_TRUE(ended) << "the story never reached its end; it held at row " << (Story() ? Story()->currentControlScriptIndex : -1);
    ASSERT_TRUE(operation->Popup());
    EXPECT_FALSE(operation->Popup()->isStorySkiped);
    EXPECT_TRUE(picked);
    EXPECT_EQ(taps, 3) << "one a stop row, the last one ending the story";
    EXPECT_TRUE(operation->Popup()->isWwiseTerminate);
    EXPECT_TRUE(operation->Popup()->isBgmPause);
    const auto row = [](const std::string& tail) {
        const std::vector<std::string> rows = EveryWordStory();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].find(tail) != std::string::npos) return static_cast<int32_t>(i);
        return -1;
    };
    EXPECT_FALSE(visited.count(row("We never left."))) << "the branch not taken";
    EXPECT_FALSE(visited.count(row("This line is jumped over."))) << "the label's jump";
    EXPECT_TRUE(visited.count(row("sleep.2")));
    host.Step(5);
    EXPECT_EQ(VodiVoza::LoomTask::GetTaskCount(VodiVoza::LoomTaskLevel::LEVEL_0), 0);
}

// The stage as a player sees it at the first line: the rooftop behind, a character at each side and the
// line in the dialogue box.
TEST_F(StoryRunThrough, TheStageWithItsBackgroundCharactersAndLine) {
    Open();
    ASSERT_TRUE(host.StepUntil([] {
        PopupStory2* story = Story();
        if (story && story->isProgressing && !story->ControlDialogue->GetGameObject().ActiveSelf()) story->ButtonProgress->onClick.Invoke();
        return story && story->isProgressing && story->ControlDialogue->GetGameObject().ActiveSelf();
    }, 60 * 30));
    PopupStory2* story = Story();
    host.Step(30);
    EXPECT_EQ(story->ControlDialogue->TMPUIDialogue->GetText(), "Are you coming up to the roof?");
    ASSERT_TRUE(story->ControlCharacters[0]);
    ASSERT_TRUE(story->ControlCharacters[2]);
    EXPECT_EQ(story->ControlCharacters[0]->CharacterKey, "zuzu");
    EXPECT_EQ(story->ControlCharacters[2]->CharacterKey, "vizi");
    auto shot = Capture("story-stage.png");
    ASSERT_TRUE(shot);
    // The sky of the background shows through the middle of the stage, above the dialogue box.
    const engine::Color sky = shot->GetPixel(shot->Width() / 2, shot->Height() / 6);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_LT(sky.r + sky.g + sky.b, 1.5f);
    EXPECT_GT(sky.r + sky.g + sky.b, 0.02f) << "the blind has lifted";
}

// The choice as a player sees it: its options over the stage, in their styles, with their labels.
TEST_F(StoryRunThrough, TheChoiceOverTheStage) {
    Open();
    ASSERT_TRUE(host.StepUntil([] {
        PopupStory2* story = Story();
        if (!story) return false;
        if (WaitingChoiceButton(*story)) return true;
        if (story->isProgressing && story->ButtonProgress->Interactable()) story->ButtonProgress->onClick.Invoke();
        else if (story->ButtonDialogueSkip->GetGameObject().ActiveSelf()) story->ClickDialogSkip();
        return false;
    }, 60 * 60));
    host.Step(10);
    Tonvale::UI::CButton* first = WaitingChoiceButton(*Story());
    ASSERT_TRUE(first);
    auto shot = Capture("story-choice.png");
    ASSERT_TRUE(shot);
    const engine::Rect rect = engine::TestHost::ScreenRect(first->GetGameObject());
    EXPECT_GT(rect.height, 40.0f);
    EXPECT_EQ(first->GetGameObject().GetComponentInChildren<Tonvale::UI::CRichText>()->GetText(), "Stay here");
}

}  // namespace
