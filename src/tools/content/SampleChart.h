#pragma once

#include <cstdint>
#include <vector>

#include "tools/content/SampleCatalogue.h"

namespace Tonvale::Tools {

// The chart file of one chart of a track: the track's tempo, speed and stop records, then notes on its beat
// grid in the chart's arrangement, denser as the level rises. The first bar (the count-in) and the last
// three seconds carry no notes, and no note falls inside a stop. The same plan always gives the same file.
std::vector<uint8_t> WriteSampleChart(const SampleTrackPlan& track, const SampleChartPlan& chart);

}  // namespace Tonvale::Tools
