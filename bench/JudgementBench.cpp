#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "BenchPlay.h"
#include "engine/core/Logger.h"
#include "play/field/ControlIngameNotePanel.h"
#include "models/play/GameMode.h"
#include "play/field/IngameLogic.h"
#include "play/field/PatternMap.h"

namespace {

using benchplay::ChartBytes;
using benchplay::ChartNote;
using benchplay::MakeNotes;

constexpr double FrameMilliseconds = 1000.0 / 240.0;

// One frame's lane changes of a player who presses each note at the first frame at or after its time and lets
// go a frame later (a tap) or at the first frame after its end (a hold).
struct Input {
    int32_t frame;
    uint8_t lane;
    bool down;
};

int32_t FrameAt(int32_t milliseconds) {
    return static_cast<int32_t>(static_cast<double>(milliseconds) / FrameMilliseconds) + 1;
}
int32_t FrameTime(int32_t frame) { return static_cast<int32_t>(frame * FrameMilliseconds); }

std::vector<Input> MakeInputs(const std::vector<ChartNote>& notes) {
    std::vector<Input> inputs;
    std::vector<int32_t> laneFree(5, 0);  // first frame at which a lane is up again
    for (const ChartNote& note : notes) {
        int32_t press = std::max(FrameAt(note.time), laneFree[note.lane]);
        const int32_t release = note.hold > 0 ? FrameAt(note.time + note.hold) + 1 : press + 1;
        inputs.push_back({press, note.lane, true});
        inputs.push_back({release, note.lane, false});
        laneFree[note.lane] = release + 1;
    }
    std::stable_sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.frame < b.frame; });
    return inputs;
}

// A whole play of the chart at 240 frames a second: one Seek a frame, then that frame's presses and releases.
void JudgeWholeChartAt240Fps(benchmark::State& state) {
    engine::Logger::SetMinimumLevel(engine::LogLevel::Warning);  // the engine's one line a construction
    const auto notes = MakeNotes();
    const auto chart = std::make_shared<Tonvale::PatternMap>(ChartBytes(notes), Tonvale::GameMode::NONE);
    const auto inputs = MakeInputs(notes);
    const int32_t lastFrame = inputs.back().frame + 240;
    int64_t frames = 0;
    for (auto _ : state) {
        Tonvale::IngameLogic logic(Tonvale::UI::ControlIngameNotePanel::ingameLogicConfig, chart, 5);
        std::size_t next = 0;
        for (int32_t frame = 0; frame <= lastFrame; ++frame) {
            logic.Seek(FrameTime(frame));
            for (; next < inputs.size() && inputs[next].frame == frame; ++next) {
                bool isHit = false;
                logic.AddInput(inputs[next].down, inputs[next].lane, isHit);
            }
        }
        logic.Ceiling();
        const double score = logic.Score;
        benchmark::DoNotOptimize(score);
        frames += lastFrame + 1;
        if (logic.MissCount != 0 || score != 1000000.0) state.SkipWithError("the scripted player missed a note");
    }
    state.SetItemsProcessed(frames);
}
BENCHMARK(JudgeWholeChartAt240Fps)->Unit(benchmark::kMillisecond);

// The cost of one frame's Seek in the middle of a play (nobody presses, so notes are missed as they pass).
void SeekOneFrame(benchmark::State& state) {
    engine::Logger::SetMinimumLevel(engine::LogLevel::Warning);
    const auto notes = MakeNotes();
    const auto chart = std::make_shared<Tonvale::PatternMap>(ChartBytes(notes), Tonvale::GameMode::NONE);
    const int32_t lastFrame = FrameAt(notes.back().time + 1000);
    auto logic = std::make_unique<Tonvale::IngameLogic>(Tonvale::UI::ControlIngameNotePanel::ingameLogicConfig, chart, 5);
    int32_t frame = 0;
    for (auto _ : state) {
        logic->Seek(FrameTime(frame));
        if (++frame > lastFrame) {
            state.PauseTiming();
            frame = 0;
            logic = std::make_unique<Tonvale::IngameLogic>(Tonvale::UI::ControlIngameNotePanel::ingameLogicConfig, chart, 5);
            state.ResumeTiming();
        }
    }
    const int32_t misses = logic->MissCount;
    benchmark::DoNotOptimize(misses);
}
BENCHMARK(SeekOneFrame);

}  // namespace
