/*
 * Tests a script-given name character by character and joins it to its prefix only when it passes.
 */
#include "features/story/player/ScriptNames.h"

#include <algorithm>

#include "frame/util/Log.h"

namespace Tonvale::UI {

bool ScriptNames::IsScriptName(std::string_view name) {
    // all_of holds for an empty range, so an empty name needs its own test.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::optional<std::string> ScriptNames::ContentKey(std::string_view prefix, std::string_view name, std::string_view what) {
    if (IsScriptName(name)) return std::string(prefix) + std::string(name);
    // A name such as "a.b" ends here, because '.' fails the test.
    Log::Error("story script: the {0} name \"{1}\" is not a plain name; nothing is loaded", what, name);
    return std::nullopt;
}

}  // namespace Tonvale::UI
