/*
 * Reads one account's packs, tracks, charts and unlocks, and combines them with membership to
 * decide whether a chart can be played. A PlayListRules holds on to the account it was made with
 * and remembers membership answers and the last track asked about, so it suits a short run of
 * questions and must be made anew to see a changed account. Chart lookups go through one index
 * shared by all instances, which is rebuilt when the account brings another chart list.
 */
#include "features/songs/PlayListRules.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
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

// The first chart of each track and mode, in list order, made once for each list of charts: the song list
// asks for every track's charts, which a walk of the whole list each time makes quadratic.
class ChartIndex {
public:
    explicit ChartIndex(const Collection<Models::Map>& maps) : source(maps) {
        if (!maps) return;
        // There cannot be more tracks than charts, so the map never has to rehash while it is
        // filled.
        byTrack.reserve(maps->size());
        for (const Models::Map& map : *maps) {
            auto& modes = byTrack[map.TrackID()];
            // Two charts of one track in the same mode leave only the earlier one in the index;
            // lookups by mode never see the later one.
            const bool known = std::any_of(modes.begin(), modes.end(), [&](const auto& entry) { return entry.first == map.Mode(); });
            if (!known) modes.emplace_back(map.Mode(), &map);
        }
    }

    // Whether the index was made from this very list (its owner, so a list made where a freed one was is not taken for it).
    bool IsOf(const Collection<Models::Map>& maps) const { return !source.owner_before(maps) && !maps.owner_before(source); }

    // The reference points into the index, or to a shared empty list for an unknown track, and
    // must not be kept past a rebuild.
    const PlayListRules::TrackCharts& Of(int64_t trackID) const {
        static const PlayListRules::TrackCharts none;
        const auto found = byTrack.find(trackID);
        return found == byTrack.end() ? none : found->second;
    }

    // The index of the list, made again only when the list is another.
    static const ChartIndex& Of(const Collection<Models::Map>& maps) {
        static std::unique_ptr<ChartIndex> last;
        // Only the owner of the list is compared, so charts changed in place would go unnoticed; a
        // new list has to replace the old one.
        if (!last || !last->IsOf(maps)) last = std::make_unique<ChartIndex>(maps);
        return *last;
    }

private:
    // Held weakly so that the index does not keep an old list alive. The weak reference still
    // keeps the control block, so no later list can share its identity while the index exists. The
    // chart pointers in byTrack are valid only as long as the list itself.
    std::weak_ptr<const std::vector<Models::Map>> source;
    std::unordered_map<int64_t, PlayListRules::TrackCharts> byTrack;
};

}  // namespace

PlayListRules::PlayListRules() : user(Global::User()) {
    // With no current account an empty one takes its place, so the other methods can use user
    // without a null test.
    if (!user) user = std::make_shared<User>();
}

bool PlayListRules::IsGuest() const { return user->IsGuest; }

bool PlayListRules::IsAdminOrFestival() const { return user->Permission == AdminPermission || Util::IsFestival(); }

bool PlayListRules::Basic() const {
    // Asked on first use and then kept for the life of this object.
    if (!basic) basic = Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::BASIC);
    return *basic;
}

bool PlayListRules::Vovire() const {
    if (!vovire) vovire = Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::VOVIRE);
    return *vovire;
}

const Models::Pack* PlayListRules::PackOf(int64_t packID) const { return user->PackOf(packID); }

const Models::Pack* PlayListRules::PackOfKey(std::string_view packItemKey) const {
    return FirstOf(user->Packs, [&](const Models::Pack& pack) { return pack.PackItemKey == packItemKey; });
}

const Models::Track* PlayListRules::TrackOf(int64_t trackID) const { return user->TrackOf(trackID); }

const Models::Map* PlayListRules::MapOf(int64_t trackID, int32_t mode) const { return ModeChart(ChartsOf(trackID), mode); }

const PlayListRules::TrackCharts& PlayListRules::ChartsOf(int64_t trackID) const { return ChartIndex::Of(user->Maps).Of(trackID); }

const Models::Map* PlayListRules::ModeChart(const TrackCharts& charts, int32_t mode) {
    for (const auto& [chartMode, map] : charts)
        if (chartMode == mode) return map;
    return nullptr;
}

bool PlayListRules::InBasicRotation(int64_t trackID) const {
    return user->SubscriptionRotateSong && RotationHolds(user->SubscriptionRotateSong->BasicTrackIDs, trackID);
}

bool PlayListRules::InCosmicRotation(int64_t trackID) const {
    return user->SubscriptionRotateSong && RotationHolds(user->SubscriptionRotateSong->VovireTrackIDs, trackID);
}

bool PlayListRules::TrackUnlocked(int64_t trackID) const {
    // Remembers one track only: repeated questions about the charts of a row are answered from
    // here, and another id replaces the entry.
    if (!trackUnlocked || trackUnlocked->first != trackID) trackUnlocked.emplace(trackID, user->GetTrackUnlock(trackID));
    return trackUnlocked->second;
}

bool PlayListRules::MapUnlocked(const Models::Map* map) const { return map != nullptr && user->GetMapUnlock(*map); }

bool PlayListRules::PackUnlocked(int64_t packID) const { return user->GetPackUnlock(packID); }

std::string_view PlayListRules::PackKey(const Models::Pack* pack) {
    if (pack == nullptr || !pack->PackItemKey) return {};
    return *pack->PackItemKey;
}

PlayListMapLockType PlayListRules::ModeLock(int32_t mode) {
    switch (mode) {
        case 5: return PlayListMapLockType::LOCK_MAP_CHAOS;
        case 7: return PlayListMapLockType::LOCK_MAP_COSMOS;
        // Mode 6 lands here, and so do modes 0 to 4, so the result has meaning only for a high
        // mode.
        default: return PlayListMapLockType::LOCK_MAP_ABYSS;
    }
}

bool PlayListRules::CanPlayFromMembership(int64_t trackID, int32_t mode, const Models::Map* chart,
                                          const Models::Map* modeMap) const {
    const bool high = mode >= FirstHighMode;
    // A BASIC member plays the low modes, and the high ones whose chart item is held.
    const auto basicPlays = [&] { return Basic() && (!high || MapUnlocked(modeMap)); };
    // Membership is tried first and can allow play without the track being held; when nothing
    // matches, control falls through to the ownership tests below.
    if (!IsGuest()) {
        // A row asks for each of its charts in turn.
        if (!trackPack || trackPack->first != trackID) {
            const Models::Track* track = TrackOf(trackID);
            // An unknown track is remembered with a null pack, so it is not looked up again
            // either.
            trackPack.emplace(trackID, track == nullptr ? nullptr : PackOf(track->PackID));
        }
        const Models::Pack* pack = trackPack->second;
        if (pack != nullptr && pack->PackCategory == Models::PackCategory::SUBSCRIPTION) {
            const std::string_view key = PackKey(pack);
            // VOVIRE covers this pack in every mode. A BASIC member gets mode 4 outright, but mode
            // 5 only when modeMap is unlocked.
            if (key == "pack.basic" && (Vovire() || basicPlays())) return true;
            if (key == "pack.vovire" && Vovire()) return true;
        }
        if (InBasicRotation(trackID) && (Vovire() || basicPlays())) return true;
        if (InCosmicRotation(trackID) && Vovire()) return true;
    }
    // From here on the track itself must be held, whatever the membership.
    if (!TrackUnlocked(trackID)) return false;
    if (chart != nullptr && MapUnlocked(chart) && TrackUnlocked(chart->TrackID())) return true;
    // On a held track VOVIRE stands in for the missing chart unlock in modes 5 and up, except for
    // dark-moon charts, which need their own unlock.
    return high && Vovire() && chart != nullptr && !chart->IsDarkMoonChart();
}

}  // namespace Tonvale
