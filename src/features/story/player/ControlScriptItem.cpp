/*
 * Builds a row of a built-in dialogue and looks up its text during construction.
 */
#include "features/story/player/ControlScriptItem.h"

#include <utility>

#include "frame/localisation/L.h"

namespace Tonvale::UI {

ControlScriptItem::ControlScriptItem(std::string chapter, int32_t num, std::string scriptProduction, std::string characterKey,
                                     std::string characterStatusKey, UI::CharacterPosition characterPosition)
    : CharacterKey(std::move(characterKey)),
      StatusKey(std::move(characterStatusKey)),
      CharacterPosition(characterPosition),
      ScriptProduction(std::move(scriptProduction)) {
    // Uses the members because the parameters were moved into them. Parts "a", "b", "c", "d" and
    // number 3 give "a.b.c.d.3".
    const std::string key = chapter + "." + ScriptProduction + "." + CharacterKey + "." + StatusKey + "." + std::to_string(num);
    Script = L::Get(key);
}

}  // namespace Tonvale::UI
