#include "play/field/LaneMode.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/Random.h"
#include "play/field/ChartFormatException.h"
#include "play/field/NoteInfo.h"

namespace Tonvale {

namespace {

constexpr LaneMode::LaneMap InitialMap = {0, 1, 2, 3, 4};
constexpr LaneMode::LaneMap MirrorMap = {4, 3, 2, 1, 0};

// Hold ends are kept wide so that no time + length can wrap and stall the section walk.
int64_t EndOf(const NoteInfo& note) { return int64_t{note.TimeMilliseconds()} + note.ParameterA(); }

int32_t DrawPosition(engine::RandomGenerator* random) {
    return random ? random->Range(0, LaneMode::LaneCount) : engine::Random::Range(0, LaneMode::LaneCount);
}

void Move(NoteInfo& note, const LaneMode::LaneMap& map) { note.SetLane(map[note.Lane()]); }

void CheckLanes(const std::vector<NoteInfo*>& records) {
    for (const auto& record : records) {
        if (record->Trigger() != Trigger::NOTE || record->Lane() < LaneMode::LaneCount) continue;
        throw ChartFormatException(engine::Format("the note at {0} ms is in lane {1}; lanes are 0 to 4",
                                                  record->TimeMilliseconds(), record->Lane()));
    }
}

// The chart's notes indexed for the section walk, so that each rule is a search instead of a pass.
class NoteIndex {
public:
    explicit NoteIndex(const std::vector<NoteInfo*>& records) {
        for (const auto& record : records) {
            if (record->Trigger() != Trigger::NOTE) continue;
            byTime.push_back({record->TimeMilliseconds(), EndOf(*record), record});
            if (record->ParameterA() < 0) endsBeforeTime.push_back(record);
        }
        std::stable_sort(byTime.begin(), byTime.end(), [](const Entry& x, const Entry& y) { return x.time < y.time; });
        prefixMaxEnd.reserve(byTime.size() + 1);
        prefixMaxEnd.push_back(std::numeric_limits<int64_t>::min());
        for (const Entry& entry : byTime) prefixMaxEnd.push_back(std::max(prefixMaxEnd.back(), entry.end));
        byEnd = byTime;
        std::stable_sort(byEnd.begin(), byEnd.end(), [](const Entry& x, const Entry& y) { return x.end < y.end; });
    }

    // The largest end of the notes that start before `end` and reach it (a hold crossing it), if any.
    std::optional<int64_t> CrossingHoldEnd(int64_t end) const {
        const auto before = std::lower_bound(byTime.begin(), byTime.end(), end,
                                             [](const Entry& entry, int64_t value) { return entry.time < value; });
        // The largest end among notes starting before `end` reaches it exactly when some crossing hold does.
        const int64_t largest = prefixMaxEnd[static_cast<std::size_t>(before - byTime.begin())];
        if (largest < end) return std::nullopt;
        return largest;
    }

    // Some note starting at or after `start` ends strictly within 25 ms of `end`.
    bool EndsNear(int64_t start, int64_t end) const {
        auto it = std::upper_bound(byEnd.begin(), byEnd.end(), end - 25,
                                   [](int64_t value, const Entry& entry) { return value < entry.end; });
        for (; it != byEnd.end() && it->end < end + 25; ++it) {
            if (it->time >= start) return true;
        }
        return false;
    }

    // Calls `visit` on every note with time >= start and time + length < end.
    template <class Visit>
    void ForEachIn(const LaneMode::Section& section, Visit&& visit) const {
        auto it = std::lower_bound(byTime.begin(), byTime.end(), section.Start,
                                   [](const Entry& entry, int64_t value) { return entry.time < value; });
        // A note of non-negative length ends at or after its time, so none past `End` can end before it.
        for (; it != byTime.end() && it->time < section.End; ++it) {
            if (it->end < section.End && it->note->ParameterA() >= 0) visit(*it->note);
        }
        for (NoteInfo* note : endsBeforeTime) {
            if (note->TimeMilliseconds() >= section.Start && EndOf(*note) < section.End) visit(*note);
        }
    }

private:
    struct Entry {
        int64_t time;
        int64_t end;
        NoteInfo* note;
    };
    std::vector<Entry> byTime;
    std::vector<Entry> byEnd;
    std::vector<int64_t> prefixMaxEnd;      // [k]: the largest end among the first k notes by time
    std::vector<NoteInfo*> endsBeforeTime;  // negative lengths, which the time search cannot bound
};

std::vector<LaneMode::Section> Sections(const std::vector<NoteInfo*>& records, const NoteIndex& notes) {
    if (records.empty()) return {};
    int64_t a = std::numeric_limits<int64_t>::max();
    int64_t b = std::numeric_limits<int64_t>::min();
    for (const auto& record : records) {  // every kind counts, also a tempo's parameterA
        a = std::min<int64_t>(a, record->TimeMilliseconds());
        b = std::max(b, EndOf(*record));
    }
    const int64_t step = b / 100;
    // A step of 0 (or less) could never advance the walk: such a chart is left as it is.
    if (step <= 0) return {};
    int64_t start = a;
    int64_t end = a + step;
    if (end >= b) return {};
    if ((b - a) / step > LaneMode::MaxSpecialRandomSections) return {};

    std::vector<LaneMode::Section> sections;
    while (true) {
        while (true) {  // every rule moves the end forward, and none applies past the last note's end
            if (auto holdEnd = notes.CrossingHoldEnd(end)) {
                end = *holdEnd + 100;
            } else if (notes.EndsNear(start, end)) {
                end += 25;
            } else {
                break;
            }
        }
        sections.push_back({start, end});
        start = end;
        const int64_t below = start >= 0 ? start / step : -((-start + step - 1) / step);  // floor(start / step)
        end = (below + 1) * step;
        if (end >= b) break;
    }
    return sections;
}

}  // namespace

void LaneMode::Apply(const std::vector<NoteInfo*>& records, GameMode mode,
                     engine::RandomGenerator* random) {
    LaneMap map = InitialMap;
    switch (mode) {
        case GameMode::MIRROR:
            CheckLanes(records);
            map = MirrorMap;
            break;
        case GameMode::RANDOM:
            CheckLanes(records);
            Shuffle(map, random);
            break;
        case GameMode::SPECIAL_RANDOM:
            CheckLanes(records);
            SpecialRandom(records, random);
            return;
        default:  // NONE, and any value this client does not know, moves nothing
            return;
    }
    for (const auto& record : records) {
        if (record->Trigger() == Trigger::NOTE) Move(*record, map);
    }
}

void LaneMode::Shuffle(LaneMap& map, engine::RandomGenerator* random) {
    for (int32_t swap = 0; swap < LaneCount; ++swap) {
        const int32_t first = DrawPosition(random);
        const int32_t second = DrawPosition(random);
        std::swap(map[static_cast<std::size_t>(first)], map[static_cast<std::size_t>(second)]);
    }
}

std::vector<LaneMode::Section> LaneMode::SpecialRandomSections(const std::vector<NoteInfo*>& records) {
    return Sections(records, NoteIndex(records));
}

void LaneMode::SpecialRandom(const std::vector<NoteInfo*>& records, engine::RandomGenerator* random) {
    const NoteIndex notes(records);
    LaneMap map = InitialMap;  // carried from section to section
    for (const Section& section : Sections(records, notes)) {
        Shuffle(map, random);
        notes.ForEachIn(section, [&](NoteInfo& note) { Move(note, map); });
    }
}

}  // namespace Tonvale
