#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/story/player/ControlChoice.h"
#include "features/story/player/ControlChoiceButton.h"
#include "features/story/assets/ControlStoryBackground.h"
#include "features/story/assets/ControlStoryImage.h"
#include "features/story/player/PopupStory2.h"
#include "features/story/player/StoryCommandHelper.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/util/Util.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::L;
using Tonvale::UI::ControlScriptItem2;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupStory2;
using Tonvale::UI::PopupStory2Args;

// The story popup held at one row, and its commands run on it one by one on a clock of 0.05-second frames.
class StoryCommands : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
    }
    void TearDown() override {
        Tonvale::Util::isPC = false;
        FrameTest::TearDown();
    }
    static void AddRows(const std::vector<std::string>& rows) {
        std::string table = "key,en\n";
        for (const std::string& row : rows) table += row + "\n";
        L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    }
    static PopupStory2* Story() { return PopupManager::GetPopupFromOpenPopup<PopupStory2>(); }
    // Opens a story of rows and steps until it holds for a tap, or has closed.
    PopupStory2* Play(const std::string& key, const std::vector<std::string>& rows, int32_t frames = 600) {
        AddRows(rows);
        operations.push_back(std::make_unique<Tonvale::UI::PopupAsyncOperation<PopupStory2>>(PopupManager::ShowPopupAsync<PopupStory2>(
            PopupStory2Args(key, false, true), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE)));
        host.StepUntil([] { return !Story() || Story()->isProgressing; }, frames);
        return Story();
    }
    // A story that holds at its only row, for commands run by hand.
    PopupStory2* Held() { return Play("held.0.0", {"held.0.0.0.stop.await.sleep.1,-"}); }
    // Starts one row's command on the story; the clock then moves by whole frames of 0.05 s.
    engine::TaskHandle Run(PopupStory2& story, const std::string& key) {
        host.SetFrameSeconds(0.05);
        const ControlScriptItem2 row(key);
        PopupStory2::Command command = PopupStory2::CommandOf(row.ScriptActionType);
        EXPECT_TRUE(command) << key;
        return story.StartTask((story.*command)(row));
    }
    void StepTo(double& now, double seconds) {
        const int32_t frames = static_cast<int32_t>(std::lround((seconds - now) / host.FrameSeconds()));
        host.Step(frames);
        now = seconds;
    }

    std::vector<std::unique_ptr<Tonvale::UI::PopupAsyncOperation<PopupStory2>>> operations;
};

void ExpectAt(const engine::RectTransform& rect, engine::Vector2 expected, double time) {
    SCOPED_TRACE(time);
    EXPECT_NEAR(rect.AnchoredPosition().x, expected.x, 0.5f);
    EXPECT_NEAR(rect.AnchoredPosition().y, expected.y, 0.5f);
}

// A move reaches its target at its duration and not a frame before; a direction outside the table
// goes back to the centre, and a custom move takes its speed in tenths of a second.
TEST_F(StoryCommands, CameraMovesReachTheirTargetsInTheirTimes) {
    struct Case {
        const char* row;
        engine::Vector2 target;
        double duration;
    };
    const Case cases[] = {
        {"c.0.0.0.go.await.camerawork.move.left.slow", {60, 0}, 0.75},
        {"c.0.0.0.go.await.camerawork.move.top.normal", {0, -60}, 0.5},
        {"c.0.0.0.go.await.camerawork.move.right.fast", {-60, 0}, 0.4},
        {"c.0.0.0.go.await.camerawork.move.sideways.normal", {0, 0}, 0.5},
        {"c.0.0.0.go.await.camerawork.custom.30/-40.5", {30, -40}, 0.5},
    };
    PopupStory2* story = Held();
    ASSERT_TRUE(story);
    engine::RectTransform& stage = *story->RectCameraMove;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        stage.SetAnchoredPosition({10, 10});
        engine::TaskHandle move = Run(*story, c.row);
        double now = 0;
        StepTo(now, c.duration - 0.05);
        EXPECT_FALSE(move.IsDone());
        EXPECT_GT(std::abs(stage.AnchoredPosition().x - c.target.x) + std::abs(stage.AnchoredPosition().y - c.target.y), 0.5f);
        StepTo(now, c.duration);
        host.Step();
        EXPECT_TRUE(move.IsDone());
        ExpectAt(stage, c.target, now);
    }
}

// Head motions pass through their key positions at their times; the row ends with the motion.
TEST_F(StoryCommands, HeadMotionsPassTheirKeyPositions) {
    struct Key {
        double time;
        engine::Vector2 position;
    };
    struct Case {
        const char* row;
        std::vector<Key> keys;
    };
    const Case cases[] = {
        {"h.0.0.0.go.await.camerawork.head.nodding.10", {{0.4, {0, 50}}, {0.8, {0, -5}}, {1.0, {0, 0}}}},
        {"h.0.0.0.go.await.camerawork.head.shakehead.12", {{0.2, {30, 0}}, {0.6, {-20, 0}}, {1.0, {10, 0}}, {1.2, {0, 0}}}},
    };
    PopupStory2* story = Held();
    ASSERT_TRUE(story);
    engine::RectTransform& stage = *story->RectCameraMove;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        stage.SetAnchoredPosition({0, 0});
        engine::TaskHandle motion = Run(*story, c.row);
        double now = 0;
        for (const Key& key : c.keys) {
            StepTo(now, key.time);
            ExpectAt(stage, key.position, now);
        }
        host.Step();
        EXPECT_TRUE(motion.IsDone());
    }
    // A head row whose speed is no integer cannot run: it ends at once and moves nothing.
    stage.SetAnchoredPosition({5, 5});
    EXPECT_TRUE(Run(*story, "h.0.0.0.go.await.camerawork.head.nodding.x").IsDone());
    ExpectAt(stage, {5, 5}, 0);
}

// The buttons' layout by their count, the first of two quick clicks decides the branch, and a style
// outside the two uses the normal template.
TEST_F(StoryCommands, AChoiceLaysOutItsButtonsAndTheFirstPickDecides) {
    struct Case {
        int buttons;
        float top, bottom, spacing;
    };
    const Case cases[] = {{1, 120, 24, 24}, {2, 40, 40, 40}, {3, 16, 16, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        const std::string story = "pick" + std::to_string(c.buttons) + ".0.0";
        std::vector<std::string> rows{story + ".0.go.await.choice.set.x,-"};
        const char* styles[] = {"normal", "other", "choice_pixel"};
        for (int i = 0; i < c.buttons; ++i)
            rows.push_back(story + ".1.go.await.choice.choiceaddbutton." + styles[i] + ".to" + std::to_string(i) + ",Way " + std::to_string(i));
        rows.push_back(story + ".2.go.await.choice.choiceready.x,-");
        for (int i = 0; i < c.buttons; ++i) {
            rows.push_back(story + ".3.go.await.choicevisit.to" + std::to_string(i) + ",-");
            rows.push_back(story + ".3.stop.await.sleep." + std::to_string(i + 1) + ",-");
        }
        AddRows(rows);
        operations.push_back(std::make_unique<Tonvale::UI::PopupAsyncOperation<PopupStory2>>(PopupManager::ShowPopupAsync<PopupStory2>(
            PopupStory2Args(story, false, true), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE)));
        Tonvale::UI::ControlChoice* choice = nullptr;
        host.StepUntil([&] {
            choice = Story() && Story()->RectChoice->GetGameObject().ChildCount() > 0
                         ? Story()->RectChoice->GetGameObject().GetChild(0)->GetComponent<Tonvale::UI::ControlChoice>()
                         : nullptr;
            return choice && choice->ScrollViewButton->GetGameObject().ActiveSelf();
        }, 120);
        ASSERT_TRUE(choice);
        PopupStory2* popup = Story();
        EXPECT_FALSE(popup->ButtonProgress->GetGameObject().ActiveSelf()) << "no tap area while the choice waits";
        EXPECT_EQ(choice->ChoiceButtonCount, c.buttons);
        EXPECT_FLOAT_EQ(choice->LayoutGroup->padding.top, c.top);
        EXPECT_FLOAT_EQ(choice->LayoutGroup->padding.bottom, c.bottom);
        EXPECT_FLOAT_EQ(choice->LayoutGroup->spacing, c.spacing);
        engine::GameObject& content = choice->ScrollViewButton->content->GetGameObject();
        ASSERT_EQ(content.ChildCount(), c.buttons);
        for (int i = 0; i < c.buttons; ++i) {
            auto* button = content.GetChild(i)->GetComponent<Tonvale::UI::ControlChoiceButton>();
            EXPECT_EQ(button->TextSelf->GetText(), "Way " + std::to_string(i)) << "in the order of their rows";
            const bool pixel = std::string(styles[i]) == "choice_pixel";
            EXPECT_EQ(button->GetGameObject().name, pixel ? "ButtonPixel" : "ButtonNormal");
        }
        // Two clicks in one frame: the last button's, then the first's.
        const int first = c.buttons - 1;
        content.GetChild(first)->GetComponent<Tonvale::UI::ControlChoiceButton>()->ButtonSelf->onClick.Invoke();
        content.GetChild(0)->GetComponent<Tonvale::UI::ControlChoiceButton>()->ButtonSelf->onClick.Invoke();
        host.StepUntil([popup] { return popup->isProgressing; }, 60);
        EXPECT_EQ(popup->convList[static_cast<size_t>(popup->currentControlScriptIndex)].SleepTime, 0.1f * static_cast<float>(first + 1));
        EXPECT_TRUE(popup->ButtonProgress->GetGameObject().ActiveSelf());
        EXPECT_EQ(popup->RectChoice->GetGameObject().ChildCount(), 0) << "the widget is gone";
        popup->ButtonSkip->onClick.Invoke();
        host.StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupYesNo>(); }, 30);
        if (auto* question = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>()) question->ButtonYes->onClick.Invoke();
        host.StepUntil([] { return !Story(); }, 60);
    }
    EXPECT_EQ(Tonvale::UI::ControlChoice::GetChoiceButtonType("normal"), 0);
    EXPECT_EQ(Tonvale::UI::ControlChoice::GetChoiceButtonType("choice_pixel"), 1);
    EXPECT_EQ(Tonvale::UI::ControlChoice::GetChoiceButtonType("other"), 0);
}

// A fake button hops up on its first press and down on its second, and never picks.
TEST_F(StoryCommands, AFakeButtonDodgesAndNeverPicks) {
    engine::Ref<engine::GameObject> object = engine::GameObject::CreateUI("Fake", root.Get());
    auto& fake = object->AddComponent<Tonvale::UI::ControlChoiceFakeButton>();
    fake.MoveLocalY = 30;
    engine::Ref<engine::GameObject> widget = engine::GameObject::CreateUI("Choice", root.Get());
    auto& choice = widget->AddComponent<Tonvale::UI::ControlChoice>();
    fake.SetButton(choice, ControlScriptItem2("f.0.0.0.go.await.choice.choiceaddbutton.fake.a"));
    EXPECT_FALSE(fake.ControlChoice);
    host.SetFrameSeconds(0.05);
    for (float expected : {30.0f, -30.0f, 30.0f}) {
        fake.OnPointerDown();
        host.Step(2);
        EXPECT_NEAR(object->GetTransform().LocalPosition().y, expected, 1e-3f);
        fake.ChoiceAction();
        EXPECT_FALSE(choice.IsChoice());
    }
}

// Where a shown asset goes: "background" in any case is the BACKGROUND slot, behind its other children;
// a slot word no slot has is FRONT_CENTER, where a later row of the same word finds it again.
TEST_F(StoryCommands, AssetsGoToTheirSlotsAndAreFoundThere) {
    PopupStory2* story = Held();
    ASSERT_TRUE(story);
    engine::GameObject& background = story->AssetTransformList[0].RectTransfrom->GetGameObject();
    ASSERT_EQ(story->AssetTransformList[0].AssetRect, Tonvale::UI::AssetRect::BACKGROUND);
    engine::GameObject::CreateUI("Earlier", &background);
    engine::TaskHandle show = Run(*story, "a.0.0.0.go.await.asset.show.bg_rooftop.background");
    host.StepUntil([&] { return show.IsDone(); }, 20);
    ASSERT_EQ(background.ChildCount(), 2);
    EXPECT_EQ(background.GetChild(0)->name, "bg_rooftop") << "drawn behind the slot's other children";
    EXPECT_TRUE(background.GetChild(0)->GetComponent<Tonvale::UI::ControlStoryBackground>());

    engine::GameObject* frontCenter = nullptr;
    for (const auto& entry : story->AssetTransformList)
        if (entry.AssetRect == Tonvale::UI::AssetRect::FRONT_CENTER) frontCenter = &entry.RectTransfrom->GetGameObject();
    ASSERT_TRUE(frontCenter);
    show = Run(*story, "a.0.0.1.go.await.asset.show.image_letter.nowhere");
    host.StepUntil([&] { return show.IsDone(); }, 40);
    ASSERT_EQ(frontCenter->ChildCount(), 1);
    auto* image = frontCenter->GetChild(0)->GetComponent<Tonvale::UI::ControlStoryImage>();
    ASSERT_TRUE(image);
    EXPECT_NEAR(image->Images[0]->color.a, 1.0f, 1e-4f) << "faded in over its second";
    engine::TaskHandle hide = Run(*story, "a.0.0.2.go.await.asset.hide.image_letter.nowhere");
    host.Step(10);
    EXPECT_FALSE(hide.IsDone());
    host.StepUntil([&] { return hide.IsDone(); }, 40);
    EXPECT_EQ(frontCenter->ChildCount(), 0) << "found under the same word and gone with its hide";
}

// A background ends its show at 1.1 times its size on a PC screen and at 1 on a phone; "shadow" 10 over
// 0 gives it its own colours back at once; "effecton" on an image without particles does nothing.
TEST_F(StoryCommands, BackgroundsAndImagesFollowTheirWords) {
    PopupStory2* story = Held();
    ASSERT_TRUE(story);
    engine::GameObject& slot = story->AssetTransformList[0].RectTransfrom->GetGameObject();
    for (bool pc : {true, false}) {
        SCOPED_TRACE(pc);
        Tonvale::Util::isPC = pc;
        const std::string name = pc ? "bg_practice" : "bg_rooftop";
        engine::TaskHandle show = Run(*story, "b.0.0.0.go.await.asset.show." + name + ".BACKGROUND");
        host.StepUntil([&] { return show.IsDone(); }, 20);
        engine::GameObject* shown = slot.GetChild(0);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->name, name);
        EXPECT_NEAR(shown->GetTransform().LocalScale().x, pc ? 1.1f : 1.0f, 1e-5f);
        EXPECT_NEAR(shown->GetTransform().LocalScale().y, pc ? 1.1f : 1.0f, 1e-5f);
    }
    auto* background = slot.GetChild(0)->GetComponent<Tonvale::UI::ControlStoryBackground>();
    engine::TaskHandle shade = Run(*story, "b.0.0.1.go.await.asset.shadow.bg_rooftop.background.3.5");
    host.Step(9);
    EXPECT_FALSE(shade.IsDone()) << "darkens over half a second";
    host.Step(2);
    EXPECT_TRUE(shade.IsDone());
    EXPECT_NEAR(background->ImageBackground->color.r, 0.3f, 1e-4f);
    EXPECT_TRUE(Run(*story, "b.0.0.2.go.await.asset.shadow.bg_rooftop.background.10.0").IsDone()) << "at once";
    EXPECT_EQ(background->ImageBackground->color, engine::Color::White());

    // The image template has no particle switch.
    engine::TaskHandle show = Run(*story, "b.0.0.3.go.await.asset.show.image_letter.front_left");
    host.StepUntil([&] { return show.IsDone(); }, 40);
    engine::TaskHandle effect = Run(*story, "b.0.0.4.go.await.asset.effecton.image_letter.front_left");
    EXPECT_TRUE(effect.IsDone());
}

// A command's asset destroyed while the command waits ends the command at once.
TEST_F(StoryCommands, ACommandEndsWhenItsAssetGoes) {
    PopupStory2* story = Held();
    ASSERT_TRUE(story);
    engine::TaskHandle show = Run(*story, "d.0.0.0.go.await.asset.show.bg_rooftop.background");
    host.StepUntil([&] { return show.IsDone(); }, 20);
    engine::TaskHandle fade = Run(*story, "d.0.0.1.go.await.asset.fadeout.bg_rooftop.background.50");
    host.Step(3);
    ASSERT_FALSE(fade.IsDone());
    engine::Destroy(story->AssetTransformList[0].RectTransfrom->GetGameObject().GetChild(0));
    host.Step(2);
    EXPECT_TRUE(fade.IsDone());
    // Rows naming no shown asset end at once.
    EXPECT_TRUE(Run(*story, "d.0.0.2.go.await.asset.hide.bg_rooftop.background").IsDone());
    EXPECT_TRUE(Run(*story, "d.0.0.3.go.await.asset.fadein.nothing.background.5").IsDone());
}

// The cover fades over the character speed, the flash over its row's tenths (a second without them), and
// each hides once faded out.
TEST_F(StoryCommands, TheCoverAndTheFlashFadeOverTheirTimes) {
    struct Case {
        const char* row;
        bool glare;
        float alpha;
        double duration;
        bool shownAfter;
    };
    const Case cases[] = {
        {"f.0.0.0.go.await.blind.off", false, 0.0f, 0.5, false},
        {"f.0.0.0.go.await.blind.on", false, 1.0f, 0.5, true},
        {"f.0.0.0.go.await.glare.on", true, 1.0f, 1.0, true},
        {"f.0.0.0.go.await.glare.off.2", true, 0.0f, 0.2, false},
    };
    PopupStory2* story = Held();
    ASSERT_TRUE(story);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        engine::Image& image = c.glare ? *story->ImageGlare : *story->ImageBlind;
        engine::TaskHandle fade = Run(*story, c.row);
        double now = 0;
        StepTo(now, c.duration - 0.05);
        EXPECT_FALSE(fade.IsDone());
        StepTo(now, c.duration);
        host.Step();
        EXPECT_TRUE(fade.IsDone());
        EXPECT_NEAR(image.color.a, c.alpha, 1e-4f);
        EXPECT_EQ(image.GetGameObject().ActiveSelf(), c.shownAfter);
    }
}

// The generic routine of other screens' rows: a sleep holds for its tenths, and every row calls its
// callback once at its end, a sound whose name is no plain name included.
TEST_F(StoryCommands, TheGenericCommandsCallBackAtTheirEnd) {
    host.SetFrameSeconds(0.05);
    struct Case {
        const char* row;
        int32_t framesBefore;
    };
    const Case cases[] = {{"g.0.0.0.go.await.sleep.15", 30}, {"g.0.0.0.go.await.sfx.a/b", 0}, {"g.0.0.0.go.await.vibration.40", 0},
                          {"g.0.0.0.go.await.sfx_random.sfx_button_{0}.2", 0}, {"g.0.0.0.go.await.unknownword", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        auto calls = std::make_shared<int32_t>(0);
        engine::TaskHandle run =
            engine::Run(Tonvale::UI::StoryCommandHelper::DoScript(ControlScriptItem2(c.row), [calls] { ++*calls; }));
        if (c.framesBefore > 0) {
            host.Step(c.framesBefore - 1);
            EXPECT_EQ(*calls, 0) << "still sleeping";
            host.Step(2);
        }
        EXPECT_EQ(*calls, 1);
        EXPECT_TRUE(run.IsDone());
    }
}

}  // namespace
