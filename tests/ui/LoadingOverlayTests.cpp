/*
 * Checks three overlays that cover the screen while the game is busy: a loading sign that counts
 * its shows and hides, a blocker that takes touches and can fade, and a loading panel that runs
 * through a cycle of states. The first answers within the call and needs no host. The other two
 * run as tasks over a test host with 0.1 s frames, their clips holding nothing but a length, so
 * that only the timing and the state left behind are tested. Widgets are built by hand and their
 * fields filled in the way a finished layout would have them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlLoading2.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

using namespace engine;
using Tonvale::UI::LoadingType;

namespace {

// A clip without curves: it moves nothing and merely takes `length` seconds to play. Finish comes
// last, after the fields are set.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->Finish();
    return clip;
}

class ControlLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& object = uikit::MakeRect(uikit::MakeCanvas(), "Loading", {}, {100, 100});
        object.SetActive(false);
        loading = &object.AddComponent<Tonvale::UI::ControlLoading>();
        // The order has to follow the values of LoadingType, as Indicator below uses the value as
        // an index into this list.
        for (const char* name : {"Basic", "Simple"})
            loading->RectLoading.push_back(&uikit::RectOf(uikit::MakeRect(object, name, {}, {10, 10})));
    }
    bool Shown() const { return loading->GetGameObject().ActiveSelf(); }
    bool Indicator(LoadingType type) const { return loading->RectLoading[static_cast<int>(type)]->GetGameObject().ActiveSelf(); }

    Tonvale::UI::ControlLoading* loading = nullptr;
};

TEST_F(ControlLoadingTest, NestedShowsStayUpUntilTheLastHideWithTheLatestIndicator) {
    loading->SetLoading(true, LoadingType::BASIC, false);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Indicator(LoadingType::BASIC));
    EXPECT_FALSE(Indicator(LoadingType::SIMPLE));
    // The count goes 1, 2, then 1 after the first hide, which is why the sign stays up. The type
    // given with a hide plays no part, so SIMPLE, the latest one shown, remains.
    loading->SetLoading(true, LoadingType::SIMPLE, false);
    loading->SetLoading(false, LoadingType::BASIC, false);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(loading->LoadingCount, 1);
    EXPECT_TRUE(Indicator(LoadingType::SIMPLE));  // a hide changes no indicator
    EXPECT_FALSE(Indicator(LoadingType::BASIC));
    loading->SetLoading(false, LoadingType::BASIC, false);
    EXPECT_FALSE(Shown());
    // One hide more than there were shows: the count stays at 0 and does not go to -1.
    loading->SetLoading(false, LoadingType::BASIC, false);
    EXPECT_EQ(loading->LoadingCount, 0);
    EXPECT_FALSE(Shown());
}

TEST_F(ControlLoadingTest, AnUnmatchedHideNeverLeavesTheCountBelowZero) {
    loading->SetLoading(false, LoadingType::BASIC, false);
    loading->SetLoading(false, LoadingType::SIMPLE, false);
    EXPECT_EQ(loading->LoadingCount, 0);
    // Had the two early hides been counted, this show would only bring the count to -1 and the
    // sign would stay down.
    loading->SetLoading(true, LoadingType::BASIC, false);
    EXPECT_EQ(loading->LoadingCount, 1);
    EXPECT_TRUE(Shown());
}

// The blocker's fade clip lasts half a second at 0.1 s frames.
class ControlPreventTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        // Made before the blocker, so the blocker, a later sibling, lies on top and meets a touch
        // first. The click count then tells whether a touch got through.
        auto& under = uikit::MakeImage(*canvas, "Under", {}, {200, 200});
        under.GetGameObject().AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
        auto& image = uikit::MakeImage(*canvas, "Blocker", {}, {0, 0}, Color::Clear());
        // The blocker is created with no size and filled out to its parent here, so that it covers
        // the button. Its clear colour does not stop it from taking touches.
        image.GetRectTransform()->Stretch();
        GameObject& object = image.GetGameObject();
        object.AddComponent<Animation>().AddClip(Clip("CTR_PREVENTTOUCH_FADE", 0.5f));
        blocker = &object.AddComponent<Tonvale::UI::ControlPreventTouch>();
        blocker->AnimationController = &object.AddComponent<AnimationController>();
        host.Step();
    }
    // A full press and release on the button's place. The button gets its click only if nothing
    // above it takes the press.
    void TapUnder() {
        host.Press("Canvas/Under");
        host.Release("Canvas/Under");
    }

    TestHost host{0.1};
    GameObject* canvas = nullptr;
    Tonvale::UI::ControlPreventTouch* blocker = nullptr;
    int clicks = 0;
};

TEST_F(ControlPreventTouchTest, TheBlockerSwallowsTouchesUntilHidden) {
    TapUnder();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(blocker->IsPreventActive());
    blocker->SetPreventTouch(false);
    EXPECT_FALSE(blocker->IsPreventActive());
    TapUnder();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlPreventTouchTest, AFadeOutEndsWithTheBlockerStillUp) {
    int finished = 0;
    // The fade out is the fade clip played backwards, from 0.5 s to 0. Its end does not hide the
    // blocker, so whoever fades out must still call SetPreventTouch(false) to give touches back.
    TaskHandle fade = engine::Run(blocker->AnimationFadeOut([&] { ++finished; }));
    EXPECT_FLOAT_EQ(blocker->AnimationController->AnimationTime, 0.5f);  // starts at the clip's end
    ASSERT_TRUE(host.StepUntil([&] { return fade.IsDone(); }, 20));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(blocker->IsPreventActive());
    TapUnder();
    EXPECT_EQ(clicks, 0);
}

// Its fade is a look only: faded out entirely by its group, the clear blocker that is up still takes every
// touch, and once hidden it gives them back.
TEST_F(ControlPreventTouchTest, AFadedOutBlockerStillSwallowsTouches) {
    blocker->GetGameObject().AddComponent<CanvasGroup>().alpha = 0.0f;
    TapUnder();
    EXPECT_EQ(clicks, 0);
    blocker->SetPreventTouch(false);
    TapUnder();
    EXPECT_EQ(clicks, 1);
    blocker->SetPreventTouch(true);
    TapUnder();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlPreventTouchTest, FadeInPlaysTheFadeClipForwards) {
    blocker->SetPreventTouch(false);
    // Sets the clip to its start and brings the blocker, hidden the line before, back up ahead of
    // the fade.
    blocker->AnimationInit(0, 0);
    EXPECT_TRUE(blocker->IsPreventActive());
    TaskHandle fade = engine::Run(blocker->AnimationFadeIn(nullptr));
    // Two steps are 0.2 s of the 0.5 s clip, so the task must still be waiting.
    host.Step(2);
    EXPECT_FALSE(fade.IsDone());
    ASSERT_TRUE(host.StepUntil([&] { return fade.IsDone(); }, 20));
    EXPECT_FLOAT_EQ(blocker->AnimationController->AnimationTime, 0.5f);
}

// The panel's opening clip lasts 0.3 s at 0.1 s frames.
class ControlLoading2Test : public ::testing::Test {
protected:
    using State = Tonvale::UI::ControlLoading2::loadingState;
    void SetUp() override {
        auto& object = uikit::MakeRect(uikit::MakeCanvas(), "Loading2", {}, {100, 100});
        // Off before the component is added, so the panel starts out closed and the first showing
        // is the work of ActiveLoadingAsync.
        object.SetActive(false);
        panel = &object.AddComponent<Tonvale::UI::ControlLoading2>();
        panel->AnimationMain = &object.AddComponent<Animation>();
        panel->AnimationMain->AddClip(Clip("CTR_LOADING2", 0.3f));
        panel->TextTip = &uikit::MakeRect(object, "Tip", {}, {100, 20}).AddComponent<Text>();
        panel->RotationObject = &uikit::RectOf(uikit::MakeRect(object, "Spinner", {}, {10, 10}));
    }
    bool Shown() const { return panel->GetGameObject().ActiveSelf(); }

    TestHost host{0.1};
    Tonvale::UI::ControlLoading2* panel = nullptr;
};

TEST_F(ControlLoading2Test, StaysForTheOpeningAndOneSecondThenClosesBackwards) {
    TaskHandle open = engine::Run(panel->ActiveLoadingAsync());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(panel->state, State::ACTIVATING);
    EXPECT_EQ(panel->TextTip->GetText(), "팁입니다");
    host.Step(2);
    // Asked for after 0.2 s, while the 0.3 s opening still runs. The request is kept, not refused:
    // the panel finishes opening, goes through PENDING for its minimum time and only then closes.
    TaskHandle close = engine::Run(panel->DeActiveLoadingAsync());
    ASSERT_TRUE(host.StepUntil([&] { return panel->state == State::PENDING; }, 10));
    const double pendingSince = TestHost::Now();
    EXPECT_TRUE(open.IsDone());
    ASSERT_TRUE(host.StepUntil([&] { return panel->state == State::DEACTIVATING; }, 30));
    // Frames of 0.1 s have no exact binary form, and ten of them added up give a little less than
    // 1. The small allowance keeps a correct wait from failing on that.
    EXPECT_GE(TestHost::Now() - pendingSince, 1.0 - 1e-9);
    EXPECT_TRUE(Shown());
    // Closing uses the opening clip with a negative speed, and the panel stays visible until that
    // has run back to its start.
    EXPECT_LT(panel->AnimationMain->GetState("CTR_LOADING2")->speed, 0.0f);
    ASSERT_TRUE(host.StepUntil([&] { return close.IsDone(); }, 10));
    EXPECT_EQ(panel->state, State::DEACTIVATED);
    EXPECT_FALSE(Shown());
}

TEST_F(ControlLoading2Test, RequestsInTheWrongStateAreIgnored) {
    // The panel is closed, so there is nothing to close: the task ends at once and shows nothing.
    // The second open further down is likewise done at once and leaves the running one in
    // ACTIVATING.
    TaskHandle early = engine::Run(panel->DeActiveLoadingAsync());
    EXPECT_TRUE(early.IsDone());
    EXPECT_FALSE(Shown());
    TaskHandle open = engine::Run(panel->ActiveLoadingAsync());
    host.Step();
    TaskHandle again = engine::Run(panel->ActiveLoadingAsync());
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(panel->state, State::ACTIVATING);
}

TEST_F(ControlLoading2Test, AnImmediateHideEndsEveryStateAndAllowsAFreshOpen) {
    TaskHandle open = engine::Run(panel->ActiveLoadingAsync());
    ASSERT_TRUE(host.StepUntil([&] { return panel->state == State::PENDING; }, 10));
    // Called in the middle of the minimum time. It takes effect within the call, with no closing
    // clip and no step.
    panel->DeActiveLoadingImmediately();
    EXPECT_EQ(panel->state, State::DEACTIVATED);
    EXPECT_FALSE(Shown());
    // Longer than the one-second minimum, so a wait left running would have ended by now and moved
    // the state on.
    host.StepSeconds(1.5);
    EXPECT_EQ(panel->state, State::DEACTIVATED);  // the stopped minimum time does not revive it
    TaskHandle reopen = engine::Run(panel->ActiveLoadingAsync());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(panel->state, State::ACTIVATING);
}

TEST_F(ControlLoading2Test, TheSpinnerTurnsClockwiseAt36DegreesASecond) {
    // Shown directly, without ActiveLoadingAsync: the spinner turns whenever the panel is active,
    // whatever its state. Ten steps make one second, at 3.6 degrees a step, and a negative z is
    // clockwise.
    panel->GetGameObject().SetActive(true);
    host.Step(10);
    EXPECT_NEAR(panel->RotationObject->LocalEulerAngles().z, -36.0f, 1e-3f);
}

}  // namespace
