#include "features/settings/SettingsTemplates.h"

#include "engine/core/Templates.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/PopupSetting3.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::Settings {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupSetting3>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupPlayCustomize>(registry);
}

}  // namespace Tonvale::Settings
