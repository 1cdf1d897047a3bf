/*
 * Formats and fetches what the dark-moon cards and popups show, and sends their requests. Charts
 * and tracks are looked up by ID in the signed-in user's lists, and a missing user, chart or track
 * ends the display calls without a change. The tasks wait for the network or for a popup, so they
 * test again afterwards what may have gone meanwhile.
 */
#include "features/course/darkmoon/DarkMoonDisplay.h"

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/play/RestrictionMode.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebRequest.h"
#include "net/WebResponse.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI::DarkMoonDisplay {

namespace {

const Models::Map* MapOf(int64_t mapID) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return nullptr;
    return FirstOf(user->Maps, [&](const Models::Map& m) { return m.MapID() == mapID; });
}

}  // namespace

std::string BestRateText(int32_t rate) {
    // The integer division drops the last two digits before any float is made: 987659 becomes
    // 9876, then 98.76. Formatting 98.7659 directly would round up to 98.77.
    return engine::Format("{0}%", engine::Format("{0:F2}", static_cast<float>(rate / 100) / 100.0f));
}

std::string BestScoreText(int64_t score) {
    // The # pattern prints no digit for zero, so 0 would come out as an empty text.
    return score == 0 ? std::string("0") : engine::Format("{0:#,###}", score);
}

void SetDifficultyMark(engine::Component* mark, int64_t mapID) {
    const Models::Map* map = MapOf(mapID);
    if (map) DifficultyMarkHelper::SetMark(mark, *map, false, RestrictionMode::NONE);
}

engine::Task<void> AlertAsync(std::string message) {
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::move(message)), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

engine::Task<bool> SendAsync(VodiVoza::WebRequest& request) {
    VodiVoza::UI::SceneManager::SetLoading(true, LoadingType::BASIC);
    co_await request.Send();
    // The indicator goes off before the result is read, so a failure alert does not open beneath
    // it.
    VodiVoza::UI::SceneManager::SetLoading(false, LoadingType::BASIC);
    if (request.Response->IsSucceed) co_return true;
    // The server may have acted all the same: the holdings and the dark moons are read again.
    co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS | SpendHoldings::DARK_MOON);
    co_return false;
}

engine::Task<void> SetCoverAsync(engine::Ref<engine::RawImage> image, int64_t mapID) {
    const Models::Map* map = MapOf(mapID);
    const std::shared_ptr<User> user = Global::User();
    if (!map || !user) co_return;
    const int64_t trackID = map->TrackID();
    const Models::Track* track = FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackID; });
    if (!track) co_return;
    // The name is copied so that nothing after the wait reads the track, which belongs to the
    // user's list.
    const std::string cover = track->CoverFileName;
    co_await PlayPoolingHelper::LoadCover(cover);
    // The card may have been destroyed while the cover was loading.
    if (!image) co_return;
    image->texture = PlayPoolingHelper::GetCoverTexture2D(cover);
    // Without a cover the frame keeps its dark tile.
    if (image->texture) image->color = engine::Color::White();
}

}  // namespace Tonvale::UI::DarkMoonDisplay
