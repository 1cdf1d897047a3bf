#pragma once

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

// The speech bubble of a character. Stand-in until the speech bubble lands: it types at a fixed pace
// instead of the language's text speed.
class ControlCharacterDialog : public engine::Component {
public:
    // Seconds per typed character.
    static constexpr float TypeSecondsPerCharacter = 0.05f;

    // Shows the bubble, types the text, shows the end mark and calls onFinished.
    engine::Task<void> Dialog(std::string text, std::function<void()> onFinished);

    // The bubble itself.
    engine::Ref<CButton> ButtonDialog;
    engine::Ref<engine::Text> TextDialog;
    engine::Ref<engine::GameObject> ObjectEndMark;
};

}  // namespace Tonvale::UI
