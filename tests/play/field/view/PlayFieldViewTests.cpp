/*
 * Checks how the play-field view turns the screen size, the user settings and a gear's parts into
 * sizes, angles, parents and sprites of its rects. The fixture builds the containers by hand and
 * leaves the view unconfigured; a test first changes settings, then calls SetPanelUserConfigs, and
 * SetViewPanel after it where the tilt matters, because the second call depends on the upright or
 * tilted mode chosen by the first. Settings, screen size and converted width are shared by the
 * whole process, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/UiTestKit.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/hud/ControlIngameGearVisualDecoration.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngamePanel.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::ControlIngameGear;
using Tonvale::UI::ControlIngameGearVisualDecoration;
using Tonvale::UI::ControlIngamePanel;
using Tonvale::UI::ControlIngamePanelUI;

// Four bytes for each pixel, all 255, give an opaque white picture. The tests use its size and its
// identity, not its look.
std::shared_ptr<engine::Sprite> FieldTestSprite(int32_t width, int32_t height) {
    return engine::Sprite::Create(engine::Texture::FromPixels(width, height,
                                                              std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 255)));
}

// The play-field view with the containers its template sets, on a screen of the test's size.
class PlayFieldView : public ::testing::Test {
protected:
    void SetUp() override {
        auto& viewObject = uikit::MakeRect(canvas, "IngamePanel", {0, 0}, {1280, 720});
        view = &viewObject.AddComponent<ControlIngamePanel>();
        ui = &viewObject.AddComponent<ControlIngamePanelUI>();
        view->UI = ui;
        ui->RectViewPort = &uikit::RectOf(uikit::MakeRect(viewObject, "ViewPort", {0, 0}, {1280, 720}));
        auto& parent = uikit::MakeRect(ui->RectViewPort->GetGameObject(), "Parent", {0, 0}, {0, 0});
        ui->RectParent = &uikit::RectOf(parent);
        ui->RectParent->Stretch();
        ui->RectGradeLine = &uikit::RectOf(uikit::MakeRect(parent, "GradeLine", {0, 0}, {1280, 10}));
        ui->RectSystemGradeLine = &uikit::RectOf(uikit::MakeRect(parent, "SystemGradeLine", {0, 0}, {1280, 4}));
        ui->RectPlusMinus = &uikit::RectOf(uikit::MakeRect(parent, "PlusMinus", {0, 0}, {100, 100}));
        ui->RectLanes = &uikit::RectOf(uikit::MakeRect(parent, "Lanes", {0, 0}, {0, 0}));
        ui->RectLanes->Stretch();
        ui->RectHitEffect = &uikit::RectOf(uikit::MakeRect(ui->RectViewPort->GetGameObject(), "HitEffect", {0, 0}, {0, 0}));
        // Starts under HitEffect, so finding it under RectParent later proves a real move.
        ui->RectVfxs = &uikit::RectOf(uikit::MakeRect(*&ui->RectHitEffect->GetGameObject(), "Vfxs", {0, 0}, {0, 0}));
        for (int lane = 0; lane < ControlIngamePanel::LaneCount; ++lane) {
            ui->RectJudgePanel.push_back(&uikit::RectOf(uikit::MakeRect(parent, "Judge", {0, 0}, {10, 10})));
            auto& laser = uikit::MakeRect(parent, "Laser", {0, 0}, {10, 10});
            ui->ParticleNotePanel.push_back(&laser.AddComponent<engine::ParticleSystem>());
            ui->PanelUIParticleList.push_back(&laser.AddComponent<engine::UiParticles>());
        }
        // The images start at sizes that differ from the sprites used later, such as 7 wide
        // against 12, so a size that was not taken over shows up.
        decoration = &viewObject.AddComponent<ControlIngameGearVisualDecoration>();
        decoration->ImageNotePanel = &uikit::MakeImage(parent, "NotePanel", {0, 0}, {100, 100});
        decoration->ImageLeftLine = &uikit::MakeImage(parent, "LeftLine", {0, 0}, {7, 100});
        decoration->ImageRightLine = &uikit::MakeImage(parent, "RightLine", {0, 0}, {7, 100});
        decoration->ImageGradeLine = &uikit::MakeImage(parent, "GradeLineImage", {0, 0}, {900, 7});
        decoration->ImageGradeLineEffect = &uikit::MakeImage(parent, "GradeLineEffect", {0, 0}, {900, 7});
        decoration->ImageSquareDecoLeft = &uikit::MakeImage(parent, "DecoLeft", {0, 0}, {7, 7});
        decoration->ImageSquareDecoRight = &uikit::MakeImage(parent, "DecoRight", {0, 0}, {7, 7});
        view->ControlIngameGearVisualDecoration = decoration;
    }
    void TearDown() override {
        // The settings are static and outlive the fixture. A value left behind, such as an edge of
        // 500, would change the widths in the next test.
        for (auto* setting : {&UserConfigs::PanelEdge, &UserConfigs::PanelEdgeVertical, &UserConfigs::SystemGradeLine,
                              &UserConfigs::PanelBaseAlpah, &UserConfigs::VisualGradeLineDefualt})
            setting->Reset();
        UserConfigs::IsTouchPanel.Reset();
        UserConfigs::PanelLazer.Reset();
        UserConfigs::PanelPositionX.Reset();
        UserConfigs::PanelPcEdgeTouchPanel.Reset();
        engine::Screen::SetSurface(1280, 720, 96.0f);
        Tonvale::Util::convertedWidth = 0.0f;
    }
    float ViewPortWidth() const { return ui->RectViewPort->SizeDelta().x; }

    engine::TestHost host;
    engine::GameObject& canvas = uikit::MakeCanvas();
    ControlIngamePanel* view = nullptr;
    ControlIngamePanelUI* ui = nullptr;
    ControlIngameGearVisualDecoration* decoration = nullptr;
};

TEST_F(PlayFieldView, TheFieldWidthFollowsTheScreenAndTheSettings) {
    // The width is scaled to a height of 720 and does not go below 1280: 2400 × 720 / 1080 = 1600,
    // while 1024 × 720 / 768 = 960 is raised to 1280.
    EXPECT_EQ(ControlIngamePanel::ReferenceWidth(2400, 1080), 1600);
    EXPECT_EQ(ControlIngamePanel::ReferenceWidth(1920, 1080), 1280);
    EXPECT_EQ(ControlIngamePanel::ReferenceWidth(1024, 768), 1280);

    engine::Screen::SetSurface(2400, 1080, 96.0f);
    view->SetPanelUserConfigs(false);
    // The reference width of 1600 less the default edge of 240. The vertical field below has its
    // own edge: 1600 - 360 = 1240.
    EXPECT_FLOAT_EQ(ViewPortWidth(), 1360.0f);
    view->SetPanelUserConfigs(true);
    EXPECT_FLOAT_EQ(ViewPortWidth(), 1240.0f);
    EXPECT_TRUE(view->isVertical);

    // On a touch panel the edges do not count.
    UserConfigs::IsTouchPanel.SetValue(true);
    UserConfigs::PanelPcEdgeTouchPanel.SetValue(0.75f);
    // An edge of 500 would give 1100 if it counted. The expected width is the touch share of the
    // reference width, 0.75 × 1600 = 1200.
    UserConfigs::PanelEdge.SetValue(500);
    view->SetPanelUserConfigs(false);
    EXPECT_FLOAT_EQ(ViewPortWidth(), 1200.0f);
}

TEST_F(PlayFieldView, TheJudgementLineRisesAboveTheVisibleLine) {
    // The inner field's bottom goes up by the setting, 150 + 20 = 170, and the visible line goes
    // down by the same 20 inside it, so that line stays at 150 on the field. The vertical field
    // starts from 300 and ends at 320.
    UserConfigs::SystemGradeLine.SetValue(20);
    // Switched on first, so that finding it inactive afterwards is the work of
    // SetPanelUserConfigs.
    ui->RectSystemGradeLine->GetGameObject().SetActive(true);
    view->SetPanelUserConfigs(false);
    EXPECT_FLOAT_EQ(ui->RectParent->OffsetMin().y, 170.0f);
    EXPECT_FLOAT_EQ(ui->RectGradeLine->AnchoredPosition().y, -20.0f);
    EXPECT_FALSE(ui->RectSystemGradeLine->GetGameObject().ActiveSelf());
    // The offset signs' area: the view's height × 0.8 / sin(−50°) × 2, no width.
    EXPECT_NEAR(ui->RectPlusMinus->SizeDelta().y, 720.0f * 0.8f / -0.76604444f * 2.0f, 0.01f);
    EXPECT_FLOAT_EQ(ui->RectPlusMinus->SizeDelta().x, 0.0f);
    view->SetPanelUserConfigs(true);
    EXPECT_FLOAT_EQ(ui->RectParent->OffsetMin().y, 320.0f);
}

TEST_F(PlayFieldView, LaserLanesFollowTheSettingAndTheNoteSpeed) {
    // The speed is set even on lanes that are switched off: the note speed in thousands, halved.
    UserConfigs::PanelLazer.SetValue(false);
    view->SetPanelUserConfigs(false);
    for (const auto& laser : ui->ParticleNotePanel) {
        EXPECT_FALSE(laser->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(laser->simulationSpeed, static_cast<float>(view->NoteSpeed * 0.001 * 0.5));
    }
    // The first argument multiplies the note speed: 2 × 3000 × 0.001 × 0.5 = 3.
    view->SetLaserSpeed(2.0, 3000.0f);
    EXPECT_FLOAT_EQ(ui->ParticleNotePanel[4]->simulationSpeed, 3.0f);

    ControlIngameGear& gear = canvas.AddComponent<ControlIngameGear>();
    gear.SpriteLazer = FieldTestSprite(4, 4);
    view->SetPanelGear(gear);
    for (const auto& laser : ui->ParticleNotePanel) EXPECT_EQ(laser->sprite, gear.SpriteLazer);
}

TEST_F(PlayFieldView, TheTiltedAndTheVerticalField) {
    view->SetPanelUserConfigs(false);
    view->SetViewPanel();
    EXPECT_FLOAT_EQ(ui->RectViewPort->LocalEulerAngles().x, 50.0f);
    EXPECT_FLOAT_EQ(ui->RectLanes->LocalEulerAngles().x, 50.0f);
    EXPECT_FLOAT_EQ(decoration->ImageGradeLineEffect->GetTransform().LocalEulerAngles().x, 50.0f);
    // The grade line and the judgement panels lie inside the tilted view port, so -50 cancels its
    // 50 and they stand upright. Changing one angle without the other would lean them.
    EXPECT_FLOAT_EQ(ui->RectGradeLine->LocalEulerAngles().x, -50.0f);
    EXPECT_FLOAT_EQ(ui->RectJudgePanel[2]->LocalEulerAngles().x, -50.0f);
    EXPECT_FLOAT_EQ(ui->RectLanes->OffsetMax().y, -5094.0f);
    EXPECT_FLOAT_EQ(ui->RectViewPort->LocalScale().x, 1.0f);

    // Sets the width within which the vertical field is placed. The surface is still 1280 wide, so
    // the field is 1280 - 360 = 920 before scaling.
    Tonvale::Util::convertedWidth = 1600.0f;
    UserConfigs::PanelPositionX.SetValue(1.0f);
    view->SetPanelUserConfigs(true);
    view->SetViewPanel();
    EXPECT_FLOAT_EQ(ui->RectViewPort->LocalEulerAngles().x, 0.0f);
    EXPECT_FLOAT_EQ(ui->RectGradeLine->LocalEulerAngles().x, 0.0f);
    // The vertical field has no tilt and is scaled by cos 50° instead. The lanes' top offset
    // shrinks by the same factor: -5094 × 0.64278764 = -3274.36.
    EXPECT_FLOAT_EQ(ui->RectViewPort->LocalScale().y, 0.64278764f);
    EXPECT_NEAR(ui->RectLanes->OffsetMax().y, -3274.36f, 0.01f);
    // Pushed to the right edge: (1600 − 920 × cos 50°) / 2.
    EXPECT_NEAR(ui->RectViewPort->AnchoredPosition().x, (1600.0f - 920.0f * 0.64278764f) * 0.5f, 0.01f);
}

TEST_F(PlayFieldView, TheHitEffectsGoInFrontOrBehindAsThePartAsks) {
    auto& front = canvas.AddComponent<Tonvale::UI::ControlIngameHitEffectBase>();
    front.IsFrontLayer = true;
    front.IsStandEffect = true;
    view->SetHitEffect(front);
    EXPECT_EQ(ui->RectVfxs->ParentRect(), ui->RectParent.Get());
    EXPECT_TRUE(view->IsStandEffect);
    auto& back = canvas.AddComponent<Tonvale::UI::ControlIngameHitEffectBase>();
    // This part leaves both flags at their defaults. Coming after the front one, it shows that the
    // effects go back to their first parent and that IsStandEffect is cleared.
    view->SetHitEffect(back);
    EXPECT_EQ(ui->RectVfxs->ParentRect(), ui->RectHitEffect.Get());
    EXPECT_FALSE(view->IsStandEffect);
}

TEST_F(PlayFieldView, TheGearSkinsTheFrame) {
    ControlIngameGear& gear = canvas.AddComponent<ControlIngameGear>();
    gear.SpritePanel = FieldTestSprite(8, 8);
    gear.SpriteRightLine = FieldTestSprite(12, 30);
    gear.SpriteGradeLine = FieldTestSprite(40, 16);
    gear.SpriteGradeLineEffect = FieldTestSprite(40, 24);
    gear.SpriteSquareDecoLeft = FieldTestSprite(20, 18);
    gear.SpriteSquareDecoRight = FieldTestSprite(22, 14);

    // The setting is a percentage: 50 becomes an alpha of 0.5.
    UserConfigs::PanelBaseAlpah.SetValue(50);
    decoration->SetGearVisualDecoration(gear);
    EXPECT_TRUE(decoration->ImageNotePanel->Enabled());
    EXPECT_FLOAT_EQ(decoration->ImageNotePanel->color.a, 0.5f);
    EXPECT_EQ(decoration->ImageNotePanel->GetSprite(), gear.SpritePanel);
    // No left line in this gear: the image is off; the right line takes its sprite's width.
    EXPECT_FALSE(decoration->ImageLeftLine->Enabled());
    EXPECT_TRUE(decoration->ImageRightLine->Enabled());
    // The side line takes the sprite's width and keeps its height of 100. The grade lines do the
    // reverse, keeping 900 and taking the height, and the square decorations take both.
    EXPECT_EQ(uikit::RectOf(decoration->ImageRightLine->GetGameObject()).SizeDelta(), (engine::Vector2{12, 100}));
    EXPECT_EQ(uikit::RectOf(decoration->ImageGradeLine->GetGameObject()).SizeDelta(), (engine::Vector2{900, 16}));
    EXPECT_EQ(uikit::RectOf(decoration->ImageGradeLineEffect->GetGameObject()).SizeDelta(), (engine::Vector2{900, 24}));
    EXPECT_EQ(uikit::RectOf(decoration->ImageSquareDecoLeft->GetGameObject()).SizeDelta(), (engine::Vector2{20, 18}));
    EXPECT_EQ(uikit::RectOf(decoration->ImageSquareDecoRight->GetGameObject()).SizeDelta(), (engine::Vector2{22, 14}));

    // At 0 the panel image is disabled, not drawn with zero alpha, although the gear still has a
    // sprite for it.
    UserConfigs::PanelBaseAlpah.SetValue(0);
    decoration->SetGearVisualDecoration(gear);
    EXPECT_FALSE(decoration->ImageNotePanel->Enabled());
}

}  // namespace
