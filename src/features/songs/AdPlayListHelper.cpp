#include "features/songs/AdPlayListHelper.h"

#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale {

void AdPlayListHelper::ShowPopupAdNotReady() {
    UI::PopupManager::ShowPopup<UI::PopupAlert>(UI::PopupAlertArgs(L::Get("global.ad.not_ready")), true,
                                                VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

void AdPlayListHelper::ShowPopupAdFailed() {
    UI::PopupManager::ShowPopup<UI::PopupAlert>(UI::PopupAlertArgs(L::Get("global.ad.fail")), true,
                                                VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale
