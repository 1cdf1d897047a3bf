#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "features/story/ControlScriptItem2.h"

namespace Tonvale::UI {

// Stand-in until the character views land: the component of a character template, found on a loaded
// character instance. It keeps the colour its callers give it, the character it was set up for and the
// last effect and script command asked for, and draws nothing.
class ControlCharacterBase : public engine::Component {
public:
    // Prepares the view for that character.
    virtual void Setup(std::string characterKey, int32_t emotionIndex, bool showDecoration);
    // The character's motion or expression command of a script row; the stand-in only records it.
    engine::Task<void> HomeDoScript(ControlScriptItem2 row, std::function<void()> onFinished);
    // The character and its decoration at once.
    void SetCharacterAndDecorationColor(engine::Color color) { CharacterColor = color; }
    // Fades to `colorAfter` over `duration` seconds; the stand-in does not move.
    engine::Task<void> FadeShowCharacterAndDecoration(engine::Color colorAfter, float duration, bool addPostionValue);
    // Lights the character as the speaker (on) or dims it; the stand-in only records the call.
    engine::Task<void> FadeCharacter(bool isOn, std::string option);
    // Effect number `effectIndex` with its status word ("go" starts it).
    engine::Task<void> DoCharacterEffect(std::string effectStatus, int32_t effectIndex);

    engine::Color CharacterColor = engine::Color::White();
    std::string LastEffectStatus;
    std::string CharacterKey;
    int32_t EmotionIndex = 0;
    bool ShowDecoration = false;
    // The first seven segments of the last script row.
    std::string LastScriptKey;
    std::optional<bool> LastFadeOn;
    std::string LastFadeOption;
    int32_t LastEffectIndex = -1;
};

}  // namespace Tonvale::UI
