#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Story {

// The templates of the story mode's chapter select, its pack-icon popup and the story list.
void RegisterZoveModeTemplates(engine::TemplateRegistry& registry);
// The part select, its part-track popup and the stage select with its nodes and mission panel.
void RegisterZoveStageTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Story
