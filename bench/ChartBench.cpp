/*
 * Measures building and querying a PatternMap, beside plain baselines that do similar work on bare
 * records. DenseChart and StopChart make the charts in memory through Append, in the 14-byte
 * record form that both PatternMap and the plain decoder read. Benchmarks that use a PatternMap
 * call UseTemporaryDataFolders before making one, because loading a chart reads settings. The
 * query benchmarks build their chart ahead of the timed loop, while BM_ChartParse builds one in
 * every iteration. A change to the record form has to reach Append, both decoding loops and the
 * divisions by 14.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "BenchPlay.h"
#include "engine/base/MathUtil.h"
#include "engine/base/Preferences.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "models/play/GameMode.h"
#include "play/field/PatternMap.h"

namespace {

using Tonvale::GameMode;
using Tonvale::PatternMap;

using benchplay::UseTemporaryDataFolders;

// Writes one record of 14 bytes: the time at offset 0, lane at 4, trigger at 5, and the two
// parameters at 6 and 10. Integers go lowest byte first, so 180000 becomes 32, 191, 2, 0.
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
        // A sixteenth at 180 bpm is 60000 / 180 / 4 = 83.3 ms, cut to whole milliseconds.
        time += 83;
        const auto lane = static_cast<uint8_t>(random.Range(0, 5));
        const int32_t hold = random.Range(0, 10) == 0 ? 250 + random.Range(0, 8) * 83 : 0;
        Append(bytes, time, lane, 0, hold, 0);
        // 96 notes of 83 ms are 7,968 ms, and the 360 below are 29,880 ms, which gives the 8 s and
        // 30 s spacing. Both also fall on the first note.
        if (i % 96 == 0) Append(bytes, time, 0, 64, 800 + random.Range(0, 8) * 100, 0);
        if (i % 360 == 0) Append(bytes, time, 0, 4, 500, 0);
    }
    // Appended last but timed at half the chart, so the file is not in time order and a reader
    // cannot assume that it is.
    Append(bytes, time / 2, 0, 32, 200000, 4);
    return bytes;
}

void BM_ChartParse(benchmark::State& state) {
    UseTemporaryDataFolders();
    const auto bytes = DenseChart(static_cast<int>(state.range(0)));
    const auto mode = static_cast<GameMode>(state.range(1));
    engine::RandomGenerator random(1);
    for (auto _ : state) {
        // The chart is also destroyed inside the loop, so its teardown is part of the time. The
        // generator lives outside, so it is not seeded again for each chart.
        PatternMap chart(bytes, mode, &random);
        benchmark::DoNotOptimize(chart.NoteInfos().data());
    }
    // Items are records, not notes: 10,000 notes come with 105 speed changes, 28 stops and 2 tempo
    // records, 10,135 in all.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size() / 14));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ChartParse)
    ->ArgNames({"notes", "mode"})
    ->Args({10000, static_cast<int>(GameMode::NONE)})
    ->Args({10000, static_cast<int>(GameMode::RANDOM)})
    ->Args({10000, static_cast<int>(GameMode::SPECIAL_RANDOM)})
    ->Args({100000, static_cast<int>(GameMode::NONE)})
    ->Args({100000, static_cast<int>(GameMode::RANDOM)})
    ->Unit(benchmark::kMicrosecond);

// One record as plain values, for the baseline.
struct PlainChartRecord {
    int32_t time;
    uint8_t lane;
    uint8_t trigger;
    // Its meaning depends on the trigger: the hold in milliseconds for a note (0), the stop's
    // length for a stop (4), and thousandths of the bpm (32) or of the speed (64).
    int32_t parameterA;
    int32_t parameterB;
};

// Each byte is widened to unsigned before its shift, so a top byte of 128 or more does not
// overflow a signed int. Reading by bytes also works at offsets 6 and 10, which need not be
// aligned for an int32.
int32_t PlainInt32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// Baseline: the same file decoded into a vector of plain structs, nothing else.
void BM_ChartPlainDecode(benchmark::State& state) {
    const auto bytes = DenseChart(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<PlainChartRecord> records;
        records.reserve(bytes.size() / 14);
        // Stops at the last complete record; 30 bytes would give two records and leave the final 2
        // bytes unread.
        for (std::size_t at = 0; at + 14 <= bytes.size(); at += 14) {
            const uint8_t* p = bytes.data() + at;
            records.push_back({PlainInt32(p), p[4], p[5], PlainInt32(p + 6), PlainInt32(p + 10)});
        }
        benchmark::DoNotOptimize(records.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size() / 14));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ChartPlainDecode)->ArgName("notes")->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The records of a chart file, for the baselines.
std::vector<PlainChartRecord> PlainRecords(const std::vector<uint8_t>& bytes) {
    std::vector<PlainChartRecord> records;
    for (std::size_t at = 0; at + 14 <= bytes.size(); at += 14) {
        const uint8_t* p = bytes.data() + at;
        records.push_back({PlainInt32(p), p[4], p[5], PlainInt32(p + 6), PlainInt32(p + 10)});
    }
    return records;
}

// Picks out one trigger's records in time order, which the forward-only walks below depend on. The
// sort is stable, so of two speed changes at the same time the later one in the file stays last
// and takes effect.
std::vector<PlainChartRecord> PlainOfKind(const std::vector<PlainChartRecord>& records, uint8_t trigger) {
    std::vector<PlainChartRecord> kind;
    for (const auto& record : records)
        if (record.trigger == trigger) kind.push_back(record);
    std::stable_sort(kind.begin(), kind.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
    return kind;
}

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
BENCHMARK(BM_ChartScrollTimeOfEveryNote)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Baseline: the scroll time of every note in one walk over notes and speed changes, both in time order.
void BM_ChartScrollTimeInOneWalk(benchmark::State& state) {
    const auto records = PlainRecords(DenseChart(static_cast<int>(state.range(0))));
    auto notes = PlainOfKind(records, 0);
    const auto speeds = PlainOfKind(records, 64);
    std::vector<int32_t> scrolls(notes.size());
    for (auto _ : state) {
        // `sum` is the scroll covered up to `last`, the latest speed change, and `speed` holds
        // from there. With speed 0.5 from 2 s, a note at 3 s gets 2.0 + 1.0 * 0.5 = 2.5 s, stored
        // as 2500.
        double sum = 0.0;
        double speed = 1.0;
        double last = 0.0;
        std::size_t next = 0;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const double t = notes[i].time / 1000.0;
            // `next` only moves forward within an iteration, so each speed change is taken in at
            // most once however many notes follow it.
            for (; next < speeds.size() && speeds[next].time / 1000.0 <= t; ++next) {
                const double c = speeds[next].time / 1000.0;
                sum += speed * (c - last);
                speed = speeds[next].parameterA / 1000.0;
                last = c;
            }
            scrolls[i] = engine::MathUtil::TruncateToInt32((sum + (t - last) * speed) * 1000.0);
        }
        benchmark::DoNotOptimize(scrolls.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(records.size()));
}
BENCHMARK(BM_ChartScrollTimeInOneWalk)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A chart of `stops` stops, one every 250 ms, with a speed change every second and a note between stops.
std::vector<uint8_t> StopChart(int stops) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < stops; ++i) {
        const int32_t time = 1000 + i * 250;
        // The speed cycles from 0.7 to 1.3 and is written before the stop of the same time. For i
        // = 8, at 3000 ms, that is speed 0.9, a stop of 70 ms and a note at 3125 ms in lane 3.
        if (i % 4 == 0) Append(bytes, time, 0, 64, 700 + (i / 4 % 7) * 100, 0);
        Append(bytes, time, 0, 4, 40 + i % 5 * 10, 0);
        Append(bytes, time + 125, static_cast<uint8_t>(i % 5), 0, 0, 0);
    }
    return bytes;
}

// The stop offset that every Seek reads, once a frame at 60 frames a second through the whole chart,
// so the frames grow with the stops.
void BM_ChartStopOffsetEveryFrame(benchmark::State& state) {
    UseTemporaryDataFolders();
    PatternMap chart(StopChart(static_cast<int>(state.range(0))), GameMode::NONE);
    const int32_t end = engine::MathUtil::TruncateToInt32((chart.TimeLength() - 30.0) * 1000.0);
    int64_t frames = 0;
    for (auto _ : state) {
        int64_t total = 0;
        for (int64_t frame = 0;; ++frame) {
            // Worked out from the frame number rather than by adding a rounded step, so the times
            // do not drift: frames 1, 2 and 3 fall at 16, 33 and 50 ms.
            const auto ms = static_cast<int32_t>(frame * 1000 / 60);
            if (ms > end) break;
            total += chart.CalculateTimeStopNoteTriggeredTime(ms);
            ++frames;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_ChartStopOffsetEveryFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Baseline: the same frames, each offset carried on from the last frame's by the stops passed since.
void BM_ChartStopOffsetCarriedOn(benchmark::State& state) {
    const auto records = PlainRecords(StopChart(static_cast<int>(state.range(0))));
    const auto stops = PlainOfKind(records, 4);
    const auto speeds = PlainOfKind(records, 64);
    int32_t end = 0;
    for (const auto& record : records) end = std::max(end, record.time);
    int64_t frames = 0;
    for (auto _ : state) {
        int64_t total = 0;
        int64_t offset = 0;
        double speed = 1.0;
        std::size_t nextStop = 0;
        std::size_t nextSpeed = 0;
        for (int64_t frame = 0;; ++frame) {
            const auto ms = static_cast<int32_t>(frame * 1000 / 60);
            if (ms > end) break;
            // The comparison is strict: the stop at 1000 ms is not yet counted in frame 60, which
            // is at exactly 1000 ms, but is in frame 61, at 1016 ms.
            for (; nextStop < stops.size() && stops[nextStop].time < ms; ++nextStop) {
                // A speed change at the stop's own time applies to it. At 4000 ms the speed
                // becomes 1.0 and the 60 ms stop adds 60; the earlier 0.9 would add 54.
                while (nextSpeed < speeds.size() && speeds[nextSpeed].time <= stops[nextStop].time)
                    speed = speeds[nextSpeed++].parameterA / 1000.0;
                offset += engine::MathUtil::TruncateToInt32(speed * stops[nextStop].parameterA);
            }
            // Only the value read is limited to the int32 range; the running offset keeps its 64
            // bits, so later frames carry on from the full sum.
            total += std::clamp<int64_t>(offset, INT32_MIN, INT32_MAX);
            ++frames;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_ChartStopOffsetCarriedOn)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The timing queries of one play frame, stepped through the chart at 60 frames a second.
void BM_ChartFrameQueries(benchmark::State& state) {
    UseTemporaryDataFolders();
    PatternMap chart(DenseChart(10000), GameMode::NONE);
    const double end = chart.TimeLength() - 30.0;
    // Time and cursor outlive the iteration, so each one is the next frame of a continuing play
    // and not the same instant again.
    double time = 0.0;
    int32_t stopCursor = 0;
    for (auto _ : state) {
        time += 1.0 / 60.0;
        if (time > end) {
            time = 0.0;
            // The cursor goes back together with the time; left where it was, it would belong to
            // the end of the chart while the queries start over at 0.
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
