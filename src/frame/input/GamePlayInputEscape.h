#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputActions.h"
#include "engine/reactive/Subscription.h"
#include "frame/input/InputActionWrapper.h"

namespace VodiVoza {

// A receiver of the escape map's notifications.
class IEscapeActions {
public:
    virtual ~IEscapeActions() = default;
    virtual void OnEscape(const engine::InputAction::CallbackContext& context) = 0;
};

// The action set "GamePlayInputEscape": the button "escape" of the map "Escape", bound to the
// keyboard's Escape key, which is also the back key.
class GamePlayInputEscape : public InputActionWrapper {
public:
    // The map "Escape" seen with typed access.
    class EscapeActions {
    public:
        explicit EscapeActions(GamePlayInputEscape& wrapper) : wrapper(&wrapper) {}
        engine::InputAction& escape() const { return *wrapper->escapeAction; }
        engine::InputActionMap& Get() const { return *wrapper->escapeMap; }
        void Enable() const {
            if (!wrapper->IsDisposed()) Get().Enable();
        }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().enabled(); }
        // A receiver must be removed before it is destroyed; null and repeated receivers are ignored.
        void AddCallbacks(IEscapeActions* receiver) const;
        void RemoveCallbacks(IEscapeActions* receiver) const;
        void SetCallbacks(IEscapeActions* receiver) const;

    private:
        GamePlayInputEscape* wrapper;
    };

    // Builds the set from its embedded description; std::invalid_argument when a name is missing.
    GamePlayInputEscape();
    ~GamePlayInputEscape() override;

    EscapeActions Escape() { return EscapeActions(*this); }


private:
    void DropReceivers() override { receivers.clear(); }

    struct Receiver {
        IEscapeActions* receiver;
        std::vector<engine::Subscription> subscriptions;
    };

    engine::InputActionMap* escapeMap = nullptr;
    engine::InputAction* escapeAction = nullptr;
    std::vector<Receiver> receivers;
};

}  // namespace VodiVoza
