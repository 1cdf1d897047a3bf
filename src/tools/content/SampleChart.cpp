/*
 * Builds the bytes of one chart from a track plan and a chart plan. WriteSampleChart hands the
 * timing records to a ChartWriter first, then SampleChartNotes walks the track's beats and lays a
 * pattern on each according to style and level. The patterns place notes through Put and PutSweep,
 * which skip times inside a stop, ask SampleLanes for a free lane, write the note and mark the
 * lane busy. Lane draws come from one seeded sequence, so an added, dropped or reordered draw
 * shifts the lanes of the notes after it.
 */
#include "tools/content/SampleChart.h"

#include <array>
#include <cmath>

#include "play/field/ChartWriter.h"
#include "play/field/LaneMode.h"
#include "tools/content/SampleBeats.h"

namespace Tonvale::Tools {

namespace {

constexpr int32_t kLaneCount = LaneMode::LaneCount;
// A lane is free again this long after its last note or hold ended.
constexpr int32_t kLaneRestMilliseconds = 120;

// Chooses lanes: never one still held, seldom the one just played, from a sequence the chart's id seeds.
class SampleLanes {
public:
    // Unsigned arithmetic wraps and the cast keeps the low 32 bits, so a given seed starts the
    // same sequence on every platform.
    explicit SampleLanes(uint64_t seed) : state(static_cast<uint32_t>(seed * 2654435761u + 12345u)) {}

    // Makes up to 16 random draws, the first eight of which also refuse the lane just played, then
    // scans from lane 0 so that a free lane is found if one exists. Returns -1 when every lane but
    // `avoid` is still busy; callers then drop the note.
    int32_t Pick(int32_t time, int32_t avoid = -1) {
        for (int32_t attempt = 0; attempt < 16; ++attempt) {
            const int32_t lane = static_cast<int32_t>(Next() % kLaneCount);
            if (lane == avoid || (lane == last && attempt < 8)) continue;
            if (busyUntil[lane] <= time) return Use(lane);
        }
        for (int32_t lane = 0; lane < kLaneCount; ++lane)
            if (lane != avoid && busyUntil[lane] <= time) return Use(lane);
        return -1;
    }
    // The next lane of a run that sweeps 0-1-2-3-4-3-2-1.
    int32_t Sweep(int32_t time) {
        static constexpr std::array<int32_t, 8> kSweep = {0, 1, 2, 3, 4, 3, 2, 1};
        const int32_t lane = kSweep[sweep++ % kSweep.size()];
        // The sweep position moves on even when its lane is busy and Pick stands in, so the run
        // keeps its shape afterwards.
        return busyUntil[lane] <= time ? Use(lane) : Pick(time);
    }
    void Occupy(int32_t lane, int32_t until) { busyUntil[lane] = until + kLaneRestMilliseconds; }

private:
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are dropped before
        // the caller takes the remainder.
        return state >> 8;
    }
    int32_t Use(int32_t lane) {
        last = lane;
        return lane;
    }

    uint32_t state;
    int32_t last = -1;
    std::size_t sweep = 0;
    std::array<int32_t, kLaneCount> busyUntil{};
};

class SampleChartNotes {
public:
    SampleChartNotes(const SampleTrackPlan& track, const SampleChartPlan& chart, ChartWriter& writer)
        : track(track), level(chart.Level), lanes(static_cast<uint64_t>(chart.Pk)), writer(writer) {}

    // A style other than "holds" and "streams" is arranged as taps.
    void Arrange(const std::string& style) {
        for (const SampleBeat& beat : SampleBeatsOf(track.Tempo, track.Seconds)) {
            if (beat.Bar == 0 || beat.Seconds > track.Seconds - 3.0) continue;  // count-in and ending
            if (style == "holds")
                Holds(beat);
            else if (style == "streams")
                Streams(beat);
            else
                Taps(beat);
        }
    }

private:
    int32_t At(const SampleBeat& beat, double fraction) const {
        return static_cast<int32_t>(std::lround((beat.Seconds + fraction * beat.SecondsPerBeat) * 1000.0));
    }
    // The end is exclusive: a stop at 10000 lasting 500 blocks 10000 to 10499, and a note at 10500
    // stands.
    bool InStop(int32_t time) const {
        for (const TimeStop& stop : track.Stops)
            if (time >= stop.AtMilliseconds && time < stop.AtMilliseconds + stop.LengthMilliseconds) return true;
        return false;
    }
    // A tap (or a hold of `beats` beats) at `fraction` of the beat; with `chord` a second tap beside it.
    void Put(const SampleBeat& beat, double fraction, bool chord = false, double beats = 0) {
        const int32_t time = At(beat, fraction);
        if (InStop(time)) return;
        // The hold ends one lane rest early, so its lane is free for a note exactly where the
        // hold's beats run out. At 0.5 seconds per beat, two beats give 1000 - 120 = 880 ms, and
        // Occupy adds the 120 back.
        const int32_t hold = beats > 0 ? At(beat, fraction + beats) - time - kLaneRestMilliseconds : 0;
        const int32_t lane = lanes.Pick(time);
        if (lane < 0) return;
        writer.Note(time, static_cast<uint8_t>(lane), hold);
        lanes.Occupy(lane, time + hold);
        if (!chord) return;
        const int32_t second = lanes.Pick(time, lane);
        if (second < 0) return;
        writer.Note(time, static_cast<uint8_t>(second));
        lanes.Occupy(second, time);
    }
    void PutSweep(const SampleBeat& beat, double fraction) {
        const int32_t time = At(beat, fraction);
        if (InStop(time)) return;
        const int32_t lane = lanes.Sweep(time);
        if (lane < 0) return;
        writer.Note(time, static_cast<uint8_t>(lane));
        lanes.Occupy(lane, time);
    }

    void Taps(const SampleBeat& beat) {
        const bool barStart = beat.IndexInBar == 0;
        const bool lastBeat = beat.IndexInBar == beat.BeatsPerBar - 1;
        if (level <= 1) {
            if (beat.IndexInBar % 2 == 0) Put(beat, 0);
            return;
        }
        // Chords open every bar from level 5, but only even bars at levels 3 and 4. Half-beat
        // notes start at level 4 on odd beats, level 5 adds the other beats of odd bars, and level
        // 6 has them throughout. An even 4/4 bar at level 4 thus asks for 4 beats, 1 chord note
        // and 2 half beats: 7 notes.
        Put(beat, 0, barStart && (level >= 5 || (level >= 3 && beat.Bar % 2 == 0)));
        if (level >= 6 || (level >= 4 && (beat.IndexInBar % 2 == 1 || (level == 5 && beat.Bar % 2 == 1)))) Put(beat, 0.5);
        if ((level >= 8 && lastBeat) || (level == 7 && lastBeat && beat.Bar % 2 == 0)) {
            Put(beat, 0.25);
            Put(beat, 0.75);
        }
    }

    void Holds(const SampleBeat& beat) {
        if (beat.IndexInBar == 0) {
            Put(beat, 0, false, level <= 3 ? 2.0 : 3.0);
            return;
        }
        // From level 6 the opening hold lasts three beats, so this one starts while it still runs
        // and two lanes are held together from beat index 2 to 3.
        if (level >= 6 && beat.IndexInBar == 2 && beat.BeatsPerBar >= 4) {
            Put(beat, 0, false, 1.5);
            return;
        }
        if (level >= 2) Put(beat, 0);
        if (level >= 7 || (level >= 5 && beat.IndexInBar == 1)) Put(beat, 0.5);
    }

    void Streams(const SampleBeat& beat) {
        const bool breath = beat.Bar % 4 == 3;  // the last bar of each phrase
        if (level >= 9 && !breath) {
            // Placed before the run so that it claims its lane first; if the sweep wants that lane
            // at the same time, it falls back to Pick.
            if (level >= 11 && beat.IndexInBar == 0) Put(beat, 0);  // an accent beside the run
            for (const double fraction : {0.0, 0.25, 0.5, 0.75}) PutSweep(beat, fraction);
            return;
        }
        if (breath) {
            Put(beat, 0, beat.IndexInBar % 2 == 0);
            return;
        }
        PutSweep(beat, 0);
        PutSweep(beat, 0.5);
    }

    // Kept by reference, like the writer: both must outlive this object, which WriteSampleChart
    // ensures by using it within one statement.
    const SampleTrackPlan& track;
    int32_t level;
    SampleLanes lanes;
    ChartWriter& writer;
};

}  // namespace

std::vector<uint8_t> WriteSampleChart(const SampleTrackPlan& track, const SampleChartPlan& chart) {
    ChartWriter writer;
    for (const TempoChange& change : track.Tempo) writer.Bpm(change.AtMilliseconds, change.BeatsPerMinute, change.BeatsPerBar);
    for (const SpeedChange& change : track.Speed) writer.Speed(change.AtMilliseconds, change.Speed);
    for (const TimeStop& stop : track.Stops) writer.Stop(stop.AtMilliseconds, stop.LengthMilliseconds);
    SampleChartNotes(track, chart, writer).Arrange(chart.Style);
    return writer.Bytes();
}

}  // namespace Tonvale::Tools
