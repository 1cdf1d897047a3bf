/*
 * Puts the static state of the frame's managers, settings and helpers back to its start by calling
 * the reset of each in turn. Static objects outlive a single test, so a manager, queue or setting
 * left out here would carry its values into the next one.
 */
#include "frame/util/FrameStaticState.h"

#include "frame/assets/AkBankLoader.h"
#include "frame/assets/PackIconManager.h"
#include "frame/data/DataEncryptor.h"
#include "frame/data/PoolManager.h"
#include "frame/localisation/LocalizationStaticState.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AdManager.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/services/MobileNotificationManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/toasts/ToastTopMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "net/LoginHelper.h"
#include "ui/kit/widgets/KitStaticState.h"

namespace Tonvale {

void ResetFrameStaticState() {
    VodiVoza::UI::SceneManager::Reset();
    VodiVoza::LoomTask::Reset();
    VodiVoza::MultiTask::Reset();
    UI::Indicator::Reset();
    UI::PopupManager::Reset();
    // Also empties the banner queue; an entry left in it would keep the next request from starting
    // a showing.
    UI::ToastTopMessageManager::Reset();
    UI::ToastMessageManager::Reset();
    Util::Reset();
    Global::Reset();
    UserConfigs::Reset();
    Helper::DataEncryptor::Reset();
    ResetLocalizationStaticState();
    Routes::ResetPlayStatics();
    Routes::ResetSocketStatics();
    // Kiosk routes have no reset of their own, so an empty set replaces them.
    Routes::SetKioskRoutes({});
    UI::ResetKitStaticState();
    VodiVoza::PoolManager::Reset();
    PackIconManager::Reset();
    AkBankLoader::Reset();
    LoginHelper::Reset();
    AdManager::Reset();
    AmplitudeManager::Reset();
    VodiVoza::UI::MobileNotificationManager::Reset();
}

}  // namespace Tonvale
