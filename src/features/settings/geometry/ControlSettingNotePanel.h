#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/Vector.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

class ControlTutorialGradeLine;

namespace Tonvale::UI {

class CButton;
class ControlIngameNote;
class ControlIngameNotePanelLaneSprite;

// How a simplified field is laid out: its lanes, their keys and the skin.
struct ControlSettingNotePanelConfig {
    uint8_t LaneCount = 5;
    std::vector<engine::KeyCode> Shortcuts;
    int32_t Skin = 0;

    ControlSettingNotePanelConfig(uint8_t laneCount, std::vector<engine::KeyCode> shortcuts, int32_t skin)
        : LaneCount(laneCount), Shortcuts(std::move(shortcuts)), Skin(skin) {}
    // Five lanes, their default keys, skin 0.
    static ControlSettingNotePanelConfig FiveLanes();
};

// The fixed geometry of the simplified fields: the largest edge and the grade-line range.
struct SettingNotePanelGeometry {
    static constexpr float MaxEdge = 480.0f;
    static constexpr float GradeRange = 200.0f;

    static float WidthFraction(float edge) { return 1.0f - edge / MaxEdge; }
    static float ViewportWidth(float referenceWidth, float widthFraction) {
        return referenceWidth - MaxEdge * (1.0f - widthFraction);
    }
    static float GradeFraction(float gradeLine) { return gradeLine / GradeRange; }
    static float BottomOffset(float gradeFraction) { return GradeRange * gradeFraction; }
};

// A five-lane field of the settings screen that shows the stored width and grade line and follows its
// two sliders without saving them. It lays itself out only when something calls Setup.
class ControlSettingNotePanel : public engine::Component {
public:
    engine::Ref<engine::RectTransform> RectVfxs;
    std::vector<engine::Ref<ControlIngameNote>> TemplateNotes;
    engine::Ref<ControlIngameNotePanelLaneSprite> TemplateLane;
    engine::Ref<engine::RectTransform> RectViewPort;
    engine::Ref<engine::RectTransform> RectParent;
    float PanelEdge = 240.0f;
    float GradeLine = 100.0f;
    ControlSettingNotePanelConfig config = ControlSettingNotePanelConfig::FiveLanes();
    int32_t oldInputs = 0;
    engine::Ref<engine::RectTransform> rectNoteParent;
    std::vector<engine::Ref<ControlIngameNotePanelLaneSprite>> vfxLanes;
    engine::Ref<engine::Slider> WidthSlider;
    engine::Ref<engine::Slider> GradeLineSlider;
    engine::Ref<engine::RectTransform> righttop;
    engine::Ref<engine::RectTransform> lefttop;
    engine::Ref<engine::RectTransform> rightbot;
    engine::Ref<engine::RectTransform> leftbot;
    float screenWidth = 0.0f;
    float remapScale = 1.0f;
    float screenWidthReverse = 0.0f;
    engine::Vector3 leftTop;
    engine::Vector3 rightTop;
    engine::Vector3 leftBot;
    engine::Vector3 rightBot;

    ControlSettingNotePanel();

    bool IsSettedUp() const { return isSettedUp; }
    bool IsPaused() const { return isPaused; }
    // Lays out the lanes and the note parent; `settedup` reuses the lanes built before.
    void Setup(ControlSettingNotePanelConfig newConfig, bool settedup);
    void Play() {}

protected:
    void Awake() override;
    void Update() override;

private:
    bool isSettedUp = false;
    bool isPaused = false;
};

// The first-run variant: lays out the lanes of its template and a row of example notes, and shows the
// stored geometry; its sliders are put back every frame.
class ControlTutorialPanelSetting : public engine::Component {
public:
    static constexpr int32_t NOTE_MARGIN = 100;

    engine::Ref<engine::RectTransform> RectVfxs;
    engine::Ref<engine::RectTransform> RectViewPort;
    engine::Ref<engine::RectTransform> RectParent;
    float PanelEdge = 240.0f;
    float GradeLine = 100.0f;
    engine::Ref<engine::RectTransform> rectNoteParent;
    std::vector<engine::Ref<ControlIngameNotePanelLaneSprite>> vfxLanes;
    engine::Ref<engine::Slider> WidthSlider;
    engine::Ref<engine::Slider> GradeLineSlider;
    engine::Ref<CButton> ButtonOK;
    engine::Ref<CButton> ButtonInitialize;
    engine::Ref<engine::RectTransform> RectSettings;
    engine::Ref<::ControlTutorialGradeLine> ControlTutorialGradeLine;
    float screenWidth = 0.0f;

    ControlTutorialPanelSetting();

    bool IsSettedUp() const { return isSettedUp; }
    bool IsPaused() const { return isPaused; }
    void Setup(ControlSettingNotePanelConfig newConfig, bool settedup);
    void Play() {}

protected:
    void Awake() override;
    void Update() override;

private:
    bool isSettedUp = false;
    bool isPaused = false;
};

// Reference width of the simplified fields: 1280, or wider on screens wider than 16:9.
float SettingNotePanelReferenceWidth();
// The note parent "_RECT.noteParent" under `parent` when `rect` is absent, laid along the bottom.
void LayoutSettingNoteParent(engine::Ref<engine::RectTransform>& rect, engine::RectTransform* parent);
// Lane `index` of `count` under `parent`: a column from the bottom to the middle.
void LayoutSettingLane(engine::RectTransform& lane, engine::RectTransform* parent, int32_t index, int32_t count);

}  // namespace Tonvale::UI

// The example notes of the first-run field: one short and one long note in the middle lane and a short
// note in each of the five lanes.
class ControlTutorialGradeLine : public engine::Component {
public:
    engine::Ref<engine::RectTransform> RectSelf;
    engine::Ref<engine::RectTransform> ShortNote;
    engine::Ref<engine::RectTransform> LongNote;
    engine::Ref<engine::RectTransform> ShortNote0;
    engine::Ref<engine::RectTransform> ShortNote1;
    engine::Ref<engine::RectTransform> ShortNote2;
    engine::Ref<engine::RectTransform> ShortNote3;
    engine::Ref<engine::RectTransform> ShortNote4;

    void Setup();
    // A fifth of the row's width, in lane `lane`.
    void SetSize(engine::RectTransform* rect, int32_t lane);
};
