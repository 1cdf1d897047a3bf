#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tonvale::Helper {

// The main dialogue lines of a character: localisation keys "maindialogue.{name}.{group}.…".
class DialogueHelper {
public:
    // The lines of a group drawn uniformly from the character's groups; group 0 when it has none.
    static std::vector<std::string> GetCharacterRandomMainDialogue(std::string_view name);
    // The lines of group `index` when the character has that many groups, else of group 0.
    static std::vector<std::string> GetCharacterMainDialogueByIndex(std::string_view name, int32_t index);

private:
    static int32_t GroupCount(std::string_view name);
    static std::vector<std::string> GroupLines(std::string_view name, int32_t group);
};

}  // namespace Tonvale::Helper
