#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Task.h"
#include "features/story/ControlCharacterBase.h"

namespace Tonvale::UI {

// Stand-in until the character views land: the skeletal-animation character view. It remembers what it
// was set up with and the emotion and pose asked for, and draws nothing.
class ControlCharacterSpineGraphic : public ControlCharacterBase {
public:
    // The view keeps the scale it is given.
    bool IsNotSetupScale = false;

    void Setup(std::string characterKey, int32_t emotionIndex, bool showDecoration) {
        CharacterKey = std::move(characterKey);
        EmotionIndex = emotionIndex;
        ShowDecoration = showDecoration;
    }
    // Plays emotion number `emotion`, looping when `loop`.
    void EmotionSpine(int32_t emotion, bool loop) {
        EmotionIndex = emotion;
        EmotionLoop = loop;
    }
    // Changes to pose number `pose`.
    engine::Task<void> ChangePoseAndReset(int32_t pose) {
        Pose = pose;
        co_return;
    }

    std::string CharacterKey;
    int32_t EmotionIndex = 0;
    bool ShowDecoration = false;
    bool EmotionLoop = false;
    int32_t Pose = -1;
};

}  // namespace Tonvale::UI
