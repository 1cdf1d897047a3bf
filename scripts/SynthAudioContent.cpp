// Writes the built-in placeholder sounds under a content folder: short synthesized OGG clips for the
// interface sound effects, the hit sounds of the sample bank and a few music loops.
// Build and run through scripts/synth-audio-content.sh.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioFixtures.h"

namespace {

constexpr int32_t kRate = 22050;
constexpr double kPi = std::numbers::pi;

enum class Shape { Click, Rise, Fall, Chime, Hold };

struct Effect {
    const char* path;
    Shape shape;
    double hertz;
    double seconds;
};

// Interface sounds named by the frame, and the most used of the rest.
const Effect kEffects[] = {
    {"sfx/sfx_button_enter", Shape::Click, 1320, 0.08},  {"sfx/sfx_button_back", Shape::Click, 880, 0.08},
    {"sfx/sfx_button_alter", Shape::Click, 1100, 0.08},  {"sfx/sfx_button_select", Shape::Click, 1480, 0.07},
    {"sfx/sfx_button_home", Shape::Fall, 990, 0.12},     {"sfx/sfx_tab", Shape::Click, 1760, 0.05},
    {"sfx/sfx_open", Shape::Rise, 660, 0.16},            {"sfx/sfx_close", Shape::Fall, 660, 0.14},
    {"sfx/sfx_open_po", Shape::Rise, 784, 0.14},         {"sfx/sfx_close_po_y", Shape::Fall, 784, 0.12},
    {"sfx/sfx_close_po_n", Shape::Fall, 523, 0.12},      {"sfx/sfx_popup_misc", Shape::Chime, 1047, 0.22},
    {"sfx/sfx_reward_misc", Shape::Chime, 1319, 0.3},    {"sfx/sfx_prof_button", Shape::Click, 1175, 0.07},
    {"sfx/sfx_prof_button_close", Shape::Fall, 1175, 0.1}, {"sfx/sfx_next", Shape::Rise, 988, 0.1},
    {"sfx/sfx_deco_in", Shape::Rise, 587, 0.14},         {"sfx/sfx_deco_out", Shape::Fall, 587, 0.14},
    {"sfx/sfx_noahmove", Shape::Rise, 440, 0.2},         {"sfx/sfx_skill", Shape::Chime, 1568, 0.28},
    {"sfx/sfx_playloading", Shape::Rise, 330, 0.3},      {"sfx/sfx_playstart", Shape::Chime, 880, 0.3},
    {"sfx/sfx_wild_brambul", Shape::Chime, 698, 0.3},    {"sfx/sfx_scroll_con", Shape::Click, 2093, 0.03},
    {"sfx/sfx_slider_rel", Shape::Click, 1661, 0.04},    {"sfx/sfx_tick", Shape::Click, 2637, 0.03},
    {"sfx/sfx_difficulty", Shape::Click, 1245, 0.06},    {"sfx/sfx_difficulty_mode", Shape::Rise, 1245, 0.12},
    {"sfx/sfx_achievement", Shape::Chime, 1175, 0.3},    {"sfx/sfx_mission_stamp", Shape::Click, 392, 0.12},
    {"sfx/sfx_splash_screen", Shape::Chime, 523, 0.3},
    {"sfx/sfx_keyboard_a", Shape::Click, 1900, 0.05},    {"sfx/sfx_keyboard_b", Shape::Click, 2150, 0.05},
    {"sfx/sfx_keyboard_c", Shape::Click, 2400, 0.05},    {"sfx/sfx_keyboard_d", Shape::Click, 1700, 0.06},
    {"sfx/sfx_keyboard_e", Shape::Click, 2650, 0.04},    {"sfx/sfx_keyboard_f", Shape::Click, 2000, 0.06},
    {"sfx/sfx_taygetewing_on", Shape::Rise, 523, 0.4},   {"sfx/sfx_taygetewing_off", Shape::Fall, 523, 0.4},
    {"sfx/sfx_luvysqueeze", Shape::Chime, 880, 0.3},     {"sfx/sfx_prologue_seal_attack", Shape::Fall, 196, 0.25},
    // The hit sounds of the sample bank "default".
    {"sfx/se_default_perfect", Shape::Click, 2349, 0.06}, {"sfx/se_default_great", Shape::Click, 1976, 0.06},
    {"sfx/se_default_good", Shape::Click, 1568, 0.06},    {"sfx/se_default_hold", Shape::Hold, 1175, 0.5},
    {"sfx/se_default_end", Shape::Fall, 1175, 0.08},      {"sfx/se_blank", Shape::Click, 784, 0.04},
    // The chart panel's lane flash.
    {"sfx/sfx_patten_charming_0", Shape::Click, 1865, 0.05},
    // The performer overlay: a level reached, the panel's entrance and the filling bar's loop.
    {"sfx/sfx_userlevelup", Shape::Chime, 1047, 0.35},   {"sfx/sfx_cons_enter_out", Shape::Rise, 494, 0.22},
    {"sfx/sfx_wgjs", Shape::Click, 1976, 0.1},
};

struct Music {
    const char* path;
    double root;
};

const Music kMusic[] = {
    {"bgm/title_main", 220.0}, {"bgm/TitleIntro3", 196.0},   {"bgm/lobby", 261.6},     {"bgm/rozezuz", 233.1},
    {"bgm/result_common", 293.7}, {"bgm/result_ap", 329.6}, {"bgm/result_fail", 174.6},
    {"bgm/title_intro", 207.7}, {"bgm/constellation", 246.9},
};

std::vector<float> MakeEffect(const Effect& e) {
    const auto frames = static_cast<int64_t>(e.seconds * kRate);
    std::vector<float> out(static_cast<size_t>(frames));
    double phase = 0.0;
    for (int64_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        double u = t / e.seconds;
        double hertz = e.hertz;
        if (e.shape == Shape::Rise) hertz *= 1.0 + u;
        if (e.shape == Shape::Fall) hertz *= 2.0 - u;
        if (e.shape == Shape::Chime && u > 0.4) hertz *= 1.5;
        phase += 2.0 * kPi * hertz / kRate;
        double envelope = e.shape == Shape::Hold ? 1.0 : std::exp(-5.0 * u) * std::min(1.0, t * 2000.0);
        double tone = std::sin(phase) + 0.3 * std::sin(2.0 * phase);
        out[static_cast<size_t>(i)] = static_cast<float>(0.35 * envelope * tone);
    }
    return out;
}

// Two seconds of an arpeggio that loops without a seam.
std::vector<float> MakeMusic(const Music& m) {
    const int64_t frames = 2 * kRate;
    const double steps[] = {1.0, 1.25, 1.5, 2.0, 1.5, 1.25, 1.0, 0.75};
    std::vector<float> out(static_cast<size_t>(frames));
    const int64_t noteFrames = frames / 8;
    for (int64_t i = 0; i < frames; ++i) {
        int64_t note = i / noteFrames;
        double t = static_cast<double>(i % noteFrames) / kRate;
        double hertz = m.root * steps[note % 8];
        double envelope = std::exp(-6.0 * t) * std::min(1.0, t * 1000.0);
        double pad = 0.15 * std::sin(2.0 * kPi * m.root * 0.5 * static_cast<double>(i) / kRate);
        out[static_cast<size_t>(i)] = static_cast<float>(0.3 * envelope * std::sin(2.0 * kPi * hertz * t) + pad);
    }
    return out;
}

bool Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CONTENT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    for (const auto& e : kEffects)
        if (!Write(root / (std::string(e.path) + ".ogg"), tests::EncodeOgg(MakeEffect(e), 1, kRate, 0.0f))) return 1;
    for (const auto& m : kMusic)
        if (!Write(root / (std::string(m.path) + ".ogg"), tests::EncodeOgg(MakeMusic(m), 1, kRate, -0.1f))) return 1;
    return 0;
}
