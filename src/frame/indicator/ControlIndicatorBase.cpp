/*
 * Gates taps that need an account: after a false answer Global::User() is a signed-in user, which
 * ObtainItem relies on.
 */
#include "frame/indicator/ControlIndicatorBase.h"

#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "frame/util/Global.h"
#include "net/User.h"

namespace Tonvale::UI {

bool ControlIndicatorBase::OpenLoginForGuest() {
    const auto user = Global::User();
    if (!user) return true;
    if (!user->IsGuest) return false;
    Routes::ShowLoginPopup();
    return true;
}

}  // namespace Tonvale::UI
