#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct PcmBuffer;

// The output format; changing it restarts the device and the audio clock.
struct AudioConfiguration {
    int32_t sampleRate = 48000;
    // 1 (mono) or 2 (stereo).
    int32_t channels = 2;
    // Frames the device asks for at a time while low latency is held (AudioMixer::HoldLowLatency);
    // otherwise at least AudioMixer::kPowerSavingBufferFrames.
    int32_t dspBufferSize = 512;

    bool operator==(const AudioConfiguration&) const = default;
};

// Holds the mixer's low latency while `Hold(true)` is in force, and gives it back at the latest when
// it goes; a screen holds it while it is enabled.
class LowLatencyAudio {
public:
    LowLatencyAudio() = default;
    LowLatencyAudio(const LowLatencyAudio&) = delete;
    LowLatencyAudio& operator=(const LowLatencyAudio&) = delete;
    ~LowLatencyAudio() { Hold(false); }
    void Hold(bool on);

private:
    bool held = false;
};

// A voice of the mixer: an index and the generation of the slot, so a handle to a freed voice is inert.
struct VoiceId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const VoiceId&) const = default;
};

enum class VoiceState : uint8_t { Stopped, Playing, Paused };

// Our mixer. Voices (the sources' and the sound banks') are set from the main thread; the samples are
// mixed on SDL's audio thread, or on the main thread where there is no device or while a test host
// drives the clock. A voice of a streamed clip reads it through a ring that the frames keep filled ahead
// of it on the audio decode thread (at once on a test host); what the ring does not hold yet plays from
// the clip's head or as silence, while the voice's clock goes on. Streamed clips play forwards. Every voice and the clock sit behind one mutex that the audio thread holds only
// while it mixes one buffer; the audio thread never frees memory (finished voices are only marked).
//
// Where the clock comes from:
// - a device is open: the audio clock counts the frames the device took;
// - no device (SDL's audio never started, or the device would not open): each frame mixes, into
//   nothing, the frames of the frame's real time, so sources still advance and end;
// - manual mixing (test hosts): each frame mixes exactly frameSeconds × rate frames on the main
//   thread, whatever the device does, and the output can be captured.
class AudioMixer {
public:
    // ---- Voices (main thread) ----
    static VoiceId CreateVoice();
    static void DestroyVoice(VoiceId voice);
    // Also stops the voice and rewinds it.
    static void SetClip(VoiceId voice, std::shared_ptr<const PcmBuffer> pcm);
    // 0 to 1; ends a fade.
    static void SetVolume(VoiceId voice, float volume);
    // The volume now, part-way through a fade.
    static float Volume(VoiceId voice);
    // Moves the volume linearly to `target` over `seconds` of mixed output.
    static void FadeVolume(VoiceId voice, float target, double seconds);
    static bool IsFading(VoiceId voice);
    static void SetMute(VoiceId voice, bool mute);
    // -3 to 3; a negative pitch plays backwards.
    static void SetPitch(VoiceId voice, float pitch);
    static void SetLoop(VoiceId voice, bool loop);
    // Plays from `frame` of the clip.
    static void Play(VoiceId voice, double frame);
    static void Pause(VoiceId voice);
    static void UnPause(VoiceId voice);
    // Stops and rewinds.
    static void Stop(VoiceId voice);
    static VoiceState State(VoiceId voice);
    // Frames of the clip's own rate; a fraction while the pitch is not 1. A voice that played out rests
    // at the end it ran into (the clip's length, or 0 backwards) until it is played, stopped or seeked.
    static double Position(VoiceId voice);
    static void Seek(VoiceId voice, double frame);
    // Where the voice was in the output the device is playing out now (PlayedFrames), in frames of the
    // clip: Position less what is still queued in the device. Exact to the mixed buffer it falls in,
    // interpolated inside it; before the oldest buffer kept (about 30 buffers) it reads that buffer's start.
    static double PlayedPosition(VoiceId voice);
    static int32_t VoiceCount();
    // A voice of a streamed clip: frames decoded ahead of its position (0 for any other voice).
    static int64_t StreamedAhead(VoiceId voice);
    // Bytes the streamed voices' rings and decoders keep.
    static int64_t StreamedBytes();

    // ---- Clock and output ----
    // Seconds of output mixed since the output (re)started.
    static double DspTime();
    static int64_t MixedFrames();
    // Output frames played out: the frames handed to the device less what it still holds (its latency).
    static int64_t PlayedFrames();
    // Frames the device holds after taking a buffer. SDL2 does not report it: for its device we take one
    // and a half buffers (the buffer playing, half done on average, and the one just mixed), right to half
    // a buffer plus whatever the system's sound server keeps; 0 without a device and while mixing manually.
    static int32_t DeviceLatencyFrames();
    static AudioConfiguration Configuration();
    static int32_t OutputSampleRate();
    // Restarts the output with `config` (clamped to what we support): every voice stops, the clock
    // starts again at 0. False when a device was expected and would not open (the clock then runs on
    // the frame clock).
    static bool Configure(AudioConfiguration config);
    // The device's thread wakes for every buffer it mixes, which costs the processor (the battery)
    // more than the mixing. So the device runs with buffers of at least kPowerSavingBufferFrames, but
    // of the configured size while a screen that times the player's taps against the music holds low
    // latency: play and the timing calibration. A change of mode opens the device again with the new
    // buffers; the voices play on and the clock runs on.
    static constexpr int32_t kPowerSavingBufferFrames = 1024;
    static void HoldLowLatency();
    static void ReleaseLowLatency();
    static bool IsLowLatencyHeld();
    // The frames of the open device's buffers; 0 without a device.
    static int32_t DeviceBufferFrames();
    // 0 to 1, over every voice.
    static void SetMasterVolume(float volume);
    static float MasterVolume();

    // ---- Hosts ----
    // Once a frame: opens the device on first use when SDL's audio is up, and mixes on the main thread
    // where no device does.
    static void OnFrame(double realSeconds);
    // Test hosts: the frames mix the output themselves, exactly; the device (if any) plays silence.
    static void SetManualMixing(bool manual);
    static bool IsManualMixing();
    static bool IsDeviceOpen();
    static void CloseDevice();
    // A device outside the mixer (tests, benchmarks): the frames stop mixing on the main thread, the
    // device pulls with Mix and holds `latencyFrames` of what it took. False gives the clock back to the frames.
    static void SetExternalDevice(bool external, int32_t latencyFrames = 0);

    // Mixes `frames` frames of output into `out` (interleaved, the configured channels) and advances
    // the clock. The device callback, manual frames and benchmarks call it.
    static void Mix(float* out, int32_t frames);

    // ---- Tests ----
    // Keeps what main-thread mixing produces, for TakeCaptured.
    static void SetCapture(bool capture);
    static std::vector<float> TakeCaptured();

    // Closes the device and forgets every voice and setting.
    static void Reset();
};

}  // namespace engine
