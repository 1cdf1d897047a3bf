/*
 * Drives the stage cards of an album run. SetupAsync stores the stage logics and chart ids, then
 * prepares the cards as one batch; ShowStages takes its count from the stored ids, so it has
 * nothing to reveal before that setup. Both match card and chart by index.
 */
#include "features/album/result/ControlReziAlbumResultStage.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "features/album/result/ControlReziAlbumResultStageItem.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "models/album/Album.h"
#include "play/field/IngameLogic.h"

namespace Tonvale::UI {

engine::Task<void> ControlReziAlbumResultStage::SetupAsync(std::vector<std::shared_ptr<IngameLogic>> logics, std::vector<int32_t> mapIDs,
                                                           IngameEndState endState, Models::Album album) {
    ingameLogicList = std::move(logics);
    mapIDList = std::move(mapIDs);
    for (std::size_t i = 0; i < ControlReziAlbumResultStageItemList.size(); ++i) {
        const auto& card = ControlReziAlbumResultStageItemList[i];
        if (!card) continue;
        if (i >= mapIDList.size()) {
            card->GetGameObject().SetActive(false);
            continue;
        }
        // With three charts and two logics, the third card gets null and shows as unplayed.
        std::shared_ptr<IngameLogic> logic = i < ingameLogicList.size() ? ingameLogicList[i] : nullptr;
        VodiVoza::MultiTask::AddTask(card->SetupAsync(std::move(logic), mapIDList[i], endState, album));
    }
    auto batch = VodiVoza::MultiTask::RunMultiTask();
    co_await batch;
}

engine::Task<void> ControlReziAlbumResultStage::ShowStages() {
    engine::Ref<ControlReziAlbumResultStage> self(*this);
    const std::size_t count = mapIDList.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Tested at the top of each pass, because the delay below may outlive the component.
        if (!self) co_return;
        if (i < ControlReziAlbumResultStageItemList.size()) {
            if (const auto& card = ControlReziAlbumResultStageItemList[i]) {
                card->GetGameObject().SetActive(true);
                // Not awaited, so a card may still be counting when the next one starts; three
                // cards start at about 0, 0.5 and 1 second.
                VodiVoza::LoomTaskExtension::Run(card->ShowStageResult(), VodiVoza::LoomTaskLevel::LEVEL_0);
            }
        }
        co_await engine::Delay(waitNextStage);
    }
}

}  // namespace Tonvale::UI
