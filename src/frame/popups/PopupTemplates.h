#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::UI {

// The popup manager's template and the templates of the six common dialogs.
void RegisterPopupTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
