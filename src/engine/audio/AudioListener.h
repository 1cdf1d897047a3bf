#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where the host hears from. Our mixer has no positional sound, so every source is heard whether or
// not a listener exists, and a second listener changes nothing.
class AudioListener : public Component {
public:
    // The volume of all output, 0 to 1.
    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace engine
