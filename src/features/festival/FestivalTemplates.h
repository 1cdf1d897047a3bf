#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Festival {

// The exhibition kiosk's templates (its front scene), and the kiosk's routes: the play log and the way
// back to the front scene. Only the exhibition build registers them.
void RegisterFestivalTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Festival
