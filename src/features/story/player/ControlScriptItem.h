#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::UI {

// The character slots of a story row.
enum class CharacterPosition : int32_t { LEFT = 0, CENTER = 1, RIGHT = 2, BOTH = 3, NONE = 4 };

// One row of a short built-in dialogue, made in code. Its text is the localised value of the key
// chapter.production.character.status.number.
class ControlScriptItem {
public:
    ControlScriptItem(std::string chapter, int32_t num, std::string scriptProduction, std::string characterKey,
                      std::string characterStatusKey, UI::CharacterPosition characterPosition);

    std::string CharacterKey;
    std::string StatusKey;
    std::string Script;
    UI::CharacterPosition CharacterPosition = UI::CharacterPosition::LEFT;
    std::string ScriptProduction;
};

}  // namespace Tonvale::UI
