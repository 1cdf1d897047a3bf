#pragma once

#include "engine/Component.h"

namespace VodiVoza {

// An empty component: the host on which the frame task runners step their tasks.
class MonoBase : public engine::Component {};

}  // namespace VodiVoza
