#pragma once

#include "engine/core/Component.h"

namespace VodiVoza {

// An empty component: the host on which the frame task runners step their tasks.
class MonoBase : public engine::Component {};

}  // namespace VodiVoza
