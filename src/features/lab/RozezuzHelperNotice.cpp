/*
 * Builds a mission card under the given parent and starts SetupAsync for it without waiting, so
 * the caller must not count on a filled card on return; a card that cannot be built ends the call
 * there.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "features/lab/ControlLabMissionItem.h"
#include "features/lab/RozezuzHelper.h"
#include "features/lab/SceneZuzuLabTemplate.h"
#include "frame/tasks/LoomTask.h"
#include "models/lab/LabMission.h"

namespace Tonvale::Helper {

void RozezuzHelper::ShowNoticeMissionCard(engine::GameObject& parent, const Models::LabMission& mission) {
    engine::Ref<engine::GameObject> card = engine::Build("ControlLabMissionItem", Lab::BuildLabMissionCard, &parent);
    if (!card) return;
    if (auto* item = card->GetComponent<UI::ControlLabMissionItem>())
        VodiVoza::LoomTaskExtension::Run(item->SetupAsync(mission), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace Tonvale::Helper
