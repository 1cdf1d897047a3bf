/*
 * Makes a long encoded song on the first call and keeps it for later ones. A forked child
 * synthesises two tracks, interleaves and encodes them and writes the bytes to a pipe, while the
 * parent collects them. The parent must read to the end before it waits, since a child facing a
 * full pipe could never exit.
 */
#include "SevenMinuteSong.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/content/OggVorbisEncoder.h"
#include "tools/content/SampleCatalogue.h"
#include "tools/content/SampleSynth.h"

namespace {

constexpr double kSongSeconds = 7 * 60;

std::vector<uint8_t> MakeSevenMinuteSong() {
    std::ifstream file(TONVALE_SAMPLE_CATALOGUE);
    std::stringstream text;
    text << file.rdbuf();
    auto catalogue = Tonvale::Tools::ReadSampleCatalogue(text.str());
    std::vector<std::vector<float>> channels;
    for (size_t i = 0; i < 2; ++i) {
        // A copy, so the new length leaves the catalogue as it was; a catalogue with fewer than
        // two tracks throws here.
        auto plan = catalogue.Tracks.at(i);
        plan.Seconds = kSongSeconds;
        channels.push_back(Tonvale::Tools::SynthesizeSampleTrack(plan));
    }
    // The shorter track sets the length, so neither channel is read past its end.
    const size_t frames = std::min(channels[0].size(), channels[1].size());
    std::vector<float> stereo(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        stereo[2 * i] = channels[0][i];
        stereo[2 * i + 1] = channels[1][i];
    }
    return Tonvale::Tools::EncodeOggVorbis(stereo, 2, Tonvale::Tools::SampleAudioRate, 0.2f);
}

}  // namespace

const std::vector<uint8_t>& SevenMinuteSong() {
    static const std::vector<uint8_t> song = [] {
        int pipe[2];
        if (::pipe(pipe) != 0) std::abort();
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            const auto bytes = MakeSevenMinuteSong();
            size_t written = 0;
            // A pipe may take only part of the bytes, so writing goes on from where it stopped.
            while (written < bytes.size()) {
                const ssize_t n = ::write(pipe[1], bytes.data() + written, bytes.size() - written);
                if (n <= 0) ::_exit(1);
                written += static_cast<size_t>(n);
            }
            ::_exit(0);
        }
        ::close(pipe[1]);
        std::vector<uint8_t> bytes;
        uint8_t block[65536];
        for (ssize_t n; (n = ::read(pipe[0], block, sizeof block)) > 0;) bytes.insert(bytes.end(), block, block + n);
        ::close(pipe[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A failed fork also ends here, as nothing was read.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes.empty()) std::abort();
        return bytes;
    }();
    return song;
}

