#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Logger.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/GameMode.h"
#include "play/field/IngameLogic.h"
#include "play/field/PatternMap.h"

namespace {

constexpr int32_t NoteCount = 5000;
constexpr double FrameMilliseconds = 1000.0 / 240.0;

struct ChartNote {
    int32_t time;
    uint8_t lane;
    int32_t hold;
};

// About 5,000 notes over seven minutes: taps, chords and one hold in eight, on five lanes at 150 bpm.
std::vector<ChartNote> MakeNotes() {
    std::vector<ChartNote> notes;
    uint32_t state = 12345;
    auto next = [&state](uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    std::vector<int32_t> laneBusyUntil(5, 0);  // a lane takes its next note only after its last one ends
    int32_t time = 2000;
    while (static_cast<int32_t>(notes.size()) < NoteCount) {
        time += 50 + static_cast<int32_t>(next(4)) * 25;
        auto lane = static_cast<uint8_t>(next(5));
        for (int tries = 0; tries < 5 && laneBusyUntil[lane] > time; ++tries) lane = static_cast<uint8_t>((lane + 1) % 5);
        if (laneBusyUntil[lane] > time) continue;
        const int32_t hold = next(8) == 0 ? 300 + static_cast<int32_t>(next(4)) * 100 : 0;
        notes.push_back({time, lane, hold});
        laneBusyUntil[lane] = time + hold + 100;
    }
    return notes;
}

std::vector<uint8_t> ChartBytes(const std::vector<ChartNote>& notes) {
    std::vector<uint8_t> bytes;
    auto int32 = [&](int32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
    };
    auto record = [&](int32_t time, uint8_t lane, uint8_t trigger, int32_t a, int32_t b) {
        int32(time);
        bytes.push_back(lane);
        bytes.push_back(trigger);
        int32(a);
        int32(b);
    };
    record(0, 0, 32, 150000, 4);  // SET_BPM
    for (const ChartNote& note : notes) record(note.time, note.lane, 0, note.hold, 0);
    return bytes;
}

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
