/*
 * Pins down the rules of a two-sided HP bar whose sliders show one value as shares of 200, with
 * 100 as the middle. The fixture builds the bar from bare parts and feeds it hits and misses. An
 * event changes the value by rules that depend on the grade, the side of the middle and the limits
 * of the current stage, and then updates the leader and the display. Stepping the host lets the
 * scale animations run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Slider.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/screen/ControlReziAlbumVersusHp.h"

using namespace engine;
using Tonvale::UI::ControlIngameNotePanel;
using Tonvale::UI::ControlReziAlbumVersusHp;
using Tonvale::UI::ValueVersusState;

namespace {

class VersusHpBar : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& root = uikit::MakeRect(*canvas, "VersusHp", {}, {600, 80});
        bar = &root.AddComponent<ControlReziAlbumVersusHp>();
        bar->RectMy = Part(root, "My");
        bar->RectRezi = Part(root, "Rezi");
        bar->RectGlowMy = Part(root, "GlowMy");
        bar->RectGlowRezi = Part(root, "GlowRezi");
        bar->RectIconMy = Part(root, "IconMy");
        bar->RectIconRezi = Part(root, "IconRezi");
        bar->SliderHpMy = &uikit::MakeRect(root, "SliderMy", {}, {300, 20}).AddComponent<Slider>();
        bar->SliderHpRezi = &uikit::MakeRect(root, "SliderRezi", {}, {300, 20}).AddComponent<Slider>();
        // InitOption runs after the wiring and leaves the bar at its middle of 100.
        bar->InitOption();
    }
    static RectTransform* Part(GameObject& root, const char* name) { return &uikit::RectOf(uikit::MakeRect(root, name, {}, {40, 40})); }

    void Hit(int32_t grade, int times = 1) {
        ControlIngameNotePanel::NoteHitEventArgs args;
        args.GradeIndex = grade;
        for (int i = 0; i < times; ++i) bar->SetHpHitEvent(args);
    }
    void Miss(int times = 1) {
        for (int i = 0; i < times; ++i) bar->SetHpMissEvent();
    }

    // The host is declared before the canvas, and members are initialised in that order, so it
    // already exists when MakeCanvas builds its object.
    TestHost host;
    GameObject* canvas = &uikit::MakeCanvas();
    ControlReziAlbumVersusHp* bar = nullptr;
};

TEST_F(VersusHpBar, FromTheStartABestHitGivesThePlayerTheLeadAndAWeakerOneTheHost) {
    EXPECT_EQ(bar->state, ValueVersusState::NONE);
    EXPECT_FLOAT_EQ(bar->SliderHpMy->Value(), 0.5f);
    // A best hit adds one from the middle: 101 / 200 = 0.505 for the player, and the rest, 0.495,
    // for the other side.
    Hit(0);
    EXPECT_FLOAT_EQ(bar->currentHpValue, 101.0f);
    EXPECT_EQ(bar->state, ValueVersusState::PLAYER);
    EXPECT_FLOAT_EQ(bar->SliderHpMy->Value(), 0.505f);
    EXPECT_FLOAT_EQ(bar->SliderHpRezi->Value(), 0.495f);
    EXPECT_TRUE(bar->RectGlowMy->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bar->RectGlowRezi->GetGameObject().ActiveSelf());
    host.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(bar->RectIconMy->LocalScale().x, 1.5f) << "the leader's icon grows";
    EXPECT_FLOAT_EQ(bar->RectIconRezi->LocalScale().x, 1.0f);

    // The reset matters for the next number: a grade 1 hit takes five, so 100 gives 95, while the
    // old 101 would give 96.
    bar->InitOption();
    Hit(1);
    EXPECT_FLOAT_EQ(bar->currentHpValue, 95.0f);
    EXPECT_EQ(bar->state, ValueVersusState::REZI);
    EXPECT_FALSE(bar->RectGlowMy->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bar->RectGlowRezi->GetGameObject().ActiveSelf());
    host.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(bar->RectIconRezi->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(bar->RectIconMy->LocalScale().x, 1.0f);
    EXPECT_EQ(bar->GetCurrentValueState(), 0);
}

TEST_F(VersusHpBar, BelowTheMiddleEveryHitAddsTwoAndTheMiddleKeepsTheLeader) {
    bar->currentHpValue = 98.0f;
    Hit(2);
    EXPECT_FLOAT_EQ(bar->currentHpValue, 100.0f);
    EXPECT_FLOAT_EQ(bar->SliderHpMy->Value(), 0.5f);
    EXPECT_EQ(bar->state, ValueVersusState::NONE) << "exactly in the middle nobody leads";
    EXPECT_EQ(bar->GetCurrentValueState(), 1);
    Hit(0);
    EXPECT_FLOAT_EQ(bar->currentHpValue, 101.0f) << "at 100 a best hit adds one";

    // The miss takes 101 to 96, and two hits of two each bring it to exactly 100, where the state
    // is left as it was.
    Miss();
    EXPECT_EQ(bar->state, ValueVersusState::REZI);
    Hit(0);
    Hit(0);
    EXPECT_FLOAT_EQ(bar->currentHpValue, 100.0f);
    EXPECT_EQ(bar->state, ValueVersusState::REZI) << "back at 100 the last leader stays";
}

TEST_F(VersusHpBar, EachStageMovesTheLimitsAndBelowTheMinimumMissesCreepUp) {
    // Twelve misses of five already go from 100 to 40; the other eighteen must change nothing.
    Miss(30);
    EXPECT_FLOAT_EQ(bar->currentHpValue, 40.0f) << "the first stage stops at its minimum";

    // The new stage raises the minimum above 40. A miss below it adds one in place of taking five:
    // 40 to 41, then 28 more to 69.
    bar->SetOption(1);
    Miss();
    EXPECT_FLOAT_EQ(bar->currentHpValue, 41.0f);
    Miss(28);
    EXPECT_FLOAT_EQ(bar->currentHpValue, 69.0f);
    Miss();
    EXPECT_FLOAT_EQ(bar->currentHpValue, 70.0f);
    Hit(3);
    EXPECT_FLOAT_EQ(bar->currentHpValue, 72.0f) << "a hit below 100 adds two whatever its grade";

    bar->SetOption(2);
    // Adding a full one would give 101.5, but the climb ends at the minimum of 101.
    bar->currentHpValue = 100.5f;
    Miss();
    EXPECT_FLOAT_EQ(bar->currentHpValue, 101.0f);
    Hit(0, 20);
    EXPECT_FLOAT_EQ(bar->currentHpValue, 110.0f) << "best hits stop at the last stage's maximum";

    bar->SetOption(3);
    EXPECT_FLOAT_EQ(bar->minValue, 101.0f) << "a later stage keeps the last limits";
    EXPECT_FLOAT_EQ(bar->maxValue, 110.0f);
    bar->currentHpValue = 120.0f;
    Hit(0);
    EXPECT_FLOAT_EQ(bar->currentHpValue, 120.0f) << "above the maximum a best hit leaves the value";
}

TEST_F(VersusHpBar, TheLeaderBouncesInALoopUntilTheBarIsDestroyed) {
    Hit(0);
    ASSERT_TRUE(bar->seq);
    float largest = 1.0f;
    // The largest scale is sampled frame by frame and may just miss the peak, hence the tolerance
    // around 1.2.
    for (int frame = 0; frame < 150; ++frame) {
        host.Step();
        largest = std::max(largest, bar->RectMy->LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.02f) << "the bounce still runs after more than one second";
    EXPECT_FLOAT_EQ(bar->RectRezi->LocalScale().x, 1.0f);

    bar->SetDecreaseHp();
    EXPECT_FLOAT_EQ(bar->currentHpValue, 96.0f);
    EXPECT_FLOAT_EQ(bar->SliderHpMy->Value(), 0.505f) << "the bare miss rule does not redraw";

    // The bounce is still looping here, so the step after Destroy runs a frame with its target
    // gone.
    Destroy(&bar->GetGameObject());
    host.Step();
}

}  // namespace
