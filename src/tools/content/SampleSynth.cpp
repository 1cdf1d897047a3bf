/*
 * Renders a track plan into mono float samples and cuts faded excerpts from such a buffer.
 * SynthesizeSampleTrack allocates the whole track as silence, then walks the beats while Drums and
 * the tonal voices add to it through SampleMixer. Voices overlap and their sum may pass 1.0, so
 * the level is set only at the end, once the loudest sample is known. The noise generator starts
 * from a fixed value and is shared by the drum voices, so equal plans give equal audio, but
 * reordering drum calls changes the samples.
 */
#include "tools/content/SampleSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/content/SampleBeats.h"

namespace Tonvale::Tools {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Semitones of the seven scale degrees above the root. Triad indexes them by degree, and the third
// entry decides which chord progression is used.
std::array<int32_t, 7> ScaleSteps(const std::string& scale) {
    if (scale == "major") return {0, 2, 4, 5, 7, 9, 11};
    if (scale == "minor") return {0, 2, 3, 5, 7, 8, 10};
    if (scale == "dorian") return {0, 2, 3, 5, 7, 9, 10};
    if (scale == "mixolydian") return {0, 2, 4, 5, 7, 9, 10};
    throw std::invalid_argument("unknown scale: " + scale);
}

// Equal temperament around note 69 at 440 Hz: note 57 is twelve semitones lower, so 440 * 2^-1 =
// 220 Hz.
double NoteHertz(int32_t midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Adds the voices of one track into a buffer of samples.
class SampleMixer {
public:
    SampleMixer(std::vector<float>& out, int32_t rate) : out(out), rate(rate) {}

    void Kick(double at, double gain) {
        double phase = 0;
        ForSpan(at, 0.35, [&](double t) {
            // The pitch falls from 135 Hz towards 45 Hz, so the phase is summed sample by sample;
            // computing it as frequency times t would bend the pitch wrongly while the frequency
            // moves.
            phase += kTwoPi * (45.0 + 90.0 * std::exp(-t * 30.0)) / rate;
            const double click = t < 0.002 ? Noise() * 0.3 : 0.0;
            return gain * (std::sin(phase) * std::exp(-t * 9.0) + click);
        });
    }
    void Snare(double at, double gain) {
        double previous = 0;
        ForSpan(at, 0.2, [&](double t) {
            const double noise = Noise();
            const double bright = noise - previous;  // a first-order high pass
            previous = noise;
            return gain * (0.45 * std::sin(kTwoPi * 190.0 * t) * std::exp(-t * 22.0) + 0.5 * bright * std::exp(-t * 24.0));
        });
    }
    void Hat(double at, double gain) {
        double previous = 0;
        ForSpan(at, 0.05, [&](double t) {
            const double noise = Noise();
            const double bright = noise - previous;
            previous = noise;
            return gain * bright * std::exp(-t * 90.0);
        });
    }
    void Bass(double at, int32_t note, double length, double gain) {
        const double hertz = NoteHertz(note);
        ForSpan(at, length, [&](double t) {
            // A 5 ms rise, a decay, and a 20 ms fall that reaches zero at `length`, so the note
            // neither starts nor stops with a click.
            const double envelope = std::min(1.0, t / 0.005) * std::exp(-t * 3.5) * std::min(1.0, (length - t) / 0.02);
            return gain * envelope * (std::sin(kTwoPi * hertz * t) + 0.3 * std::sin(kTwoPi * 2.0 * hertz * t));
        });
    }
    void Pad(double at, const std::array<int32_t, 3>& notes, double length, double gain) {
        ForSpan(at, length, [&](double t) {
            const double envelope = std::min(1.0, t / 0.2) * std::min(1.0, (length - t) / 0.3);
            double sum = 0;
            for (const int32_t note : notes) {
                const double hertz = NoteHertz(note);
                // The second sine is slightly sharp, which makes a slow beating: 220 Hz against
                // 220.66 Hz swells about every 1.5 seconds.
                sum += std::sin(kTwoPi * hertz * t) + 0.5 * std::sin(kTwoPi * hertz * 1.003 * t);
            }
            return gain * envelope * sum;
        });
    }
    void Pluck(double at, int32_t note, double gain) {
        const double hertz = NoteHertz(note);
        ForSpan(at, 0.4, [&](double t) {
            const double tone = std::sin(kTwoPi * hertz * t) + 0.5 * std::sin(kTwoPi * 2 * hertz * t) +
                                0.25 * std::sin(kTwoPi * 3 * hertz * t);
            return gain * std::min(1.0, t / 0.002) * std::exp(-t * 9.0) * tone;
        });
    }

private:
    // Calls `voice` once per sample in rising order with the seconds since the voice began, and
    // adds the result to what is there. Kick, Snare and Hat keep state between calls and depend on
    // that order. Samples before the buffer are skipped and those past its end are cut, so callers
    // may start a voice near the track's end.
    template <class Voice>
    void ForSpan(double at, double length, Voice&& voice) {
        const auto first = static_cast<int64_t>(std::lround(at * rate));
        const auto count = static_cast<int64_t>(length * rate);
        for (int64_t i = 0; i < count; ++i) {
            const int64_t index = first + i;
            if (index < 0) continue;
            if (index >= static_cast<int64_t>(out.size())) break;
            out[static_cast<std::size_t>(index)] += static_cast<float>(voice(static_cast<double>(i) / rate));
        }
    }
    double Noise() {
        noise = noise * 1664525u + 1013904223u;
        // The shift leaves 24 bits, 0 to 16777215; dividing by 2^23 and taking 1 away gives values
        // from -1 up to just below 1.
        return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

    std::vector<float>& out;
    int32_t rate;
    uint32_t noise = 22222u;
};

// The triad on scale degree `degree` (0-based) above `root`.
std::array<int32_t, 3> Triad(int32_t root, const std::array<int32_t, 7>& steps, int32_t degree) {
    std::array<int32_t, 3> notes{};
    for (int32_t i = 0; i < 3; ++i) {
        // Takes every other scale degree and climbs an octave when it passes the seventh. Degree 5
        // of a major scale on 57 uses steps 5, 7 and 9: 57 + 9 = 66, 57 + 0 + 12 = 69 and 57 + 4 +
        // 12 = 73.
        const int32_t step = degree + 2 * i;
        notes[i] = root + steps[step % 7] + 12 * (step / 7);
    }
    return notes;
}

void Drums(SampleMixer& mix, const SampleBeat& beat, const std::string& style) {
    const double at = beat.Seconds;
    const double half = beat.SecondsPerBeat / 2;
    if (beat.Bar == 0) {  // the count-in: the beat alone, the bar's first beat louder
        mix.Hat(at, beat.IndexInBar == 0 ? 0.6 : 0.35);
        return;
    }
    const bool backbeat = beat.IndexInBar % 2 == 1;
    if (style == "light") {
        if (beat.IndexInBar == 0) mix.Kick(at, 0.8);
        if (beat.IndexInBar == 2) mix.Snare(at, 0.35);
        mix.Hat(at, 0.25);
        return;
    }
    // Driving drums kick on every beat, others only on even beat indices; the snare answers on the
    // odd ones in both cases.
    if (style == "driving" || !backbeat) mix.Kick(at, style == "driving" ? 0.75 : 0.85);
    if (backbeat) mix.Snare(at, 0.55);
    const int32_t hats = style == "driving" ? 4 : 2;
    for (int32_t i = 0; i < hats; ++i) mix.Hat(at + i * beat.SecondsPerBeat / hats, i % 2 == 0 ? 0.3 : 0.18);
    // A fill on the last beat of every eighth bar.
    if (beat.Bar % 8 == 7 && beat.IndexInBar == beat.BeatsPerBar - 1) mix.Snare(at + half, 0.45);
}

}  // namespace

std::vector<float> SynthesizeSampleTrack(const SampleTrackPlan& track, int32_t rate) {
    std::vector<float> out(static_cast<std::size_t>(track.Seconds * rate), 0.0f);
    SampleMixer mix(out, rate);
    const auto steps = ScaleSteps(track.Scale);
    // A third of four semitones marks major and mixolydian; minor and dorian take the other
    // progression. Its entries are 0-based scale degrees.
    const bool majorish = steps[2] == 4;
    const std::array<int32_t, 4> progression = majorish ? std::array<int32_t, 4>{0, 4, 5, 3} : std::array<int32_t, 4>{0, 5, 2, 6};

    const std::vector<SampleBeat> beats = SampleBeatsOf(track.Tempo, track.Seconds);
    for (const SampleBeat& beat : beats) {
        Drums(mix, beat, track.Drums);
        if (beat.Bar == 0) continue;
        // The chord changes once a bar and repeats every four. The bar number is the index, so bar
        // 1, the first with music, takes the second entry and bar 4 the first.
        const auto chord = Triad(track.RootNote, steps, progression[static_cast<std::size_t>(beat.Bar) % progression.size()]);
        if (beat.IndexInBar == 0) mix.Pad(beat.Seconds, chord, beat.SecondsPerBeat * beat.BeatsPerBar, 0.035);
        mix.Bass(beat.Seconds, chord[0] - 12, beat.SecondsPerBeat * 0.9, 0.3);
        for (int32_t eighth = 0; eighth < 2; ++eighth) {
            // Four eighths make one figure over two beats: root, third, fifth, third, all an
            // octave up. Index 3 is handled apart because 3 % 3 would give the root again.
            const int32_t index = (beat.IndexInBar * 2 + eighth) % 4;
            const int32_t note = index == 3 ? chord[1] + 12 : chord[static_cast<std::size_t>(index % 3)] + 12;
            mix.Pluck(beat.Seconds + eighth * beat.SecondsPerBeat / 2, note, eighth == 0 ? 0.1 : 0.06);
        }
    }
    // Loudest peak at 0.85, faded out over the last two seconds.
    float peak = 0;
    for (const float sample : out) peak = std::max(peak, std::fabs(sample));
    // A silent buffer keeps a scale of 1 rather than dividing by zero.
    const float scale = peak > 0 ? 0.85f / peak : 1.0f;
    const auto fadeFrames = static_cast<std::size_t>(2.0 * rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Counts this sample too, so the last one has `left` = 1 and a tiny gain rather than zero.
        // A track under two seconds is inside the fade from its first sample.
        const std::size_t left = out.size() - i;
        out[i] *= scale * (left < fadeFrames ? static_cast<float>(left) / static_cast<float>(fadeFrames) : 1.0f);
    }
    return out;
}

std::vector<float> SampleExcerpt(const std::vector<float>& samples, int32_t rate, double fromSeconds, double seconds) {
    // Both ends are clamped to the buffer: a start past the end gives an empty excerpt, and a
    // length that runs over is shortened.
    const auto first = std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, fromSeconds) * rate));
    const auto count = std::min(samples.size() - first, static_cast<std::size_t>(seconds * rate));
    std::vector<float> excerpt(samples.begin() + static_cast<std::ptrdiff_t>(first),
                               samples.begin() + static_cast<std::ptrdiff_t>(first + count));
    // At most half the excerpt, so the two fades never overlap. With zero or one sample the fade
    // is 0 and the loop, with its division, does not run.
    const auto fade = std::min(excerpt.size() / 2, static_cast<std::size_t>(rate));
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        excerpt[i] *= gain;
        excerpt[excerpt.size() - 1 - i] *= gain;
    }
    return excerpt;
}

}  // namespace Tonvale::Tools
