#pragma once

#include <memory>

#include "engine/anim/Animation.h"

namespace engine {

// Plays one timeline (a clip of tracks and events) on its object with a time of its own and a root
// speed, so that a stage decoration can run in step with a song, freeze and go on.
class TimelinePlayer : public Component {
public:
    enum class Wrap { Hold, Loop, None };

    std::shared_ptr<const AnimationClip> timeline;
    Wrap wrap = Wrap::Hold;
    bool playOnAwake = false;

    double Time() const { return time; }
    // Jumps to a time and shows it now.
    void SetTime(double seconds);
    double Duration() const { return timeline ? timeline->length : 0.0; }
    float RootSpeed() const { return rootSpeed; }
    void SetRootSpeed(float speed) { rootSpeed = speed; }

    void Play();
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    void Stop();
    bool IsPlaying() const { return playing; }
    bool IsPaused() const { return paused; }
    // Shows the timeline at its current time.
    void Evaluate();

    static void UpdateAll(float deltaTime);
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Advance(float deltaTime);

    double time = 0.0;
    float rootSpeed = 1.0f;
    bool playing = false;
    bool paused = false;
};

}  // namespace engine
