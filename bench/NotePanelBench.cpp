// A whole play through the note panel at 240 frames a second, beside the judgement alone
// (JudgeWholeChartAt240Fps in JudgementBench.cpp): what the field's clock, views and lane input add.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "BenchPlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticState.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/ControlIngameNotePanelConfig.h"
#include "play/field/IngameLogic.h"
#include "play/field/PatternMap.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameNotePage.h"
#include "play/field/view/ControlIngameNotePanelLaneSprite.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngameTriggerBpmBar.h"

namespace {

using Tonvale::UI::ControlIngameNotePanel;

// Adds a child that fills its parent and hands back its rect. Callers go on using the reference
// after the local handle is gone, so the object has to live on through its parent.
engine::RectTransform& FieldRect(engine::GameObject& parent, const std::string& name) {
    auto object = engine::GameObject::CreateUI(name, &parent);
    auto* rect = engine::RectTransformOf(*object);
    rect->Stretch();
    return *rect;
}

// The note view's template: its five pages, each with its two looks.
void BuildBenchNote(engine::GameObject& root) {
    // The pivot is the middle of the bottom edge, so a note's position is that of its foot.
    root.AddComponent<engine::RectTransform>().SetPivot({0.5f, 0.0f});
    auto& note = root.AddComponent<Tonvale::UI::ControlIngameNote>();
    // The loop goes over the addresses of the note's page fields, so that the assignment at its
    // end fills the field itself and not a copy of a null pointer.
    for (auto* page : {&note.PageShortNote, &note.PageShortNoteMiss, &note.PageLongNote, &note.PageLongNotePress,
                       &note.PageLongNoteMiss}) {
        auto& pageRect = FieldRect(root, "Page");
        auto& made = pageRect.GetGameObject().AddComponent<Tonvale::UI::ControlIngameNotePage>();
        made.Odd = &FieldRect(pageRect.GetGameObject(), "Odd").GetGameObject();
        made.Even = &FieldRect(pageRect.GetGameObject(), "Even").GetGameObject();
        *page = &made;
    }
}

// A five-lane field of 1280 x 720 units without a canvas (nothing is drawn) and its panel, with the
// templates the play skin would give.
ControlIngameNotePanel& BuildBenchField() {
    // The panel is made as an object of its own, outside this tree, and reaches the field only
    // through the view's pointer. The view in turn finds the rects through its UI component, so
    // both links must be set before Setup.
    auto root = engine::GameObject::CreateUI("Field");
    engine::RectTransformOf(*root)->SetSizeDelta({1280.0f, 720.0f});
    auto& view = root->AddComponent<Tonvale::UI::ControlIngamePanel>();
    auto& ui = root->AddComponent<Tonvale::UI::ControlIngamePanelUI>();
    view.UI = &ui;
    auto& parent = FieldRect(*root, "RectParent");
    parent.SetPivot({0.5f, 0.0f});
    // Lifts the bottom edge by 150 units and leaves the top where it was: of the field's 720
    // units, 570 are left for the lanes and notes.
    parent.SetOffsetMin({0.0f, 150.0f});
    ui.RectParent = &parent;
    ui.RectLanes = &FieldRect(parent.GetGameObject(), "RectLanes");
    ui.RectNoteParent = &FieldRect(parent.GetGameObject(), "RectNoteParent");
    ui.RectNoteParent->SetPivot({0.5f, 0.0f});
    ui.RectVfxs = &FieldRect(parent.GetGameObject(), "RectVfxs");
    // One judge rect for each lane, in lane order; the count has to agree with the 5 given to the
    // config in the benchmark.
    for (int lane = 0; lane < 5; ++lane) ui.RectJudgePanel.push_back(&FieldRect(parent.GetGameObject(), "Judge"));

    // The templates are built under an inactive parent, so they are not active in the scene
    // themselves and serve only to be copied.
    auto hidden = engine::GameObject::CreateUI("Hidden");
    hidden->SetActive(false);
    auto& panel = engine::GameObject::CreateUI("NotePanel")->AddComponent<ControlIngameNotePanel>();
    panel.controlIngamePanel = &view;
    panel.noteTemplate = engine::Build("Note", BuildBenchNote, hidden.Get())->GetComponent<Tonvale::UI::ControlIngameNote>();
    panel.triggerBpmBarTemplate = engine::Build("Bar", [](engine::GameObject& bar) {
        bar.AddComponent<engine::RectTransform>();
        bar.AddComponent<Tonvale::UI::ControlIngameTriggerBpmBar>().PageBPM = &FieldRect(bar, "PageBPM").GetGameObject();
    }, hidden.Get())->GetComponent<Tonvale::UI::ControlIngameTriggerBpmBar>();
    panel.laneTemplate = engine::Build("Lane", [](engine::GameObject& lane) {
        lane.AddComponent<engine::RectTransform>();
        auto& light = lane.AddComponent<Tonvale::UI::ControlIngameNotePanelLaneSprite>();
        light.ImageBackground = &lane.AddComponent<engine::Image>();
    }, hidden.Get())->GetComponent<Tonvale::UI::ControlIngameNotePanelLaneSprite>();
    panel.hitEffectTemplate = engine::Build("HitEffect", [](engine::GameObject& effect) {
        effect.AddComponent<engine::RectTransform>();
        effect.AddComponent<Tonvale::UI::ControlIngameHitEffectBase>();
    }, hidden.Get())->GetComponent<Tonvale::UI::ControlIngameHitEffectBase>();
    panel.offsetSignTemplate = engine::Build("OffsetSign", [](engine::GameObject& sign) {
        sign.AddComponent<engine::RectTransform>();
        sign.AddComponent<Tonvale::UI::ControlIngameOffsetSignBase>();
    }, hidden.Get())->GetComponent<Tonvale::UI::ControlIngameOffsetSignBase>();
    return panel;
}

// The 5,000-note chart played by auto play, frame by frame on the engine's loop: the panel's clock,
// judgement, lane read and the showing, moving and hiding of the pooled views. A restart between runs
// (Reset, outside the timing) plays it again from the start.
void PlayWholeChartThroughNotePanelAt240Fps(benchmark::State& state) {
    engine::ResetStaticState();
    engine::Logger::SetMinimumLevel(engine::LogLevel::Warning);
    // Comes before the first settings write, so that turning auto play on does not reach the
    // player's own settings.
    benchplay::UseTemporaryDataFolders();
    // No input is fed to the lanes, so the full score checked after each run depends on this.
    Tonvale::UserConfigs::AutoMode.SetValue(true);
    // Each Step advances the game by a fixed 1/240 s, whatever the frame really took, so every run
    // plays the same frames.
    engine::TestHost host(1.0 / 240.0);
    const auto notes = benchplay::MakeNotes();
    const auto chart = std::make_shared<Tonvale::PatternMap>(benchplay::ChartBytes(notes), Tonvale::GameMode::NONE);
    auto config = std::make_shared<Tonvale::UI::ControlIngameNotePanelConfig>(3000.0f, uint8_t{5}, 100);
    ControlIngameNotePanel& panel = BuildBenchField();
    panel.Setup(config, chart, false);
    panel.Play();
    // The last note's end in seconds and one second more, so that its judgement falls inside the
    // run: a note at 60,000 ms held for 500 ms gives 61.5. The chart must not be empty, and its
    // last note is taken as the one that ends last.
    const float end = static_cast<float>(notes.back().time + notes.back().hold) / 1000.0f + 1.0f;

    int64_t frames = 0;
    // The first run uses the Setup and Play above; only later ones need the Reset.
    bool restart = false;
    for (auto _ : state) {
        if (restart) {
            state.PauseTiming();
            // Play is not called again, so Reset has to both rewind the clock and leave it
            // running: without the first the loop below would end at once, without the second it
            // would never end.
            panel.Reset(config, chart, false);
            host.Step();  // the last play's views go at this frame's end
            state.ResumeTiming();
        }
        restart = true;
        // Only these steps are counted; the one taken while the timing is paused is in neither the
        // time nor the frames.
        while (panel.time < end) {
            host.Step();
            ++frames;
        }
        Tonvale::IngameLogic& logic = *panel.IngameLogic();
        // Has to come before the score is read, as the check below compares the score exactly and
        // not within a tolerance.
        logic.Ceiling();
        const double score = logic.Score;
        benchmark::DoNotOptimize(score);
        // A play with a miss would have done different work, so its time is reported as an error
        // rather than as a result.
        if (logic.MissCount != 0 || score != 1000000.0) state.SkipWithError("auto play missed a note");
    }
    state.SetItemsProcessed(frames);
    // The rate inverted is the time of one frame: 2,400 frames in 0.12 s are 20,000 a second,
    // shown as 50 microseconds.
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::ResetStaticState();
}
BENCHMARK(PlayWholeChartThroughNotePanelAt240Fps)->Unit(benchmark::kMillisecond);

}  // namespace
