#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

// Stand-in until the performer experience lands: the change of the performer experience after a play,
// which the stand-in counts and does not show.
class ControlPerformerEXP : public engine::Component {
public:
    engine::Task<void> ShowPerformerEXPAsync() {
        ++ShownCount;
        co_return;
    }

    int ShownCount = 0;
};

}  // namespace Tonvale::UI
