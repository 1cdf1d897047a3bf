/*
 * Asks for a store review and wires the three ways to answer. SetupAsync fills in the texts, with
 * an empty title when there is no user, and SetAwake connects the buttons. Yes runs ShowStore
 * before it gives the answer, while no and back only answer false.
 */
#include "features/lobby/notices/PopupStoreNotice.h"

#include "engine/reactive/Observable.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

engine::Task<void> PopupStoreNotice::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupStoreNotice>>) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_popup_misc", 1.0f, 0.0f);
    ShowContent(L::Get("popup.storeriview.contents"));
    const auto user = Global::User();
    if (TitleStoreNotice) TitleStoreNotice->SetText(user ? user->NickName : std::string());
    co_return;
}

void PopupStoreNotice::SetAwake() {
    if (ButtonYes)
        AddSubscription(ButtonYes->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            ShowStore();
            Answer(true);
        }));
    if (ButtonNo) AddSubscription(ButtonNo->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Answer(false); }));
    if (ButtonBack)
        AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // A tap on back counts only once the guard time is reached. Resetting the time puts a
            // second tap under the guard again.
            if (time < BackGuardSeconds) return;
            time = 0.0f;
            Answer(false);
        }));
}

void PopupStoreNotice::ShowStore() {
    UserConfigs::ClickStoreReview.SetValue(false);
    Util::OpenStoreURL();
}

}  // namespace Tonvale::UI
