/*
 * Shows account messages in an alert popup, either on its own or as the last step before another
 * popup is closed.
 */
#include "features/lobby/signin/AccountAlerts.h"

#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::UI {

void ShowAccountAlert(std::string text) {
    PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(std::move(text)), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> AlertThenClosePopup(engine::Ref<Popup> popup, std::string text) {
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::move(text)), true,
                                                          VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    // The popup may have gone while the alert was open, so its reference is tested again.
    if (popup) popup->Close();
}

}  // namespace Tonvale::UI
