#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::Events {

// The team competition's home popup, its team choice and the choice's team detail.
void RegisterTeamCompetitionScreensTemplates(engine::TemplateRegistry& registry);

// A team detail on `root`, as the team choice places it.
void BuildCompetitionTeamDetail(engine::GameObject& root);

}  // namespace Tonvale::Events
