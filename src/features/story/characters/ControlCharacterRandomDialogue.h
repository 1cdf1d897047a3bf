#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

class ControlCharacterBase;
class ControlCharacterDialog;

// A character's random lines: one of its numbered line groups ("{path}.{character}.{n}.…") drawn at
// random and played all at once, lines to the bubble, character rows to the view, other rows to the
// generic commands.
class ControlCharacterRandomDialogue : public engine::Component {
public:
    // Plays one random group of the character's lines under `path`; ends at once while a group plays.
    engine::Task<void> CharacterRandomDiologue(std::string characterKey, std::string path);

    engine::Ref<UI::ControlCharacterBase> ControlCharacterBase;
    engine::Ref<UI::ControlCharacterDialog> ControlCharacterDialog;
    bool DialogProgressing = false;

protected:
    // A tap on the bubble hides it when no group plays.
    void Awake() override;
};

}  // namespace Tonvale::UI
