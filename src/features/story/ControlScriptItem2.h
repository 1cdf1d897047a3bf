#pragma once

#include <string>
#include <vector>

namespace Tonvale::UI {

// One story script row, read from the dot-separated fields of its localisation key. Stand-in until the
// story player lands: only the fields and the action type.
class ControlScriptItem2 {
public:
    explicit ControlScriptItem2(std::string key);

    std::string Key;
    std::vector<std::string> Fields;
    // The seventh field ("dialogue", "character", ...); empty when the key has fewer.
    std::string ScriptActionType;
};

}  // namespace Tonvale::UI
