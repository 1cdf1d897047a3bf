#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::UI {

// The song list's popups: the sort chooser, the first visit's finger-mode choice and the audio downloads.
void RegisterSongPopupTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
