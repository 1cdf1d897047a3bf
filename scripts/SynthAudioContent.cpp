// Writes the built-in placeholder sounds under a content folder: short synthesized OGG clips for the
// interface sound effects, the hit sounds of the sample banks and a few music loops.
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

// Samples per second, used both to compute the clips and to encode them; if the two differed,
// pitch and length would change. It can carry tones up to 11025 Hz. The highest partial in the
// table is well below: a Rise from 2093 Hz ends near 4186, and its overtone near 8372.
constexpr int32_t kRate = 22050;
constexpr double kPi = std::numbers::pi;

// Click keeps its pitch and dies away. Rise climbs an octave and Fall comes down one. Chime jumps
// up a fifth partway, Hold stays at full level, and Noise swells in and out as hiss. MakeEffect
// tests for these one by one, so a shape added here without a branch there sounds like Click.
enum class Shape { Click, Rise, Fall, Chime, Hold, Noise };

// One clip to write. The path is relative to the content folder and has no extension, which main
// adds. A path listed twice would be written twice, the later entry replacing the earlier.
struct Effect {
    const char* path;
    Shape shape;
    // The base pitch. A Rise starts from it, while a Fall ends on it, having begun an octave
    // higher.
    double hertz;
    // Must be above zero, since MakeEffect divides by it.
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
    // The rest of the sounds the screens play: the album's unlock, scroll, reveal, noise preview, level-up
    // and close among them.
    {"sfx/difficulty_button", Shape::Rise, 523, 0.18},
    {"sfx/sfx_1annivskintouch_a", Shape::Click, 587, 0.07},
    {"sfx/sfx_1annivskintouch_b", Shape::Click, 880, 0.07},
    {"sfx/sfx_1annivskintouch_c", Shape::Click, 523, 0.07},
    {"sfx/sfx_agm_buttonfit", Shape::Rise, 1175, 0.18},
    {"sfx/sfx_agm_buttonmove", Shape::Rise, 2093, 0.18},
    {"sfx/sfx_agm_buttonup", Shape::Rise, 2093, 0.18},
    {"sfx/sfx_agm_reward", Shape::Chime, 1760, 0.4},
    {"sfx/sfx_allcombo", Shape::Chime, 1760, 0.4},
    {"sfx/sfx_allperfect", Shape::Chime, 784, 0.4},
    {"sfx/sfx_aqualevelup", Shape::Chime, 698, 0.4},
    {"sfx/sfx_astralboost", Shape::Chime, 1760, 0.4},
    {"sfx/sfx_button_unsel", Shape::Fall, 1319, 0.16},
    {"sfx/sfx_category_open", Shape::Rise, 698, 0.18},
    {"sfx/sfx_category_sub", Shape::Click, 1175, 0.07},
    {"sfx/sfx_clear", Shape::Chime, 1397, 0.4},
    {"sfx/sfx_cons_button", Shape::Rise, 1175, 0.18},
    {"sfx/sfx_cons_close", Shape::Fall, 988, 0.16},
    {"sfx/sfx_cons_enter_in", Shape::Rise, 1568, 0.18},
    {"sfx/sfx_cons_info", Shape::Rise, 659, 0.18},
    {"sfx/sfx_cons_levelup", Shape::Chime, 659, 0.4},
    {"sfx/sfx_cons_navigate", Shape::Rise, 2093, 0.18},
    {"sfx/sfx_cons_portrait_in", Shape::Rise, 1760, 0.18},
    {"sfx/sfx_cons_portrait_out", Shape::Fall, 880, 0.16},
    {"sfx/sfx_cons_story", Shape::Rise, 1568, 0.18},
    {"sfx/sfx_cons_tab", Shape::Rise, 698, 0.18},
    {"sfx/sfx_cons_unlock", Shape::Chime, 1976, 0.4},
    {"sfx/sfx_count", Shape::Click, 659, 0.07},
    {"sfx/sfx_count_1", Shape::Click, 1397, 0.07},
    {"sfx/sfx_da_inject", Shape::Rise, 1319, 0.18},
    {"sfx/sfx_da_select", Shape::Click, 1397, 0.07},
    {"sfx/sfx_da_shuffle", Shape::Click, 1760, 0.07},
    {"sfx/sfx_da_unsel", Shape::Fall, 1319, 0.16},
    {"sfx/sfx_deco_cebu_in", Shape::Rise, 1760, 0.18},
    {"sfx/sfx_deco_cebu_out", Shape::Fall, 1568, 0.16},
    {"sfx/sfx_drpdwn_close", Shape::Fall, 1568, 0.16},
    {"sfx/sfx_drpdwn_open", Shape::Rise, 587, 0.18},
    {"sfx/sfx_gacha_card_open_end_grade1", Shape::Chime, 2093, 0.4},
    {"sfx/sfx_gacha_card_open_end_grade2", Shape::Chime, 2093, 0.4},
    {"sfx/sfx_gacha_card_open_skippable", Shape::Rise, 1175, 0.18},
    {"sfx/sfx_gacha_card_open_special", Shape::Chime, 523, 0.4},
    {"sfx/sfx_gacha_card_open_start", Shape::Rise, 880, 0.18},
    {"sfx/sfx_gacha_card_ready_one", Shape::Rise, 1319, 0.18},
    {"sfx/sfx_gacha_card_ready_ten", Shape::Rise, 587, 0.18},
    {"sfx/sfx_gacha_card_take_one", Shape::Rise, 988, 0.18},
    {"sfx/sfx_gacha_card_take_ten", Shape::Rise, 1047, 0.18},
    {"sfx/sfx_gacha_cardupgrade", Shape::Chime, 2093, 0.4},
    {"sfx/sfx_gacha_finish", Shape::Chime, 1976, 0.4},
    {"sfx/sfx_gacha_finishbomb", Shape::Chime, 1760, 0.4},
    {"sfx/sfx_gacha_glow_grade0", Shape::Chime, 1175, 0.4},
    {"sfx/sfx_gacha_glow_grade1", Shape::Chime, 659, 0.4},
    {"sfx/sfx_gacha_glow_grade2", Shape::Chime, 1319, 0.4},
    {"sfx/sfx_gacha_glow_grade3", Shape::Chime, 1397, 0.4},
    {"sfx/sfx_gacha_rotation", Shape::Rise, 1175, 0.18},
    {"sfx/sfx_gacha_rotation_grade1to2", Shape::Chime, 1397, 0.4},
    {"sfx/sfx_gameover", Shape::Fall, 784, 0.16},
    {"sfx/sfx_lanaalbum_noise", Shape::Noise, 1568, 0.8},
    {"sfx/sfx_lanadialogue_systemtext", Shape::Click, 1976, 0.07},
    {"sfx/sfx_lanaspeak", Shape::Click, 587, 0.07},
    {"sfx/sfx_lanastrial", Shape::Click, 988, 0.07},
    {"sfx/sfx_lanaunlock", Shape::Chime, 1319, 0.4},
    {"sfx/sfx_lobby_OPEN", Shape::Rise, 1175, 0.18},
    {"sfx/sfx_lobby_close", Shape::Fall, 1976, 0.16},
    {"sfx/sfx_lunatic", Shape::Chime, 1976, 0.4},
    {"sfx/sfx_lunatic_off", Shape::Fall, 1568, 0.16},
    {"sfx/sfx_lunatic_on", Shape::Chime, 880, 0.4},
    {"sfx/sfx_macaroon", Shape::Chime, 1319, 0.4},
    {"sfx/sfx_mission_complete", Shape::Chime, 988, 0.4},
    {"sfx/sfx_mission_select", Shape::Rise, 1319, 0.18},
    {"sfx/sfx_mission_unsel", Shape::Fall, 1397, 0.16},
    {"sfx/sfx_noahchapterunlock", Shape::Chime, 880, 0.4},
    {"sfx/sfx_noahgear", Shape::Click, 1319, 0.07},
    {"sfx/sfx_noahpackcomplete", Shape::Chime, 1760, 0.4},
    {"sfx/sfx_noahpartcomplete", Shape::Chime, 587, 0.4},
    {"sfx/sfx_option", Shape::Rise, 698, 0.18},
    {"sfx/sfx_playlinkin", Shape::Click, 587, 0.07},
    {"sfx/sfx_playoption_in", Shape::Rise, 1397, 0.18},
    {"sfx/sfx_playoption_out", Shape::Fall, 698, 0.16},
    {"sfx/sfx_playretry", Shape::Click, 523, 0.07},
    {"sfx/sfx_popup_alert", Shape::Rise, 1319, 0.18},
    {"sfx/sfx_prof_card", Shape::Click, 1568, 0.07},
    {"sfx/sfx_prof_card_IBT", Shape::Click, 587, 0.07},
    {"sfx/sfx_prof_card_load", Shape::Click, 1319, 0.07},
    {"sfx/sfx_prof_card_touch", Shape::Click, 1397, 0.07},
    {"sfx/sfx_prologue_energy_full", Shape::Click, 988, 0.07},
    {"sfx/sfx_prologue_seal_chain_off", Shape::Fall, 587, 0.16},
    {"sfx/sfx_prologue_seal_chain_on", Shape::Rise, 1319, 0.18},
    {"sfx/sfx_prologue_stave_hold", Shape::Click, 880, 0.07},
    {"sfx/sfx_quelvin_left", Shape::Fall, 1760, 0.16},
    {"sfx/sfx_quelvin_right", Shape::Rise, 988, 0.18},
    {"sfx/sfx_recommend_option", Shape::Rise, 587, 0.18},
    {"sfx/sfx_result_nr", Shape::Click, 659, 0.07},
    {"sfx/sfx_result_rank", Shape::Chime, 1568, 0.4},
    {"sfx/sfx_result_score", Shape::Click, 880, 0.07},
    {"sfx/sfx_reward", Shape::Chime, 880, 0.4},
    {"sfx/sfx_reward_song", Shape::Chime, 1976, 0.4},
    {"sfx/sfx_rewardchar0", Shape::Chime, 1760, 0.4},
    {"sfx/sfx_rewardchar2", Shape::Chime, 784, 0.4},
    {"sfx/sfx_rsrch_cancel", Shape::Fall, 1175, 0.16},
    {"sfx/sfx_rsrch_start", Shape::Rise, 698, 0.18},
    {"sfx/sfx_rsrchbrowse", Shape::Click, 784, 0.07},
    {"sfx/sfx_scroll_on", Shape::Rise, 988, 0.18},
    {"sfx/sfx_scroll_zuzu", Shape::Click, 1047, 0.07},
    {"sfx/sfx_shop_stars_o", Shape::Click, 880, 0.07},
    {"sfx/sfx_shop_toggle", Shape::Click, 988, 0.07},
    {"sfx/sfx_skill_tamsa_off_3s", Shape::Fall, 880, 0.16},
    {"sfx/sfx_slider_on", Shape::Rise, 698, 0.18},
    {"sfx/sfx_startgear_0.5s", Shape::Rise, 988, 0.18},
    {"sfx/sfx_stopgear_1s", Shape::Fall, 1568, 0.16},
    {"sfx/sfx_tab_stuck", Shape::Click, 784, 0.07},
    {"sfx/sfx_tap", Shape::Click, 659, 0.07},
    {"sfx/sfx_teamevent_final", Shape::Chime, 659, 0.4},
    {"sfx/sfx_teamevent_leading", Shape::Chime, 880, 0.4},
    {"sfx/sfx_teamevent_start", Shape::Rise, 1760, 0.18},
    {"sfx/sfx_toggle_OFF", Shape::Fall, 1319, 0.16},
    {"sfx/sfx_toggle_ON", Shape::Rise, 1319, 0.18},
    {"sfx/sfx_wrenmossattack", Shape::Click, 2093, 0.07},
    // The hit sounds of the sample bank "sample_chimes": glass chimes, higher and longer than the default's
    // clicks, and the perfect sound each set's chooser plays when a set is picked.
    {"sfx/se_sample_chimes_perfect", Shape::Chime, 2637, 0.18}, {"sfx/se_sample_chimes_great", Shape::Chime, 2349, 0.16},
    {"sfx/se_sample_chimes_good", Shape::Chime, 1976, 0.14},    {"sfx/se_sample_chimes_hold", Shape::Hold, 1568, 0.5},
    {"sfx/se_sample_chimes_end", Shape::Chime, 1568, 0.2},
    {"sfx/sfx_playSE_perfect_sfx.default", Shape::Click, 2349, 0.06},
    {"sfx/sfx_playSE_perfect_sfx.sample_chimes", Shape::Chime, 2637, 0.18},
};

// One music clip, its path in the same form as an Effect's. There is no length here, as MakeMusic
// makes every clip two seconds long.
struct Music {
    const char* path;
    // The pitch in hertz that the arpeggio is built on; a steady tone sounds an octave below it.
    double root;
};

// Clips with the same root come out with the same samples, so "bgm/gacha" and "bgm/darkarea"
// differ in name only.
const Music kMusic[] = {
    {"bgm/title_main", 220.0}, {"bgm/TitleIntro3", 196.0},   {"bgm/lobby", 261.6},     {"bgm/rozezuz", 233.1},
    {"bgm/result_common", 293.7}, {"bgm/result_ap", 329.6}, {"bgm/result_fail", 174.6},
    {"bgm/title_intro", 207.7}, {"bgm/constellation", 246.9},
    {"bgm/darkarea", 233.1}, {"bgm/dirodivo_shop", 233.1}, {"bgm/gacha", 233.1}, {"bgm/lobby_Shw", 233.1}, {"bgm/result_allmiss", 261.6}, {"bgm/result_brambul", 196.0}, {"bgm/rezi_album_challenge", 293.7}, {"bgm/rezi_album_general", 277.2}, {"bgm/title", 277.2}, {"bgm/zoveUI", 246.9},
};

// Builds the clip sample by sample: the shape bends the pitch, the pitch moves the phase, and the
// phase gives a tone that is scaled by an envelope.
std::vector<float> MakeEffect(const Effect& e) {
    // The fraction is cut off: 0.05 s is 1102.5 samples and gives 1102.
    const auto frames = static_cast<int64_t>(e.seconds * kRate);
    std::vector<float> out(static_cast<size_t>(frames));
    // The phase is summed up over the samples because the pitch may change at any of them. Working
    // out the sine from the time and the current pitch would make the wave jump, heard as a click
    // where a Chime changes note.
    double phase = 0.0;
    // A fixed start, so the hiss is the same on each run.
    uint32_t seed = 0x2545F491u;
    double noise = 0.0;
    for (int64_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        // The share of the clip that has passed, from 0 to just under 1. Shapes that follow it
        // stretch with the clip's length.
        double u = t / e.seconds;
        double hertz = e.hertz;
        // From the base to twice the base: 660 Hz is 990 at the middle and close to 1320 at the
        // end.
        if (e.shape == Shape::Rise) hertz *= 1.0 + u;
        // The reverse way: an entry of 660 Hz starts at 1320 and comes down to about 660.
        if (e.shape == Shape::Fall) hertz *= 2.0 - u;
        // A second note a fifth higher: a Chime of 880 Hz and 0.3 s goes to 1320 Hz after 0.12 s.
        if (e.shape == Shape::Chime && u > 0.4) hertz *= 1.5;
        phase += 2.0 * kPi * hertz / kRate;
        // The decay follows the share of the clip, so a clip of any length ends at about 0.7
        // percent of its level. The second factor is a fade-in over the first half millisecond,
        // about 11 samples, without which the sound would start with a click. Hold has neither.
        double envelope = e.shape == Shape::Hold ? 1.0 : std::exp(-5.0 * u) * std::min(1.0, t * 2000.0);
        // The overtone an octave up gives the plain sine some colour. The sum stays within 1.3
        // either way.
        double tone = std::sin(phase) + 0.3 * std::sin(2.0 * phase);
        // Replaces both the envelope and the tone worked out above; of the earlier steps only the
        // phase is still used, for the carrier.
        if (e.shape == Shape::Noise) {
            // Radio hiss: filtered white noise under a faint carrier, swelling in and out.
            seed = seed * 1664525u + 1013904223u;
            // The upper 24 bits, 0 to 16777215, divided by 8388608 and less 1, give a value from
            // -1 to just under 1. A fifth of it is mixed with four fifths of the last result,
            // which softens the high end and keeps the noise within the same range.
            noise = 0.8 * noise + 0.2 * (static_cast<double>(seed >> 8) / 8388608.0 - 1.0);
            // Half a sine wave: silent at the start, loudest at the middle, which is 0.4 s for a
            // clip of 0.8 s, and near silent again at the end.
            envelope = std::sin(kPi * u);
            tone = 2.5 * noise + 0.2 * std::sin(phase);
        }
        // The factor keeps the samples within -1 to 1: tones reach at most 0.35 x 1.3, about 0.46,
        // and the hiss at most 0.35 x 2.7, about 0.95. Raising the tone's parts above means
        // checking this again.
        out[static_cast<size_t>(i)] = static_cast<float>(0.35 * envelope * tone);
    }
    return out;
}

// Two seconds of an arpeggio that loops without a seam.
std::vector<float> MakeMusic(const Music& m) {
    const int64_t frames = 2 * kRate;
    // Pitches as multiples of the root, a major chord up and down again: a root of 220 Hz plays
    // 220, 275, 330, 440, 330, 275, 220 and 165.
    const double steps[] = {1.0, 1.25, 1.5, 2.0, 1.5, 1.25, 1.0, 0.75};
    std::vector<float> out(static_cast<size_t>(frames));
    // 44100 samples over 8 notes is 5512 with the half cut off, so eight notes fill 44096 samples
    // and four are left over.
    const int64_t noteFrames = frames / 8;
    for (int64_t i = 0; i < frames; ++i) {
        int64_t note = i / noteFrames;
        // Starts again from zero with each note, so that each begins at the sine's zero and gets
        // its own fade-in and decay.
        double t = static_cast<double>(i % noteFrames) / kRate;
        // The four leftover samples count as note 8. The remainder turns that into 0, the first
        // step; without it the read would go past the array.
        double hertz = m.root * steps[note % 8];
        // A fade-in of one millisecond, then a decay in real seconds: about 22 percent of the
        // level is left at the end of a quarter-second note.
        double envelope = std::exp(-6.0 * t) * std::min(1.0, t * 1000.0);
        // The steady tone an octave below the root, 110 Hz for 220. It uses the sample's place in
        // the whole clip, not the note's own time, so it sounds on through the note changes.
        double pad = 0.15 * std::sin(2.0 * kPi * m.root * 0.5 * static_cast<double>(i) / kRate);
        // The pitch is fixed within a note, so the sine can be taken straight from the time, with
        // no running phase as in MakeEffect. Together the two parts stay within 0.45.
        out[static_cast<size_t>(i)] = static_cast<float>(0.3 * envelope * std::sin(2.0 * kPi * hertz * t) + pad);
    }
    return out;
}

bool Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    // Opening a file doesn't make its missing folders, so "sfx" and "bgm" are made here. Folders
    // already there are left alone; a failure to make one throws.
    std::filesystem::create_directories(file.parent_path());
    // Binary, since a text stream on Windows would add bytes to the encoded data. A file of the
    // same name is replaced.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that couldn't be opened leaves the stream failed, so the write does nothing and this
    // gives false.
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    // The exit code is 2 for a wrong call, 1 for a file that couldn't be written and 0 once all
    // are done.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CONTENT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    // The extension is added to the text of the name, not through replace_extension, which would
    // turn "sfx_startgear_0.5s" into "sfx_startgear_0.ogg". The first failure ends the run, and
    // the files written before it stay.
    for (const auto& e : kEffects)
        if (!Write(root / (std::string(e.path) + ".ogg"), tests::EncodeOgg(MakeEffect(e), 1, kRate, 0.0f))) return 1;
    for (const auto& m : kMusic)
        if (!Write(root / (std::string(m.path) + ".ogg"), tests::EncodeOgg(MakeMusic(m), 1, kRate, -0.1f))) return 1;
    return 0;
}
