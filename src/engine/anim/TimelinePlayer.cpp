/*
 * Moves each enabled player through its clip and samples the clip at the new time. Enabled players
 * share one set, which UpdateAll steps; a step fires the events of the stretch it covered, then
 * shows the new time. Stop resets the time but shows nothing, so the object stays as last shown.
 */
#include "engine/anim/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ActiveSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
ActiveSet<TimelinePlayer>& EnabledPlayers() {
    static ActiveSet<TimelinePlayer> set;
    return set;
}
}  // namespace

void TimelinePlayer::SetTime(double seconds) {
    time = seconds;
    Evaluate();
}

void TimelinePlayer::Play() {
    playing = true;
    paused = false;
    Evaluate();
}

void TimelinePlayer::Stop() {
    playing = false;
    paused = false;
    time = 0.0;
}

void TimelinePlayer::Evaluate() {
    if (!timeline) return;
    double length = timeline->length;
    // A looping timeline of 2 seconds at time 5 shows second 1; the other modes stay on the nearer
    // end.
    double shown = wrap == Wrap::Loop && length > 0.0 ? std::fmod(time, length) : std::clamp(time, 0.0, length);
    clipsampling::Apply(GetGameObject(), *timeline, static_cast<float>(shown));
}

void TimelinePlayer::Advance(float deltaTime) {
    if (!playing || paused || !timeline) return;
    const double length = timeline->length;
    const double from = time;
    time += static_cast<double>(deltaTime) * rootSpeed;
    // An event can destroy this player, so no member may be touched until the reference has been
    // checked.
    Ref<TimelinePlayer> alive(this);
    if (!clipsampling::FireEvents(GetGameObject(), *timeline, static_cast<float>(std::clamp(from, 0.0, length)),
                                  static_cast<float>(std::clamp(time, 0.0, length))) ||
        !alive)
        return;
    if (time >= length && wrap == Wrap::None) {
        // The end must be shown before Stop puts the time back to 0.
        Evaluate();
        Stop();
        return;
    }
    Evaluate();
}

void TimelinePlayer::UpdateAll(float deltaTime) {
    EnabledPlayers().ForEach([deltaTime](TimelinePlayer& player) { player.Advance(deltaTime); });
}

void TimelinePlayer::Reset() { EnabledPlayers().Clear(); }

void TimelinePlayer::OnEnable() {
    EnabledPlayers().Add(this);
    if (playOnAwake && !playing) Play();
}

void TimelinePlayer::OnDisable() { EnabledPlayers().Remove(this); }

void TimelinePlayer::OnDestroy() { OnDisable(); }

}  // namespace engine
