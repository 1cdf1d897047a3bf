#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tonvale::Models {
class CharacterConnection;
}

namespace Tonvale::Helper {

// The lines of a character's dialogues as localisation keys, in the order of the tables: the main
// dialogues "maindialogue.{name}.{group}.…" and the connection dialogues
// "constellationconnection.{a}-{b}.{group}.…".
class DialogueHelper {
public:
    // The connection dialogues' middle part: the two characters' words.
    static constexpr std::string_view ConnectionMajorFormat = "{0}-{1}";

    // The lines of a group drawn uniformly from the character's groups; group 0 when it has none.
    static std::vector<std::string> GetCharacterRandomMainDialogue(std::string_view name);
    // The lines of group `index` when the character has that many groups, else of group 0.
    static std::vector<std::string> GetCharacterMainDialogueByIndex(std::string_view name, int32_t index);
    // The lines of a group drawn uniformly from the connection's dialogues: the keys that begin with its
    // base, the group's number and ".".
    static std::vector<std::string> GetCharacterConnectionDialogue(const Models::CharacterConnection& connection);

private:
    static int32_t GroupCount(std::string_view name);
    static std::vector<std::string> GroupLines(std::string_view name, int32_t group);
};

}  // namespace Tonvale::Helper
