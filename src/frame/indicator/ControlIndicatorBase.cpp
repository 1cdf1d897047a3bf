#include "frame/indicator/ControlIndicatorBase.h"

#include "features/lobby/signin/PopupLogin2.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "net/User.h"

namespace Tonvale::UI {

bool ControlIndicatorBase::OpenLoginForGuest() {
    const auto user = Global::User();
    if (!user) return true;
    if (!user->IsGuest) return false;
    PopupManager::ShowPopup<PopupLogin2>(PopupLoginArgs{}, true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    return true;
}

}  // namespace Tonvale::UI
