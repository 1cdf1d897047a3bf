#pragma once

#include <string>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class ControlEmoticonBase;

// The bubble that pops an emoticon above a player's card: it grows past its size, settles, waits and
// shrinks away.
class ControlEmoticonSpeechBubble : public engine::Component {
public:
    static constexpr float ScaleUp = 1.1f;
    static constexpr float ScaleDuration = 0.4f;
    static constexpr float ScaleDefault = 1.0f;
    static constexpr float ScaleDefaultDuration = 0.2f;
    static constexpr float WaitDuration = 1.5f;

    // Moves to `target` and pops the emoticon; a key that is no released emoticon shows nothing.
    engine::Task<void> ShowSpeechBubble(engine::Ref<engine::RectTransform> target, std::string key);
    engine::Task<void> LoadEmoticonItem(std::string key);
    // The animation alone, from scale 0.
    void ShowSpeechBubble();

    engine::Ref<engine::RectTransform> RectBubble;
    engine::Ref<engine::RectTransform> RectEmoticon;
    engine::Ref<engine::RectTransform> RectTarget;
    engine::Ref<ControlEmoticonBase> controlEmoticonBase;
    engine::Sequence seq;

protected:
    void OnDestroy() override;
};

}  // namespace Tonvale::UI
