#pragma once

#include <cstdint>

#include "features/story/ControlCharacterImage.h"

namespace Tonvale::UI {

// Stand-in until the per-character image views land: the collaboration character, an image view which
// on expression 2 shows its decoration image; the stand-in records the expressions asked for.
class CharacterBrambul : public ControlCharacterImage {
public:
    void ActionEmotion(int32_t index) {
        LastActionEmotion = index;
        if (index == 2) IsDecorationImageShown = true;
    }

    int32_t LastActionEmotion = -1;
    bool IsDecorationImageShown = false;
};

}  // namespace Tonvale::UI
