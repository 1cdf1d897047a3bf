/*
 * Gives the home buttons their shared press: a guest is sent to the login popup, anyone else's
 * content type goes to the callback.
 */
#include "features/lobby/ControlLobbyContentBase.h"

#include "engine/core/GameObject.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "net/User.h"

namespace Tonvale::UI {

void ControlLobbyContentBase::ShowPopupLogin() {
    PopupManager::ShowPopup<PopupLogin2>(PopupLoginArgs{}, true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> ControlLobbyContentBase::PlainPress() {
    if (IsGuest()) ShowPopupLogin();
    else CallPressedAction();
    co_return;
}

void ControlLobbyContentBase::CallPressedAction() {
    // Calling an empty std::function throws, so a press before the callback is set does nothing.
    if (actionPressedResult) actionPressedResult(ContentType);
}

void ControlLobbyContentBase::SetAlarm(bool on) {
    if (RectAlarm) RectAlarm->SetActive(on);
}

bool ControlLobbyContentBase::IsGuest() {
    const auto user = Global::User();
    // No user counts as a guest.
    return !user || user->IsGuest;
}

}  // namespace Tonvale::UI
