/*
 * Checks the part of the play screen that shows the combo number, the grade sprite and the
 * early/late mark. The fixture builds the widgets by hand and joins the combo and middle parts to
 * one ControlIngameComboJudge, through which the tests send hits and misses. Results are read from
 * the widgets: sprite pointers, active flags and the label's scale. The scale animation advances
 * with the test host, so its checks depend on the exact order of hits and time steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/UiTestKit.h"
#include "play/field/IngameLogicConfig.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/hud/ControlIngameComboScaleAnimation.h"
#include "play/field/view/hud/ControlIngameJudgeMiddleBase.h"
#include "ui/kit/text/ImageToNumber.h"

namespace {

using Tonvale::IngameLogicConfig;
using Tonvale::UI::ControlIngameComboJudge;
using Tonvale::UI::ControlIngameComboScaleAnimation;
using Tonvale::UI::ControlIngameJudgeMiddleScaleAnimation;

// Each call makes a new sprite, so tests can tell sprites apart by pointer although their pixels
// are identical. A 2 by 2 texture at four bytes a pixel needs the 16 bytes given.
std::shared_ptr<engine::Sprite> ComboTestSprite(const std::string& name) {
    return engine::Sprite::Create(engine::Texture::FromPixels(2, 2, std::vector<uint8_t>(16, 255)), {}, {0.5f, 0.5f},
                                  engine::Sprite::kDefaultPixelsPerUnit, {}, name);
}

// A combo/judgement part as a template builds it: four early and four late grade sprites, the last
// early one the miss sprite.
class ComboJudge : public ::testing::Test {
protected:
    void SetUp() override {
        auto& part = uikit::MakeRect(canvas, "ComboJudge", {0, 0}, {400, 200});
        comboJudge = &part.AddComponent<ControlIngameComboJudge>();
        auto& comboObject = uikit::MakeRect(part, "Combo", {0, 0}, {400, 100});
        combo = &comboObject.AddComponent<ControlIngameComboScaleAnimation>();
        combo->ImageGrade = &uikit::MakeImage(comboObject, "Grade", {0, 40}, {200, 40});
        combo->ImageComboLabel = &uikit::MakeImage(comboObject, "Label", {0, -40}, {100, 20});
        auto& numberObject = uikit::MakeRect(comboObject, "Number", {0, 60}, {200, 50});
        combo->ComboNumber = &numberObject.AddComponent<Tonvale::UI::ImageToNumber>();
        for (int i = 0; i < 4; ++i) {
            combo->SpriteGradesEarly.push_back(ComboTestSprite("early" + std::to_string(i)));
            combo->SpriteGradesLate.push_back(ComboTestSprite("late" + std::to_string(i)));
        }
        auto& middleObject = uikit::MakeRect(part, "Middle", {0, 0}, {100, 100});
        middle = &middleObject.AddComponent<ControlIngameJudgeMiddleScaleAnimation>();
        middle->ImageMiddlePlusMinus = &uikit::MakeImage(middleObject, "Mark", {0, 0}, {40, 40});
        middle->SpriteMiddlePlus = ComboTestSprite("plus");
        middle->SpriteMiddleMinus = ComboTestSprite("minus");
        // The tests call only the outer part, which needs these two links to pass a hit on to the
        // number, grade and mark.
        comboJudge->ControlIngameCombo = combo;
        comboJudge->ControlIngameJudgeMiddle = middle;
    }
    // A bare pointer is enough for comparing, because the sprite lists keep the sprites alive.
    engine::Sprite* Grade() const { return combo->ImageGrade->GetSprite().get(); }
    bool MarkShown() const { return middle->ImageMiddlePlusMinus->GetGameObject().ActiveSelf(); }
    float LabelScale() const { return combo->ImageComboLabel->GetTransform().LocalScale().x; }

    // Members are initialised in the order they are declared, so the host exists before MakeCanvas
    // runs for the next one, and it is destroyed after the members below it.
    engine::TestHost host;
    engine::GameObject& canvas = uikit::MakeCanvas();
    IngameLogicConfig::GradeConfig grade{};
    ControlIngameComboJudge* comboJudge = nullptr;
    ControlIngameComboScaleAnimation* combo = nullptr;
    ControlIngameJudgeMiddleScaleAnimation* middle = nullptr;
};

TEST_F(ComboJudge, AHitShowsTheGradeOfItsSideAndTheMarkOnlyForTheMiddleGrades) {
    // The arguments are the combo count, the grade settings, the grade index and whether the hit
    // was late. Index 0 with true therefore selects SpriteGradesLate[0].
    comboJudge->Hit(12, grade, 0, true);
    EXPECT_EQ(Grade(), combo->SpriteGradesLate[0].get());
    EXPECT_EQ(combo->ComboNumber->Value, 12);
    EXPECT_FALSE(MarkShown());  // a best hit hides the mark
    comboJudge->Hit(13, grade, 1, true);
    EXPECT_TRUE(MarkShown());
    EXPECT_EQ(middle->ImageMiddlePlusMinus->GetSprite(), middle->SpriteMiddleMinus);  // late
    comboJudge->Hit(14, grade, 2, false);
    EXPECT_EQ(Grade(), combo->SpriteGradesEarly[2].get());
    EXPECT_EQ(middle->ImageMiddlePlusMinus->GetSprite(), middle->SpriteMiddlePlus);  // early

    // A miss follows a hit that left the mark showing, so it must hide the mark as well as the
    // number and label. It uses index 3 of the early list.
    comboJudge->Miss();
    EXPECT_EQ(Grade(), combo->SpriteGradesEarly[3].get());
    EXPECT_FALSE(combo->ComboNumber->GetGameObject().ActiveSelf());
    EXPECT_FALSE(combo->ImageComboLabel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(MarkShown());
    // The next hit brings the number and label back.
    comboJudge->Hit(1, grade, 0, false);
    EXPECT_TRUE(combo->ComboNumber->GetGameObject().ActiveSelf());
    EXPECT_TRUE(combo->ImageComboLabel->GetGameObject().ActiveSelf());

    comboJudge->HideAllUi();
    // Hiding also sets the count back to 0, so the old combo does not remain in the number.
    EXPECT_EQ(combo->ComboNumber->Value, 0);
    EXPECT_FALSE(combo->ImageGrade->GetGameObject().ActiveSelf());
}

TEST_F(ComboJudge, AprilFoolsReversesTheGrades) {
    // The index is mirrored within the four grades, as 3 - index: grade 0 shows sprite 3, and the
    // miss, normally 3, shows sprite 0.
    combo->SetFoolsDayEvent(true);
    comboJudge->Hit(5, grade, 0, false);
    EXPECT_EQ(Grade(), combo->SpriteGradesEarly[3].get());
    comboJudge->Miss();
    EXPECT_EQ(Grade(), combo->SpriteGradesEarly[0].get());
}

TEST_F(ComboJudge, AStepWithinTheIntervalDoesNotRestartThePop) {
    comboJudge->Hit(1, grade, 0, true);
    host.Step();
    EXPECT_GT(LabelScale(), 1.0f);
    host.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(LabelScale(), 1.0f);  // the pop ended

    comboJudge->Hit(2, grade, 0, true);  // restarts
    host.Step();
    // Sampled one step after the hit, the same point in the pop at which the last check samples
    // it, so the two values can be compared.
    const float started = LabelScale();
    EXPECT_GT(started, 1.0f);
    host.StepSeconds(0.03);
    const float shrunk = LabelScale();
    comboJudge->Hit(3, grade, 1, false);  // 0.03 s later: the number and sprite change, the pop runs on
    EXPECT_EQ(combo->ComboNumber->Value, 3);
    EXPECT_EQ(Grade(), combo->SpriteGradesEarly[1].get());
    host.Step();
    // A restarted pop would have jumped back up near its starting scale. A value below shrunk
    // shows that the earlier pop went on shrinking.
    EXPECT_LT(LabelScale(), shrunk);

    host.StepSeconds(0.05);  // beyond the interval a step restarts it
    comboJudge->Hit(4, grade, 0, true);
    host.Step();
    EXPECT_NEAR(LabelScale(), started, 0.01f);
}

TEST_F(ComboJudge, DestroyingThePartTakesItsWidgetsWithIt) {
    comboJudge->Hit(1, grade, 1, true);
    // The Ref turns false once its object is gone, whereas the raw combo pointer would dangle. The
    // object is therefore tracked through the Ref from before the destruction.
    engine::Ref<engine::GameObject> comboObject = &combo->GetGameObject();
    comboJudge->DestoryIngameComboJudge();
    // The check comes after a step, which gives the destruction a frame to complete.
    host.Step();
    EXPECT_FALSE(comboObject);
    host.StepSeconds(0.2);  // the killed sequences touch nothing
}

}  // namespace
