/*
 * Declares the receiver interface for ten touch slots and the wrapper that owns their
 * registrations. Callers take a TouchActions view from Touch() and use it to reach the actions,
 * switch the map on or off and add or remove receivers. The view holds nothing but a pointer to
 * the wrapper, so all views of one wrapper share its state. The action and map pointers are filled
 * by the constructor and point into the asset held by the base class, so they last no longer than
 * that asset.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputActions.h"
#include "engine/reactive/Subscription.h"
#include "frame/input/InputActionWrapper.h"

namespace VodiVoza {

// A receiver of the touch map's notifications: a press and a position method per slot.
class ITouchActions {
public:
    // Lets a receiver be deleted through this interface; the wrapper itself never deletes one.
    virtual ~ITouchActions() = default;
    // Called for the started, performed and canceled phases of the slot's press action, so one
    // touch can bring several calls.
    virtual void OnTouch0(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch1(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch2(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch3(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch4(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch5(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch6(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch7(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch8(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch9(const engine::InputAction::CallbackContext& context) = 0;
    // Called for the same three phases, but of the slot's position action, whose value is a
    // Vector2.
    virtual void OnTouch0Position(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch1Position(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch2Position(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch3Position(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch4Position(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch5Position(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch6Position(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch7Position(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch8Position(const engine::InputAction::CallbackContext& context) = 0;
    virtual void OnTouch9Position(const engine::InputAction::CallbackContext& context) = 0;
};

// The action set "GamePlayInputTouchAction": ten touch slots, each a press ("TouchN", reporting press
// and release) and a position ("TouchNPosition"), with the control schemes "PC" and "MOBILE".
class GamePlayInputTouchAction : public InputActionWrapper {
public:
    // Sizes the action arrays and the method tables and sets how many slots the description gets.
    // The interface methods and the accessors below are written out by hand, so a new count means
    // changing those as well.
    static constexpr int32_t SlotCount = 10;

    // The map "Touch" seen with typed access.
    class TouchActions {
    public:
        // Keeps a plain pointer, so the view must not outlive the wrapper.
        explicit TouchActions(GamePlayInputTouchAction& wrapper) : wrapper(&wrapper) {}
        // The number in the name is the index: Touch0 is touch[0], Touch9 is touch[9]. The view
        // being const does not make the action const.
        engine::InputAction& Touch0() const { return *wrapper->touch[0]; }
        engine::InputAction& Touch1() const { return *wrapper->touch[1]; }
        engine::InputAction& Touch2() const { return *wrapper->touch[2]; }
        engine::InputAction& Touch3() const { return *wrapper->touch[3]; }
        engine::InputAction& Touch4() const { return *wrapper->touch[4]; }
        engine::InputAction& Touch5() const { return *wrapper->touch[5]; }
        engine::InputAction& Touch6() const { return *wrapper->touch[6]; }
        engine::InputAction& Touch7() const { return *wrapper->touch[7]; }
        engine::InputAction& Touch8() const { return *wrapper->touch[8]; }
        engine::InputAction& Touch9() const { return *wrapper->touch[9]; }
        // Same numbering, taken from the position array.
        engine::InputAction& Touch0Position() const { return *wrapper->position[0]; }
        engine::InputAction& Touch1Position() const { return *wrapper->position[1]; }
        engine::InputAction& Touch2Position() const { return *wrapper->position[2]; }
        engine::InputAction& Touch3Position() const { return *wrapper->position[3]; }
        engine::InputAction& Touch4Position() const { return *wrapper->position[4]; }
        engine::InputAction& Touch5Position() const { return *wrapper->position[5]; }
        engine::InputAction& Touch6Position() const { return *wrapper->position[6]; }
        engine::InputAction& Touch7Position() const { return *wrapper->position[7]; }
        engine::InputAction& Touch8Position() const { return *wrapper->position[8]; }
        engine::InputAction& Touch9Position() const { return *wrapper->position[9]; }
        engine::InputActionMap& Get() const { return *wrapper->touchMap; }
        // Follows the base class's rule for disposed sets; without the check a view could switch
        // the map back on after Dispose.
        void Enable() const {
            if (!wrapper->IsDisposed()) Get().Enable();
        }
        // Needs no such check, as Dispose leaves the actions disabled anyway.
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().enabled(); }
        // A receiver must be removed before it is destroyed; null and repeated receivers are ignored.
        void AddCallbacks(ITouchActions* receiver) const;
        void RemoveCallbacks(ITouchActions* receiver) const;
        void SetCallbacks(ITouchActions* receiver) const;

    private:
        GamePlayInputTouchAction* wrapper;
    };

    // Builds the set from its embedded description; std::invalid_argument when a name is missing.
    GamePlayInputTouchAction();
    ~GamePlayInputTouchAction() override;

    // Makes a new view at each call; receivers added through one can be removed through another.
    TouchActions Touch() { return TouchActions(*this); }
    const engine::InputControlScheme& PCScheme();
    const engine::InputControlScheme& MOBILEScheme();


private:
    // Dispose reaches the list through this hook, since the base class does not know the receiver
    // type.
    void DropReceivers() override { receivers.clear(); }

    // One registration. The pointer serves both as the call target and as the identity that adding
    // and removing compare; it is not owned.
    struct Receiver {
        ITouchActions* receiver;
        std::vector<engine::Subscription> subscriptions;
    };

    // Null only until the constructor body has run; owned by the asset.
    engine::InputActionMap* touchMap = nullptr;
    // Index i of both arrays belongs to the same slot.
    std::array<engine::InputAction*, SlotCount> touch{};
    std::array<engine::InputAction*, SlotCount> position{};
    // Holds no null and no receiver twice, as AddCallbacks turns both away.
    std::vector<Receiver> receivers;
    // Filled by the first call of the matching scheme getter; -1 until then.
    int32_t pcSchemeIndex = -1;
    int32_t mobileSchemeIndex = -1;
};

}  // namespace VodiVoza
