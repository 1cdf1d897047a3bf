#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::UI {

// The templates of the tools' input dialogs: PopupInput, PopupInputString and PopupSetNumber.
void RegisterInputPopupTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
