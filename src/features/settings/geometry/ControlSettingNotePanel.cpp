/*
 * Lays out two preview note fields whose width and bottom offset come from a pair of sliders, plus
 * a row of example notes. In both fields a frame update applies the sliders first and then runs
 * Setup again, because the later measurements depend on the resized rectangles. One field fills
 * its sliders from the settings once in Awake and waits for an outside Setup call; the other runs
 * Setup from Awake and writes the stored values back into its sliders on each pass. A missing
 * slider or rectangle is skipped or read as zero.
 */
#include "features/settings/geometry/ControlSettingNotePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/ui/Slider.h"
#include "features/settings/SettingSliderSound.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/actions/IngamePanelHelper.h"
#include "play/field/view/ControlIngameNotePanelLaneSprite.h"
#include "play/field/view/ControlIngamePanel.h"

namespace Tonvale::UI {

namespace {

// Width the screen has when its height is scaled to 720, cut to a whole number: 2400 by 1080 gives
// 1600. A height of zero or less cannot be divided by, so it yields 1280, the 16:9 width. The
// constructors use this until Awake puts the reference width in its place.
float NotePanelScreenRatioWidth() {
    const int32_t height = engine::Screen::Height();
    if (height <= 0) return 1280.0f;
    return static_cast<float>(static_cast<int32_t>(720.0f * static_cast<float>(engine::Screen::Width()) / static_cast<float>(height)));
}

void SetNotePanelBottom(engine::RectTransform* rect, float bottom) {
    if (!rect) return;
    const engine::Vector2 min = rect->OffsetMin();
    rect->SetOffsetMin({min.x, bottom});
}

float NotePanelBottom(const engine::RectTransform* rect) { return rect ? rect->OffsetMin().y : 0.0f; }

void SetNotePanelWidth(engine::RectTransform* rect, float width) {
    if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

float NotePanelWidth(const engine::RectTransform* rect) { return rect ? rect->Width() : 0.0f; }

float NotePanelSliderValue(const engine::Slider* slider) { return slider ? slider->Value() : 0.0f; }

void SetNotePanelSlider(engine::Slider* slider, float value) {
    if (slider) slider->SetValue(value);
}

// The viewport width and the grade line from the two sliders, and the edge and height they give.
template <class Field>
void ApplyNotePanelSliders(Field& field) {
    SetNotePanelWidth(field.RectViewPort.Get(), SettingNotePanelGeometry::ViewportWidth(field.screenWidth, NotePanelSliderValue(field.WidthSlider.Get())));
    // The edge is measured from the rectangle after the resize, so this must follow the width
    // change. With a 1280 reference and a slider at 0.5 the viewport is 1280 - 240 = 1040 and the
    // edge 240. Without a viewport the width reads 0 and the edge equals screenWidth.
    field.PanelEdge = field.screenWidth - NotePanelWidth(field.RectViewPort.Get());
    SetNotePanelBottom(field.RectParent.Get(), SettingNotePanelGeometry::BottomOffset(NotePanelSliderValue(field.GradeLineSlider.Get())));
    field.GradeLine = NotePanelBottom(field.RectParent.Get());
}

engine::Vector3 NotePanelCornerOnScreen(const engine::RectTransform* corner) {
    if (!corner) return {};
    const engine::Vector2 point = engine::RectTransformUtility::WorldToScreenPoint(VodiVoza::UI::SceneManager::UICamera(), corner->Position());
    return {point.x, point.y, 0.0f};
}

}  // namespace

ControlSettingNotePanelConfig ControlSettingNotePanelConfig::FiveLanes() {
    using engine::KeyCode;
    return ControlSettingNotePanelConfig(5, {KeyCode::D, KeyCode::F, KeyCode::J, KeyCode::K, KeyCode::L}, 0);
}

float SettingNotePanelReferenceWidth() {
    return static_cast<float>(ControlIngamePanel::ReferenceWidth(engine::Screen::Width(), engine::Screen::Height()));
}

// `rect` is the caller's own field, so the object created on the first call is found again on
// later ones and repeated layouts add no further objects.
void LayoutSettingNoteParent(engine::Ref<engine::RectTransform>& rect, engine::RectTransform* parent) {
    if (!rect) {
        engine::Ref<engine::GameObject> object = engine::GameObject::CreateUI("_RECT.noteParent", parent ? &parent->GetGameObject() : nullptr);
        rect = object->GetComponent<engine::RectTransform>();
    }
    if (!rect) return;
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
}

void LayoutSettingLane(engine::RectTransform& lane, engine::RectTransform* parent, int32_t index, int32_t count) {
    if (parent) lane.GetGameObject().SetParent(&parent->GetGameObject(), false);
    lane.SetLocalScale({1.0f, 1.0f, 1.0f});
    lane.SetAnchoredPosition({0.0f, 0.0f});
    // Each lane takes an equal share of the parent's width: index 2 of 5 spans 0.4 to 0.6. `count`
    // must not be 0 because it is the divisor; the callers loop below it, so an empty field never
    // gets here.
    const float lanes = static_cast<float>(count);
    lane.SetAnchorMin({static_cast<float>(index) / lanes, 0.0f});
    lane.SetAnchorMax({static_cast<float>(index + 1) / lanes, 0.5f});
    lane.SetOffsetMax({0.0f, 0.0f});
}

// ---- Settings field ----

ControlSettingNotePanel::ControlSettingNotePanel() : screenWidth(NotePanelScreenRatioWidth()) {}

void ControlSettingNotePanel::Awake() {
    // Setup is not called here, so isSettedUp stays false and Update idles until a caller runs it.
    screenWidth = SettingNotePanelReferenceWidth();
    BindSettingSliderSound(WidthSlider.Get());
    BindSettingSliderSound(GradeLineSlider.Get());
    // An edge of 120 becomes the fraction 1 - 120 / 480 = 0.75, and ViewportWidth turns that back
    // into 1280 - 120 = 1160.
    const float width = SettingNotePanelGeometry::WidthFraction(static_cast<float>(IngamePanelHelper::PanelEdge()));
    SetNotePanelSlider(WidthSlider.Get(), width);
    SetNotePanelWidth(RectViewPort.Get(), SettingNotePanelGeometry::ViewportWidth(screenWidth, width));
    const float grade = SettingNotePanelGeometry::GradeFraction(static_cast<float>(UserConfigs::VisualGradeLineDefualt.Value()));
    SetNotePanelSlider(GradeLineSlider.Get(), grade);
    SetNotePanelBottom(RectParent.Get(), SettingNotePanelGeometry::BottomOffset(grade));
}

void ControlSettingNotePanel::Setup(ControlSettingNotePanelConfig newConfig, bool settedup) {
    config = std::move(newConfig);
    const int32_t count = config.LaneCount;
    // A first setup starts with one empty slot per lane; a later one must keep the slots, since
    // they hold the lanes to be laid out again.
    if (!settedup) vfxLanes.assign(static_cast<size_t>(count), {});
    LayoutSettingNoteParent(rectNoteParent, RectParent.Get());
    for (int32_t i = 0; i < count; ++i) {
        engine::Ref<ControlIngameNotePanelLaneSprite> lane;
        if (!settedup) {
            if (TemplateLane) {
                engine::Ref<engine::GameObject> copy = engine::Instantiate(TemplateLane->GetGameObject(), RectVfxs ? &RectVfxs->GetGameObject() : nullptr);
                lane = copy->GetComponent<ControlIngameNotePanelLaneSprite>();
            }
        } else if (static_cast<size_t>(i) < vfxLanes.size()) {
            lane = vfxLanes[static_cast<size_t>(i)];
        }
        if (!lane) continue;
        if (auto* rect = lane->GetGameObject().GetComponent<engine::RectTransform>()) LayoutSettingLane(*rect, RectVfxs.Get(), i, count);
        if (static_cast<size_t>(i) < vfxLanes.size()) vfxLanes[static_cast<size_t>(i)] = lane;
    }
    const float parentWidth = NotePanelWidth(rectNoteParent.Get());
    // A parent without a width keeps the last scale instead of dividing by zero; 1280 over 640
    // would give 2.
    if (parentWidth > 0.0f) remapScale = screenWidth / parentWidth;
    screenWidthReverse = screenWidth > 0.0f ? 1.0f / screenWidth : 0.0f;
    leftTop = NotePanelCornerOnScreen(lefttop.Get());
    rightTop = NotePanelCornerOnScreen(righttop.Get());
    leftBot = NotePanelCornerOnScreen(leftbot.Get());
    rightBot = NotePanelCornerOnScreen(rightbot.Get());
    isSettedUp = true;
}

void ControlSettingNotePanel::Update() {
    if (!isSettedUp) return;
    // Sliders come before Setup, which measures the note parent and the corners; these would
    // otherwise lag a frame behind the drag. Passing true reuses the lanes, where false would
    // clone new ones each frame.
    ApplyNotePanelSliders(*this);
    Setup(ControlSettingNotePanelConfig::FiveLanes(), true);
}

// ---- First-run field ----

ControlTutorialPanelSetting::ControlTutorialPanelSetting() : screenWidth(NotePanelScreenRatioWidth()) {}

void ControlTutorialPanelSetting::Awake() {
    screenWidth = SettingNotePanelReferenceWidth();
    Setup(ControlSettingNotePanelConfig::FiveLanes(), false);
}

void ControlTutorialPanelSetting::Setup(ControlSettingNotePanelConfig /*newConfig*/, bool /*settedup*/) {
    // The stored lying-orientation geometry, whatever the orientation.
    const float width = SettingNotePanelGeometry::WidthFraction(static_cast<float>(UserConfigs::PanelEdge.Value()));
    // The sliders are written from the stored settings on every pass, so a drag lasts only until
    // the next Setup. ApplyNotePanelSliders then reads them back, which is what fills PanelEdge
    // and GradeLine.
    SetNotePanelSlider(WidthSlider.Get(), width);
    SetNotePanelWidth(RectViewPort.Get(), SettingNotePanelGeometry::ViewportWidth(screenWidth, width));
    const float grade = SettingNotePanelGeometry::GradeFraction(static_cast<float>(UserConfigs::VisualGradeLineDefualt.Value()));
    SetNotePanelSlider(GradeLineSlider.Get(), grade);
    SetNotePanelBottom(RectParent.Get(), SettingNotePanelGeometry::BottomOffset(grade));
    ApplyNotePanelSliders(*this);

    LayoutSettingNoteParent(rectNoteParent, RectParent.Get());
    for (int32_t i = 0; i < 5 && static_cast<size_t>(i) < vfxLanes.size(); ++i) {
        const engine::Ref<ControlIngameNotePanelLaneSprite>& lane = vfxLanes[static_cast<size_t>(i)];
        if (!lane) continue;
        if (auto* rect = lane->GetGameObject().GetComponent<engine::RectTransform>()) LayoutSettingLane(*rect, RectVfxs.Get(), i, 5);
    }
    if (ControlTutorialGradeLine) ControlTutorialGradeLine->Setup();
    isSettedUp = true;
}

void ControlTutorialPanelSetting::Update() {
    if (!isSettedUp) return;
    ApplyNotePanelSliders(*this);
    Setup(ControlSettingNotePanelConfig::FiveLanes(), true);
}

}  // namespace Tonvale::UI

// ---- Example notes ----

void ControlTutorialGradeLine::SetSize(engine::RectTransform* rect, int32_t lane) {
    if (!rect) return;
    rect->SetLocalRotation(engine::Quaternion::Identity());
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    const float from = 0.2f * static_cast<float>(lane);
    rect->SetAnchorMin({from, rect->AnchorMin().y});
    rect->SetAnchorMax({from + 0.2f, rect->AnchorMax().y});
    const float rowWidth = RectSelf ? RectSelf->Width() : 0.0f;
    // The width is set after the anchors because it is applied against the current ones; a 1000
    // wide row gives 200, and without RectSelf the note gets a width of 0.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 0.2f * rowWidth);
}

void ControlTutorialGradeLine::Setup() {
    SetSize(ShortNote.Get(), 2);
    if (ShortNote) {
        ShortNote->SetLocalScale({1.0f, 1.0f, 1.0f});
        ShortNote->SetAnchorMin({0.4f, ShortNote->AnchorMin().y});
        ShortNote->SetAnchorMax({0.6f, ShortNote->AnchorMax().y});
    }
    SetSize(LongNote.Get(), 2);
    // The position in this array is the lane number handed to SetSize, so the order of the notes
    // matters.
    const engine::Ref<engine::RectTransform> row[] = {ShortNote0, ShortNote1, ShortNote2, ShortNote3, ShortNote4};
    for (int32_t lane = 0; lane < 5; ++lane) SetSize(row[lane].Get(), lane);
}
