#pragma once

#include <functional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class ScrollRect;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class RectRebuildLayout;

// A dialogue box that types its text out at the language's reading speed and keeps the newest line in
// view. A tap while it types does nothing; a tap after it hides the box.
class ControlAutoScrollDialog : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Ref<CRichText> TextContent;
    engine::Ref<UI::RectRebuildLayout> RectRebuildLayout;
    // Optional.
    engine::Ref<CButton> ButtonSelf;
    // The running typing tween, or an empty handle.
    engine::Tween tweenDialogue;
    std::string currentContent;

    // Types `content` out; then `actionOnFinished` when given.
    engine::Task<void> AutoScrollDialog(std::string content, std::function<void()> actionOnFinished);
    // The text keeps what was typed.
    void StopDialog();
    bool IsDialogProgressing() const { return static_cast<bool>(tweenDialogue); }
    void OnClickDialogSelf();

protected:
    void Awake() override;

private:
    static engine::Task<void> TypeCore(engine::Ref<ControlAutoScrollDialog> self, std::function<void()> actionOnFinished);
    void ScrollToBottom();
};

}  // namespace Tonvale::UI
