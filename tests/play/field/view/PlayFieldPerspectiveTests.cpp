#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/UiTestKit.h"
#include "frame/util/Util.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePanelPerspective.h"

namespace {

using Tonvale::UI::ControlIngamePanel;
using Tonvale::UI::ControlIngamePanelPerspective;
using Tonvale::UI::ControlIngamePanelUI;

// The play's field as its template lays it out: the tilted view, the perspective over the screen, the flat
// field with its inner field and a note on it.
class PlayFieldPerspective : public ::testing::Test {
protected:
    void SetUp() override {
        auto& viewObject = uikit::MakeRect(canvas, "IngamePanel", {0, 0}, {1280, 720});
        panel = &viewObject.AddComponent<ControlIngamePanel>();
        ui = &viewObject.AddComponent<ControlIngamePanelUI>();
        panel->UI = ui;
        ui->RectViewPort = &uikit::RectOf(uikit::MakeRect(viewObject, "ViewPort", {0, 0}, {1280, 720}));
        auto& perspectiveObject = uikit::MakeRect(viewObject, "Perspective", {0, 0}, {1280, 720});
        perspective = &perspectiveObject.AddComponent<ControlIngamePanelPerspective>();
        perspective->Panel = panel;
        panel->Perspective = perspective;
        auto& flat = uikit::MakeRect(viewObject, "Flat", {0, 0}, {1280, 720});
        perspective->FlatField = &flat;
        auto& parent = uikit::MakeRect(flat, "Parent", {0, 0}, {0, 0});
        ui->RectParent = &uikit::RectOf(parent);
        ui->RectParent->Stretch();
        note = &uikit::MakeImage(parent, "Note", {0, 0}, {100, 20});
        for (auto* corner : {&ui->leftbot, &ui->lefttop, &ui->righttop, &ui->rightbot})
            *corner = &uikit::RectOf(uikit::MakeRect(perspectiveObject, "Corner", {0, 0}, {0, 0}));
        perspective->Corners[0] = ui->leftbot;
        perspective->Corners[1] = ui->lefttop;
        perspective->Corners[2] = ui->righttop;
        perspective->Corners[3] = ui->rightbot;
        panel->SetPanelUserConfigs(false);
        panel->SetViewGear();
        host.Step();
    }
    // A corner on the screen: the perspective's rect covers the 1280 x 720 screen, centred.
    engine::Vector2 OnScreen(const engine::Ref<engine::RectTransform>& corner) const {
        return {corner->AnchoredPosition().x + 640.0f, corner->AnchoredPosition().y + 360.0f};
    }
    engine::Rect ScreenRect() const { return {-640.0f, -360.0f, 1280.0f, 720.0f}; }

    engine::TestHost host;
    engine::GameObject& canvas = uikit::MakeCanvas();
    ControlIngamePanel* panel = nullptr;
    ControlIngamePanelUI* ui = nullptr;
    ControlIngamePanelPerspective* perspective = nullptr;
    engine::Image* note = nullptr;
};

TEST_F(PlayFieldPerspective, TheTiltedFieldRunsFromTheScreensBottomEdgeToItsTopNarrowing) {
    // 1280 less the default edge of 240.
    EXPECT_FLOAT_EQ(perspective->Width(), 1040.0f);
    // With a 60 degree view the field tilted by 50 degrees leaves the top of the screen 3591 units up.
    EXPECT_NEAR(perspective->Length(), 3591.0f, 2.0f);
    const engine::Vector2 leftBottom = OnScreen(ui->leftbot), rightBottom = OnScreen(ui->rightbot);
    const engine::Vector2 leftTop = OnScreen(ui->lefttop), rightTop = OnScreen(ui->righttop);
    EXPECT_NEAR(leftBottom.x, 120.0f, 0.5f);
    EXPECT_NEAR(rightBottom.x, 1160.0f, 0.5f);
    EXPECT_NEAR(leftBottom.y, 0.0f, 0.01f);
    EXPECT_NEAR(leftTop.y, 720.0f, 1.0f);
    EXPECT_NEAR(rightTop.y, 720.0f, 1.0f);
    // Narrower towards the top, around the screen's centre.
    EXPECT_LT(rightTop.x - leftTop.x, 0.25f * (rightBottom.x - leftBottom.x));
    EXPECT_NEAR((leftTop.x + rightTop.x) * 0.5f, 640.0f, 0.5f);
    // The grade line 150 units up is seen 137 pixels above the bottom.
    EXPECT_NEAR(perspective->Project(ScreenRect(), 0.0f, 150.0f).y + 360.0f, 137.4f, 0.5f);
}

TEST_F(PlayFieldPerspective, ANoteAtTheDefaultSpeedIsInSightForOverASecond) {
    // From the top of the screen down to the grade line at 3000 pixels a second: 3441 / 3000 s.
    const float inSight = (perspective->Length() - 150.0f) / 3000.0f;
    EXPECT_NEAR(inSight, 1.147f, 1.0f / 60.0f);
    // Each point of the field's centre line lower on the screen than the one further up: in sight all the way.
    float last = -1.0f;
    for (float h = 0.0f; h <= perspective->Length(); h += 100.0f) {
        const float y = perspective->Project(ScreenRect(), 0.0f, h).y + 360.0f;
        EXPECT_GT(y, last) << h;
        EXPECT_LE(y, 720.5f) << h;
        last = y;
    }
}

TEST_F(PlayFieldPerspective, TheFieldIsDrawnFlatIntoATextureAndShownInPerspective) {
    const auto& recorder = host.Recorder();
    auto noteDraws = recorder.CommandsFrom(note->GetGameObject().InstanceID());
    ASSERT_EQ(noteDraws.size(), 1u);
    ASSERT_NE(noteDraws[0]->target, nullptr);
    EXPECT_EQ(noteDraws[0]->target, perspective->FieldTexture());
    // The texture is the field at half its size in canvas units.
    EXPECT_EQ(perspective->FieldTexture()->Width(), 520);
    auto shown = recorder.CommandsFrom(perspective->GetGameObject().InstanceID());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->kind, engine::RecordingRenderer::Command::Kind::Triangles);
    EXPECT_EQ(shown[0]->target, nullptr);
    EXPECT_EQ(shown[0]->quad.texture, perspective->FieldTexture());
    EXPECT_EQ(shown[0]->indexCount, ControlIngamePanelPerspective::Strips * ControlIngamePanelPerspective::Columns * 6);
    // Each strip's left end where the field's left edge is seen at that distance.
    const auto& vertices = recorder.Vertices();
    for (int strip : {0, 10, 64, 200}) {
        const float h = perspective->Length() * static_cast<float>(strip) / ControlIngamePanelPerspective::Strips;
        const engine::Vector2 expected = perspective->Project(ScreenRect(), -perspective->Width() * 0.5f, h);
        const engine::Vertex& left = vertices[static_cast<size_t>(shown[0]->firstVertex + strip * (ControlIngamePanelPerspective::Columns + 1))];
        EXPECT_NEAR(left.position.x, expected.x + 640.0f, 0.05f) << strip;
        EXPECT_NEAR(left.position.y, expected.y + 360.0f, 0.05f) << strip;
    }
}

TEST_F(PlayFieldPerspective, TouchesOnTheDrawnLanesMapToThoseLanes) {
    // The note panel's lane read: the lanes' width at a screen height from the corners' slopes.
    const engine::Vector2 leftBottom = OnScreen(ui->leftbot), rightBottom = OnScreen(ui->rightbot);
    const engine::Vector2 leftTop = OnScreen(ui->lefttop), rightTop = OnScreen(ui->righttop);
    const float line0 = (leftTop.x - leftBottom.x) / (leftTop.y - leftBottom.y);
    const float line1 = (rightTop.x - rightBottom.x) / (rightTop.y - leftBottom.y);
    const float width = perspective->Width();
    for (int lane = 0; lane < ControlIngamePanel::LaneCount; ++lane) {
        for (float h : {0.0f, 150.0f, 600.0f, 1500.0f, 3000.0f}) {
            const float x = (static_cast<float>(lane) + 0.5f) / 5.0f * width - width * 0.5f;
            const engine::Vector2 at = perspective->Project(ScreenRect(), x, h);
            const float screenX = at.x + 640.0f, screenY = at.y + 360.0f;
            const float remap = 1280.0f / (screenY * (line1 - line0) + width);
            const float read = (remap * (screenX / 1280.0f - 0.5f) + 0.5f) * 5.0f;
            EXPECT_EQ(static_cast<int>(read), lane) << "lane " << lane << " at " << h;
        }
    }
}

TEST_F(PlayFieldPerspective, AStandingChildIsDrawnUprightOnTheScreenWhereItsPlaceOnTheFieldIsSeen) {
    // The layer over the field, and the grade line and a judgement panel stood up on it as the play scene does.
    perspective->StandingLayer = &uikit::RectOf(uikit::MakeRect(perspective->GetGameObject(), "Standing", {0, 0}, {1280, 720}));
    ui->RectParent->SetPivot({0.5f, 0.0f});
    const auto standingChild = [&](const char* name, float above) -> engine::Image& {
        engine::RectTransform& child = uikit::RectOf(uikit::MakeRect(ui->RectParent->GetGameObject(), name, {0, 0}, {0, 0}));
        child.Stretch();
        child.SetPivot({0.5f, 0.0f});
        child.SetAnchoredPosition({0.0f, above});
        engine::Image& line = uikit::MakeImage(child.GetGameObject(), "Line", {0, 0}, {0, 6});
        line.GetRectTransform()->SetAnchorMin({0.0f, 0.0f});
        line.GetRectTransform()->SetAnchorMax({1.0f, 0.0f});
        line.GetRectTransform()->SetPivot({0.5f, 0.0f});
        line.GetRectTransform()->SetAnchoredPosition({0.0f, 0.0f});
        line.GetRectTransform()->SetSizeDelta({0.0f, 6.0f});
        perspective->StandUp(child);
        return line;
    };
    engine::Image& near = standingChild("GradeLine", 150.0f);
    engine::Image& far = standingChild("JudgePanel", 1500.0f);
    host.Step();
    host.Step();
    const auto& recorder = host.Recorder();
    const float innerBottom = ui->RectParent->OffsetMin().y;
    for (auto [line, above] : {std::pair{&near, 150.0f}, std::pair{&far, 1500.0f}}) {
        SCOPED_TRACE(above);
        auto draws = recorder.CommandsFrom(line->GetGameObject().InstanceID());
        ASSERT_EQ(draws.size(), 1u);
        // On the screen, not through the field's texture.
        EXPECT_EQ(draws[0]->target, nullptr);
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const engine::Vector2& corner : draws[0]->quad.corners) {
            left = std::min(left, corner.x), right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
        }
        // Its bottom where the field's middle is seen at its height, as wide as the field is seen there.
        const float h = innerBottom + above;
        const engine::Vector2 seen = perspective->Project(ScreenRect(), 0.0f, h);
        const float seenWidth = perspective->Project(ScreenRect(), perspective->Width() * 0.5f, h).x -
                                perspective->Project(ScreenRect(), -perspective->Width() * 0.5f, h).x;
        EXPECT_NEAR(bottom, seen.y + 360.0f, 1.0f);
        EXPECT_NEAR(right - left, seenWidth, 1.0f);
        EXPECT_NEAR((left + right) * 0.5f, seen.x + 640.0f, 1.0f);
        // Upright: a rectangle facing the player, its height the child's own scaled as its width is.
        EXPECT_NEAR((top - bottom) / (right - left), 6.0f / perspective->Width(), 0.002f);
    }
}

}  // namespace
