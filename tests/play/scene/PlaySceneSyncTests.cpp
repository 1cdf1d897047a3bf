// The music against the play clock over a whole track, with the mixer fed by a device that pulls buffers
// at its own fixed rate and holds some of what it took, as a sound card does; the track is real Ogg
// Vorbis, decoded as a play decodes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Logger.h"
#include "frame/settings/UserConfigs.h"
#include "play/ChartBuilder.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/result/SceneResult3.h"
#include "play/scene/PlaySceneInTheGame.h"
#include "play/scene/SceneGamePlay.h"

namespace {

using Tonvale::UI::SceneGamePlay;

constexpr int kSyncTrackSeconds = 12;
constexpr int32_t kDeviceBuffer = 512;
constexpr double kFrameSeconds = 1.0 / 60.0;

// A tap every half second from the first second to the track's end.
std::string SyncChart() {
    std::vector<tests::ChartRecord> records = {tests::Bpm(0, 120000, 4)};
    for (int32_t at = 1000; at < kSyncTrackSeconds * 1000 - 500; at += 500)
        records.push_back(tests::Note(at, static_cast<uint8_t>(at / 500 % 5)));
    const auto bytes = tests::ChartBytes(records);
    return std::string(bytes.begin(), bytes.end());
}

// How the device behaves over the play.
struct DeviceRun {
    const char* name;
    double latencySeconds;
    // The device's own clock against the frames' (1.01: it takes its buffers 1 % faster).
    double pace;
    // The user's offset; the negative of the latency is a calibrated player.
    float offset;
    // The device takes nothing for `stallSeconds` from `stallAt` on (play clock), then goes on at its pace.
    double stallAt = -1.0;
    double stallSeconds = 0.0;
    // One frame of the game lasts this long at `stallAt` (a hitch of the main thread).
    double hitchSeconds = 0.0;
};

// The drift (music played out less the clock, ms) of each frame, and of the reported lines.
struct DriftTrace {
    std::vector<double> perFrame;
    std::vector<double> clockSeconds;
    std::vector<std::string> lines;
};

class PlaySceneSync : public playscene::InTheGame {
protected:
    void SetUp() override {
        InTheGame::SetUp();
        host.SetFrameSeconds(kFrameSeconds);
        playscene::ProbeScene<Tonvale::UI::SceneResult3>();
        Tonvale::UserConfigs::AutoMode.SetValue(true);
        server.On("GET", "/audfiles/song.ogg", {200, playscene::OggSeconds(kSyncTrackSeconds), "audio/ogg", playscene::kClose});
        server.On("GET", "/mapfiles/song.bytes", {200, SyncChart(), "application/octet-stream", playscene::kClose});
    }
    void TearDown() override {
        engine::Logger::SetSink(nullptr);
        engine::Logger::SetMinimumLevel(engine::LogLevel::Trace);
        engine::AudioMixer::SetExternalDevice(false);
        engine::AudioMixer::SetManualMixing(true);
        InTheGame::TearDown();
    }

    // Starts a play and runs it to the track's end with the device of `run` in place of the frames' mixing.
    DriftTrace PlayWith(const DeviceRun& run) {
        DriftTrace trace;
        engine::Logger::SetMinimumLevel(engine::LogLevel::Debug);
        engine::Logger::SetSink([&trace](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Debug && line.starts_with("play sync: ")) trace.lines.emplace_back(line);
        });
        Tonvale::UserConfigs::Sync.SetValue(run.offset);
        SceneGamePlay* scene = Started(Bag(Tonvale::SceneRoot::SCENE_PLAYLIST));
        if (!scene) return trace;
        const int32_t rate = engine::AudioMixer::OutputSampleRate();
        engine::AudioMixer::SetManualMixing(false);
        engine::AudioMixer::SetExternalDevice(true, static_cast<int32_t>(std::lround(run.latencySeconds * rate)));
        std::vector<float> buffer(static_cast<size_t>(kDeviceBuffer) * 2);
        const auto& logic = scene->IngameNotePanel->IngameLogic();
        engine::AudioSource& audio = *scene->UI->AudioPlayer;
        double owed = 0.0;  // frames the device is due to take
        double stalled = 0.0;
        bool hitched = false;
        for (int frame = 0; frame < (kSyncTrackSeconds + 5) * 60 && !scene->isFinished; ++frame) {
            const double clock = logic->TimeMilliseconds * 0.001;
            double seconds = kFrameSeconds;
            if (run.hitchSeconds > 0.0 && !hitched && clock >= run.stallAt) {
                seconds = run.hitchSeconds;
                hitched = true;
            }
            if (run.stallSeconds > 0.0 && clock >= run.stallAt && stalled < run.stallSeconds) {
                stalled += seconds;  // the device takes nothing and makes nothing up afterwards
            } else {
                for (owed += seconds * rate * run.pace; owed >= kDeviceBuffer; owed -= kDeviceBuffer)
                    engine::AudioMixer::Mix(buffer.data(), kDeviceBuffer);
            }
            host.SetFrameSeconds(seconds);
            host.Step();
            host.SetFrameSeconds(kFrameSeconds);
            if (scene->isFinished) break;
            trace.clockSeconds.push_back(logic->TimeMilliseconds * 0.001);
            trace.perFrame.push_back((audio.PlayedTime() - logic->TimeMilliseconds * 0.001) * 1000.0);
        }
        EXPECT_TRUE(scene->isFinished) << run.name << ": the track did not end";
        return trace;
    }
};

// Whole-millisecond drift of a "play sync: … drift +6 ms …" line.
int DriftOfLine(const std::string& line) {
    const auto at = line.find("drift ");
    return at == std::string::npos ? 99999 : std::stoi(line.substr(at + 6));
}

// A steady device: with the offset calibrated to its latency the music is heard on the clock within a
// frame over the whole track; uncalibrated, it is off by the latency and the offset, and no more. The
// developer's line reports once a second of the clock and at the end, with the same figure.
class PlaySceneSteadyDevice : public PlaySceneSync, public testing::WithParamInterface<DeviceRun> {};

TEST_P(PlaySceneSteadyDevice, TheMusicStaysWithinAFrameOfTheClock) {
    const DeviceRun& run = GetParam();
    const DriftTrace trace = PlayWith(run);
    ASSERT_GT(trace.perFrame.size(), static_cast<size_t>((kSyncTrackSeconds - 1) * 60));
    // What the offset and the latency leave between the music and the clock.
    const double expected = (-run.offset - run.latencySeconds) * 1000.0;
    // A frame, and the millisecond the clock's whole milliseconds drop.
    const double frameMs = kFrameSeconds * 1000.0 + 1.0;
    // From the moment the device has played out the start's realignment (the test's device takes over
    // from the test host's mixing once the play has started).
    const auto settled = static_cast<size_t>(std::ceil(run.latencySeconds / kFrameSeconds)) + 2;
    for (size_t i = settled; i < trace.perFrame.size(); ++i)
        ASSERT_NEAR(trace.perFrame[i], expected, frameMs) << "at " << trace.clockSeconds[i] << " s";
    // The first line came before the device took over.
    ASSERT_GE(trace.lines.size(), static_cast<size_t>(kSyncTrackSeconds)) << "a line a second and one at the end";
    EXPECT_LE(trace.lines.size(), static_cast<size_t>(kSyncTrackSeconds + 2));
    for (size_t i = 1; i < trace.lines.size(); ++i) EXPECT_NEAR(DriftOfLine(trace.lines[i]), expected, frameMs + 0.5) << trace.lines[i];
    const std::string latency = "device latency " + std::to_string(std::lround(run.latencySeconds * 1000)) + " ms)";
    EXPECT_NE(trace.lines.back().find(latency), std::string::npos) << trace.lines.back();
}

INSTANTIATE_TEST_SUITE_P(Runs, PlaySceneSteadyDevice,
                         testing::Values(DeviceRun{"NoLatency", 0.0, 1.0, 0.0f}, DeviceRun{"Calibrated40ms", 0.040, 1.0, -0.040f},
                                         DeviceRun{"Calibrated100ms", 0.100, 1.0, -0.100f},
                                         DeviceRun{"DefaultOffsetOn40ms", 0.040, 1.0, -0.100f}),
                         [](const testing::TestParamInfo<DeviceRun>& info) { return std::string(info.param.name); });

// A device whose clock runs apart from the frames', and a device or a frame that stalls: the clock is
// moved on to music more than 50 ms ahead of it, and music more than the tolerance (150 ms) behind it is
// moved to the clock, so the drift never leaves those bounds (a frame and a device buffer more) and comes
// back within them once a stall is over and the move has played out of the device.
class PlaySceneUnsteadyDevice : public PlaySceneSync, public testing::WithParamInterface<DeviceRun> {};

TEST_P(PlaySceneUnsteadyDevice, TheMusicIsFollowedWithinTheTolerance) {
    const DeviceRun& run = GetParam();
    const double frameMs = kFrameSeconds * 1000.0 + 1.0;
    const double bufferMs = kDeviceBuffer * 1000.0 / 48000.0;
    const DriftTrace trace = PlayWith(run);
    ASSERT_GT(trace.perFrame.size(), static_cast<size_t>((kSyncTrackSeconds - 2) * 60));
    const double ahead = 50.0 + frameMs + bufferMs;
    const double behind = -(150.0 + frameMs + bufferMs);
    double least = 0.0, most = 0.0;
    const auto settled = static_cast<size_t>(std::ceil(run.latencySeconds / kFrameSeconds)) + 2;
    for (size_t i = settled; i < trace.perFrame.size(); ++i) {
        const double clock = trace.clockSeconds[i];
        least = std::min(least, trace.perFrame[i]);
        most = std::max(most, trace.perFrame[i]);
        const bool inStall = run.stallSeconds > 0.0 && clock >= run.stallAt &&
                             clock < run.stallAt + run.stallSeconds + run.latencySeconds + 2 * kFrameSeconds;
        if (inStall) {
            // Nothing is played out meanwhile: the music lags by the stall at most.
            ASSERT_GE(trace.perFrame[i], -(run.stallSeconds * 1000.0 + frameMs + bufferMs)) << "at " << clock << " s";
            continue;
        }
        ASSERT_LE(trace.perFrame[i], ahead) << "at " << clock << " s";
        ASSERT_GE(trace.perFrame[i], behind) << "at " << clock << " s";
    }
    // Each run reached its bound, so the corrections were needed, not merely allowed.
    if (run.pace > 1.0) {
        EXPECT_GT(most, 40.0);
    }
    if (run.pace < 1.0 || run.stallSeconds > 0.0) {
        EXPECT_LT(least, -140.0);
    }
    // A hitch of the frames leaves the music where it was: the device went on meanwhile.
    if (run.hitchSeconds > 0.0) {
        EXPECT_GE(least, -(frameMs + bufferMs));
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, PlaySceneUnsteadyDevice,
                         testing::Values(DeviceRun{"DeviceFast", 0.040, 1.01, -0.040f}, DeviceRun{"DeviceSlow", 0.040, 0.985, -0.040f},
                                         DeviceRun{"DeviceStalls200ms", 0.040, 1.0, -0.040f, 4.0, 0.200},
                                         DeviceRun{"FrameOf200ms", 0.040, 1.0, -0.040f, 4.0, 0.0, 0.200}),
                         [](const testing::TestParamInfo<DeviceRun>& info) { return std::string(info.param.name); });

}  // namespace
