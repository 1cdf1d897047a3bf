#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Story {

// The templates of the lab story and story player popups.
void RegisterLabStoryTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Story
