#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::UI {

// The song list's popups: the sort chooser and the first visit's finger-mode choice.
void RegisterSongPopupTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
