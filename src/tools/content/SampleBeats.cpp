/*
 * Lays out a track's beats, one tempo section after another, each running to the next change or
 * the track's end.
 */
#include "tools/content/SampleBeats.h"

namespace Tonvale::Tools {

std::vector<SampleBeat> SampleBeatsOf(const std::vector<TempoChange>& tempo, double lengthSeconds) {
    std::vector<SampleBeat> beats;
    // Each section opens a new bar, so the first beat raises this to 0.
    int32_t bar = -1;
    for (std::size_t i = 0; i < tempo.size(); ++i) {
        const double start = tempo[i].AtMilliseconds / 1000.0;
        const double end = i + 1 < tempo.size() ? tempo[i + 1].AtMilliseconds / 1000.0 : lengthSeconds;
        const double step = 60.0 / tempo[i].BeatsPerMinute;
        for (int64_t n = 0;; ++n) {
            // Multiplying from the section's start avoids the rounding drift of repeated adding.
            // At 120 beats a minute, beat 3 falls at 1.5 seconds.
            const double at = start + static_cast<double>(n) * step;
            if (at >= end || at >= lengthSeconds) break;
            SampleBeat beat;
            beat.Seconds = at;
            beat.SecondsPerBeat = step;
            beat.Index = static_cast<int64_t>(beats.size());
            beat.IndexInBar = static_cast<int32_t>(n % tempo[i].BeatsPerBar);
            beat.BeatsPerBar = tempo[i].BeatsPerBar;
            if (beat.IndexInBar == 0) ++bar;
            beat.Bar = bar;
            beats.push_back(beat);
        }
    }
    return beats;
}

}  // namespace Tonvale::Tools
