/*
 * Drives one mixer voice on behalf of a component, which owns the voice from construction until
 * OnDestroy or the destructor. Setters clamp a value, keep it in a field for the getters and for
 * CopyFrom, then pass it to the mixer. Play state and position are not stored here but asked of
 * the mixer each time. The one piece of position kept here is startOffset, which seeks made while
 * not playing leave for the next Play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"

namespace engine {

AudioSource::AudioSource() : voice(AudioMixer::CreateVoice()) {}

AudioSource::~AudioSource() { AudioMixer::DestroyVoice(voice); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    clip = std::move(value);
    startOffset = 0.0;
    // A null clip leaves the voice with no samples. The offset was cleared above because it
    // counted frames of the previous clip.
    AudioMixer::SetClip(voice, clip ? clip->Pcm() : nullptr);
}

// During a fade the field already holds the target, so the current level has to come from the
// mixer.
float AudioSource::Volume() const { return AudioMixer::IsFading(voice) ? AudioMixer::Volume(voice) : volume; }

void AudioSource::SetVolume(float value) {
    volume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    AudioMixer::SetVolume(voice, volume);
}

void AudioSource::SetMute(bool value) {
    mute = value;
    AudioMixer::SetMute(voice, mute);
}

void AudioSource::SetPitch(float value) {
    // NaN or infinity falls back to normal speed, since std::clamp would let NaN through.
    pitch = std::isfinite(value) ? std::clamp(value, -3.0f, 3.0f) : 1.0f;
    AudioMixer::SetPitch(voice, pitch);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    AudioMixer::SetLoop(voice, loop);
}

float AudioSource::Time() const {
    if (!clip || clip->Frequency() <= 0) return 0.0f;
    return static_cast<float>(AudioMixer::Position(voice) / clip->Frequency());
}

void AudioSource::SetTime(float seconds) {
    if (clip && std::isfinite(seconds)) SeekFrames(static_cast<double>(seconds) * clip->Frequency());
}

int32_t AudioSource::TimeSamples() const {
    // Steps that are not whole frames add up to a hair under a whole one; that still counts as reached.
    return static_cast<int32_t>(AudioMixer::Position(voice) + 1e-6);
}

double AudioSource::PlayedTime() const {
    if (!clip || clip->Frequency() <= 0) return 0.0;
    return AudioMixer::PlayedPosition(voice) / clip->Frequency();
}

void AudioSource::SetTimeSamples(int32_t samples) {
    if (clip) SeekFrames(samples);
}

void AudioSource::SeekFrames(double frame) {
    const double length = clip->Samples();
    if (frame < 0.0 || frame >= length) {
        Logger::Warning("audio source: position " + std::to_string(frame) + " is outside the clip \"" + clip->name +
                        "\"");
        // In a clip of 1000 frames, 1000 becomes 999 and -5 becomes 0; an empty clip gives 0.
        frame = frame < 0.0 ? 0.0 : std::max(0.0, length - 1.0);
    }
    AudioMixer::Seek(voice, frame);
    // A paused source counts as not playing, so both UnPause and a fresh Play go on from the new
    // position.
    if (!IsPlaying()) startOffset = frame;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Logger::Warning("cannot play a disabled audio source");
        return;
    }
    AudioMixer::Play(voice, startOffset);
    // The offset serves one Play; calling Play again starts from 0.
    startOffset = 0.0;
}

void AudioSource::Pause() { AudioMixer::Pause(voice); }

void AudioSource::UnPause() { AudioMixer::UnPause(voice); }

void AudioSource::Stop() {
    startOffset = 0.0;
    AudioMixer::Stop(voice);
}

bool AudioSource::IsPlaying() const { return AudioMixer::State(voice) == VoiceState::Playing; }

bool AudioSource::IsPaused() const { return AudioMixer::State(voice) == VoiceState::Paused; }

void AudioSource::FadeVolume(float target, float seconds) {
    volume = std::isfinite(target) ? std::clamp(target, 0.0f, 1.0f) : 0.0f;
    AudioMixer::FadeVolume(voice, volume, seconds);
}

bool AudioSource::IsFading() const { return AudioMixer::IsFading(voice); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    AudioMixer::DestroyVoice(voice);
    // The empty handle has generation 0, so the destructor's later DestroyVoice names no live
    // voice.
    voice = {};
}

void AudioSource::CopyFrom(const Component& original) {
    const auto* other = dynamic_cast<const AudioSource*>(&original);
    if (!other) return;
    playOnAwake = other->playOnAwake;
    // Goes through the setters so that this source's own voice receives the values; position and
    // play state are not copied.
    SetClip(other->clip);
    SetVolume(other->volume);
    SetMute(other->mute);
    SetPitch(other->pitch);
    SetLoop(other->loop);
}

}  // namespace engine
