#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Map.h"
#include "models/play/PlayType.h"
#include "play/field/screen/ControlGamePlayUI.h"

namespace Tonvale::UI {

class IIngameActionNoteHit;

// Stand-in until the play decorations land: it keeps what it was set up with and loads no decoration.
class ControlIngameActionDecorationManager {
public:
    void Init(int32_t albumID, Models::PlayType playType, ControlGamePlayUI* ui) {
        AlbumID = albumID;
        PlayType = playType;
        controlGamePlayUI = ui;
    }
    engine::Task<void> RefreshDecorationAsync(Models::Map map) {
        ++refreshCount;
        (void)map;
        co_return;
    }

    // The loaded decorations, each an in-play listener.
    std::vector<IIngameActionNoteHit*> ControlIngameActionDecorationList;
    int32_t AlbumID = 0;
    Models::PlayType PlayType = Models::PlayType::FREE_PLAY;
    engine::Ref<ControlGamePlayUI> controlGamePlayUI;
    int32_t refreshCount = 0;
};

}  // namespace Tonvale::UI
