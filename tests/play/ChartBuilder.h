#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "models/play/GameMode.h"
#include "play/field/PatternMap.h"
#include "play/field/Trigger.h"

namespace tests {

// One record as the chart file stores it.
struct ChartRecord {
    int32_t time = 0;
    uint8_t lane = 0;
    uint8_t trigger = 0;
    int32_t a = 0;
    int32_t b = 0;
};

inline ChartRecord Note(int32_t time, uint8_t lane, int32_t hold = 0) { return {time, lane, 0, hold, 0}; }
inline ChartRecord Record(Tonvale::Trigger trigger, int32_t time, int32_t a = 0, int32_t b = 0, uint8_t lane = 0) {
    return {time, lane, static_cast<uint8_t>(trigger), a, b};
}
inline ChartRecord Speed(int32_t time, int32_t speed, int32_t b = 0) {
    return Record(Tonvale::Trigger::SET_SPEED, time, speed, b);
}
inline ChartRecord Bpm(int32_t time, int32_t bpm, int32_t beats) {
    return Record(Tonvale::Trigger::SET_BPM, time, bpm, beats);
}
inline ChartRecord Stop(int32_t time, int32_t length) { return Record(Tonvale::Trigger::TIME_STOP, time, length); }

// The chart file of `records`, written byte by byte so that the tests do not lean on the code they test.
inline std::vector<uint8_t> ChartBytes(std::span<const ChartRecord> records) {
    std::vector<uint8_t> bytes;
    auto int32 = [&](int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(bits >> shift));
    };
    for (const ChartRecord& record : records) {
        int32(record.time);
        bytes.push_back(record.lane);
        bytes.push_back(record.trigger);
        int32(record.a);
        int32(record.b);
    }
    return bytes;
}
inline std::vector<uint8_t> ChartBytes(std::initializer_list<ChartRecord> records) {
    return ChartBytes(std::span(records.begin(), records.size()));
}

inline Tonvale::PatternMap Load(std::initializer_list<ChartRecord> records,
                                Tonvale::GameMode mode = Tonvale::GameMode::NONE) {
    return Tonvale::PatternMap(ChartBytes(records), mode);
}

// Lanes of the chart's NOTE records, in file order.
inline std::vector<int> NoteLanes(const Tonvale::PatternMap& chart) {
    std::vector<int> lanes;
    for (const auto& note : chart.NoteInfos()) {
        if (note->Trigger() == Tonvale::Trigger::NOTE) lanes.push_back(note->Lane());
    }
    return lanes;
}

// A chart that looks like a real one: a tempo, speed changes, a stop, a jump, stage steps, a pulse, taps, chords
// and holds over about 90 s, generated from `seed` so that each seed gives another arrangement.
inline std::vector<ChartRecord> SampleChart(uint32_t seed, int noteCount = 400) {
    uint32_t state = seed * 2654435761u + 1u;
    auto next = [&state](uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    std::vector<ChartRecord> records = {
        Bpm(0, 150000, 4),
        Speed(8000, 1500),
        Speed(20000, 900),
        Stop(30000, 800),
        Record(Tonvale::Trigger::FANCY_EFFECT, 32000, 0),
        Record(Tonvale::Trigger::ACTION, 40000, 3, 1),
        Bpm(45000, 180000, 4),
        Record(Tonvale::Trigger::TIME_JUMP, 60000, 0, 62000),
        Record(Tonvale::Trigger::SYSTEM, 88000, 2),
        Record(Tonvale::Trigger::BAR, 70000, 1),
    };
    int32_t time = 1000;
    for (int i = 0; i < noteCount; ++i) {
        time += 100 + static_cast<int32_t>(next(4)) * 50;
        const auto lane = static_cast<uint8_t>(next(5));
        const int32_t hold = next(6) == 0 ? 200 + static_cast<int32_t>(next(8)) * 100 : 0;
        records.push_back(Note(time, lane, hold));
        if (next(5) == 0) records.push_back(Note(time, static_cast<uint8_t>((lane + 1 + next(4)) % 5)));  // a chord
    }
    return records;
}

}  // namespace tests
