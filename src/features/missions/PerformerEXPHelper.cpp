/*
 * Lets other features use the experience overlay without its concrete type: one call builds it
 * under a parent, the other takes it back as a component and awaits its show.
 */
#include "features/missions/PerformerEXPHelper.h"

#include "engine/core/GameObject.h"
#include "features/missions/ControlPerformerEXP.h"
#include "features/missions/PerformerTemplates.h"

namespace Tonvale {

engine::Component& PerformerEXPHelper::BuildPerformerEXP(engine::GameObject& parent) { return Missions::BuildPerformerEXPOverlay(parent); }

engine::Task<void> PerformerEXPHelper::ShowPerformerEXPAsync(engine::Ref<engine::Component> overlay) {
    // A null pointer or another component type fails the cast.
    auto* performer = dynamic_cast<UI::ControlPerformerEXP*>(overlay.Get());
    if (!performer) co_return;
    auto show = performer->ShowPerformerEXPAsync();
    co_await show;
}

}  // namespace Tonvale
