#include "features/events/EventBannerHelper.h"

#include "engine/core/GameObject.h"
#include "features/events/ControlEventBannerViewer.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

engine::Component& EventBannerHelper::BuildViewer(engine::GameObject& parent, engine::Vector2 position) {
    return Child("ControlEventBannerViewer", parent, position, {160, 60}).AddComponent<ControlEventBannerViewer>();
}

engine::Task<void> EventBannerHelper::SetupBanner(engine::Component* viewer) {
    auto* carousel = dynamic_cast<ControlEventBannerViewer*>(viewer);
    if (!carousel) co_return;
    engine::Task<void> setup = carousel->SetupBanner();
    co_await setup;
}

}  // namespace Tonvale::UI
