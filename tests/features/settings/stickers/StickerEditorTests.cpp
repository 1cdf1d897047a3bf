// The sticker editor: the sliders and what they store, a record setting them back, the rotation and
// opacity handles, the drawing-order moves and the layer list's numbering.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "features/settings/stickers/ControlStickerSettingUI.h"
#include "features/settings/stickers/StickerPanelKit.h"
#include "ui/kit/text/CRichText.h"

namespace {

using stickertest::StickerPanelTest;
using Tonvale::UI::ControlStickerSetting;
using State = ControlStickerSetting::StickerOptionState;

class StickerEditor : public StickerPanelTest {};

// The scale slider maps 0 to 1 onto 50 to 100 percent, so 0.25 gives 62.5 and 0.75 gives 87.5.
// Both sit exactly on a half and go to the even neighbour, 62 and 88; rounding halves upwards
// would give 63 for the first.
TEST_F(StickerEditor, TheSlidersRoundHalfToEvenAndStoreTheirValues) {
    SetPresets({Layout({{0, true}})});
    OpenPanel();
    Choose(0);
    ASSERT_EQ(panel->currentStickerOptionState, State::OPTION_SIMPLE);
    auto& ui = *panel->UI;
    const struct {
        float value;
        const char* label;
        int stored;
    } scales[] = {{0.0f, "50", 50}, {0.25f, "62", 62}, {0.75f, "88", 88}, {1.0f, "100", 100}};
    for (const auto& c : scales) {
        SCOPED_TRACE(c.value);
        ui.SliderStickerScale->SetValue(c.value);
        EXPECT_EQ(ui.LabelStickerScale->GetText(), c.label);
        // The view follows the slider at once, while the record is compared only after
        // SaveStickerInfo has written it. The view uses the rounded percent too: 62 shows as a
        // scale of 0.62, not 0.625.
        EXPECT_FLOAT_EQ(panel->currentStickerView->RectMain->LocalScale().x, static_cast<float>(c.stored) / 100.0f);
        panel->SaveStickerInfo();
        EXPECT_EQ(panel->currentStickerInfo()->Scale, c.stored);
    }
    const struct {
        float value;
        int stored;
    } rotations[] = {{0.5f, 180}, {1.0f, 360}, {0.0f, 0}};
    // Rotation maps 0 to 1 onto 0 to 360 degrees. A full turn is kept as 360 and is not folded
    // back to 0.
    for (const auto& c : rotations) {
        SCOPED_TRACE(c.value);
        ui.SliderStickerRotation->SetValue(c.value);
        EXPECT_EQ(ui.LabelStickerRotation->GetText(), std::to_string(c.stored));
        panel->SaveStickerInfo();
        EXPECT_EQ(panel->currentStickerInfo()->Rotataion, c.stored);
    }
    // This slider holds transparency, the opposite of the stored alpha. At 0.125 the label rounds
    // 12.5 to 12 and the picture is drawn at 1 - 0.12 = 0.88, but the record keeps the unrounded 1
    // - 0.125 = 0.875.
    ui.SliderStickerAlpha->SetValue(0.125f);
    EXPECT_EQ(ui.LabelStickerAlpha->GetText(), "12");
    EXPECT_FLOAT_EQ(panel->currentStickerView->ImageMain->color.a, 0.88f);
    panel->SaveStickerInfo();
    EXPECT_FLOAT_EQ(panel->currentStickerInfo()->Alpha, 0.875f);
    EXPECT_FALSE(panel->currentStickerInfo()->Reversal);
}

TEST_F(StickerEditor, ARecordSetsTheSlidersBack) {
    // The slider mappings run backwards here: 90 / 360 = 0.25, (75 - 50) / 50 = 0.5 and 1 - 0.8 =
    // 0.2. The key "Rotataion" has to keep this spelling to be read. Alpha is compared with a
    // tolerance because 0.8 has no exact float value.
    SetPresets({R"({"ListInfo":[{"Key":"playdeco.s0","Rotataion":90,"Scale":75,"Alpha":0.8}]})"});
    OpenPanel();
    Choose(0);
    EXPECT_FLOAT_EQ(panel->UI->SliderStickerRotation->Value(), 0.25f);
    EXPECT_FLOAT_EQ(panel->UI->SliderStickerScale->Value(), 0.5f);
    EXPECT_NEAR(panel->UI->SliderStickerAlpha->Value(), 0.2f, 1e-6f);
    EXPECT_EQ(panel->UI->LabelStickerScale->GetText(), "75");
    EXPECT_EQ(panel->UI->LabelStickerRotation->GetText(), "90");
}

TEST_F(StickerEditor, TheHandlesTurnAndFadeTheSticker) {
    SetPresets({Layout({{0, true}})});
    OpenPanel();
    Choose(0);
    // A turn below zero wraps round: 0 - 30 becomes 330 degrees.
    panel->StickerRotationAdd(-30.0f);
    EXPECT_FLOAT_EQ(panel->UI->SliderStickerRotation->Value(), 330.0f / 360.0f);
    // The second turn does not build on the first. From 330, another 390 would make 720 and so 0,
    // whereas the expected 30 is 0 + 390 less one full turn.
    panel->StickerRotationAdd(390.0f);
    EXPECT_FLOAT_EQ(panel->UI->SliderStickerRotation->Value(), 30.0f / 360.0f);

    // The opacity handle: one percent of transparency per 4 pixels to the right.
    panel->UI->SliderStickerAlpha->SetValue(0.1f);
    // RectOpacityDetail is reached through the concrete handle type, so the cast has to succeed
    // before anything below may use the pointer.
    auto* opacity = dynamic_cast<Tonvale::UI::ControlStickerOpacity*>(panel->ControlStickerAlpha.Get());
    ASSERT_TRUE(opacity);
    engine::PointerEventData pointer;
    pointer.pointerId = 3;
    pointer.position = {500, 300};
    opacity->OnPointerDown(pointer);
    EXPECT_TRUE(panel->controlSticker);
    EXPECT_TRUE(opacity->RectOpacityDetail->GetGameObject().ActiveSelf());
    // The drag is measured from the press at 500: 8 pixels make 2 percent, which added to the
    // starting 10 gives 12.
    pointer.position = {508, 300};
    opacity->OnDrag(pointer);
    EXPECT_EQ(panel->UI->LabelStickerAlpha->GetText(), "12");
    // Another pointer's drag is ignored; another handle ignores new pointers while this one is held.
    engine::PointerEventData other;
    other.pointerId = 4;
    // Had this pointer counted, its 400 pixels from the press would have added 100 percent, so an
    // unchanged label of 12 shows that the drag was dropped.
    other.position = {900, 300};
    opacity->OnDrag(other);
    panel->ControlStickerRotation->OnPointerDown(other);
    EXPECT_FALSE(panel->ControlStickerRotation->isControl);
    EXPECT_EQ(panel->UI->LabelStickerAlpha->GetText(), "12");
    // Unlike a drag, a release is not tied to the pointer that pressed: pointer 4 ends the hold
    // that pointer 3 began, which clears controlSticker and hides the detail.
    opacity->OnPointerUp(other);
    EXPECT_FALSE(panel->controlSticker);
    EXPECT_FALSE(opacity->RectOpacityDetail->GetGameObject().ActiveSelf());
}

TEST_F(StickerEditor, TheModesToggleBackToTheSliders) {
    SetPresets({Layout({{0, true}})});
    OpenPanel();
    Choose(0);
    panel->SetUIStickerOption(State::OPTION_CONTROLLER);
    EXPECT_EQ(panel->currentStickerOptionState, State::OPTION_CONTROLLER);
    EXPECT_FALSE(panel->RectOptionSimple->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->RectOptionController->GetGameObject().ActiveSelf());
    panel->SetUIStickerOption(State::OPTION_LAYER);
    EXPECT_EQ(panel->currentStickerOptionState, State::OPTION_LAYER);
    EXPECT_TRUE(panel->RectOptionLayer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->RectOptionController->GetGameObject().ActiveSelf());
    // Asking for the mode that is already current means leaving it, and that leads to the sliders.
    // The earlier step from controller to layer asked for a different mode and so switched
    // directly.
    panel->SetUIStickerOption(State::OPTION_LAYER);
    EXPECT_EQ(panel->currentStickerOptionState, State::OPTION_SIMPLE);
    EXPECT_TRUE(panel->RectOptionSimple->GetGameObject().ActiveSelf());
}

// Three back stickers (s0 to s2) and two front ones (s3, s4).
class StickerLayers : public StickerPanelTest {
protected:
    void SetUp() override {
        StickerPanelTest::SetUp();
        // The layout is jumbled on purpose of the grouping check: loading puts the back stickers
        // before the front ones and keeps the given order inside each group, so 3, 0, 4, 1, 2
        // becomes 0, 1, 2, 3, 4.
        SetPresets({Layout({{3, true}, {0, false}, {4, true}, {1, false}, {2, false}})});
        OpenPanel();
    }
    std::string Number(int index) {
        auto row = panel->GetUserStickerSlot(Key(index));
        return row ? row->LabelNumber->GetText() : "(no row)";
    }
    // False stands for a row in the back list and for a missing row alike; Number tells the two
    // apart.
    bool InFront(int index) {
        auto row = panel->GetUserStickerSlot(Key(index));
        return row && row->GetGameObject().Parent() == &panel->RectLayerViewFront->GetGameObject();
    }
};

TEST_F(StickerLayers, TheRowsCountFromTheFrontMostSticker) {
    EXPECT_EQ(LayoutKeys(), (std::vector<std::string>{Key(0), Key(1), Key(2), Key(3), Key(4)}));
    const struct {
        int sticker;
        const char* number;
        bool front;
    } rows[] = {{4, "1", true}, {3, "2", true}, {2, "3", false}, {1, "4", false}, {0, "5", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.sticker);
        EXPECT_EQ(Number(r.sticker), r.number);
        EXPECT_EQ(InFront(r.sticker), r.front);
    }
    // Rows run opposite to ListInfo: the last record is drawn front-most and has the first row.
    EXPECT_EQ(panel->GetUserStickerSlot(Key(4))->GetGameObject().SiblingIndex(), 0);
    // The preview draws in the same order, each sticker on its layer.
    EXPECT_EQ(preview->GetControlSticker(Key(3))->GetGameObject().Parent(), &preview->UI->RectViewportFront->GetGameObject());
    EXPECT_EQ(preview->GetControlSticker(Key(0))->GetGameObject().Parent(), &preview->UI->RectViewportBack->GetGameObject());
}

TEST_F(StickerLayers, TheFirstFrontStickerMovedBackEndsTheBackList) {
    Choose(3);
    // Sticker 3 already follows sticker 2 directly, so one step back only crosses the border
    // between the layers. The key order and the number 2 stay, and just the Layer flag, the row's
    // list and the view's parent change.
    panel->OnClickMoveLayerBack();
    EXPECT_EQ(LayoutKeys(), (std::vector<std::string>{Key(0), Key(1), Key(2), Key(3), Key(4)}));
    EXPECT_FALSE(preview->StickerInfoList.ListInfo[3].Layer);
    EXPECT_FALSE(panel->LastStickerInfo->Layer);
    EXPECT_FALSE(InFront(3));
    EXPECT_EQ(Number(3), "2");
    EXPECT_EQ(preview->GetControlSticker(Key(3))->GetGameObject().Parent(), &preview->UI->RectViewportBack->GetGameObject());
}

TEST_F(StickerLayers, TheEndsOfTheOrderStayWhereTheyAre) {
    Choose(4);
    panel->OnClickMoveLayerFront();
    panel->OnClickMoveLayerTopFront();
    EXPECT_EQ(LayoutKeys(), (std::vector<std::string>{Key(0), Key(1), Key(2), Key(3), Key(4)}));
    Choose(0);
    panel->OnClickMoveLayerBack();
    panel->OnClickMoveLayerTopBack();
    EXPECT_EQ(LayoutKeys(), (std::vector<std::string>{Key(0), Key(1), Key(2), Key(3), Key(4)}));
    // The back-most to the very front: it ends the front list.
    panel->OnClickMoveLayerTopFront();
    // Sticker 0 goes from the first position to the last, the others each slide down by one, and
    // its Layer flag turns true on the way.
    EXPECT_EQ(LayoutKeys(), (std::vector<std::string>{Key(1), Key(2), Key(3), Key(4), Key(0)}));
    EXPECT_TRUE(preview->StickerInfoList.ListInfo[4].Layer);
    EXPECT_EQ(Number(0), "1");
}

}  // namespace
