/*
 * Names the track a mission needs and asks a yes/no question about it. SetAwake binds the buttons,
 * and SetupAsync turns the TrackID from its arguments into a track, and the track into its pack,
 * by searching the User's lists. The text goes out through the inherited ShowContent, and a
 * refusal comes back through the inherited Answer.
 */
#include "features/missions/PopupMissionStoreNotice.h"

#include <algorithm>
#include <string>

#include "engine/reactive/Observable.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupMissionStoreNotice::SetAwake() {
    if (ButtonBack)
        AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // Only the back button is held back; the no button answers at once. Resetting time
            // makes a quick second press fall under the limit, so the question is not answered
            // twice.
            if (time < BackGuardSeconds) return;
            time = 0.0f;
            Answer(false);
        }));
    if (ButtonNo) AddSubscription(ButtonNo->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Answer(false); }));
    if (ButtonYes)
        AddSubscription(ButtonYes->OnClickAsObservable().Subscribe(
            [this](const engine::Unit&) { VodiVoza::LoomTaskExtension::Run(ShowStore(), VodiVoza::LoomTaskLevel::LEVEL_0); }));
}

engine::Task<void> PopupMissionStoreNotice::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupMissionStoreNotice>> popupArgs) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_popup_misc", 1.0f);
    // The cast gives null for missing arguments or arguments of another type. The search is then
    // skipped and the case is handled like an unknown track, logged with id 0.
    const auto* args = dynamic_cast<const PopupMissionStoreNoticeArgs*>(popupArgs.get());
    const std::shared_ptr<User> user = Global::User();
    const Models::Track* track = nullptr;
    if (args && user && user->Tracks) {
        const auto found = std::find_if(user->Tracks->begin(), user->Tracks->end(),
                                        [&](const Models::Track& entry) { return entry.TrackID == args->TrackID; });
        if (found != user->Tracks->end()) track = &*found;
    }
    // A track missing from the catalogue leaves the notice without a name rather than failing it.
    if (!track) {
        Log::Error("store notice for a track not in the catalogue: {0}", args ? args->TrackID : 0);
        ShowContent(L::Get("popup.missionstorenotice.track", ""));
        co_return;
    }
    // No check of user is needed here, because a track can only have been found through one. A
    // missing pack leaves the pack member empty, and the title is still shown.
    if (user->Packs) {
        const auto found = std::find_if(user->Packs->begin(), user->Packs->end(),
                                        [&](const Models::Pack& entry) { return entry.PackID == track->PackID; });
        if (found != user->Packs->end()) pack = *found;
    }
    ShowContent(L::Get("popup.missionstorenotice.track", track->Title));
    co_return;
}

// The store page is not chosen yet: yes neither opens one nor closes the notice.
engine::Task<void> PopupMissionStoreNotice::ShowStore() { co_return; }

}  // namespace Tonvale::UI
