#include "features/songs/PlayListRules.h"

#include <algorithm>
#include <vector>

#include "features/shop/membership/SubscriptionHelper.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/PackCategory.h"
#include "models/catalogue/SubscriptionRotateSong.h"
#include "models/catalogue/Track.h"
#include "models/shop/MembershipType.h"
#include "net/User.h"

namespace Tonvale {

namespace {

constexpr uint8_t AdminPermission = 1;
constexpr int32_t FirstHighMode = 5;

bool RotationHolds(const std::vector<int64_t>& ids, int64_t trackID) {
    return std::find(ids.begin(), ids.end(), trackID) != ids.end();
}

}  // namespace

PlayListRules::PlayListRules() : user(Global::User()) {
    if (!user) user = std::make_shared<User>();
}

bool PlayListRules::IsGuest() const { return user->IsGuest; }

bool PlayListRules::IsAdminOrFestival() const { return user->Permission == AdminPermission || Util::IsFestival(); }

bool PlayListRules::Basic() const {
    if (!basic) basic = Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::BASIC);
    return *basic;
}

bool PlayListRules::Vovire() const {
    if (!vovire) vovire = Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::VOVIRE);
    return *vovire;
}

const Models::Pack* PlayListRules::PackOf(int64_t packID) const {
    return FirstOf(user->Packs, [&](const Models::Pack& pack) { return pack.PackID == packID; });
}

const Models::Pack* PlayListRules::PackOfKey(std::string_view packItemKey) const {
    return FirstOf(user->Packs, [&](const Models::Pack& pack) { return pack.PackItemKey == packItemKey; });
}

const Models::Track* PlayListRules::TrackOf(int64_t trackID) const {
    return FirstOf(user->Tracks, [&](const Models::Track& track) { return track.TrackID == trackID; });
}

const Models::Map* PlayListRules::MapOf(int64_t trackID, int32_t mode) const {
    return FirstOf(user->Maps, [&](const Models::Map& map) { return map.TrackID() == trackID && map.Mode() == mode; });
}

bool PlayListRules::InBasicRotation(int64_t trackID) const {
    return user->SubscriptionRotateSong && RotationHolds(user->SubscriptionRotateSong->BasicTrackIDs, trackID);
}

bool PlayListRules::InCosmicRotation(int64_t trackID) const {
    return user->SubscriptionRotateSong && RotationHolds(user->SubscriptionRotateSong->VovireTrackIDs, trackID);
}

bool PlayListRules::TrackUnlocked(int64_t trackID) const { return user->GetTrackUnlock(trackID); }

bool PlayListRules::MapUnlocked(const Models::Map* map) const { return map != nullptr && user->GetMapUnlock(map->MapID()); }

bool PlayListRules::PackUnlocked(int64_t packID) const { return user->GetPackUnlock(packID); }

std::string_view PlayListRules::PackKey(const Models::Pack* pack) {
    if (pack == nullptr || !pack->PackItemKey) return {};
    return *pack->PackItemKey;
}

PlayListMapLockType PlayListRules::ModeLock(int32_t mode) {
    switch (mode) {
        case 5: return PlayListMapLockType::LOCK_MAP_CHAOS;
        case 7: return PlayListMapLockType::LOCK_MAP_COSMOS;
        default: return PlayListMapLockType::LOCK_MAP_ABYSS;
    }
}

bool PlayListRules::CanPlayFromMembership(int64_t trackID, int32_t mode, const Models::Map* chart,
                                          const Models::Map* modeMap) const {
    const bool high = mode >= FirstHighMode;
    // A BASIC member plays the low modes, and the high ones whose chart item is held.
    const auto basicPlays = [&] { return Basic() && (!high || MapUnlocked(modeMap)); };
    if (!IsGuest()) {
        const Models::Track* track = TrackOf(trackID);
        const Models::Pack* pack = track == nullptr ? nullptr : PackOf(track->PackID);
        if (pack != nullptr && pack->PackCategory == Models::PackCategory::SUBSCRIPTION) {
            const std::string_view key = PackKey(pack);
            if (key == "pack.basic" && (Vovire() || basicPlays())) return true;
            if (key == "pack.vovire" && Vovire()) return true;
        }
        if (InBasicRotation(trackID) && (Vovire() || basicPlays())) return true;
        if (InCosmicRotation(trackID) && Vovire()) return true;
    }
    if (!TrackUnlocked(trackID)) return false;
    if (chart != nullptr && MapUnlocked(chart) && TrackUnlocked(chart->TrackID())) return true;
    return high && Vovire() && chart != nullptr && !chart->IsDarkMoonChart();
}

}  // namespace Tonvale
