#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/lobby/LobbyContentType.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;

// A home-scene content button: it knows its content, shows a badge when the content has something new,
// and decides what a press does.
class ControlLobbyContentBase : public engine::Component {
public:
    using ActionPressed = std::function<void(LobbyContentType)>;

    // Reacts to one press.
    virtual engine::Task<void> ButtonPressedAsync() = 0;
    // Shows or hides the badge.
    virtual void RefreshContent() {}

    // Opens the login popup without waiting.
    void ShowPopupLogin();
    void SetActionSelf(ActionPressed actionResult) { actionPressedResult = std::move(actionResult); }

    LobbyContentType ContentType = LobbyContentType::FREE_PLAY;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::GameObject> RectAlarm;
    // What a press hands the content type to; the home scene sets it just before each press.
    ActionPressed actionPressedResult;

protected:
    // A guest gets the login popup; a member's press hands the content type on.
    engine::Task<void> PlainPress();
    void CallPressedAction();
    void SetAlarm(bool on);
    static bool IsGuest();
};

}  // namespace Tonvale::UI
