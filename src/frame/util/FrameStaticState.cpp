#include "frame/FrameStaticState.h"

#include "features/characters/SceneGamePlaySkillHelper.h"
#include "features/characters/SkillManager.h"
#include "frame/DataEncryptor.h"
#include "frame/Global.h"
#include "frame/Indicator.h"
#include "frame/LocalizationStaticState.h"
#include "frame/LoomTask.h"
#include "frame/MultiTask.h"
#include "frame/PopupManager.h"
#include "frame/SceneManager.h"
#include "frame/ToastTopMessageManager.h"
#include "frame/UserConfigs.h"
#include "frame/Util.h"
#include "play/field/IngameHpHelper.h"
#include "ui/kit/widgets/KitStaticState.h"

namespace Tonvale {

void ResetFrameStaticState() {
    VodiVoza::UI::SceneManager::Reset();
    VodiVoza::LoomTask::Reset();
    VodiVoza::MultiTask::Reset();
    UI::Indicator::Reset();
    UI::PopupManager::Reset();
    UI::ToastTopMessageManager::Reset();
    Util::Reset();
    Global::Reset();
    UserConfigs::Reset();
    Helper::DataEncryptor::Reset();
    ResetLocalizationStaticState();
    IngameHpHelper::Reset();
    SkillManager::Reset();
    SceneGamePlaySkillHelper::Reset();
    UI::ResetKitStaticState();
}

}  // namespace Tonvale
