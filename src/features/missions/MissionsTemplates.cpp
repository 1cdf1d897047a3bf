#include "features/missions/MissionsTemplates.h"

#include "features/missions/PopupBattlePass.h"
#include "features/missions/PopupMission2.h"
#include "features/missions/PopupMissionResearchable.h"
#include "features/missions/PopupMissionResearchable2.h"
#include "features/missions/PopupPerformerLevel.h"
#include "features/missions/SceneAchievement.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Missions {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupBattlePass>(registry, UI::BuildPopupStandIn);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupPerformerLevel>(registry, UI::BuildPopupStandIn);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupMission2>(registry, UI::BuildPopupStandIn);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupMissionResearchable>(registry, UI::BuildPopupStandIn);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupMissionResearchable2>(registry, UI::BuildPopupStandIn);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneAchievement>(registry, UI::BuildSceneStandIn);
}

}  // namespace Tonvale::Missions
