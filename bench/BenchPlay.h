#pragma once

// What the play benchmarks share: a store for the settings in a temporary folder, and a 5,000-note chart
// that a scripted player or auto play clears.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/base/Preferences.h"
#include "engine/core/Application.h"

namespace benchplay {

// Chart loads and plays read settings; they come from a store in a temporary folder, removed at exit.
class TemporaryDataFolders {
public:
    TemporaryDataFolders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tonvale-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        engine::Application::SetDataFolders(folder, folder, folder);
    }
    ~TemporaryDataFolders() {
        engine::Preferences::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

private:
    std::string folder;
};

inline void UseTemporaryDataFolders() { static TemporaryDataFolders folders; }

constexpr int32_t NoteCount = 5000;

struct ChartNote {
    int32_t time;
    uint8_t lane;
    int32_t hold;
};

// About 5,000 notes over seven minutes: taps, chords and one hold in eight, on five lanes at 150 bpm.
inline std::vector<ChartNote> MakeNotes() {
    std::vector<ChartNote> notes;
    uint32_t state = 12345;
    auto next = [&state](uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    std::vector<int32_t> laneBusyUntil(5, 0);  // a lane takes its next note only after its last one ends
    int32_t time = 2000;
    while (static_cast<int32_t>(notes.size()) < NoteCount) {
        time += 50 + static_cast<int32_t>(next(4)) * 25;
        auto lane = static_cast<uint8_t>(next(5));
        for (int tries = 0; tries < 5 && laneBusyUntil[lane] > time; ++tries) lane = static_cast<uint8_t>((lane + 1) % 5);
        if (laneBusyUntil[lane] > time) continue;
        const int32_t hold = next(8) == 0 ? 300 + static_cast<int32_t>(next(4)) * 100 : 0;
        notes.push_back({time, lane, hold});
        laneBusyUntil[lane] = time + hold + 100;
    }
    return notes;
}

inline std::vector<uint8_t> ChartBytes(const std::vector<ChartNote>& notes) {
    std::vector<uint8_t> bytes;
    auto int32 = [&](int32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
    };
    auto record = [&](int32_t time, uint8_t lane, uint8_t trigger, int32_t a, int32_t b) {
        int32(time);
        bytes.push_back(lane);
        bytes.push_back(trigger);
        int32(a);
        int32(b);
    };
    record(0, 0, 32, 150000, 4);  // SET_BPM
    for (const ChartNote& note : notes) record(note.time, note.lane, 0, note.hold, 0);
    return bytes;
}

}  // namespace benchplay
