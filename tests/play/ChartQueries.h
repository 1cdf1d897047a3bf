#pragma once

#include <cstdint>

#include "engine/core/Random.h"
#include "play/field/PatternMap.h"

namespace tests {

// Every timing query of a chart at eight times, four of them drawn from `random`, to run their arithmetic on
// whatever the records hold; each tempo found goes to `tempo`.
template <class OnTempo>
void QueryEveryTiming(Tonvale::PatternMap& chart, engine::RandomGenerator& random, OnTempo tempo) {
    int32_t stopCursor = 0, jumpCursor = 0, fancyCursor = 0, systemCursor = 0;
    for (int i = 0; i < 8; ++i) {
        const auto ms = static_cast<int32_t>(random.NextUInt());
        const double t = i < 4 ? ms / 1000.0 : i * 7.5;
        double delta = 0, nextSpeed = 0;
        int32_t beat = 0, nextTiming = 0, out = 0;
        bool change = false;
        const double scroll = chart.CalculateTriggeredTime(t);
        (void)chart.TimeFromTriggeredTime(scroll);
        (void)chart.GetCurrentSpeed(t, change, nextSpeed, nextTiming);
        tempo(chart.GetCurrentBpm(t, delta, beat));
        (void)chart.CalculateTimeStopNoteTriggeredTime(ms);
        (void)chart.GetCurrentTimeStopNoteTime(ms);
        (void)chart.IsCurrentTimeStopNote(t, stopCursor);
        (void)chart.GetCurrntJumpTime(t, jumpCursor, out);
        (void)chart.IsCurrentFancyNote(t, fancyCursor, out);
        (void)chart.GetCurrntIngameSystem(t, systemCursor);
    }
    (void)chart.GetIngameActionAssetStringList();
    (void)chart.GetIngameSystemResetCount();
}

}  // namespace tests
