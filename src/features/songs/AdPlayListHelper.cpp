/*
 * Decides from the current User and MetaData what ad play offers and when it is exhausted or
 * stale. The rotation's four id lists become playable tracks through the catalogue, and the checks
 * on a single chart go through PlayListRules to the item keys the user has unlocked. Every query
 * reads the globals afresh, so answers can change between calls once the user's data is refreshed.
 * That refresh is the coroutine at the end, which reloads the user and then leaves for the lobby.
 */
#include "features/songs/AdPlayListHelper.h"

#include <memory>
#include <string_view>

#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/PlayListRules.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/CONSTANTS.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/AdPlayRotationSong.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/shop/MembershipType.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale {

namespace {

// The lowest mode IsCanPlay() puts a condition on: mode 4 is allowed outright, mode 5 needs the
// membership or the chart's item.
constexpr int32_t kAdPlayFirstHighMode = 5;

// The first chart of the track in that mode.
const Models::Map* AdPlayChartOf(int64_t trackID, int32_t mode) { return PlayListRules().MapOf(trackID, mode); }

void AdPlayAlert(std::string_view key) {
    UI::PopupManager::ShowPopup<UI::PopupAlert>(UI::PopupAlertArgs(L::Get(key)), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace

bool AdPlayListHelper::IsAdPlayNeedUpdate() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->AdPlayRotationSong) return true;
    // The comparison is strict, so at the exact end instant the rotation still counts as current.
    // EndDate is converted because the clock value is UTC.
    return engine::Clock::UtcNow() > user->AdPlayRotationSong->EndDate.ToUniversalTime();
}

bool AdPlayListHelper::IsNotCheckAdSawCount() {
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    // Before the server's constants arrive there is no cap to check against.
    if (!metaData) return true;
    return metaData->AdMaxCount >= CONSTANTS::AdNotCheckMaxCount;
}

bool AdPlayListHelper::IsAdCountEnd() {
    if (IsNotCheckAdSawCount()) return false;
    const std::shared_ptr<User> user = Global::User();
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    // The test above has already returned for null MetaData, which is why only the user is checked
    // here. With a cap of 10, the tenth watched ad ends the count; without a user it never ends.
    return user && user->AdSawCount >= metaData->AdMaxCount;
}

std::string AdPlayListHelper::GetAdCountText() {
    if (IsNotCheckAdSawCount()) return {};
    const std::shared_ptr<User> user = Global::User();
    const int32_t max = Global::MetaData()->AdMaxCount;
    // A cap of 10 with 3 ads watched gives "(7/10)"; without a user nothing counts as watched,
    // giving "(10/10)".
    return engine::Format("({0}/{1})", max - (user ? user->AdSawCount : 0), max);
}

double AdPlayListHelper::GetRemainTime() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->AdPlayRotationSong) return 0.0;
    return (user->AdPlayRotationSong->EndDate.ToUniversalTime() - engine::Clock::UtcNow()).TotalSeconds();
}

bool AdPlayListHelper::IsAdMap(const Models::Track& track, int32_t mode) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return true;
    const Models::Map* chart = AdPlayChartOf(track.TrackID, mode);
    // Chart, track and pack must all be unlocked for a false result. Anything that can't be looked
    // up counts as not held, including a pack without an item key.
    if (!chart || !user->GetItemUnlocked(chart->MapItemKey())) return true;
    if (!user->GetItemUnlocked(track.TrackItemKey)) return true;
    const Models::Pack* pack = user->PackOf(track.PackID);
    return !pack || !pack->PackItemKey || !user->GetItemUnlocked(*pack->PackItemKey);
}

bool AdPlayListHelper::IsCanPlay(const Models::Track& track, int32_t mode) {
    if (mode < kAdPlayFirstHighMode) return true;
    // Tested before the user and the chart are looked up, so a member passes even where the track
    // has no chart in that mode. Unlike IsAdMap(), the fallback below looks at the chart's item
    // alone, not at the track or pack.
    if (Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::VOVIRE)) return true;
    const std::shared_ptr<User> user = Global::User();
    if (!user) return false;
    const Models::Map* chart = AdPlayChartOf(track.TrackID, mode);
    return chart && user->GetItemUnlocked(chart->MapItemKey());
}

bool AdPlayListHelper::IsMapLockLevel(PlayListMapLockType mapLockType) {
    return mapLockType == PlayListMapLockType::LOCK_MAP_ABYSS || mapLockType == PlayListMapLockType::LOCK_MAP_CHAOS ||
           mapLockType == PlayListMapLockType::LOCK_MAP_COSMOS;
}

std::vector<Models::Track> AdPlayListHelper::GetAdPlayTrackList() {
    std::vector<Models::Track> list;
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest || !user->AdPlayRotationSong) return list;
    const Models::AdPlayRotationSong& rotation = *user->AdPlayRotationSong;
    // Ids the user's catalogue doesn't know are skipped along with unreleased tracks. With default
    // ids {7, 8} and final ids {8}, all released, the result is 7, 8, 8.
    for (const std::vector<int64_t>* ids : {&rotation.DefaultTrackIds, &rotation.NewTrackIds, &rotation.MiddleTrackIds, &rotation.FinalTrackIds})
        for (const int64_t id : *ids)
            if (const Models::Track* track = user->TrackOf(id); track && track->IsRelease()) list.push_back(*track);
    return list;
}

std::vector<int64_t> AdPlayListHelper::GetAdPlayTrackIDList() {
    std::vector<int64_t> ids;
    // Built from the filtered list, so the ids share its order, its duplicates and its empty
    // result for guests.
    for (const Models::Track& track : GetAdPlayTrackList()) ids.push_back(track.TrackID);
    return ids;
}

// Searches the raw final list, so an unreleased track can match, and so can one asked about for a
// guest, although GetAdPlayTrackList() would leave both out.
bool AdPlayListHelper::IsFinalTrack(int64_t trackID) {
    for (const int64_t id : GetAdFinalWeekTrackIDList())
        if (id == trackID) return true;
    return false;
}

std::vector<int64_t> AdPlayListHelper::GetAdFinalWeekTrackIDList() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->AdPlayRotationSong) return {};
    return user->AdPlayRotationSong->FinalTrackIds;
}

void AdPlayListHelper::ShowPopupAdNotReady() { AdPlayAlert("global.ad.not_ready"); }

void AdPlayListHelper::ShowPopupAdFailed() { AdPlayAlert("global.ad.fail"); }

void AdPlayListHelper::ShowPopupAdCancel() { AdPlayAlert("global.ad.cancel"); }

engine::Task<void> AdPlayListHelper::UpdateAdPlayRotationSongAsync() {
    using VodiVoza::UI::SceneManager;
    auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(UI::PopupAlertArgs(L::Get("scene.adplaylist.update")), true,
                                                                   VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    SceneManager::SetLoading(true, UI::LoadingType::BASIC);
    // The local shared_ptr keeps this User alive across the awaits, even if the global one is
    // replaced meanwhile. Each step finishes before the next starts. Without a user the reload is
    // skipped, but the move to the lobby still happens.
    if (const std::shared_ptr<User> user = Global::User()) {
        engine::Task<void> info = user->UpdateInitialInfo();
        co_await info;
        engine::Task<void> missions = user->UpdateMissions();
        co_await missions;
        engine::Task<void> profile = UI::Indicator::RefreshProfile();
        co_await profile;
    }
    SceneManager::SceneTo<UI::SceneLobby>();
    UI::PopupManager::CloseAllPopup();
    SceneManager::SetLoading(false, UI::LoadingType::BASIC);
}

}  // namespace Tonvale
