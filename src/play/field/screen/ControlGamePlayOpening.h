#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/play/PlayType.h"
#include "play/field/screen/GamePlayOpeningType.h"

namespace Tonvale::Models {
class Album;
}

namespace Tonvale::UI {

class ControlGamePlayOpeningItemBase;

// The play screen's openings, one a GamePlayOpeningType; each is active only while it plays.
class ControlGamePlayOpening : public engine::Component {
public:
    // Hides every opening.
    void InitOpening();
    // Shows the opening of that type, waits for it and hides it; a type without an opening ends at once.
    engine::Task<void> PlayOpening(int32_t openingType);

    // The opening of a play: a challenge album play by the album's difficulty (and, at the highest, by
    // the stage), every other play by lunatic mode. `album` is the album of an album play, else null.
    static GamePlayOpeningType GetOpeningType(Models::PlayType playType, const Models::Album* album, int32_t stageIndex,
                                              bool isLunatic);

    // Indexed by GamePlayOpeningType.
    std::vector<engine::Ref<ControlGamePlayOpeningItemBase>> OpeningList;
};

}  // namespace Tonvale::UI
