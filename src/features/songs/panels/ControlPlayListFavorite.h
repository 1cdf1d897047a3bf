#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

class ControlLoading;

// The favourite button of the song list: adds or removes one track from the player's favourites, with a
// spinner while the request runs. A guest is sent to the login popup instead.
class ControlPlayListFavorite : public engine::Component {
public:
    // Decides between add and remove by the local list when it starts.
    engine::Task<void> OnClickPlayListFavorite(int64_t trackID);

    engine::Ref<UI::ControlLoading> ControlLoading;
};

}  // namespace Tonvale::UI
