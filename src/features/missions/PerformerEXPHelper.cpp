#include "features/missions/PerformerEXPHelper.h"

#include "engine/core/GameObject.h"
#include "features/missions/ControlPerformerEXP.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale {

engine::Component& PerformerEXPHelper::BuildPerformerEXP(engine::GameObject& parent) {
    return UI::Child("ControlPerformerEXP", parent, {0, 300}, {300, 40}).AddComponent<UI::ControlPerformerEXP>();
}

engine::Task<void> PerformerEXPHelper::ShowPerformerEXPAsync(engine::Ref<engine::Component> overlay) {
    auto* performer = dynamic_cast<UI::ControlPerformerEXP*>(overlay.Get());
    if (!performer) co_return;
    co_await performer->ShowPerformerEXPAsync();
}

}  // namespace Tonvale
