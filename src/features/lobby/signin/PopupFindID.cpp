/*
 * Checks the typed address locally, sends it to the server and tells the outcome in an alert. A
 * click leads from OnClickFind to the static FindAccount, which runs apart from the popup and
 * therefore tests its reference before touching the popup after the wait. Success goes through
 * AlertThenClosePopup, while a failed request shows an alert and does not close the popup here.
 */
#include "features/lobby/signin/PopupFindID.h"

#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/ui/InputField.h"
#include "features/lobby/signin/AccountAlerts.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "net/WebResponse.h"
#include "net/account/ApiFindAccountFromEmail.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

engine::Task<void> PopupFindID::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupFindID>>) {
    if (ButtonFind) AddSubscription(ButtonFind->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickFind(); }));
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickClose(); }));
    co_return;
}

void PopupFindID::OnClickFind() {
    const std::string address = InputFieldEmail ? InputFieldEmail->GetText() : std::string();
    if (!PopupEmailVerification2::IsValidEmail(address)) return;
    // On the frame task runner rather than the popup, so that the overlay is hidden even when the popup
    // goes away during the request.
    VodiVoza::LoomTaskExtension::Run(FindAccount(this, address), VodiVoza::LoomTaskLevel::LEVEL_1);
}

void PopupFindID::OnClickClose() {
    SceneManager::PlaySfx("sfx/sfx_close", 1.0f, 0.0f);
    Close();
}

// Both parameters are taken by value because the coroutine outlives OnClickFind, whose local
// address is gone once the click handler returns.
engine::Task<void> PopupFindID::FindAccount(engine::Ref<PopupFindID> self, std::string address) {
    SceneManager::SetLoading(true, LoadingType::BASIC, false);
    Api::ApiFindAccountFromEmail request(address);
    co_await request.Send();
    // The overlay belongs to SceneManager, so it is hidden before the test of self; after that
    // test, a vanished popup would leave it showing.
    SceneManager::SetLoading(false, LoadingType::BASIC, false);
    if (!self) co_return;
    if (request.Response && request.Response->IsSucceed) {
        co_await AlertThenClosePopup(self.Get(), L::Get("popup.findid.successmessage"));
        co_return;
    }
    ShowAccountAlert(request.Response ? request.Response->Message : std::string());
}

}  // namespace Tonvale::UI
