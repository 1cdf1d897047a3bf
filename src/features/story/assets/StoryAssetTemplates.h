#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Story {

// The story stage's asset templates, "storyasset_{name}": the choice widget, the backgrounds, the still
// images and the itchlight.
void RegisterStoryAssetTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Story
