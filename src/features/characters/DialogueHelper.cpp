#include "features/characters/DialogueHelper.h"

#include "engine/core/Random.h"
#include "frame/localisation/L.h"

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
    return GroupLines(name, count > 0 ? engine::Random::Range(0, count) : 0);
}

std::vector<std::string> DialogueHelper::GetCharacterMainDialogueByIndex(std::string_view name, int32_t index) {
    return GroupLines(name, index < GroupCount(name) ? index : 0);
}

}  // namespace Tonvale::Helper
