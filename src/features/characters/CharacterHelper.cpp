#include "features/characters/CharacterHelper.h"

namespace Tonvale::Helper {

std::string CharacterHelper::GetCharacterKeyFromRootCharacterKey(std::string_view rootCharacterKey) {
    std::string_view second;
    if (auto dot = rootCharacterKey.find('.'); dot != std::string_view::npos) {
        second = rootCharacterKey.substr(dot + 1);
        second = second.substr(0, second.find('.'));
    }
    return "character." + std::string(second);
}

}  // namespace Tonvale::Helper
