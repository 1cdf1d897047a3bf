/*
 * Decides from the current user's catalogue and the clock whether the pack play is on, and draws
 * the chart to offer. IsAprilFoolsCanPlay builds on IsAprilFoolsOpend, but GetAprilFoolsMap tests
 * neither the window, the guest flag nor the chance, so a caller that wants those rules asks
 * IsAprilFoolsCanPlay first.
 */
#include "features/events/EventPlayHelper.h"

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

// Returns the first match as a pointer into the user's own list, good only while that list stays
// unchanged.
const Models::Pack* AprilFoolsPack(const User& user) {
    if (!user.Packs) return nullptr;
    for (const Models::Pack& pack : *user.Packs)
        if (pack.PackItemKey && *pack.PackItemKey == EventPlayHelper::APRILFOOLS_PACKITEMKEY) return &pack;
    return nullptr;
}

// The result points into user.Tracks, so callers hold the user and use it at once.
std::vector<const Models::Track*> ReleasedTracks(const User& user, const Models::Pack& pack) {
    std::vector<const Models::Track*> released;
    if (!user.Tracks) return released;
    for (const Models::Track& track : *user.Tracks)
        if (track.PackID == pack.PackID && track.IsRelease()) released.push_back(&track);
    return released;
}

int32_t Draw(engine::RandomGenerator* random, int32_t minInclusive, int32_t maxExclusive) {
    return random ? random->Range(minInclusive, maxExclusive) : engine::Random::Range(minInclusive, maxExclusive);
}

}  // namespace

engine::DateTime EventPlayHelper::OpenTime() {
    // Built on the first call and reused; the window lasts exactly seven days.
    static const engine::DateTime open(2025, 3, 31, 15, 0, 0, engine::DateTimeKind::Utc);
    return open;
}

engine::DateTime EventPlayHelper::CloseTime() {
    static const engine::DateTime close(2025, 4, 7, 15, 0, 0, engine::DateTimeKind::Utc);
    return close;
}

bool EventPlayHelper::IsAprilFoolsOpend() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest) return false;
    const Models::Pack* pack = AprilFoolsPack(*user);
    if (!pack || ReleasedTracks(*user, *pack).empty()) return false;
    const engine::DateTime now = engine::Clock::UtcNow();
    return OpenTime() <= now && now <= CloseTime();
}

bool EventPlayHelper::IsAprilFoolsCanPlay(engine::RandomGenerator* random) {
    // Nothing is drawn while the play is closed, so a passed generator does not advance.
    if (!IsAprilFoolsOpend()) return false;
    return Draw(random, 1, MAX_APRIL_FOOLS_PLAY_PROBABILITY + 1) < APRIL_FOOLS_PLAY_PROBABILITY + 1;
}

std::shared_ptr<Models::Map> EventPlayHelper::GetAprilFoolsMap(engine::RandomGenerator* random) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return nullptr;
    const Models::Pack* pack = AprilFoolsPack(*user);
    if (!pack) return nullptr;
    const std::vector<const Models::Track*> released = ReleasedTracks(*user, *pack);
    // An empty list must return before the draw, which needs an index to pick. With three tracks
    // the draw gives 0, 1 or 2.
    if (released.empty()) return nullptr;
    const Models::Track& track = *released[static_cast<size_t>(Draw(random, 0, static_cast<int32_t>(released.size())))];
    if (!user->Maps) return nullptr;
    // Hands out a copy, which stays valid if the user's list changes. A drawn track without a
    // mode-0 chart gives null, with no second draw.
    for (const Models::Map& map : *user->Maps)
        if (map.TrackID() == track.TrackID && map.Mode() == 0) return std::make_shared<Models::Map>(map);
    return nullptr;
}

bool EventPlayHelper::IsAprilFoolsFixNoteSpeed(int64_t trackID) {
    return trackID == FIX_NOTESPEED_TRACKID_DEAR_FARTHEST_YOU || trackID == FIX_NOTESPEED_TRACKID_SWING_OF_BUMBLEBEE;
}

}  // namespace Tonvale::Helper
