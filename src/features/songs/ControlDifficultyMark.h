#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// Stand-in until the song list's difficulty marks land: the mark of a track's difficulty in the play's
// track info; it shows nothing yet.
class ControlDifficultyMark : public engine::Component {};

}  // namespace Tonvale::UI
