#pragma once

#include <string_view>

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::Events {

// The sample event's key: its background and title templates are "teamcompetition_background_<key>"
// and "teamcompetition_title_<key>".
inline constexpr std::string_view SampleTeamCompetitionKey = "starfall";

// The team competition's popups and the widgets the event's screens place.
void RegisterTeamCompetitionTemplates(engine::TemplateRegistry& registry);

// The widgets, each on an object of its own, for the screens that place them.
void BuildTeamCompetitionResult(engine::GameObject& root);
void BuildTeamCompetitionUserProgress(engine::GameObject& root);
void BuildTeamCompetitionRankingItem(engine::GameObject& root);
void BuildTeamCompetitionSuperBonusTrackSimple(engine::GameObject& root);
void BuildTeamCompetitionBackground(engine::GameObject& root);

}  // namespace Tonvale::Events
