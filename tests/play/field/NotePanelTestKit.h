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
#include "play/field/view/ControlIngameComboJudge.h"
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
    void SetPress(bool isDown) override {
        presses.push_back(isDown);
        ControlIngameNotePanelLaneSprite::SetPress(isDown);
    }
    std::vector<bool> presses;
};

// A hit effect that keeps its calls: "tap", "head", "tail", "miss".
class RecordingHitEffect : public Tonvale::UI::ControlIngameHitEffectBase {
public:
    void Hit(bool isLongNote, bool longEnd) override {
        calls.push_back(!isLongNote ? "tap" : longEnd ? "tail" : "head");
        ControlIngameHitEffectBase::Hit(isLongNote, longEnd);
    }
    void Miss() override { calls.push_back("miss"); }
    std::vector<std::string> calls;
};

class RecordingOffsetSign : public Tonvale::UI::ControlIngameOffsetSignBase {
public:
    void ShowJudgePanel(const Tonvale::IngameLogic::NoteHitEventArgs& e) override { grades.push_back(e.GradeIndex); }
    std::vector<int32_t> grades;
};

class CountingPulse : public Tonvale::UI::ControlIngamePulseEffectBase {
public:
    void ShowPortal() override { ++shown; }
    int shown = 0;
};

// The panel's hits and misses, as the play scene hears them.
class PanelJudgements {
public:
    void Listen(ControlIngameNotePanel& panel) {
        subscriptions += panel.OnNoteHitAsObservable().Subscribe(
            [this](const ControlIngameNotePanel::NoteHitEventArgs& e) { hits.push_back(e); });
        subscriptions += panel.OnNoteMissAsObservable().Subscribe(
            [this](const ControlIngameNotePanel::NoteMissEventArgs& e) { misses.push_back(e); });
    }
    int ScoredHits() const {
        int count = 0;
        for (const auto& hit : hits) count += hit.LongIng ? 0 : 1;
        return count;
    }
    int MissedNotes() const {
        int count = 0;
        for (const auto& miss : misses) count += miss.MissCount;
        return count;
    }

    std::vector<ControlIngameNotePanel::NoteHitEventArgs> hits;
    std::vector<ControlIngameNotePanel::NoteMissEventArgs> misses;

private:
    engine::Subscriptions subscriptions;
};

// About `count` notes that a player can clear: taps, chords and holds on five lanes, a lane taking its next
// note only after its last one ended, at 150 bpm with two speed changes.
inline std::vector<tests::ChartRecord> PlayableChart(int count, uint32_t seed = 7) {
    std::vector<tests::ChartRecord> records = {tests::Bpm(0, 150000, 4), tests::Speed(3000, 1500), tests::Speed(6000, 800)};
    uint32_t state = seed;
    auto next = [&state](uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    int32_t laneFree[5] = {};
    int32_t time = 1000;
    for (int placed = 0; placed < count;) {
        time += 100 + static_cast<int32_t>(next(4)) * 50;
        for (int chord = 0; chord <= (next(4) == 0 ? 1 : 0) && placed < count; ++chord) {
            const auto lane = static_cast<uint8_t>(next(5));
            if (laneFree[lane] > time) continue;
            const int32_t hold = next(5) == 0 ? 300 + static_cast<int32_t>(next(4)) * 100 : 0;
            records.push_back(tests::Note(time, lane, hold));
            laneFree[lane] = time + hold + 150;
            ++placed;
        }
    }
    return records;
}

// A page of the note view: a band of its colour over the note, taller than a tap's zero height.
inline Tonvale::UI::ControlIngameNotePage& MakePage(engine::GameObject& note, const std::string& name, engine::Color odd,
                                                     engine::Color even) {
    auto object = engine::GameObject::CreateUI(name, &note);
    auto& page = object->AddComponent<Tonvale::UI::ControlIngameNotePage>();
    auto* rect = engine::RectTransformOf(*object);
    rect->Stretch();
    rect->SetOffsetMin({6.0f, -14.0f});
    rect->SetOffsetMax({-6.0f, 14.0f});
    for (const auto& [variant, color] : {std::pair{"Odd", odd}, std::pair{"Even", even}}) {
        auto look = engine::GameObject::CreateUI(variant, object.Get());
        engine::RectTransformOf(*look)->Stretch();
        look->AddComponent<engine::Image>().color = color;
        (std::string(variant) == "Odd" ? page.Odd : page.Even) = look;
    }
    page.RectViewRotateList.push_back(engine::RectTransformOf(*page.Odd));
    return page;
}

inline void BuildNote(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetPivot({0.5f, 0.0f});
    auto& note = root.AddComponent<Tonvale::UI::ControlIngameNote>();
    note.PageShortNote = &MakePage(root, "PageShortNote", TapOdd, TapEven);
    note.PageShortNoteMiss = &MakePage(root, "PageShortNoteMiss", MissColor, MissColor);
    note.PageLongNote = &MakePage(root, "PageLongNote", HoldColor, HoldColor);
    note.PageLongNotePress = &MakePage(root, "PageLongNotePress", PressColor, PressColor);
    note.PageLongNoteMiss = &MakePage(root, "PageLongNoteMiss", MissColor, MissColor);
}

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
    void SetUp() override {
        VodiVoza::LoomTask::Init();
        canvas = &uikit::MakeCanvas();
        uikit::MakeImage(*canvas, "Backdrop", {}, {}, Backdrop).GetRectTransform()->Stretch();
        BuildField();
        BuildTemplates();
        BuildPanel();
    }

    void BuildField() {
        auto& fieldObject = uikit::MakeRect(*canvas, "Field", {}, {});
        uikit::RectOf(fieldObject).Stretch();
        view = &fieldObject.AddComponent<Tonvale::UI::ControlIngamePanel>();
        ui = &fieldObject.AddComponent<Tonvale::UI::ControlIngamePanelUI>();
        view->UI = ui;
        auto& parent = uikit::MakeRect(fieldObject, "RectParent", {}, {});
        auto& parentRect = uikit::RectOf(parent);
        parentRect.Stretch();
        parentRect.SetPivot({0.5f, 0.0f});
        parentRect.SetOffsetMin({0.0f, JudgementLine});
        ui->RectParent = &parentRect;
        for (int lane = 0; lane < 5; ++lane) {
            auto& back = uikit::MakeImage(parent, "LaneBack" + std::to_string(lane), {}, {}, LaneColor);
            auto* rect = back.GetRectTransform();
            rect->SetAnchorMin({lane / 5.0f, 0.0f});
            rect->SetAnchorMax({(lane + 1) / 5.0f, 1.0f});
            rect->SetOffsetMin({3.0f, -JudgementLine});
            rect->SetOffsetMax({-3.0f, 0.0f});
        }
        auto& line = uikit::MakeImage(parent, "GradeLine", {}, {}, engine::Color::White());
        line.GetRectTransform()->SetAnchorMin({0.0f, 0.0f});
        line.GetRectTransform()->SetAnchorMax({1.0f, 0.0f});
        line.GetRectTransform()->SetSizeDelta({0.0f, 4.0f});
        auto& lanes = uikit::MakeRect(parent, "RectLanes", {}, {});
        uikit::RectOf(lanes).Stretch();
        uikit::RectOf(lanes).SetOffsetMax({0.0f, 720.0f - JudgementLine});  // lanes take its lower half
        ui->RectLanes = &uikit::RectOf(lanes);
        auto& notes = uikit::MakeRect(parent, "RectNoteParent", {}, {});
        uikit::RectOf(notes).Stretch();
        uikit::RectOf(notes).SetPivot({0.5f, 0.0f});
        ui->RectNoteParent = &uikit::RectOf(notes);
        auto& vfxs = uikit::MakeRect(parent, "RectVfxs", {}, {0.0f, 0.0f});
        uikit::RectOf(vfxs).SetAnchorMin({0.0f, 0.0f});
        uikit::RectOf(vfxs).SetAnchorMax({1.0f, 0.0f});
        ui->RectVfxs = &uikit::RectOf(vfxs);
        for (int lane = 0; lane < 5; ++lane)
            ui->RectJudgePanel.push_back(&uikit::RectOf(uikit::MakeRect(parent, "Judge" + std::to_string(lane), {}, {})));
        const std::pair<const char*, engine::Vector2> corners[] = {
            {"leftbot", {0.0f, 0.0f}}, {"rightbot", {1.0f, 0.0f}}, {"lefttop", {0.0f, 1.0f}}, {"righttop", {1.0f, 1.0f}}};
        for (const auto& [name, anchor] : corners) {
            auto& rect = uikit::RectOf(uikit::MakeRect(parent, name, {}, {0.0f, 0.0f}));
            rect.SetAnchorMin(anchor);
            rect.SetAnchorMax(anchor);
            (std::string(name) == "leftbot"    ? ui->leftbot
             : std::string(name) == "rightbot" ? ui->rightbot
             : std::string(name) == "lefttop"  ? ui->lefttop
                                               : ui->righttop) = &rect;
        }
    }

    void BuildTemplates() {
        hidden = engine::GameObject::CreateUI("Hidden", canvas);
        hidden->SetActive(false);
        noteTemplate = engine::Build("Note", BuildNote, hidden.Get());
        barTemplate = engine::Build("Bar", BuildMarker<Tonvale::UI::ControlIngameTriggerBpmBar>, hidden.Get());
        speedTemplate = engine::Build("Speed", BuildMarker<Tonvale::UI::ControlIngameTriggerNoteBase>, hidden.Get());
        laneTemplate = engine::Build("Lane", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto& lane = root.AddComponent<RecordingLane>();
            lane.ImageBackground = &root.AddComponent<engine::Image>();
            lane.ImageBackground->color = LaneLight;
        }, hidden.Get());
        hitEffectTemplate = engine::Build("HitEffect", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<RecordingHitEffect>();
        }, hidden.Get());
        offsetSignTemplate = engine::Build("OffsetSign", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<RecordingOffsetSign>();
        }, hidden.Get());
    }

    void BuildPanel() {
        auto object = engine::GameObject::CreateUI("NotePanel", canvas);
        panel = &object->AddComponent<ControlIngameNotePanel>();
        playUi = &object->AddComponent<Tonvale::UI::ControlGamePlayUI>();
        audio = &object->AddComponent<engine::AudioSource>();
        playUi->AudioPlayer = audio;
        playUi->RectHiden = engine::RectTransformOf(*hidden);
        panel->controlGamePlayUI = playUi;
        panel->controlIngamePanel = view;
        pulse = &object->AddComponent<CountingPulse>();
        panel->controlIngamePulseEffect = pulse;
        panel->controlIngameComboJudge = &object->AddComponent<Tonvale::UI::ControlIngameComboJudge>();
        panel->noteTemplate = noteTemplate->GetComponent<Tonvale::UI::ControlIngameNote>();
        panel->triggerBpmBarTemplate = barTemplate->GetComponent<Tonvale::UI::ControlIngameTriggerBpmBar>();
        panel->triggerNoteSpeedTemplate = speedTemplate->GetComponent<Tonvale::UI::ControlIngameTriggerNoteBase>();
        panel->laneTemplate = laneTemplate->GetComponent<RecordingLane>();
        panel->hitEffectTemplate = hitEffectTemplate->GetComponent<RecordingHitEffect>();
        panel->offsetSignTemplate = offsetSignTemplate->GetComponent<RecordingOffsetSign>();
        seManager = &engine::GameObject::Create("PlaySEManager")->AddComponent<Tonvale::UI::PlaySEManager>();
    }

    static std::shared_ptr<Tonvale::UI::ControlIngameNotePanelConfig> Config(float pixelsPerSecond = 3000.0f) {
        return std::make_shared<Tonvale::UI::ControlIngameNotePanelConfig>(pixelsPerSecond, uint8_t{5}, 100);
    }
    static std::shared_ptr<Tonvale::PatternMap> Chart(const std::vector<tests::ChartRecord>& records) {
        return std::make_shared<Tonvale::PatternMap>(tests::ChartBytes(records), Tonvale::GameMode::NONE);
    }
    void Setup(const std::vector<tests::ChartRecord>& records, float pixelsPerSecond = 3000.0f) {
        chart = Chart(records);
        panel->Setup(Config(pixelsPerSecond), chart, false);
    }
    void SetupAndPlay(const std::vector<tests::ChartRecord>& records) {
        Setup(records);
        panel->Play();
    }
    // Steps frames until the panel's clock reaches `seconds`.
    void PlayUntil(float seconds) {
        host.StepUntil([&] { return panel->time >= seconds; }, 100000);
    }

    RecordingLane& Lane(int lane) const { return static_cast<RecordingLane&>(*panel->Lanes().at(lane)); }
    RecordingHitEffect& HitEffectOf(int lane) const {
        return *ui->RectVfxs->GetGameObject().GetChild(lane)->GetComponent<RecordingHitEffect>();
    }
    // The screen point at `fraction` of the width, on the lanes halfway up the field.
    static engine::Vector2 At(float fraction) { return {fraction * 1280.0f, 400.0f}; }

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
