#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/render/Vector.h"

namespace engine {

enum class Key : int32_t;
class InputAction;
class InputActionMap;
class InputActionAsset;

// Button: started and performed when pressed, cancelled when released. Value: started when it leaves
// its rest value, performed on every change, cancelled back at rest. PassThrough: performed on every
// change of any bound control, with no start or cancel of its own.
enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// A control's or an action's value: a float (a button's press) or a 2D vector (a position).
struct InputValue {
    enum class Kind : uint8_t { None, Float, Vector2 };
    Kind kind = Kind::None;
    engine::Vector2 vector;  // a float is kept in x

    static InputValue Of(float value) { return {Kind::Float, {value, 0.0f}}; }
    static InputValue Of(engine::Vector2 value) { return {Kind::Vector2, value}; }
    float Magnitude() const;
    friend bool operator==(const InputValue&, const InputValue&) = default;
};

// Reading a vector as a float gives its length; reading a float as a vector gives (value, 0).
template <class T>
T ReadInputValue(const InputValue& value);
template <>
float ReadInputValue<float>(const InputValue& value);
template <>
Vector2 ReadInputValue<Vector2>(const InputValue& value);

// One binding of an action to a control path, as a description writes it. Paths the engine knows:
// "<Keyboard>/KEY" (a key's control name: "escape", "d", "1", "leftShift") and "<Keyboard>/anyKey";
// "<Touchscreen>/touchN/press", "/touchN/position", "/touchN/delta" for slot N in 0..9, the same under
// "primaryTouch" or directly under the device, and "<Pointer>/press" and "/position" for the primary
// touch. Slot N is the N-th finger down at once; a finger keeps its slot until it lifts.
//
// As a mask, every field set in the mask must match; for groups, one of the mask's groups must be
// among the binding's. Names compare exactly.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;  // "Press(behavior=2)"; several separated by ';'
    std::string processors;
    std::string groups;  // ';'-separated binding groups
    std::string action;  // the action's name or id within its map
    bool isComposite = false;
    bool isPartOfComposite = false;

    static InputBinding MaskByGroup(std::string_view group);
    bool Matches(const InputBinding& mask) const;
};

// A named binding group with the devices it needs.
struct InputControlScheme {
    struct DeviceRequirement {
        std::string controlPath;  // "<Keyboard>"
        bool isOptional = false;
        bool isOR = false;
    };
    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> deviceRequirements;
};

// The control a binding path resolved to: device, part and index, as the .cpp numbers them.
struct InputControlId {
    uint8_t device = 0;
    uint8_t part = 0;
    uint8_t index = 0;
    friend bool operator==(InputControlId, InputControlId) = default;
};

// What a callback learns about one phase change of an action.
class InputCallbackContext {
public:
    InputAction* action() const { return owner; }
    InputActionPhase phase() const { return currentPhase; }
    bool started() const { return currentPhase == InputActionPhase::Started; }
    bool performed() const { return currentPhase == InputActionPhase::Performed; }
    bool canceled() const { return currentPhase == InputActionPhase::Canceled; }
    // When the input behind this change arrived, in real seconds since start-up.
    double time() const { return eventTime; }
    // When the action last started.
    double startTime() const { return actionStartTime; }
    template <class T>
    T ReadValue() const { return ReadInputValue<T>(currentValue); }
    InputValue value() const { return currentValue; }
    // True when the value is at or past the action's press point.
    bool ReadValueAsButton() const;

private:
    friend class InputAction;
    InputAction* owner = nullptr;
    InputActionPhase currentPhase = InputActionPhase::Waiting;
    double eventTime = 0.0;
    double actionStartTime = 0.0;
    InputValue currentValue;
    float pressPoint = 0.5f;
};

// The callbacks of one notification of an action, called in subscription order. Subscribing or ending a
// subscription from inside a callback is safe; a new subscriber hears from the next notification on.
class InputActionEvent {
public:
    using Callback = std::function<void(const InputCallbackContext&)>;

    InputActionEvent();
    ~InputActionEvent();
    InputActionEvent(const InputActionEvent&) = delete;
    InputActionEvent& operator=(const InputActionEvent&) = delete;

    Subscription Subscribe(Callback callback);
    std::size_t Count() const;

private:
    friend class InputAction;
    struct List;
    void Invoke(const InputCallbackContext& context);
    std::shared_ptr<List> list;
};

// A named action of a map, fed by the controls its bindings resolve to while it is enabled.
// Callbacks run on the main thread in the frame's input step, right after the host fed the events.
class InputAction {
public:
    using CallbackContext = InputCallbackContext;

    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    InputActionEvent started;
    InputActionEvent performed;
    InputActionEvent canceled;

    const std::string& name() const { return actionName; }
    const std::string& id() const { return actionId; }
    InputActionType type() const { return actionType; }
    const std::string& expectedControlType() const { return controlType; }
    const std::string& interactions() const { return actionInteractions; }
    // An enabled action that checks its initial state reacts at the next input step to a control
    // already held; a Value action always does.
    bool initialStateCheck() const { return checksInitialState; }
    InputActionMap* actionMap() const { return map; }

    bool enabled() const { return currentPhase != InputActionPhase::Disabled; }
    InputActionPhase phase() const { return currentPhase; }
    void Enable();
    // Cancels an action that is under way (its cancelled callbacks run), then stops listening.
    void Disable();

    // Adds a binding to this action's map; an unknown path or interaction is logged and matches nothing.
    void AddBinding(std::string path, std::string interactions = {}, std::string groups = {});
    std::vector<InputBinding> bindings() const;

    template <class T>
    T ReadValue() const { return ReadInputValue<T>(currentValue); }
    // Pressed past the press point now, or this frame.
    bool IsPressed() const { return pressed; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    friend class InputSystem;

    enum class PressBehavior : uint8_t { PressOnly = 0, ReleaseOnly = 1, PressAndRelease = 2 };
    struct BoundControl {
        InputControlId control;
        InputValue value;
    };

    InputAction(InputActionMap& map, std::string name, InputActionType type, std::string id, std::string interactions,
                std::string expectedControlType, bool initialStateCheck);
    void Resolve();
    // Runs at the next input step after Enable for actions that check their initial state.
    void CheckInitialState(double time);
    // One bound control changed. False when the action went away or was disabled meanwhile.
    bool Process(std::size_t controlIndex, InputValue value, double time);
    bool Evaluate(double time);
    bool Fire(InputActionPhase phase, double time);
    void TrackPress(float actuation);

    InputActionMap* map;
    std::string actionName;
    std::string actionId;
    InputActionType actionType;
    std::string actionInteractions;
    std::string controlType;
    bool checksInitialState;

    std::vector<BoundControl> controls;
    PressBehavior behavior = PressBehavior::PressOnly;
    float pressPoint = 0.5f;
    InputActionPhase currentPhase = InputActionPhase::Disabled;
    InputValue currentValue;
    double startedAt = 0.0;
    bool pressed = false;
    int32_t pressFrame = -1;
    int32_t releaseFrame = -1;
    // Callbacks may destroy the action; a weak copy of this tells the dispatcher.
    std::shared_ptr<char> lifetime;
};

// A named group of actions with their bindings.
class InputActionMap {
public:
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return mapName; }
    const std::string& id() const { return mapId; }
    InputActionAsset* asset() const { return owner; }

    InputAction& AddAction(std::string name, InputActionType type = InputActionType::Button, std::string binding = {},
                           std::string interactions = {}, std::string expectedControlType = {},
                           bool initialStateCheck = false, std::string id = {});
    void AddBinding(InputBinding binding);
    std::vector<InputAction*> actions() const;
    // By name or id; nullptr when absent, or std::invalid_argument when `throwIfNotFound`.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    const std::vector<InputBinding>& bindings() const { return mapBindings; }

    void Enable();
    void Disable();
    // True while any of its actions is enabled.
    bool enabled() const;

private:
    friend class InputActionAsset;
    friend class InputAction;
    InputActionMap(InputActionAsset& owner, std::string name, std::string id);

    InputActionAsset* owner;
    std::string mapName;
    std::string mapId;
    std::vector<std::unique_ptr<InputAction>> ownedActions;
    std::vector<InputBinding> mapBindings;
};

// A set of action maps with its control schemes, built in code or from a JSON description:
//   {"name": "...", "maps": [{"name", "id", "actions": [{"name", "type": "Button"|"Value"|"PassThrough",
//    "id", "expectedControlType", "interactions", "initialStateCheck"}], "bindings": [{"name", "id", "path",
//    "interactions", "processors", "groups", "action", "isComposite", "isPartOfComposite"}]}],
//    "controlSchemes": [{"name", "bindingGroup", "devices": [{"devicePath", "isOptional", "isOR"}]}]}
// Destroying it disables its actions without callbacks.
class InputActionAsset {
public:
    explicit InputActionAsset(std::string name = {});
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // nullptr, with a log line and `error` set, when the text is not such a description.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json, std::string* error = nullptr);

    const std::string& name() const { return assetName; }
    InputActionMap& AddActionMap(std::string name, std::string id = {});
    std::vector<InputActionMap*> actionMaps() const;
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    // "Map/Action", an action's name (in the first map that has it) or its id.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    bool Contains(const InputAction* action) const;
    // Every action, map by map.
    std::vector<InputAction*> actions() const;
    std::vector<InputBinding> bindings() const;
    // The index (over bindings()) of the first binding that matches `mask`, and its action; -1 when none.
    int32_t FindBinding(const InputBinding& mask, InputAction*& action) const;

    const std::vector<InputControlScheme>& controlSchemes() const { return schemes; }
    void AddControlScheme(InputControlScheme scheme);
    // -1 when absent.
    int32_t FindControlSchemeIndex(std::string_view name) const;

    // Only bindings that match the mask take part; none set, all do.
    const std::optional<InputBinding>& bindingMask() const { return mask; }
    void SetBindingMask(std::optional<InputBinding> bindingMask);
    // Device layouts ("Keyboard", "Touchscreen") whose bindings take part; none set, all do.
    const std::optional<std::vector<std::string>>& devices() const { return deviceFilter; }
    void SetDevices(std::optional<std::vector<std::string>> layouts);

    void Enable();
    void Disable();
    bool enabled() const;

private:
    friend class InputAction;
    std::string assetName;
    std::vector<std::unique_ptr<InputActionMap>> maps;
    std::vector<InputControlScheme> schemes;
    std::optional<InputBinding> mask;
    std::optional<std::vector<std::string>> deviceFilter;
};

// The action system's devices and its per-frame step.
class InputSystem {
public:
    // How often a second polled devices are sampled; keys and touches arrive as events regardless.
    static float pollingFrequency() { return polling; }
    // A rate that is not a positive number is refused with a log line.
    static void SetPollingFrequency(float hertz);

    // The keyboard as the action system has seen it: inside a callback, as of the event behind it, so
    // a key pressed and released within one frame reads as held while its press is reported.
    static bool IsKeyHeld(Key key);
    static int32_t KeysHeld();

    // Hosts only: turns the events fed since the last step into action callbacks.
    static void Update();
    static void Reset();

private:
    friend class InputAction;
    static void Register(InputAction* action, bool checkInitialState);
    static void Unregister(InputAction* action);
    static InputValue CurrentValue(InputControlId control);
    static void Dispatch(InputControlId control, InputValue value, double time);

    static inline float polling = 60.0f;
};

}  // namespace engine
