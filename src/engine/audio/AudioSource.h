#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays one clip at a time through our mixer. Settings apply at once, also mid-play.
// Time and sample position are read from the mixer, so they move while the source plays. A clip that
// played to its end stops there: Time() reads its length until the next Play, Stop or seek.
// A source that is disabled or whose object goes inactive stops.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // Setting a clip stops the source and rewinds it.
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<AudioClip> value);

    // 0 to 1.
    float Volume() const;
    void SetVolume(float value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    // -3 to 3; 1 is the clip's own speed.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    // Seconds into the clip. Setting it while the source does not play also sets where the next Play
    // starts (the start offset); while it plays, it seeks.
    float Time() const;
    void SetTime(float seconds);
    // The same in sample frames of the clip.
    int32_t TimeSamples() const;
    // Seconds into the clip of the sound the device is playing out now: Time less what the device still
    // holds (AudioMixer::PlayedPosition).
    double PlayedTime() const;
    void SetTimeSamples(int32_t samples);

    // Plays from the start offset (0 unless a time was set since the last play or stop).
    void Play();
    void Pause();
    // Goes on where Pause left off.
    void UnPause();
    // Stops and rewinds.
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const;

    // Moves the volume linearly to `target` over `seconds` of audio; setting a volume ends the fade.
    void FadeVolume(float target, float seconds);
    bool IsFading() const;

    // Plays whenever the component becomes enabled and active.
    bool playOnAwake = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CopyFrom(const Component& original) override;

private:
    // Out-of-range positions are clamped to the clip, with a warning.
    void SeekFrames(double frame);

    VoiceId voice;
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    bool loop = false;
    double startOffset = 0.0;  // frames
};

}  // namespace engine
