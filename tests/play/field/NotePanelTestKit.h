#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "frame/tasks/LoomTask.h"
#include "play/ChartBuilder.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/ControlIngameNotePanelConfig.h"
#include "play/field/PatternMap.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameNotePage.h"
#include "play/field/view/ControlIngameNotePanelLaneSprite.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/ControlIngameTriggerBpmBar.h"
#include "play/field/view/PlaySEManager.h"

namespace notepanel {

using Tonvale::UI::ControlIngameNotePanel;

// The colours of the note pages: the odd lanes' and the even lanes' look of each page.
inline constexpr engine::Color TapOdd = engine::Color::FromBytes(80, 220, 255);
inline constexpr engine::Color TapEven = engine::Color::FromBytes(40, 120, 255);
inline constexpr engine::Color HoldColor = engine::Color::FromBytes(90, 230, 120);
inline constexpr engine::Color PressColor = engine::Color::FromBytes(255, 230, 90);
inline constexpr engine::Color MissColor = engine::Color::FromBytes(230, 60, 60);
inline constexpr engine::Color LaneColor = engine::Color::FromBytes(30, 34, 52);
inline constexpr engine::Color LaneLight{0.55f, 0.7f, 1.0f, 0.3f};
inline constexpr engine::Color Backdrop = engine::Color::FromBytes(10, 10, 16);
// Field units from the screen's bottom to the judgement line.
inline constexpr float JudgementLine = 150.0f;

// A lane light that keeps every press it is shown.
class RecordingLane : public Tonvale::UI::ControlIngameNotePanelLaneSprite {
public:
    void SetPress(bool isDown) override;
    std::vector<bool> presses;
};

// A hit effect that keeps its calls: "tap", "head", "tail", "miss".
class RecordingHitEffect : public Tonvale::UI::ControlIngameHitEffectBase {
public:
    void Hit(bool isLongNote, bool longEnd) override;
    void Miss() override;
    std::vector<std::string> calls;
};

class RecordingOffsetSign : public Tonvale::UI::ControlIngameOffsetSignBase {
public:
    void ShowJudgePanel(const Tonvale::IngameLogic::NoteHitEventArgs& e) override;
    std::vector<int32_t> grades;
};

class CountingPulse : public Tonvale::UI::ControlIngamePulseEffectBase {
public:
    void ShowPortal() override;
    int shown = 0;
};

// The panel's hits and misses, as the play scene hears them.
class PanelJudgements {
public:
    void Listen(ControlIngameNotePanel& panel);
    int ScoredHits() const;
    int MissedNotes() const;

    std::vector<ControlIngameNotePanel::NoteHitEventArgs> hits;
    std::vector<ControlIngameNotePanel::NoteMissEventArgs> misses;

private:
    engine::Subscriptions subscriptions;
};

// About `count` notes that a player can clear: taps, chords and holds on five lanes, a lane taking its next
// note only after its last one ended, at 150 bpm with two speed changes.
std::vector<tests::ChartRecord> PlayableChart(int count, uint32_t seed = 7);

// A page of the note view: a band of its colour over the note, taller than a tap's zero height.
Tonvale::UI::ControlIngameNotePage& MakePage(engine::GameObject& note, const std::string& name, engine::Color odd,
                                             engine::Color even);

void BuildNote(engine::GameObject& root);

template <class Marker>
void BuildMarker(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetPivot({0.5f, 0.0f});
    auto& marker = root.AddComponent<Marker>();
    auto line = engine::GameObject::CreateUI("PageBPM", &root);
    auto* rect = engine::RectTransformOf(*line);
    rect->Stretch();
    rect->SetOffsetMax({0.0f, 3.0f});
    line->AddComponent<engine::Image>().color = engine::Color::FromBytes(120, 120, 150);
    if constexpr (std::is_same_v<Marker, Tonvale::UI::ControlIngameTriggerBpmBar>) marker.PageBPM = line;
}

// A five-lane play field on a 1280 x 720 canvas, flat (no tilt), with the judgement line 150 units up,
// the panel's templates parked under a hidden object, and a panel of 100 note views at 3,000 units a
// second once Start runs.
class NotePanelField : public ::testing::Test {
protected:
    void SetUp() override;

    void BuildField();

    void BuildTemplates();

    void BuildPanel();

    static std::shared_ptr<Tonvale::UI::ControlIngameNotePanelConfig> Config(float pixelsPerSecond = 3000.0f);
    static std::shared_ptr<Tonvale::PatternMap> Chart(const std::vector<tests::ChartRecord>& records);
    void Setup(const std::vector<tests::ChartRecord>& records, float pixelsPerSecond = 3000.0f);
    void SetupAndPlay(const std::vector<tests::ChartRecord>& records);
    // Steps frames until the panel's clock reaches `seconds`.
    void PlayUntil(float seconds);

    RecordingLane& Lane(int lane) const;
    RecordingHitEffect& HitEffectOf(int lane) const;
    // The screen point at `fraction` of the width, on the lanes halfway up the field.
    static engine::Vector2 At(float fraction);

    engine::TestHost host;
    engine::GameObject* canvas = nullptr;
    Tonvale::UI::ControlIngamePanel* view = nullptr;
    Tonvale::UI::ControlIngamePanelUI* ui = nullptr;
    engine::Ref<engine::GameObject> hidden;
    engine::Ref<engine::GameObject> noteTemplate;
    engine::Ref<engine::GameObject> barTemplate;
    engine::Ref<engine::GameObject> speedTemplate;
    engine::Ref<engine::GameObject> laneTemplate;
    engine::Ref<engine::GameObject> hitEffectTemplate;
    engine::Ref<engine::GameObject> offsetSignTemplate;
    ControlIngameNotePanel* panel = nullptr;
    Tonvale::UI::ControlGamePlayUI* playUi = nullptr;
    engine::AudioSource* audio = nullptr;
    CountingPulse* pulse = nullptr;
    Tonvale::UI::PlaySEManager* seManager = nullptr;
    std::shared_ptr<Tonvale::PatternMap> chart;
};

}  // namespace notepanel
