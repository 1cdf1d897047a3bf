// The simplified play fields of the settings screens: the stored width and grade line, the sliders that
// move them, the lane layout, and the first-run field that always shows the stored geometry.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/UiTestKit.h"
#include "features/settings/geometry/ControlSettingNotePanel.h"
#include "features/lobby/tutorials/ControlSettingNotePanelUI.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/view/ControlIngameNotePanelLaneSprite.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::ControlSettingNotePanel;
using Tonvale::UI::ControlSettingNotePanelConfig;
using Tonvale::UI::ControlTutorialPanelSetting;
using Tonvale::UI::SettingNotePanelGeometry;

class SettingNotePanel : public ::testing::Test {
protected:
    // The settings and the screen surface are static state shared by every test in the process.
    // Resetting them here, not at the end of a test body, also covers a test that an ASSERT ended
    // early.
    void TearDown() override {
        UserConfigs::PanelEdge.Reset();
        UserConfigs::PanelEdgeVertical.Reset();
        UserConfigs::VisualGradeLineDefualt.Reset();
        UserConfigs::PanelVertical.Reset();
        engine::Screen::SetSurface(1280, 720, 96.0f);
    }

    // The field's rectangles and sliders under `root`, in the shape a template gives them.
    template <class Field>
    void FillField(engine::GameObject& root, Field& field) {
        // The rectangles are nested: RectParent sits in RectViewPort and RectVfxs in RectParent.
        // With the inner two stretched, a change to the viewport's width carries through to the
        // lanes. Being a template, the helper only needs the field type to have members with these
        // names.
        field.RectViewPort = &uikit::RectOf(uikit::MakeRect(root, "RectViewPort", {0, 0}, {1280, 600}));
        field.RectParent = &uikit::RectOf(uikit::MakeRect(field.RectViewPort->GetGameObject(), "RectParent", {0, 0}, {1280, 600}));
        field.RectParent->Stretch();
        field.RectVfxs = &uikit::RectOf(uikit::MakeRect(field.RectParent->GetGameObject(), "RectVfxs", {0, 0}, {1280, 600}));
        field.RectVfxs->Stretch();
        field.WidthSlider = &uikit::MakeRect(root, "WidthSlider", {0, -300}, {200, 20}).AddComponent<engine::Slider>();
        field.GradeLineSlider = &uikit::MakeRect(root, "GradeLineSlider", {0, -330}, {200, 20}).AddComponent<engine::Slider>();
    }
    float ViewportWidth(const engine::RectTransform& rect) const { return rect.SizeDelta().x; }

    // Members are constructed in the order they are declared, so the host exists before the canvas
    // is made.
    engine::TestHost host;
    engine::GameObject& canvas = uikit::MakeCanvas();
};

TEST_F(SettingNotePanel, TheStoredEdgeAndGradeLineGiveTheFractions) {
    struct Case {
        float edge, widthFraction, viewport;
    };
    // The three cases lie on one line: the fraction is 1 - edge / 480 and the viewport is 800 +
    // 480 * fraction. An edge of 240 gives 0.5 and 800 + 240 = 1040, which is also 1280 minus the
    // edge.
    for (const Case& c : {Case{480, 0, 800}, Case{0, 1, 1280}, Case{240, 0.5f, 1040}}) {
        EXPECT_FLOAT_EQ(SettingNotePanelGeometry::WidthFraction(c.edge), c.widthFraction) << c.edge;
        EXPECT_FLOAT_EQ(SettingNotePanelGeometry::ViewportWidth(1280, c.widthFraction), c.viewport) << c.edge;
    }
    // The grade line is scaled by 200: 150 / 200 = 0.75, and 0.75 * 200 leads back to 150. The two
    // functions undo each other here.
    EXPECT_FLOAT_EQ(SettingNotePanelGeometry::GradeFraction(150), 0.75f);
    EXPECT_FLOAT_EQ(SettingNotePanelGeometry::BottomOffset(0.75f), 150.0f);

    // The reference width: 1280 up to 16:9 (1280 × 720 is exactly 16:9), wider beyond.
    for (const auto& [w, h, expected] : {std::tuple{1280, 720, 1280.0f}, std::tuple{1280, 800, 1280.0f}, std::tuple{2400, 1080, 1600.0f}}) {
        // Beyond 16:9 the width is what the surface has when scaled to a height of 720: 2400 * 720
        // / 1080 = 1600. For 1280 x 800 that would be 1152, so the lower limit of 1280 applies.
        engine::Screen::SetSurface(w, h, 96.0f);
        EXPECT_FLOAT_EQ(Tonvale::UI::SettingNotePanelReferenceWidth(), expected) << w << "x" << h;
    }
}

TEST_F(SettingNotePanel, TheSettingsFieldShowsTheStoredGeometryAndFollowsItsSlidersOnceSetUp) {
    // Both values must be stored before the field is built, because its sliders and layout are
    // checked before any step or Setup call.
    UserConfigs::PanelEdge.SetValue(480);
    UserConfigs::VisualGradeLineDefualt.SetValue(150);
    ControlSettingNotePanel* field = nullptr;
    engine::Build("Field", [&](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({1280, 720});
        field = &root.AddComponent<ControlSettingNotePanel>();
        FillField(root, *field);
        engine::Ref<engine::GameObject> lane = engine::Build("TemplateLane", [](engine::GameObject& object) {
            object.AddComponent<engine::RectTransform>();
            object.AddComponent<engine::Image>();
            object.AddComponent<Tonvale::UI::ControlIngameNotePanelLaneSprite>();
        }, &root);
        field->TemplateLane = lane->GetComponent<Tonvale::UI::ControlIngameNotePanelLaneSprite>();
        // The template stays under the root and is switched off; the lanes checked further down
        // sit under RectVfxs instead.
        lane->SetActive(false);
    }, &canvas);
    ASSERT_TRUE(field);
    EXPECT_FLOAT_EQ(field->WidthSlider->Value(), 0.0f);
    EXPECT_FLOAT_EQ(ViewportWidth(*field->RectViewPort), 800.0f);
    EXPECT_FLOAT_EQ(field->GradeLineSlider->Value(), 0.75f);
    EXPECT_FLOAT_EQ(field->RectParent->OffsetMin().y, 150.0f);
    EXPECT_FLOAT_EQ(field->PanelEdge, 240.0f) << "nothing runs per frame before the set-up";
    // A step before Setup must leave the field as it was, which is why the same value is checked
    // on both sides of it.
    host.Step();
    EXPECT_FALSE(field->IsSettedUp());
    EXPECT_FLOAT_EQ(field->PanelEdge, 240.0f);

    field->Setup(ControlSettingNotePanelConfig::FiveLanes(), false);
    EXPECT_TRUE(field->IsSettedUp());
    ASSERT_EQ(field->vfxLanes.size(), 5u);
    // Each lane takes a fifth of the width through its anchors, so lane 2 runs from 0.4 to 0.6 and
    // ends halfway up. Since anchors are fractions of the parent, lanes follow a change of width
    // without new numbers.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(field->vfxLanes[i]) << i;
        const engine::RectTransform& lane = *engine::RectTransformOf(field->vfxLanes[i]->GetGameObject());
        EXPECT_EQ(lane.GetGameObject().Parent(), &field->RectVfxs->GetGameObject()) << i;
        EXPECT_FLOAT_EQ(lane.AnchorMin().x, i / 5.0f) << i;
        EXPECT_FLOAT_EQ(lane.AnchorMax().x, (i + 1) / 5.0f) << i;
        EXPECT_FLOAT_EQ(lane.AnchorMax().y, 0.5f) << i;
    }
    ASSERT_TRUE(field->rectNoteParent);
    EXPECT_EQ(field->rectNoteParent->GetGameObject().name, "_RECT.noteParent");
    EXPECT_FLOAT_EQ(field->rectNoteParent->AnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(field->rectNoteParent->Pivot().y, 0.0f);
    // Remembers the lane's address before the sliders move. A count of five alone could not tell
    // reused lanes from newly built ones.
    const Tonvale::UI::ControlIngameNotePanelLaneSprite* first = field->vfxLanes[0].Get();

    // Slider 1 gives 800 + 480 = 1280 with no edge left, and 0.5 gives 0.5 * 200 = 100 for the
    // grade line. The results are read after a step because the set-up field follows its sliders
    // per frame.
    field->WidthSlider->SetValue(1.0f);
    field->GradeLineSlider->SetValue(0.5f);
    host.Step();
    EXPECT_FLOAT_EQ(ViewportWidth(*field->RectViewPort), 1280.0f);
    EXPECT_FLOAT_EQ(field->PanelEdge, 0.0f);
    EXPECT_FLOAT_EQ(field->RectParent->OffsetMin().y, 100.0f);
    EXPECT_FLOAT_EQ(field->GradeLine, 100.0f);
    EXPECT_EQ(field->vfxLanes[0].Get(), first) << "the per-frame layout reuses the lanes";
    EXPECT_EQ(UserConfigs::PanelEdge.Value(), 480) << "the field saves nothing";
    EXPECT_EQ(UserConfigs::VisualGradeLineDefualt.Value(), 150);
}

TEST_F(SettingNotePanel, TheFirstRunFieldPutsADraggedSliderBackTheNextFrame) {
    UserConfigs::PanelEdge.SetValue(0);
    // A stored lying edge of 0 must give slider 1 and width 1280. The different value here,
    // together with the vertical flag below, makes it show in those checks if the field read the
    // wrong edge.
    UserConfigs::PanelEdgeVertical.SetValue(600);
    UserConfigs::PanelVertical.SetValue(true);  // the first-run field reads the lying edge all the same
    UserConfigs::VisualGradeLineDefualt.SetValue(150);
    ControlTutorialPanelSetting* field = nullptr;
    ::ControlTutorialGradeLine* row = nullptr;
    engine::Build("Tutorial", [&](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({1280, 720});
        field = &root.AddComponent<ControlTutorialPanelSetting>();
        FillField(root, *field);
        // This field is handed its lanes ready made, whereas the settings field gets them during
        // Setup. The later checks index 0 to 4, so five are needed.
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& lane = uikit::MakeRect(root, "Lane" + std::to_string(i), {0, 0}, {100, 100});
            lane.AddComponent<engine::Image>();
            field->vfxLanes.emplace_back(&lane.AddComponent<Tonvale::UI::ControlIngameNotePanelLaneSprite>());
        }
        engine::GameObject& rowObject = uikit::MakeRect(root, "Row", {0, 0}, {1000, 100});
        row = &rowObject.AddComponent<::ControlTutorialGradeLine>();
        row->RectSelf = &uikit::RectOf(rowObject);
        row->ShortNote = &uikit::RectOf(uikit::MakeRect(rowObject, "ShortNote", {0, 0}, {50, 20}));
        row->LongNote = &uikit::RectOf(uikit::MakeRect(rowObject, "LongNote", {0, 0}, {50, 80}));
        // Holds the addresses of the row's references, so the loop can fill the separate members
        // by index; note i then belongs to lane i.
        engine::Ref<engine::RectTransform>* notes[] = {&row->ShortNote0, &row->ShortNote1, &row->ShortNote2, &row->ShortNote3, &row->ShortNote4};
        for (int i = 0; i < 5; ++i) *notes[i] = &uikit::RectOf(uikit::MakeRect(rowObject, "Short" + std::to_string(i), {0, 0}, {50, 20}));
        // The test never calls Setup, as the field does that itself on creation. All references,
        // this row included, therefore have to be assigned inside the build callback.
        field->ControlTutorialGradeLine = row;
    }, &canvas);
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->IsSettedUp()) << "it sets itself up when created";
    EXPECT_FLOAT_EQ(field->WidthSlider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(ViewportWidth(*field->RectViewPort), 1280.0f);
    EXPECT_FLOAT_EQ(field->PanelEdge, 0.0f);
    EXPECT_FLOAT_EQ(field->GradeLine, 150.0f);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(engine::RectTransformOf(field->vfxLanes[i]->GetGameObject())->AnchorMin().x, i / 5.0f) << i;

    // If these values held, the viewport would be 800 + 480 * 0.25 = 920 wide and the grade line
    // at 0.1 * 200 = 20. One step later both sliders and the layout must be back at the stored
    // 1280 and 150.
    field->WidthSlider->SetValue(0.25f);
    field->GradeLineSlider->SetValue(0.1f);
    host.Step();
    EXPECT_FLOAT_EQ(field->WidthSlider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(field->GradeLineSlider->Value(), 0.75f);
    EXPECT_FLOAT_EQ(ViewportWidth(*field->RectViewPort), 1280.0f);
    EXPECT_FLOAT_EQ(field->RectParent->OffsetMin().y, 150.0f);
    EXPECT_EQ(UserConfigs::PanelEdge.Value(), 0);

    // The example row: the short and long notes in the middle lane, one short note a lane, a fifth wide.
    EXPECT_FLOAT_EQ(row->ShortNote->AnchorMin().x, 0.4f);
    // The middle lane has index 2, so its notes span 2/5 to 3/5.
    EXPECT_FLOAT_EQ(row->ShortNote->AnchorMax().x, 0.6f);
    EXPECT_FLOAT_EQ(row->LongNote->AnchorMin().x, 0.4f);
    EXPECT_FLOAT_EQ(row->ShortNote3->AnchorMin().x, 0.6f);
    // Lane 3 runs from 3/5 to 4/5 in the same way.
    EXPECT_FLOAT_EQ(row->ShortNote3->AnchorMax().x, 0.8f);
    // The row is 1000 wide, so a fifth is 200. A tolerance is used because the width follows from
    // float anchors such as 0.2, which are not exact.
    EXPECT_NEAR(row->ShortNote0->Width(), 200.0f, 0.01f);
}

}  // namespace
