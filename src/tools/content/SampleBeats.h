#pragma once

#include <cstdint>
#include <vector>

#include "tools/content/SampleCatalogue.h"

namespace Tonvale::Tools {

// One beat of a track: the grid restarts at every tempo change, as the chart's bar grid does.
struct SampleBeat {
    double Seconds = 0;
    double SecondsPerBeat = 0.5;
    int64_t Index = 0;       // from the start of the track
    int32_t Bar = 0;         // from the start of the track
    int32_t IndexInBar = 0;  // 0 is the bar's first beat
    int32_t BeatsPerBar = 4;
};

// Every beat that starts before `lengthSeconds`, by the tempo changes (the first at 0 ms).
std::vector<SampleBeat> SampleBeatsOf(const std::vector<TempoChange>& tempo, double lengthSeconds);

}  // namespace Tonvale::Tools
