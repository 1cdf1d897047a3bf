#include "features/lobby/GuideTemplates.h"

#include "engine/core/Templates.h"
#include "features/lobby/GuidePopups.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::Lobby {

void RegisterGuideTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupGuideZoveChapterSelect>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupGuideZovePartSelect>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupGuideZoveStageSelect>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupGuideReziAlbum>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupGuideGlobalPlayOptionTooltipOption>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupGuideGlobalPlayOptionTooltipPatternType>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupGuideGlobalPlayOptionTooltipPlayType>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupGuideGlobalPlayOptionTooltipRatingApply>(registry);
}

}  // namespace Tonvale::Lobby
