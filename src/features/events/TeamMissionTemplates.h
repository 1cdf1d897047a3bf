#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::Events {

// The row of an event mission of the team competition, as the mission popup lists it.
void BuildTeamCompetitionEventMissionRow(engine::GameObject& root);
// The row of a team mission, as the event popup's team mission list shows it.
void BuildCompetitionTeamMissionRow(engine::GameObject& root);
// The team mission list over its scroll view; the event popup places it.
void BuildCompetitionTeamMissionManager(engine::GameObject& root);

void RegisterTeamMissionTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Events
