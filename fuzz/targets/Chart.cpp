// The chart file of a play, as the content host sends it: read under every lane mode, then every timing query.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/core/Random.h"
#include "play/ChartBuilder.h"
#include "play/ChartQueries.h"
#include "play/field/ChartFormatException.h"
#include "play/field/EndOfStreamException.h"
#include "play/field/NoteInfo.h"
#include "play/field/PatternMap.h"

namespace fuzz::Chart {

namespace {

using Tonvale::GameMode;
using Tonvale::NoteInfo;
using Tonvale::PatternMap;
using Tonvale::Trigger;

constexpr GameMode Modes[] = {GameMode::NONE, GameMode::MIRROR, GameMode::RANDOM, GameMode::SPECIAL_RANDOM};

// The class of every speed record follows its true change from the one before, however far apart the two are.
void CheckSpeedClasses(const PatternMap& chart) {
    int64_t previous = 1000;
    for (const auto& note : chart.TriggerNoteInfos()) {
        if (note->Trigger() != Trigger::SET_SPEED) continue;
        const int64_t d = int64_t{note->ParameterA()} - previous;
        const int32_t expected = d == 0 ? 0 : d > 0 ? (d <= 100 ? 1 : d <= 200 ? 2 : 3) : (d >= -100 ? 4 : d >= -200 ? 5 : 6);
        Require(note->ParameterB() == expected, "a speed record is classed by its change");
        previous = note->ParameterA();
    }
}

// Stops of lengths and speeds that are never negative can only push the field back.
void CheckStopOffset(PatternMap& chart) {
    bool forward = true;
    for (const auto& note : chart.NoteInfos()) {
        if (note->Trigger() == Trigger::TIME_STOP || note->Trigger() == Trigger::SET_SPEED) forward &= note->ParameterA() >= 0;
    }
    if (forward) Require(chart.CalculateTimeStopNoteTriggeredTime(INT32_MAX) >= 0, "a stop offset keeps its sign");
}

}  // namespace

void Run(Input data) {
    for (const GameMode mode : Modes) {
        engine::RandomGenerator random(static_cast<int32_t>(mode) + 1);
        std::optional<PatternMap> chart;
        try {
            chart.emplace(data, mode, &random);
        } catch (const Tonvale::EndOfStreamException&) {
            Require(data.size() % NoteInfo::ByteSize != 0, "only a cut record ends the data early");
            continue;
        } catch (const Tonvale::ChartFormatException&) {
            continue;
        }
        Require(chart->NoteInfos().size() == data.size() / NoteInfo::ByteSize, "every record is read");
        if (mode == GameMode::NONE) {
            const auto written = chart->ToBytes();
            Require(PatternMap(written, GameMode::NONE).ToBytes() == written, "speed classes are settled once");
        }
        CheckSpeedClasses(*chart);
        CheckStopOffset(*chart);
        tests::QueryEveryTiming(*chart, random, [](double bpm) { Require(bpm >= -2147483.648 && bpm <= 2147483.647, "the tempo is a record's tempo"); });
    }
}

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const uint32_t seed : {1u, 2u, 3u}) {
        const auto bytes = tests::ChartBytes(tests::SampleChart(seed, 40));
        seeds.emplace_back(bytes.begin(), bytes.end());
    }
    return seeds;
}

std::vector<std::string> Generated() { return {}; }

}  // namespace fuzz::Chart
