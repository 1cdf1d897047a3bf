#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/album/Album.h"
#include "models/play/IngameEndState.h"

namespace Tonvale {
class IngameLogic;
}

namespace Tonvale::UI {

class ControlReziAlbumResultStageItem;

// The stage cards of an album run, one per chart of the album, revealed one after another.
class ControlReziAlbumResultStage : public engine::Component {
public:
    static constexpr float waitNextStage = 0.5f;

    // Set in the template: at least as many cards as an album has charts, in display order.
    std::vector<engine::Ref<ControlReziAlbumResultStageItem>> ControlReziAlbumResultStageItemList;

    std::vector<std::shared_ptr<IngameLogic>> ingameLogicList;
    std::vector<int32_t> mapIDList;

    // Sets every card up at once; a card past the album's charts is hidden, one past the stages played
    // shows an unplayed stage.
    engine::Task<void> SetupAsync(std::vector<std::shared_ptr<IngameLogic>> logics, std::vector<int32_t> mapIDs, IngameEndState endState,
                                  Models::Album album);
    engine::Task<void> ShowStages();
};

}  // namespace Tonvale::UI
