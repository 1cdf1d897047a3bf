#include "play/field/ControlIngameNotePanel.h"

#include "engine/core/GameObject.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"
#include "play/field/actions/ControlIngameActionTriggerNoteBase.h"
#include "play/field/actions/IngameActionHelper.h"

namespace Tonvale::UI {

// perfect, great, good; both tables score up to 1,000,000.
const IngameLogicConfig ControlIngameNotePanel::ingameLogicConfig({{50, 1.0, true}, {70, 0.8, true}, {140, 0.5, true}},
                                                                  1000000.0);
const IngameLogicConfig ControlIngameNotePanel::ingameLogicConfigLunatic({{25, 1.0, true}, {50, 0.8, true}, {90, 0.5, true}},
                                                                         1000000.0);

void ControlIngameNotePanel::FireIngameAction(int32_t paramA, int32_t paramB) {
    const std::string name = IngameActionHelper::GetIngameActionName(paramA);
    for (const auto& asset : IngameActionAssetList) {
        if (!asset || asset->GetGameObject().name != name) continue;
        VodiVoza::LoomTaskExtension::Run(asset->IngameAction(engine::Ref<ControlIngameNotePanel>(this), paramB),
                                         VodiVoza::LoomTaskLevel::LEVEL_0);
        return;
    }
    Log::Error("에셋이 없습니다 " + name);
}

}  // namespace Tonvale::UI
