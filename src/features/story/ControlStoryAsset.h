#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// Stand-in until the story assets land: the component of a story stage object, found on a loaded
// stage instance. It has no behaviour yet.
class ControlStoryAsset : public engine::Component {};

}  // namespace Tonvale::UI
