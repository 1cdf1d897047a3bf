#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tonvale::UI {

// The names that script rows give for content (characters, stage assets, sounds, sound banks, events).
// The tables can come from a server patch, so a name is used only when it is made of ASCII letters,
// digits, '_' and '-': joined to its prefix it then always names a key of the prefix's own kind.
class ScriptNames {
public:
    static bool IsScriptName(std::string_view name);
    // `prefix` + `name`; nullopt, with one error line naming `what` and the name, for any other name.
    static std::optional<std::string> ContentKey(std::string_view prefix, std::string_view name, std::string_view what);
};

}  // namespace Tonvale::UI
