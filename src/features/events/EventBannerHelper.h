#pragma once

#include "engine/core/Task.h"
#include "engine/render/Vector.h"

namespace engine {
class Component;
class GameObject;
}

namespace Tonvale::UI {

// How other screens place the event-banner carousel and refresh it.
class EventBannerHelper {
public:
    // The carousel on `parent` at `position`, set up by `SetupBanner`.
    static engine::Component& BuildViewer(engine::GameObject& parent, engine::Vector2 position);
    // Refreshes the carousel `viewer` that `BuildViewer` made; anything else does nothing.
    static engine::Task<void> SetupBanner(engine::Component* viewer);
};

}  // namespace Tonvale::UI
