/*
 * Toggles one track in the user's favourites: a sign-in check, a sound and spinner, one awaited
 * request, then the spinner off again.
 */
#include "features/songs/panels/ControlPlayListFavorite.h"

#include <memory>

#include "features/lobby/signin/PopupLogin2.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

engine::Task<void> ControlPlayListFavorite::OnClickPlayListFavorite(int64_t trackID) {
    const std::shared_ptr<User> user = Global::User();
    // A missing user counts as a guest, and both leave before the sound and the spinner.
    if (!user || user->IsGuest) {
        PopupManager::ShowPopup<PopupLogin2>(PopupLoginArgs(), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_return;
    }
    // The component may be destroyed during the wait, so this Ref is tested before a member is
    // touched again.
    engine::Ref<ControlPlayListFavorite> self(*this);
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_deco_in");
    if (ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    if (user->IsPlayListFavoriteTrack(trackID))
        co_await user->PlayListFavoritesRemove(trackID);
    else
        co_await user->PlayListFavoritesAdd(trackID);
    if (self && ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
}

}  // namespace Tonvale::UI
