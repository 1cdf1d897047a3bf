/*
 * Turns a character's name, or a pair of connected characters, into the localisation keys of one
 * group of dialogue lines. Each lookup builds a key prefix, takes the key count under it as the
 * number of groups, settles on a group number and collects the keys of that group. No state is
 * kept between calls.
 */
#include "features/characters/DialogueHelper.h"

#include "engine/base/Format.h"
#include "engine/core/Random.h"
#include "features/characters/CharacterHelper.h"
#include "frame/localisation/L.h"
#include "models/characters/CharacterConnection.h"

namespace Tonvale::Helper {

namespace {

constexpr std::string_view kMainDialogue = "maindialogue";

}  // namespace

int32_t DialogueHelper::GroupCount(std::string_view name) {
    return L::GetNumberOfKeys(std::string(kMainDialogue) + "." + std::string(name) + ".");
}

std::vector<std::string> DialogueHelper::GroupLines(std::string_view name, int32_t group) {
    return L::GetKeyList(std::string(kMainDialogue) + "." + std::string(name) + "." + std::to_string(group) + ".");
}

std::vector<std::string> DialogueHelper::GetCharacterRandomMainDialogue(std::string_view name) {
    const int32_t count = GroupCount(name);
    // A count of 0 skips the draw and asks for group 0.
    return GroupLines(name, count > 0 ? engine::Random::Range(0, count) : 0);
}

std::vector<std::string> DialogueHelper::GetCharacterMainDialogueByIndex(std::string_view name, int32_t index) {
    // With three groups, index 2 is used as given and 3 falls back to 0. Only the upper end is
    // checked, so index must not be negative.
    return GroupLines(name, index < GroupCount(name) ? index : 0);
}

std::vector<std::string> DialogueHelper::GetCharacterConnectionDialogue(const Models::CharacterConnection& connection) {
    // The order of the words matters: root character first, connected one second, so a-b and b-a
    // have separate dialogues.
    const std::string pair = engine::Format(ConnectionMajorFormat, CharacterHelper::CharacterWord(connection.RootCharacterKey),
                                            CharacterHelper::CharacterWord(connection.ConnectionKey));
    const std::string base = engine::Format("constellationconnection.{0}", pair);
    const int32_t count = L::GetNumberOfKeys(base);
    const int32_t group = count > 0 ? engine::Random::Range(0, count) : 0;
    // With the dot after the number, group 1 does not take the lines of group 10 and up.
    const std::string prefix = engine::Format("{0}.{1}.", base, group);
    std::vector<std::string> lines;
    for (std::string& key : L::GetKeyList(prefix))
        if (key.starts_with(prefix)) lines.push_back(std::move(key));
    return lines;
}

}  // namespace Tonvale::Helper
