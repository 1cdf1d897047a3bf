#pragma once

#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class AudioSource;
class Image;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;

// The album character's line: types the text at the language's reading speed into a scrolling view that
// keeps the newest text in sight, with a looping voice while it types. Taps on the text wait until it ends.
class ControlAutoScrollReziAlbum : public engine::Component {
public:
    // Stops what a previous line left running, then types this one.
    void ShowAutoScrollDialogue(std::string text);
    // Stops the typing where it stands, the scrolling and the voice.
    void ResetTween();
    bool IsTyping() const { return tweenDialogue.IsPlaying(); }

    // Set in the template; the voice may be empty.
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Ref<engine::Image> ImageTouch;
    engine::Ref<CRichText> TextDialogue;
    engine::Ref<engine::AudioSource> AudioSourceDialogue;

    // The running typing tween, or an empty handle.
    engine::Tween tweenDialogue;

private:
    static engine::Task<void> AutoScroll(engine::Ref<ControlAutoScrollReziAlbum> self, int32_t generation);
    void StopVoice();

    // A new line ends the auto-scroll of the line before it.
    int32_t autoScrollGeneration = 0;
};

}  // namespace Tonvale::UI
