#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/events/CompetitionTeam.h"
#include "models/events/TeamCompetitionEnums.h"

namespace engine {
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;
class ControlCharacterBase;

// A team's symbol character with its name plate and a speech bubble whose lines follow its mood. The
// character stays invisible from its load until a presentation reveals it.
class ControlTeamCompetitionSymbolCharacter : public engine::Component {
public:
    engine::Task<void> SetupAsync(int32_t teamID, bool doDialogue);
    engine::Task<void> LoadSymbolCharacterAsync();
    void SetCharacterName();
    // Runs the rows of this team and mood: the dialogue rows fill the bubble (the last one stays).
    void DoDialogue();
    void SetDialogueActive(bool on);
    void SetCharacterNameActive(bool on);

    Models::CompetitionTeamSymbolState State = Models::CompetitionTeamSymbolState::DEFAULT;
    engine::Ref<engine::RectTransform> RectDialogue;
    engine::Ref<CRichText> TextDialogue;
    // Always given the same text as TextDialogue.
    engine::Ref<CRichText> TextDialogueShadow;
    engine::Ref<engine::RectTransform> RectCharacterFacePivot;
    engine::Ref<engine::RectTransform> RectCharacterName;
    engine::Ref<CRichText> TextCharacterName;
    // The loaded character view, or none.
    engine::Ref<UI::ControlCharacterBase> ControlCharacterBase;
    std::optional<Models::CompetitionTeam> Team;
};

}  // namespace Tonvale::UI
