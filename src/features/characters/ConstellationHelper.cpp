#include "features/characters/ConstellationHelper.h"

#include <memory>

#include "engine/base/Strings.h"
#include "frame/util/Global.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterLevelSystem.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "net/User.h"

namespace Tonvale::Helper {

bool ConstellationHelper::TryGetConstellationCharacter(std::string_view rootCharacterKey,
                                                       const Models::ConstellationCharacter*& constellationCharacter) {
    constellationCharacter = nullptr;
    const auto user = Global::User();
    if (!user) return false;
    const std::string wanted = engine::strings::ToLowerInvariant(rootCharacterKey);
    constellationCharacter = FirstOf(user->ConstellationCharacters, [&](const Models::ConstellationCharacter& c) {
        return engine::strings::ToLowerInvariant(c.RootCharacterKey) == wanted;
    });
    return constellationCharacter != nullptr;
}

bool ConstellationHelper::ExpReturnLevel(std::string_view rootCharacterKey, std::vector<int32_t>& expList, int32_t& level,
                                         int32_t& listIndex, int32_t& lastExp, bool& isReverseReady) {
    expList.clear();
    level = listIndex = lastExp = 0;
    isReverseReady = false;
    const auto user = Global::User();
    const Models::ConstellationCharacter* character = nullptr;
    if (!user || !TryGetConstellationCharacter(rootCharacterKey, character)) return false;
    const Models::CharacterAwaken* awaken = FirstOf(user->CharacterAwakens, [&](const Models::CharacterAwaken& a) {
        return a.RootCharacterKey == character->RootCharacterKey;
    });
    const Models::UserConstellationCharacter* owned = FirstOf(user->UserConstellationCharacters, [&](const Models::UserConstellationCharacter& c) {
        return c.ConstellationCharacterID == character->ID;
    });
    if (!awaken || !owned) return false;
    const Models::UserCharacterAwaken* reached = FirstOf(user->UserCharacterAwakens, [&](const Models::UserCharacterAwaken& a) {
        return a.CharacterAwakenID == awaken->ID;
    });
    const Models::CharacterLevelSystem* levels = FirstOf(user->CharacterLevelSystems, [&](const Models::CharacterLevelSystem& s) {
        return s.ID == awaken->CharacterLevelSystemPk;
    });
    const auto reverse = static_cast<size_t>(owned->CurrentReverse);
    if (!reached || !levels || owned->CurrentReverse < 0 || reverse >= levels->LevelExps.size() || reverse >= reached->CurrentExps.size())
        return false;
    expList = levels->LevelExps[reverse];
    if (expList.empty()) return false;
    const int32_t exp = reached->CurrentExps[reverse];
    for (size_t k = 0; k < expList.size(); ++k) {
        if (expList[k] >= exp) {
            listIndex = static_cast<int32_t>(k);
            break;
        }
    }
    const auto index = static_cast<size_t>(listIndex);
    if (exp == expList[index]) {
        level = listIndex + 1;
        if (index + 1 == expList.size()) {
            lastExp = expList[index] - (index > 0 ? expList[index - 1] : 0);
            isReverseReady = true;
        }
    } else {
        level = listIndex;
        lastExp = exp - (index > 0 ? expList[index - 1] : 0);
    }
    return true;
}

float ConstellationHelper::GetExpPercent(const std::vector<int32_t>& list, int32_t listIndex, int64_t exp) {
    if (listIndex < 0 || static_cast<size_t>(listIndex) >= list.size()) return 0.0f;
    const auto index = static_cast<size_t>(listIndex);
    const int64_t width = index > 0 ? list[index] - list[index - 1] : list[0];
    return width > 0 ? static_cast<float>(exp) / static_cast<float>(width) : 0.0f;
}

int32_t ConstellationHelper::GetConstellationResultEmotion(std::string_view rootCharacterKey, int32_t result) {
    const auto user = Global::User();
    if (!user || user->IsGuest) return 0;
    const Models::ConstellationCharacter* character = nullptr;
    if (!TryGetConstellationCharacter(rootCharacterKey, character)) return 0;
    const bool owned = FirstOf(user->UserConstellationCharacters, [&](const Models::UserConstellationCharacter& c) {
                           return c.ConstellationCharacterID == character->ID;
                       }) != nullptr;
    return owned ? result : 0;
}

}  // namespace Tonvale::Helper
