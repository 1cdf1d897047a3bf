#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class ControlEventBanner;

// A screen's event-banner carousel with its frame: hidden for a guest and while no banner is shown.
class ControlEventBannerViewer : public engine::Component {
public:
    // The viewer's template on `parent` at `position`.
    static ControlEventBannerViewer& Build(engine::GameObject& parent, engine::Vector2 position);

    // Run once when the screen opens.
    engine::Task<void> SetupBanner();
    engine::Task<void> RefreshBanner();

    engine::Ref<ControlEventBanner> CTR_EventBanner;
    engine::Ref<engine::RectTransform> RectMainRoot;
};

}  // namespace Tonvale::UI
