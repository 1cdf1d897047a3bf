#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {

class PopupYesNo;

// The yes/no dialog's panel, text and three buttons, for the templates of dialogs derived from it.
// The panel is the child "Panel" of `root`.
void BuildYesNo(engine::GameObject& root, PopupYesNo& popup);

// The popup manager's template and the templates of the six common dialogs.
void RegisterPopupTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
