#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// Stand-in until the play-field stickers land: the component of a sticker template, found on a loaded
// sticker instance. It has no behaviour yet.
class ControlSticker : public engine::Component {};

}  // namespace Tonvale::UI
