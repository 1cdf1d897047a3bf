#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Component;
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class ControlTeamCompetitionBackground;
class ControlTeamCompetitionSymbolCharacter;
class ControlTeamCompetitionTitle;

// What the event's two popups stage alike: the event's background and title templates placed under an
// anchor, and the symbol characters' fades.
namespace TeamCompetitionStaging {

// The event's background ("teamcompetition_background_{key}") under `parent` at scale one and position
// zero; none, with a log line, when the template is missing or the parent went meanwhile.
engine::Task<engine::Ref<ControlTeamCompetitionBackground>> PlaceBackgroundAsync(std::string eventKey, engine::Ref<engine::RectTransform> parent);
// The event's title ("teamcompetition_title_{key}") under `parent` at scale one and position zero; none
// likewise.
engine::Task<engine::Ref<ControlTeamCompetitionTitle>> PlaceTitleAsync(std::string eventKey, engine::Ref<engine::RectTransform> parent);
// Starts the character's slide and fade to `color`; nothing without a loaded character.
void FadeCharacter(const engine::Ref<ControlTeamCompetitionSymbolCharacter>& character, engine::Color color, float duration, float offset);
// The task of that fade, to wait for; an ended task without a loaded character.
engine::Task<void> FadeCharacterAsync(engine::Ref<ControlTeamCompetitionSymbolCharacter> character, engine::Color color, float duration, float offset);

}  // namespace TeamCompetitionStaging

}  // namespace Tonvale::UI
