#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"

namespace Tonvale::UI {

// Stand-in until the character views land: the component of a character template, found on a loaded
// character instance. It keeps the colour its callers give it and the last effect asked for, and draws
// nothing.
class ControlCharacterBase : public engine::Component {
public:
    // The character and its decoration at once.
    void SetCharacterAndDecorationColor(engine::Color color) { CharacterColor = color; }
    // Fades to `colorAfter` over `duration` seconds; the stand-in does not move.
    engine::Task<void> FadeShowCharacterAndDecoration(engine::Color colorAfter, float duration, bool addPostionValue);
    // Effect number `effectIndex` with its status word ("go" starts it).
    engine::Task<void> DoCharacterEffect(std::string effectStatus, int32_t effectIndex);

    engine::Color CharacterColor = engine::Color::White();
    std::string LastEffectStatus;
    int32_t LastEffectIndex = -1;
};

}  // namespace Tonvale::UI
