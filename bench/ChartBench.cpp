#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/base/MathUtil.h"
#include "engine/base/Preferences.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "play/field/GameMode.h"
#include "play/field/PatternMap.h"

namespace {

using Tonvale::GameMode;
using Tonvale::PatternMap;

// The chart load reads play settings; they come from a store in a temporary folder, removed at exit.
class TemporaryDataFolders {
public:
    TemporaryDataFolders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tonvale-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        engine::Application::SetDataFolders(folder, folder, folder);
    }
    ~TemporaryDataFolders() {
        engine::Preferences::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

private:
    std::string folder;
};

void UseTemporaryDataFolders() { static TemporaryDataFolders folders; }

void Append(std::vector<uint8_t>& bytes, int32_t time, uint8_t lane, uint8_t trigger, int32_t a, int32_t b) {
    auto int32 = [&](int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(bits >> shift));
    };
    int32(time);
    bytes.push_back(lane);
    bytes.push_back(trigger);
    int32(a);
    int32(b);
}

// A dense chart of `notes` notes (a sixteenth at 180 bpm apart, a chord or a hold now and then), with a tempo
// change, a speed change every 8 s and a stop every 30 s: roughly what a long hard map holds, drawn from a fixed seed.
std::vector<uint8_t> DenseChart(int notes) {
    engine::RandomGenerator random(20240);
    std::vector<uint8_t> bytes;
    Append(bytes, 0, 0, 32, 180000, 4);
    int32_t time = 1000;
    for (int i = 0; i < notes; ++i) {
        time += 83;
        const auto lane = static_cast<uint8_t>(random.Range(0, 5));
        const int32_t hold = random.Range(0, 10) == 0 ? 250 + random.Range(0, 8) * 83 : 0;
        Append(bytes, time, lane, 0, hold, 0);
        if (i % 96 == 0) Append(bytes, time, 0, 64, 800 + random.Range(0, 8) * 100, 0);
        if (i % 360 == 0) Append(bytes, time, 0, 4, 500, 0);
    }
    Append(bytes, time / 2, 0, 32, 200000, 4);
    return bytes;
}

void BM_ChartParse(benchmark::State& state) {
    UseTemporaryDataFolders();
    const auto bytes = DenseChart(static_cast<int>(state.range(0)));
    const auto mode = static_cast<GameMode>(state.range(1));
    engine::RandomGenerator random(1);
    for (auto _ : state) {
        PatternMap chart(bytes, mode, &random);
        benchmark::DoNotOptimize(chart.NoteInfos().data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size() / 14));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ChartParse)
    ->ArgNames({"notes", "mode"})
    ->Args({10000, static_cast<int>(GameMode::NONE)})
    ->Args({10000, static_cast<int>(GameMode::RANDOM)})
    ->Args({10000, static_cast<int>(GameMode::SPECIAL_RANDOM)})
    ->Args({100000, static_cast<int>(GameMode::NONE)})
    ->Unit(benchmark::kMicrosecond);

// What the note panel does when it prepares a play: the scroll time of every record.
void BM_ChartScrollTimeOfEveryNote(benchmark::State& state) {
    UseTemporaryDataFolders();
    PatternMap chart(DenseChart(static_cast<int>(state.range(0))), GameMode::NONE);
    for (auto _ : state) {
        for (const auto& note : chart.NoteInfos()) {
            const double scroll = chart.CalculateTriggeredTime(note->TimeMilliseconds() / 1000.0);
            note->SetTriggeredTimeMilliseconds(engine::MathUtil::TruncateToInt32(scroll * 1000.0));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(chart.NoteInfos().size()));
}
BENCHMARK(BM_ChartScrollTimeOfEveryNote)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The timing queries of one play frame, stepped through the chart at 60 frames a second.
void BM_ChartFrameQueries(benchmark::State& state) {
    UseTemporaryDataFolders();
    PatternMap chart(DenseChart(10000), GameMode::NONE);
    const double end = chart.TimeLength() - 30.0;
    double time = 0.0;
    int32_t stopCursor = 0;
    for (auto _ : state) {
        time += 1.0 / 60.0;
        if (time > end) {
            time = 0.0;
            stopCursor = 0;
        }
        double delta = 0.0;
        int32_t beats = 0;
        benchmark::DoNotOptimize(chart.CalculateTriggeredTime(time));
        benchmark::DoNotOptimize(chart.GetCurrentBpm(time, delta, beats));
        benchmark::DoNotOptimize(chart.IsCurrentTimeStopNote(time, stopCursor));
        benchmark::DoNotOptimize(
            chart.CalculateTimeStopNoteTriggeredTime(engine::MathUtil::TruncateToInt32(time * 1000.0)));
    }
}
BENCHMARK(BM_ChartFrameQueries);

}  // namespace
