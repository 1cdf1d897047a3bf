#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class CButton;

// The speech bubble of a character outside the story popup: types one line into itself at the
// interface language's text speed and then shows its end mark. The bubble stays up after the line;
// its owner hides it.
class ControlCharacterDialog : public engine::Component {
public:
    // Seconds the line takes at the current language's speed (its visible characters counted).
    static float TypingSeconds(const std::string& narration);

    // Shows the bubble, types the line and calls `onFinished`. A line cut short (a later line, StopDialog,
    // the bubble destroyed) still calls `onFinished`, so whoever waits for it goes on.
    engine::Task<void> Dialog(std::string narration, std::function<void()> onFinished);
    // Stops the typing, clears IsDialoging and hides the bubble.
    void StopDialog();
    bool IsDialoging() const { return isDialoging; }

    // Receives the whole line at once (it sizes the bubble).
    engine::Ref<engine::Text> TMPUITrick;
    engine::Ref<engine::Text> TMPUIDialog;
    // The bubble itself.
    engine::Ref<CButton> ButtonDialog;
    engine::Ref<engine::GameObject> RectEnd;

private:
    void KillTyping();

    bool isDialoging = false;
    // Which line is the bubble's own: an earlier line cut short leaves the later one's state alone.
    uint32_t lineNumber = 0;
};

}  // namespace Tonvale::UI
