#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

// A screen's event-banner carousel. Its banners come with the live events; until then it sets up
// nothing.
class ControlEventBannerViewer : public engine::Component {
public:
    engine::Task<void> SetupBanner() { co_return; }
};

}  // namespace Tonvale::UI
