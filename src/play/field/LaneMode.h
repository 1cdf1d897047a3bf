#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "models/play/GameMode.h"

namespace engine {
class RandomGenerator;
}

namespace Tonvale {

class NoteInfo;

// Rearranges the lanes of a chart's NOTE records for one play, before anything is derived from them;
// records of every other kind keep their lanes. A note in lane l moves to lane map[l].
class LaneMode {
public:
    static constexpr int32_t LaneCount = 5;
    using LaneMap = std::array<uint8_t, LaneCount>;

    // A stretch [Start, End) of chart time in ms whose notes share one shuffle under SPECIAL_RANDOM.
    struct Section {
        int64_t Start = 0;
        int64_t End = 0;
        friend bool operator==(const Section&, const Section&) = default;
    };

    // Beyond this many sections (only for records far before time 0) SPECIAL_RANDOM leaves the chart as it is.
    static constexpr int64_t MaxSpecialRandomSections = 10000;

    // Applies `mode` to the NOTE records among `records`. Swap positions are drawn from `random`, or from
    // engine::Random's shared generator when it is null. Every mode but NONE first checks the notes' lanes and
    // throws ChartFormatException, changing nothing, when one is above 4.
    static void Apply(const std::vector<NoteInfo*>& records, GameMode mode,
                      engine::RandomGenerator* random = nullptr);

    // Five swaps, each of the entries at two positions drawn independently and uniformly from 0 to 4.
    static void Shuffle(LaneMap& map, engine::RandomGenerator* random);

    // The sections of SPECIAL_RANDOM in chart order; none when it leaves the chart as it is (a chart within
    // one step, or shorter than 100 ms so that a step would be 0).
    static std::vector<Section> SpecialRandomSections(const std::vector<NoteInfo*>& records);

private:
    static void SpecialRandom(const std::vector<NoteInfo*>& records, engine::RandomGenerator* random);
};

}  // namespace Tonvale
