#pragma once

#include "engine/core/Task.h"

namespace Tonvale::UI {

// What a screen that opens the pre-play option popup offers it: its own animations around the popup.
class IGlobalPlayOption {
public:
    virtual ~IGlobalPlayOption() = default;
    // Played after the popup's content is ready and before the popup's opening animation.
    virtual engine::Task<void> AnimationBeforOpen() { co_return; }
    // The screen comes back when the popup closes without a play.
    virtual engine::Task<void> PlayOptionCloseAction() = 0;
};

}  // namespace Tonvale::UI
