#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// Stand-in until the character views land: the component of a character template, found on a loaded
// character instance. It has none of the views' drawing, colours, fades or effects yet.
class ControlCharacterBase : public engine::Component {};

}  // namespace Tonvale::UI
