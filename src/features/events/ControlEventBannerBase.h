#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// Stand-in until the event banners land: the component of an event banner template, found on a loaded
// banner instance. It has no behaviour yet.
class ControlEventBannerBase : public engine::Component {};

}  // namespace Tonvale::UI
