#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

// The openings a play stage can show before its notes start.
enum class GamePlayOpeningType : int32_t {
    ASTRAL_LINK_IN = 0,
    LUNATIC = 1,
    REZI_ALBUM_FIRST_STAGE = 2,
    REZI_ALBUM_SECOND_STAGE = 3,
    REZI_ALBUM_LAST_STAGE = 4,
    REZI_ALBUM_INVITATION = 5,
    REZI_ALBUM_LAST_TRAIL = 6,
    REZI_ALBUM_TRIAL = 7,
};

// Stand-in until the opening clips land: it keeps the openings it was asked to play, in order, and
// ends each at once.
class ControlGamePlayOpening : public engine::Component {
public:
    // Hides every opening.
    void InitOpening();
    engine::Task<void> PlayOpening(GamePlayOpeningType type) {
        Played.push_back(type);
        co_return;
    }

    std::vector<GamePlayOpeningType> Played;
};

}  // namespace Tonvale::UI
