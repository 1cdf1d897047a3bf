/*
 * Checks two actions that the note panel triggers, the light-stick stage and the sliding comments,
 * by telling them steps and reading positions, colours and active flags as the host steps time.
 * The shared fixture builds the play screen, and each derived fixture adds one action with its
 * child objects under the hidden rect. Steps are coroutines that are started and not waited for,
 * so a test can tell a new step while the last is still animating. Stick angles and comment rows
 * have a random part, so those checks use ranges or look up the row that was chosen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/actions/ControlIdolEffectStick.h"
#include "play/field/actions/ControlIngameActionIdolEffect.h"
#include "play/field/actions/ControlIngameActionSlideComment.h"
#include "play/field/actions/ControlSlideCommentEffect.h"
#include "play/field/actions/ControlSlideCommentItem.h"
#include "play/field/actions/IngameActionSteps.h"
#include "play/field/screen/ControlGamePlayUI.h"

namespace {

using Tonvale::Idol_Effect;
using Tonvale::Slide_Comment;
using Tonvale::UI::ControlIdolEffectStick;
using Tonvale::UI::ControlIngameActionIdolEffect;
using Tonvale::UI::ControlIngameActionSlideComment;
using Tonvale::UI::ControlIngameNotePanel;
using Tonvale::UI::ControlSlideCommentEffect;
using Tonvale::UI::ControlSlideCommentItem;

// A play screen on a 1280-wide canvas with its back layer and a note panel that knows it; actions are
// parked under the hidden rect and told their steps as the note panel tells them.
class TriggerNoteAction : public ::testing::Test {
protected:
    // Runs before the derived fixtures add their actions, since they need the hidden rect made
    // here. The task system is initialised first, before any step can be started.
    void SetUp() override {
        VodiVoza::LoomTask::Init();
        // A static value, so it is set again for each test. The comment speeds are checked against
        // this width.
        Tonvale::Util::convertedWidth = 1280.0f;
        canvas = &uikit::MakeCanvas();
        auto& screen = uikit::MakeRect(*canvas, "PlayScreen", {}, {1280.0f, 720.0f});
        ui = &screen.AddComponent<Tonvale::UI::ControlGamePlayUI>();
        ui->RectViewportBack = &uikit::RectOf(uikit::MakeRect(screen, "RectViewportBack", {}, {1280.0f, 720.0f}));
        auto& hidden = uikit::MakeRect(screen, "RectHiden", {}, {});
        hidden.SetActive(false);
        ui->RectHiden = &uikit::RectOf(hidden);
        panel = &uikit::MakeRect(screen, "NotePanel", {}, {}).AddComponent<ControlIngameNotePanel>();
        panel->controlGamePlayUI = ui;
    }
    // Takes the task by value and hands it over; the caller keeps nothing to wait on and steps the
    // host instead.
    void Step(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task)); }

    // A member, so it exists before SetUp builds any object. GoogleTest makes a new fixture for
    // each test, which gives each its own host.
    engine::TestHost host;
    engine::GameObject* canvas = nullptr;
    Tonvale::UI::ControlGamePlayUI* ui = nullptr;
    ControlIngameNotePanel* panel = nullptr;
};

// ---- Light sticks ----

class IdolEffect : public TriggerNoteAction {
protected:
    void SetUp() override {
        TriggerNoteAction::SetUp();
        auto& root = uikit::MakeRect(ui->RectHiden->GetGameObject(), "idol_effect", {}, {});
        root.SetActive(false);
        idol = &root.AddComponent<ControlIngameActionIdolEffect>();
        auto& bg = uikit::MakeRect(root, "RectBg", {}, {});
        idol->RectBg = &uikit::RectOf(bg);
        idol->ImageBg = &uikit::MakeImage(bg, "ImageBg", {}, {});
        idol->ImageBgBlue = &uikit::MakeImage(bg, "ImageBgBlue", {}, {});
        // Two sticks on each side, named Stick00 to Stick11 with the side first, then the index.
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 2; ++i) {
                auto& stickObject = uikit::MakeRect(root, "Stick" + std::to_string(side) + std::to_string(i), {}, {});
                auto& stick = stickObject.AddComponent<ControlIdolEffectStick>();
                auto& main = uikit::MakeRect(stickObject, "RectMain", {}, {});
                stick.RectMain = &uikit::RectOf(main);
                // The hand hangs below RectMain, so the tilt of the hand and the lean and height
                // of the whole stick are separate transforms and can be animated apart.
                auto& hand = uikit::MakeRect(main, "RectHand", {}, {});
                stick.RectHand = &uikit::RectOf(hand);
                stick.ImageStick = &uikit::MakeImage(hand, "ImageStick", {}, {});
                // Despite its name the value ends up in the colour channels: once a stick has
                // popped up, its red is 0.8 and its alpha is 1.
                stick.ColorAlpha = 0.8f;
                (side == 0 ? idol->LeftControlIdolEffectStickList : idol->RightControlIdolEffectStickList).push_back(&stick);
            }
    }
    void Tell(Idol_Effect step) { Step(idol->IngameAction(panel, static_cast<int32_t>(step))); }
    // Euler angles are read in the range 0 to 360, so a tilt to the negative side comes back
    // large. An angle of 335 becomes -25, while 25 stays 25, which lets the tests compare the
    // sign.
    static float HandAngle(const engine::Ref<ControlIdolEffectStick>& stick) {
        float z = stick->RectHand->LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    ControlIngameActionIdolEffect* idol = nullptr;
};

// The first step told also does the one-time placing, marked by isInit, but shows neither
// background nor sticks.
TEST_F(IdolEffect, TheFirstStepPlacesTheStageBehindTheNotesWithEverythingHidden) {
    Tell(Idol_Effect::TEST_BEEP);
    EXPECT_TRUE(idol->isInit);
    EXPECT_TRUE(idol->GetGameObject().ActiveSelf());
    EXPECT_EQ(idol->GetTransform().Parent(), ui->RectViewportBack.Get());
    // The far anchor at (1, 1) ties the stage's top right corner to that of its new parent.
    EXPECT_EQ(engine::RectTransformOf(idol->GetGameObject())->AnchorMax(), (engine::Vector2{1.0f, 1.0f}));
    EXPECT_FALSE(idol->RectBg->GetGameObject().ActiveSelf());
    EXPECT_EQ(idol->ImageBg->color.a, 0.0f);
    for (const auto& stick : idol->LeftControlIdolEffectStickList) EXPECT_FALSE(stick->RectMain->GetGameObject().ActiveSelf());
}

TEST_F(IdolEffect, TheBackgroundFadesInAndOutAndTheLastStepWins) {
    Tell(Idol_Effect::BACKGROUND_SHOW);
    EXPECT_TRUE(idol->RectBg->GetGameObject().ActiveSelf());
    // The fade is over by 0.55 s, in both directions.
    host.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(idol->ImageBg->color.a, 1.0f);
    EXPECT_FLOAT_EQ(idol->ImageBgBlue->color.a, 1.0f);
    Tell(Idol_Effect::BACKGROUND_CLOSE);
    host.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(idol->ImageBg->color.a, 0.0f);
    EXPECT_FALSE(idol->RectBg->GetGameObject().ActiveSelf());
    // A show during a close takes over: the closing step does not hide the new background.
    Tell(Idol_Effect::BACKGROUND_CLOSE);
    // Leaves the close part of the way through, so its fade and its final switching off are both
    // still pending when the show is told.
    host.StepSeconds(0.2);
    Tell(Idol_Effect::BACKGROUND_SHOW);
    // Long enough for the first close to have reached its end as well. If it still acted then, the
    // background would be off here.
    host.StepSeconds(0.6);
    EXPECT_TRUE(idol->RectBg->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(idol->ImageBg->color.a, 1.0f);
}

// The stick starts 100 units down, overshoots to 25 at 0.15 s and settles at 0 by 0.35 s.
TEST_F(IdolEffect, SticksPopUpTiltAndDrop) {
    Tell(Idol_Effect::STICK_LEFT_SHOW);
    const auto& left = idol->LeftControlIdolEffectStickList[0];
    EXPECT_TRUE(left->RectMain->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(left->RectMain->LocalPosition().y, -100.0f);
    host.StepSeconds(0.15);
    EXPECT_NEAR(left->RectMain->LocalPosition().y, 25.0f, 1e-3);
    host.StepSeconds(0.2);
    EXPECT_NEAR(left->RectMain->LocalPosition().y, 0.0f, 1e-3);
    EXPECT_NEAR(left->ImageStick->color.r, 0.8f, 1e-4);
    EXPECT_NEAR(left->ImageStick->color.a, 1.0f, 1e-4);
    const float lean = left->RectMain->LocalEulerAngles().z;
    // The resting lean is random within 10 degrees either way, and a negative one may be read as
    // 350 to 360, so both forms are accepted.
    EXPECT_TRUE((lean >= -10.0f && lean <= 10.0f) || (lean >= 350.0f)) << lean;
    // A left step must leave the right sticks alone.
    EXPECT_FALSE(idol->RightControlIdolEffectStickList[0]->RectMain->GetGameObject().ActiveSelf());
    Tell(Idol_Effect::STICK_LEFT_HIDE);
    host.StepSeconds(0.2);
    EXPECT_FALSE(left->RectMain->GetGameObject().ActiveSelf());
}

// If the first tilt kept running beside the second, it could finish later and leave the hand at
// the wrong angle. The sign turns the expected side positive: after a move right the hand may
// stand at -25, and -25 * -1 = 25 lies within 20 to 30.
TEST_F(IdolEffect, ASecondTiltWithinItsDurationEndsAtTheSecondAngle) {
    struct TiltCase {
        Idol_Effect first, second;
        bool right;
        float sign;
    };
    const TiltCase cases[] = {{Idol_Effect::STICK_LEFT_MOVELEFT, Idol_Effect::STICK_LEFT_MOVERIGHT, false, -1.0f},
                              {Idol_Effect::STICK_LEFT_MOVERIGHT, Idol_Effect::STICK_LEFT_MOVELEFT, false, 1.0f},
                              {Idol_Effect::STICK_RIGHT_MOVERIGHT, Idol_Effect::STICK_RIGHT_MOVELEFT, true, -1.0f},
                              {Idol_Effect::STICK_RIGHT_MOVELEFT, Idol_Effect::STICK_RIGHT_MOVERIGHT, true, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.second));
        Tell(c.first);
        host.Step(2);  // 0.033 s, inside the 0.07 s tilt
        Tell(c.second);
        // Well past the end of both tilts, so the final angle is read and not one on the way.
        host.StepSeconds(0.2);
        for (const auto& stick : c.right ? idol->RightControlIdolEffectStickList : idol->LeftControlIdolEffectStickList) {
            const float angle = HandAngle(stick) * c.sign;
            EXPECT_GE(angle, 20.0f - 1e-3f);
            EXPECT_LE(angle, 30.0f + 1e-3f);
        }
    }
}

// ---- Sliding comments ----

class SlideComment : public TriggerNoteAction {
protected:
    // Builds a two-row grid with a start marker for each row. The effect object starts inactive,
    // so a test can see that the first comment step shows it.
    void SetUp() override {
        TriggerNoteAction::SetUp();
        auto& root = uikit::MakeRect(ui->RectHiden->GetGameObject(), "slide_comment", {}, {});
        root.SetActive(false);
        action = &root.AddComponent<ControlIngameActionSlideComment>();
        auto& effectObject = uikit::MakeRect(root, "Effect", {}, {1280.0f, 720.0f});
        effectObject.SetActive(false);
        effect = &effectObject.AddComponent<ControlSlideCommentEffect>();
        action->ControlSlideCommentEffect = effect;
        auto& grid = uikit::MakeRect(effectObject, "RectGrid", {}, {});
        effect->RectGrid = &uikit::RectOf(grid);
        for (int row = 0; row < 2; ++row) {
            // The markers sit at x 700, beyond the right edge of a centred 1280-wide screen at
            // 640, so comments enter from outside. The rows are 100 units apart.
            auto& start = uikit::MakeRect(grid, "Start" + std::to_string(row), {700.0f, row * -100.0f}, {});
            effect->RectStartPivotList.push_back(&uikit::RectOf(start));
            effect->RectSlideList.push_back(&uikit::RectOf(uikit::MakeRect(grid, "Row" + std::to_string(row), {}, {})));
        }
        auto itemObject = engine::Build("Comment", [](engine::GameObject& item) {
            auto& rect = item.AddComponent<engine::RectTransform>();
            rect.SetSizeDelta({200.0f, 50.0f});
            // With the pivot at the left edge, an item's position is where its text begins. That
            // makes it directly comparable with a start marker or with another item's right end.
            rect.SetPivot({0.0f, 0.5f});
            auto& comment = item.AddComponent<ControlSlideCommentItem>();
            comment.TextSelf = &item.AddComponent<engine::Text>();
            auto right = engine::GameObject::CreateUI("RightPivot", &item);
            auto& rightRect = uikit::RectOf(*right);
            // Anchored to the right edge, so this point follows when the item's width changes; the
            // next comment in the row is placed on it.
            rightRect.SetAnchorMin({1.0f, 0.5f});
            rightRect.SetAnchorMax({1.0f, 0.5f});
            comment.RectTextRightPivot = &rightRect;
        }, &grid);
        itemObject->SetActive(false);
        effect->ControlSlideCommentItemTemplate = itemObject->GetComponent<ControlSlideCommentItem>();
    }
    void Tell(Slide_Comment step) { Step(action->IngameAction(panel, static_cast<int32_t>(step))); }
    // Returns the active items in pool order. The pointers belong to the pool, which keeps
    // finished items for reuse, so an item can still be read after it has been hidden.
    std::vector<ControlSlideCommentItem*> Shown() const {
        std::vector<ControlSlideCommentItem*> shown;
        for (const auto& item : effect->ControlSlideCommentItemList)
            if (item->GetGameObject().ActiveSelf()) shown.push_back(item.Get());
        return shown;
    }
    // World positions are compared because items, markers and right ends hang below different
    // parents, and the rows move.
    float WorldX(ControlSlideCommentItem* item) const { return item->GetTransform().Position().x; }
    float StartX(int row) const { return effect->RectStartPivotList[row]->Position().x; }

    ControlIngameActionSlideComment* action = nullptr;
    ControlSlideCommentEffect* effect = nullptr;
};

TEST_F(SlideComment, CommentsFillTheEmptiestRowsAndQueueBehindTheirRowsLast) {
    // No time passes between the three steps, so the rows have not moved and the placing can be
    // compared exactly.
    for (int i = 0; i < 3; ++i) Tell(Slide_Comment::COMMENT_TEST1);
    EXPECT_EQ(action->GetTransform().Parent(), ui->RectViewportBack.Get());
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[0]->itemIndex, shown[1]->itemIndex);  // both rows first
    // Three comments on two rows give 2 and 1. Which row gets the third is not fixed, so the sum
    // is checked here and the row is looked up below.
    EXPECT_EQ(effect->SlideItemCount[0] + effect->SlideItemCount[1], 3);
    EXPECT_EQ(shown[2]->itemCountIndex, 2);
    for (auto* item : shown) EXPECT_EQ(item->TextSelf->GetText(), "이것은 테스트");
    // The first of a row starts at its marker, the second at the right edge of the first.
    ControlSlideCommentItem* first = shown[0]->itemIndex == shown[2]->itemIndex ? shown[0] : shown[1];
    EXPECT_FLOAT_EQ(WorldX(first), StartX(first->itemIndex));
    EXPECT_FLOAT_EQ(WorldX(shown[2]), first->RectTextRightPivot->Position().x);
    EXPECT_GT(WorldX(shown[2]), WorldX(first));
    for (auto* item : shown) {
        EXPECT_GE(item->TextSelf->fontSize, 40);
        EXPECT_LT(item->TextSelf->fontSize, 80);
    }
    // A row's first comment crosses a screen width in 2 to 2.5 s.
    for (float speed : effect->SlideSpeedList) {
        // With a width of 1280 the bounds are 1280 / 2.5 = 512 and 1280 / 2 = 640 units per
        // second.
        EXPECT_GE(speed, 1280.0f / 2.5f);
        EXPECT_LE(speed, 1280.0f / 2.0f);
    }
}

TEST_F(SlideComment, PausingFreezesEveryRowWhereItIs) {
    Tell(Slide_Comment::COMMENT_TEST1);
    // The row must have moved before the pause, or a standstill afterwards would prove nothing.
    host.StepSeconds(0.5);
    auto* item = Shown().at(0);
    const float before = WorldX(item);
    EXPECT_LT(before, StartX(item->itemIndex));
    action->StopAction();
    host.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(WorldX(item), before);
    action->PlayAgain();
    // A single frame is enough to see the row move left again.
    host.Step();
    EXPECT_LT(WorldX(item), before);
}

TEST_F(SlideComment, ACommentPastTheLeftBoundFreesItsRowAndHidingStartsAfresh) {
    Tell(Slide_Comment::COMMENT_TEST1);
    auto* item = Shown().at(0);
    const int row = item->itemIndex;
    EXPECT_TRUE(effect->GetSlideIsMove());
    // Even at the slowest speed of 512 units per second, 5 s carry a row 2560 units, twice the
    // screen width.
    host.StepSeconds(5.0);
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    // The row's count falls back to 0 when its last comment leaves, and with no comment left in
    // either row the effect reports that nothing moves.
    EXPECT_EQ(effect->SlideItemCount[static_cast<size_t>(row)], 0);
    EXPECT_FALSE(effect->GetSlideIsMove());

    Tell(Slide_Comment::COMMENT_TEST1);
    Tell(Slide_Comment::COMMENT_TEST1);
    // Three comments have been told in all, but the pool holds two items.
    EXPECT_EQ(effect->ControlSlideCommentItemList.size(), 2u);  // the freed item was taken again
    bool waited = false;
    // The effect and the flag are passed as parameters and not captured: parameters are copied
    // into the coroutine's frame, while captures live in the lambda object, which is gone after
    // this statement. The flag itself must outlive the wait, so it is a local of the test.
    VodiVoza::LoomTaskExtension::Run([](ControlSlideCommentEffect* e, bool* done) -> engine::Task<void> {
        co_await e->WaitForCompletion();
        *done = true;
    }(effect, &waited));
    // Told while two comments are still under way, so hiding has to empty the rows itself. It also
    // clears isInit, which makes the next step place the action again.
    Tell(Slide_Comment::HIDE);
    EXPECT_FALSE(action->GetGameObject().ActiveSelf());
    EXPECT_FALSE(action->isInit);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(effect->GetSlideIsMove());
    // The waiting coroutine sees the empty rows when it is resumed in a frame, so one frame is run
    // before the flag is read.
    host.Step();
    EXPECT_TRUE(waited);

    // Shown again: the rows start from 0 and the first comment of a row sits on its marker.
    Tell(Slide_Comment::COMMENT_TEST1);
    EXPECT_TRUE(action->GetGameObject().ActiveSelf());
    auto again = Shown();
    ASSERT_EQ(again.size(), 1u);
    // Counting starts at 1 again. A count left over from before the hide would give a higher index
    // and place the comment behind an item that is no longer shown.
    EXPECT_EQ(again[0]->itemCountIndex, 1);
    EXPECT_FLOAT_EQ(WorldX(again[0]), StartX(again[0]->itemIndex));
}

}  // namespace
