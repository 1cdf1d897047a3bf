/*
 * Turns the raw events collected by Input into callbacks on named actions. Binding paths are
 * parsed into small control ids when actions are resolved, so that dispatching compares numbers
 * and not text. Each InputSystem::Update takes the batch of events, applies them one at a time to
 * the shared device state, and offers every changed control to the enabled actions, which decide
 * whether to start, perform or cancel. Callbacks may disable, enable or destroy actions in the
 * middle of this, so the system nulls list entries while dispatching, and a false result tells
 * callers to leave the action alone.
 */
#include "engine/input/InputActions.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/core/Logger.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"

namespace engine {

namespace {

// Control encoding: device, then part, then index (a key's number or a touch slot).
enum Device : uint8_t { kNoDevice = 0, kKeyboard = 1, kTouchscreen = 2 };
enum KeyboardPart : uint8_t { kKey = 0, kAnyKey = 1 };
enum TouchPart : uint8_t { kPress = 0, kPosition = 1, kDelta = 2 };
// Stands in the index for whichever finger is primary; real slots are 0 to 9, so the two cannot
// collide.
constexpr uint8_t kPrimary = 255;
// The gap keeps a wavering analog value from pressing and releasing again and again: with a press
// point of 0.5 the press ends below 0.375.
constexpr float kReleaseFactor = 0.75f;  // a press ends below this share of the press point

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Calls `each` with every non-empty item of a `separator`-separated list.
template <class Each>
void ForEachItem(std::string_view list, char separator, Each each) {
    // "a; ;b" gives "a" and "b". The break on the last item is needed, because npos + 1 wraps to 0
    // and the list would never get shorter.
    while (!list.empty()) {
        auto end = list.find(separator);
        auto item = Trimmed(list.substr(0, end));
        if (!item.empty()) each(item);
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
}

// Compares whole trimmed items, case included: "Keyboard;Touch" contains "Touch" but not "Key".
bool ListContains(std::string_view list, std::string_view wanted) {
    bool found = false;
    ForEachItem(list, ';', [&](std::string_view item) { found = found || item == wanted; });
    return found;
}

// The layout view must point at a string literal, as ParsePath makes it do, because the
// lower-cased text it parses is gone when it returns.
struct ParsedPath {
    uint8_t device = kNoDevice;
    uint8_t part = 0;
    uint8_t index = 0;
    std::string_view layout;
};

std::optional<uint8_t> TouchPartNamed(std::string_view name) {
    if (name == "press") return kPress;
    if (name == "position") return kPosition;
    if (name == "delta") return kDelta;
    return std::nullopt;
}

// Resolves a binding path to a control; nullopt for a path the engine has no control for.
std::optional<ParsedPath> ParsePath(std::string_view path) {
    // Paths match in any letter case. "<Touchscreen>/touch3/press" ends up as device kTouchscreen,
    // part kPress, index 3, while "<Pointer>/press" gets index kPrimary.
    std::string lower = strings::ToLowerInvariant(path);
    std::string_view text = lower;
    if (text.size() < 3 || text.front() != '<') return std::nullopt;
    auto close = text.find('>');
    if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != '/') return std::nullopt;
    std::string_view layout = text.substr(1, close - 1);
    std::string_view rest = text.substr(close + 2);
    ParsedPath parsed;
    if (layout == "keyboard") {
        parsed.device = kKeyboard;
        parsed.layout = "Keyboard";
        if (rest == "anykey") {
            parsed.part = kAnyKey;
            return parsed;
        }
        Key key = Keyboard::FromControlName(rest);
        if (key == Key::None) return std::nullopt;
        parsed.part = kKey;
        parsed.index = static_cast<uint8_t>(key);
        return parsed;
    }
    bool pointer = layout == "pointer";
    if (layout != "touchscreen" && !pointer) return std::nullopt;
    parsed.device = kTouchscreen;
    parsed.layout = pointer ? "Pointer" : "Touchscreen";
    parsed.index = kPrimary;
    auto slash = rest.find('/');
    // A pointer path has no touch level, so a slash in it stays in the rest and fails as an
    // unknown part name below.
    if (slash != std::string_view::npos && !pointer) {
        std::string_view touch = rest.substr(0, slash);
        rest = rest.substr(slash + 1);
        if (touch != "primarytouch") {
            // Exactly one digit is accepted, which keeps the index within the ten slots;
            // "touch10/press" has no control.
            if (touch.size() != 6 || touch.substr(0, 5) != "touch" || touch[5] < '0' || touch[5] > '9') return std::nullopt;
            parsed.index = static_cast<uint8_t>(touch[5] - '0');
        }
    }
    auto part = TouchPartNamed(rest);
    if (!part) return std::nullopt;
    parsed.part = *part;
    return parsed;
}

struct PressInteraction {
    bool present = false;
    int behavior = 0;
    float pressPoint = 0.5f;
};

// Reads "Press(behavior=2,pressPoint=0.5)"; other interactions are logged and left out.
PressInteraction ParseInteractions(std::string_view text, bool logProblems) {
    PressInteraction press;
    ForEachItem(text, ';', [&](std::string_view item) {
        auto open = item.find('(');
        std::string_view name = Trimmed(item.substr(0, open));
        if (name != "Press") {
            if (logProblems) Logger::Warning("input: interaction '" + std::string(item) + "' is not supported; left out");
            return;
        }
        // The first Press in the list decides; later ones are ignored.
        if (press.present) return;
        press.present = true;
        if (open == std::string_view::npos) return;
        auto close = item.rfind(')');
        // Without a closing bracket the arguments run to the end of the item, since npos as a
        // length means the rest.
        std::string_view arguments = item.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
        ForEachItem(arguments, ',', [&](std::string_view argument) {
            auto equals = argument.find('=');
            if (equals == std::string_view::npos) return;
            std::string_view key = Trimmed(argument.substr(0, equals));
            std::string value(Trimmed(argument.substr(equals + 1)));
            if (key == "behavior") {
                int behavior = -1;
                auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), behavior);
                if (error == std::errc() && behavior >= 0 && behavior <= 2) press.behavior = behavior;
                else if (logProblems) Logger::Warning("input: press behaviour '" + value + "' is not 0, 1 or 2");
            } else if (key == "pressPoint") {
                char* end = nullptr;
                float point = std::strtof(value.c_str(), &end);
                // The whole value has to be a number. An empty value parses as 0 and fails the
                // positive test, and a rejected value leaves the default of 0.5 in place.
                if (end && *end == '\0' && point > 0.0f && std::isfinite(point)) press.pressPoint = point;
                else if (logProblems) Logger::Warning("input: press point '" + value + "' is not a positive number");
            }
        });
    });
    return press;
}

// Device state as the action system has seen it, event by event.
struct TouchSlot {
    // -1 marks a free slot. The position outlives the finger, so a lifted touch can still be read
    // at its last place.
    int32_t fingerId = -1;
    bool pressed = false;
    Vector2 position;
    Vector2 delta;
};

struct Devices {
    std::bitset<static_cast<std::size_t>(Key::Count)> keys;
    // Number of bits set in keys, kept in step by ApplyKey so that the any-key control needs no
    // scan.
    int32_t keysHeld = 0;
    TouchSlot slots[Input::kMaxTouches];
    // Index into slots, or -1 while no finger is primary.
    int32_t primarySlot = -1;
    Vector2 primaryPosition;
};
Devices devices;

// Enabled actions in the order they were enabled. The pointers are not owned, and entries can be
// null during an Update, so loops have to test them.
std::vector<InputAction*> active;
// Actions waiting for their initial check. Update moves them to checksNow, so that a callback can
// enable an action without growing the list being walked.
std::vector<InputAction*> pendingChecks;
std::vector<InputAction*> checksNow;
std::vector<InputEvent> batch;
// Above zero while Update runs; Unregister then nulls entries of the active list instead of
// erasing them.
int32_t dispatching = 0;

}  // namespace

// ---- values -------------------------------------------------------------------------------------

float InputValue::Magnitude() const {
    // A float is kept in vector.x. A value of kind None has magnitude 0 and so counts as a control
    // at rest.
    if (kind == Kind::Float) return std::fabs(vector.x);
    if (kind == Kind::Vector2) return std::sqrt(vector.x * vector.x + vector.y * vector.y);
    return 0.0f;
}

template <>
float ReadInputValue<float>(const InputValue& value) {
    // A vector read as a float gives its length: (3, 4) reads as 5.
    return value.kind == InputValue::Kind::Vector2 ? value.Magnitude() : value.vector.x;
}

template <>
Vector2 ReadInputValue<Vector2>(const InputValue& value) {
    return value.kind == InputValue::Kind::Vector2 ? value.vector : Vector2{value.vector.x, 0.0f};
}

// Tests the plain press point, without the release margin. At 0.4 with a press point of 0.5 this
// is false, although the action's own press is still held.
bool InputCallbackContext::ReadValueAsButton() const { return currentValue.Magnitude() >= pressPoint; }

// ---- bindings -----------------------------------------------------------------------------------

InputBinding InputBinding::MaskByGroup(std::string_view group) {
    InputBinding mask;
    mask.groups = std::string(group);
    return mask;
}

// Empty fields of the mask match anything. For groups a single shared one is enough: mask
// "Pad;Touch" matches a binding in "Keyboard;Touch". A binding without groups fails a mask that
// names some.
bool InputBinding::Matches(const InputBinding& mask) const {
    if (!mask.name.empty() && mask.name != name) return false;
    if (!mask.id.empty() && mask.id != id) return false;
    if (!mask.path.empty() && mask.path != path) return false;
    if (!mask.action.empty() && mask.action != action) return false;
    if (mask.groups.empty()) return true;
    bool shared = false;
    ForEachItem(mask.groups, ';', [&](std::string_view group) { shared = shared || ListContains(groups, group); });
    return shared;
}

// ---- callback lists -----------------------------------------------------------------------------

struct InputActionEvent::List {
    struct Entry {
        uint64_t id;
        Callback callback;
        bool removed = false;
    };
    std::vector<Entry> entries;
    std::vector<Entry> added;  // joined after the outermost invoke, so no entry moves while it runs
    uint64_t nextId = 1;
    int32_t depth = 0;

    void Remove(uint64_t id) {
        for (auto* list : {&entries, &added}) {
            auto it = std::find_if(list->begin(), list->end(), [&](const Entry& e) { return e.id == id; });
            if (it == list->end()) continue;
            // During an invoke the entry is only marked: erasing would shift the entries under the
            // running loop and could destroy the very callback that is unsubscribing. Settle drops
            // it later.
            if (depth > 0) it->removed = true;
            else list->erase(it);
            return;
        }
    }
    // Only for depth 0, when no loop stands on the entries. Marked entries go first, then the new
    // ones join in the order they subscribed.
    void Settle() {
        std::erase_if(entries, [](const Entry& e) { return e.removed; });
        for (auto& entry : added)
            if (!entry.removed) entries.push_back(std::move(entry));
        added.clear();
    }
};

InputActionEvent::InputActionEvent() : list(std::make_shared<List>()) {}
InputActionEvent::~InputActionEvent() = default;

Subscription InputActionEvent::Subscribe(Callback callback) {
    // Ids are not reused within a list, so a subscription cannot remove an entry that came after
    // its own.
    uint64_t id = list->nextId++;
    (list->depth > 0 ? list->added : list->entries).push_back({id, std::move(callback)});
    // The weak pointer lets a subscription outlive the event: once the list is gone, ending it
    // does nothing.
    return Subscription([weak = std::weak_ptr<List>(list), id] {
        if (auto alive = weak.lock()) alive->Remove(id);
    });
}

std::size_t InputActionEvent::Count() const {
    auto live = [](const List::Entry& e) { return !e.removed; };
    return static_cast<std::size_t>(std::count_if(list->entries.begin(), list->entries.end(), live) +
                                    std::count_if(list->added.begin(), list->added.end(), live));
}

void InputActionEvent::Invoke(const InputCallbackContext& context) {
    std::shared_ptr<List> keep = list;  // a callback may destroy the action and this event with it
    ++keep->depth;
    // Subscriptions made by a callback go to the added list, so they are first called in a later
    // round and this vector does not reallocate under the running callback.
    for (std::size_t i = 0; i < keep->entries.size(); ++i) {
        // The mark is read again for each entry, so a callback removed by an earlier one in the
        // same round is no longer called.
        if (!keep->entries[i].removed && keep->entries[i].callback) keep->entries[i].callback(context);
    }
    // A nested invoke of the same event leaves the tidying to the outermost one.
    if (--keep->depth == 0) keep->Settle();
}

// ---- actions ------------------------------------------------------------------------------------

InputAction::InputAction(InputActionMap& map, std::string name, InputActionType type, std::string id,
                         std::string interactions, std::string expectedControlType, bool initialStateCheck)
    : map(&map),
      actionName(std::move(name)),
      actionId(std::move(id)),
      actionType(type),
      actionInteractions(std::move(interactions)),
      controlType(std::move(expectedControlType)),
      checksInitialState(initialStateCheck || type == InputActionType::Value),
      lifetime(std::make_shared<char>(0)) {
    ParseInteractions(actionInteractions, true);  // for its log lines
    // The map may already hold bindings that name this action, so the controls are looked up at
    // once.
    Resolve();
}

InputAction::~InputAction() {
    // The system holds plain pointers to enabled actions; without this it would go on calling a
    // destroyed one.
    if (enabled()) InputSystem::Unregister(this);
}

// Rebuilds the cached controls and press settings from the map's bindings. It has to run again
// whenever the bindings, the asset's mask or its device filter change. Bindings that are
// composite, masked out, without a known control or of a filtered layout add nothing.
void InputAction::Resolve() {
    controls.clear();
    const InputActionAsset* asset = map->owner;
    PressInteraction fromBindings;
    for (const InputBinding& binding : map->mapBindings) {
        // A binding may name its action by name or by id. The empty test keeps a binding without
        // an action from matching an action without an id.
        if (binding.action != actionName && (actionId.empty() || binding.action != actionId)) continue;
        if (binding.isComposite) continue;
        if (asset->mask && !binding.Matches(*asset->mask)) continue;
        auto parsed = ParsePath(binding.path);
        if (!parsed) continue;
        if (asset->deviceFilter) {
            const auto& layouts = *asset->deviceFilter;
            if (std::find(layouts.begin(), layouts.end(), parsed->layout) == layouts.end()) continue;
        }
        // Only bindings that got past the filters count, so a new mask can also change the press
        // behaviour and press point.
        if (!fromBindings.present) fromBindings = ParseInteractions(binding.interactions, false);
        InputControlId control{parsed->device, parsed->part, parsed->index};
        // An enabled action starts from the control's present value; from an empty one, the next
        // report of the same value would look like a change.
        controls.push_back({control, enabled() ? InputSystem::CurrentValue(control) : InputValue{}});
    }
    // The first binding with an interaction decides; else the action's own.
    PressInteraction press = fromBindings.present ? fromBindings : ParseInteractions(actionInteractions, false);
    behavior = static_cast<PressBehavior>(press.behavior);
    pressPoint = press.pressPoint;
}

void InputAction::AddBinding(std::string path, std::string interactions, std::string groups) {
    InputBinding binding;
    binding.path = std::move(path);
    binding.interactions = std::move(interactions);
    binding.groups = std::move(groups);
    binding.action = actionName;
    // The map stores the binding and then calls Resolve on the action it names, so the new control
    // works at once, even on an enabled action.
    map->AddBinding(std::move(binding));
}

std::vector<InputBinding> InputAction::bindings() const {
    std::vector<InputBinding> result;
    for (const InputBinding& binding : map->mapBindings)
        if (binding.action == actionName || (!actionId.empty() && binding.action == actionId)) result.push_back(binding);
    return result;
}

// Compares frame numbers, so the answer holds for the rest of the frame without being cleared; a
// negative number means no press so far.
bool InputAction::WasPressedThisFrame() const { return pressFrame >= 0 && pressFrame == Time::FrameCount(); }
bool InputAction::WasReleasedThisFrame() const { return releaseFrame >= 0 && releaseFrame == Time::FrameCount(); }

void InputAction::Enable() {
    if (enabled()) return;
    currentPhase = InputActionPhase::Waiting;
    currentValue = {};
    pressed = false;
    // Without an initial check, controls already held are taken as they are, silently.
    for (BoundControl& bound : controls) bound.value = checksInitialState ? InputValue{} : InputSystem::CurrentValue(bound.control);
    // Value actions are made to check their initial state, so only pass-through ones get here.
    // They take the last bound control's value as current without a callback.
    if (!checksInitialState && actionType != InputActionType::Button) {
        for (const BoundControl& bound : controls)
            if (bound.value.kind != InputValue::Kind::None) currentValue = bound.value;
    }
    // With a check asked for, the bound values were left empty above, so that the next Update sees
    // held controls as changes and fires for them.
    InputSystem::Register(this, checksInitialState);
}

// The action is unregistered and reset before the callback, so a handler finds it disabled and may
// enable it again. The canceled callback comes only if something was under way, and its context
// carries no value.
void InputAction::Disable() {
    if (!enabled()) return;
    InputSystem::Unregister(this);
    InputActionPhase was = currentPhase;
    currentPhase = InputActionPhase::Disabled;
    bool underWay = was == InputActionPhase::Started || was == InputActionPhase::Performed;
    // Pass-through actions do not use the started phase; they rest in Performed after their first
    // callback.
    if (actionType == InputActionType::PassThrough) underWay = was == InputActionPhase::Performed;
    currentValue = {};
    pressed = false;
    if (!underWay) return;
    InputCallbackContext context;
    context.owner = this;
    context.currentPhase = InputActionPhase::Canceled;
    context.eventTime = Time::RealtimeSinceStartupAsDouble();
    context.actionStartTime = startedAt;
    context.pressPoint = pressPoint;
    // Nothing may follow this call, because a handler may destroy the action.
    canceled.Invoke(context);
}

void InputAction::CheckInitialState(double time) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        InputValue now = InputSystem::CurrentValue(controls[i].control);
        // Controls at rest are skipped, so enabling an action with nothing held fires no callback.
        if (now.Magnitude() == 0.0f) continue;
        // False means a callback disabled or destroyed the action, so not even the loop condition
        // may be read again.
        if (!Process(i, now, time)) return;
    }
}

// Takes in one control's new value and returns false when the action was disabled or destroyed by
// a callback; the caller must then stop using it. An unchanged value is dropped without a
// callback.
bool InputAction::Process(std::size_t controlIndex, InputValue value, double time) {
    BoundControl& bound = controls[controlIndex];
    if (bound.value == value) return true;
    bound.value = value;
    // Other types weigh all their controls against each other in Evaluate. Pass-through reports
    // each change of any control as it is, including a return to zero.
    if (actionType != InputActionType::PassThrough) return Evaluate(time);
    currentValue = value;
    TrackPress(value.Magnitude());
    return Fire(InputActionPhase::Performed, time);
}

// With a press point of 0.5, a value of 0.6 presses, 0.4 keeps the press and 0.3 releases it. Both
// frame numbers stay as they are until the next crossing.
void InputAction::TrackPress(float actuation) {
    if (!pressed && actuation >= pressPoint) {
        pressed = true;
        pressFrame = Time::FrameCount();
    } else if (pressed && actuation < pressPoint * kReleaseFactor) {
        pressed = false;
        releaseFrame = Time::FrameCount();
    }
}

bool InputAction::Evaluate(double time) {
    // The most actuated control drives the action.
    const BoundControl* driver = nullptr;
    // The strict comparison lets the earlier binding win a tie. With two bound keys held, letting
    // go of one leaves the other driving at 1, so the action carries on.
    for (const BoundControl& bound : controls)
        if (!driver || bound.value.Magnitude() > driver->value.Magnitude()) driver = &bound;
    InputValue value = driver ? driver->value : InputValue{};
    float actuation = value.Magnitude();

    if (actionType == InputActionType::Value) {
        bool underWay = currentPhase == InputActionPhase::Started || currentPhase == InputActionPhase::Performed;
        // Must be worked out before currentValue is overwritten on the next line.
        bool changed = !(value == currentValue);
        currentValue = value;
        TrackPress(actuation);
        // A value action is under way exactly while its driver is not zero, so a return to zero
        // cancels it; if it was idle, nothing fires.
        if (actuation == 0.0f) return !underWay || Fire(InputActionPhase::Canceled, time);
        if (!underWay) {
            // Set before Started fires, since Fire copies it into the context. The first value
            // away from zero gives started and performed in one go; later changes give performed
            // only.
            startedAt = time;
            if (!Fire(InputActionPhase::Started, time)) return false;
            return Fire(InputActionPhase::Performed, time);
        }
        return !changed || Fire(InputActionPhase::Performed, time);
    }

    bool wasPressed = pressed;
    // A button stores the magnitude as a float, even when the control behind it is a vector.
    currentValue = InputValue::Of(actuation);
    TrackPress(actuation);
    // Buttons answer only to crossing the press or release point, so moving from 0.6 to 0.9 fires
    // nothing.
    if (pressed == wasPressed) return true;
    if (pressed) {
        startedAt = time;
        if (!Fire(InputActionPhase::Started, time)) return false;
        // Stays in Started until the release, where the branch below performs it; other behaviours
        // perform right after started.
        if (behavior == PressBehavior::ReleaseOnly) return true;
        return Fire(InputActionPhase::Performed, time);
    }
    if (currentPhase == InputActionPhase::Started && behavior == PressBehavior::ReleaseOnly)
        return Fire(InputActionPhase::Performed, time);
    if (currentPhase == InputActionPhase::Started || currentPhase == InputActionPhase::Performed)
        return Fire(InputActionPhase::Canceled, time);
    return true;
}

// Sets the phase, calls the matching event with a copy of the current state and reports whether
// the action can still be used. Members may have changed by the time it returns, so callers have
// to test the result.
bool InputAction::Fire(InputActionPhase phase, double time) {
    currentPhase = phase;
    InputCallbackContext context;
    context.owner = this;
    context.currentPhase = phase;
    context.eventTime = time;
    context.actionStartTime = startedAt;
    context.currentValue = currentValue;
    context.pressPoint = pressPoint;
    // The action owns the only lasting reference to lifetime, so this expires when a callback
    // destroys the action.
    std::weak_ptr<char> alive = lifetime;
    InputActionEvent& event = phase == InputActionPhase::Started     ? started
                              : phase == InputActionPhase::Performed ? performed
                                                                     : canceled;
    event.Invoke(context);
    // The order matters: currentPhase is a member and may be read only after the action is known
    // to be alive.
    if (alive.expired() || currentPhase == InputActionPhase::Disabled) return false;
    // A release-only press that performed, and a cancel, both end the action.
    bool ends = phase == InputActionPhase::Canceled ||
                (phase == InputActionPhase::Performed && actionType == InputActionType::Button && !pressed);
    // The phase is compared again so that a change made by the callback itself is not overwritten.
    if (ends && currentPhase == phase) currentPhase = InputActionPhase::Waiting;
    return true;
}

// ---- maps ---------------------------------------------------------------------------------------

InputActionMap::InputActionMap(InputActionAsset& owner, std::string name, std::string id)
    : owner(&owner), mapName(std::move(name)), mapId(std::move(id)) {}

InputActionMap::~InputActionMap() = default;

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::string binding,
                                       std::string interactions, std::string expectedControlType,
                                       bool initialStateCheck, std::string id) {
    // Each action is held through a pointer, so the references and plain pointers handed out stay
    // valid when the vector grows.
    ownedActions.push_back(std::unique_ptr<InputAction>(new InputAction(
        *this, std::move(name), type, std::move(id), std::move(interactions), std::move(expectedControlType),
        initialStateCheck)));
    InputAction& action = *ownedActions.back();
    if (!binding.empty()) action.AddBinding(std::move(binding));
    return action;
}

// A binding is stored even if its path has no control or it names no action; such cases are only
// logged, and the binding still counts in FindBinding's index.
void InputActionMap::AddBinding(InputBinding binding) {
    if (!binding.isComposite && !ParsePath(binding.path))
        Logger::Warning("input: no control for binding path '" + binding.path + "'");
    ParseInteractions(binding.interactions, true);  // for its log lines
    // Copied because the binding is moved away before the search.
    std::string target = binding.action;
    mapBindings.push_back(std::move(binding));
    for (auto& action : ownedActions) {
        if (action->actionName == target || (!action->actionId.empty() && action->actionId == target)) {
            // Only after the binding is in the list, since Resolve reads that list.
            action->Resolve();
            return;
        }
    }
    Logger::Warning("input: binding '" + mapBindings.back().path + "' names no action of map '" + mapName + "'");
}

std::vector<InputAction*> InputActionMap::actions() const {
    std::vector<InputAction*> result;
    result.reserve(ownedActions.size());
    for (const auto& action : ownedActions) result.push_back(action.get());
    return result;
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    std::string_view id = nameOrId;
    // "{ab12}" is looked up as id "ab12"; names are compared with the text as given, braces
    // included.
    if (id.size() > 2 && id.front() == '{' && id.back() == '}') id = id.substr(1, id.size() - 2);
    for (const auto& action : ownedActions)
        if (action->actionName == nameOrId || (!action->actionId.empty() && action->actionId == id)) return action.get();
    if (throwIfNotFound)
        throw std::invalid_argument("no action '" + std::string(nameOrId) + "' in map '" + mapName + "'");
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& action : ownedActions) action->Enable();
}

void InputActionMap::Disable() {
    // Collected first: a cancel callback may change the map.
    for (InputAction* action : actions()) action->Disable();
}

// One enabled action is enough, so true does not mean that the whole map is on.
bool InputActionMap::enabled() const {
    return std::any_of(ownedActions.begin(), ownedActions.end(), [](const auto& a) { return a->enabled(); });
}

// ---- assets -------------------------------------------------------------------------------------

InputActionAsset::InputActionAsset(std::string name) : assetName(std::move(name)) {}
InputActionAsset::~InputActionAsset() = default;

InputActionMap& InputActionAsset::AddActionMap(std::string name, std::string id) {
    maps.push_back(std::unique_ptr<InputActionMap>(new InputActionMap(*this, std::move(name), std::move(id))));
    return *maps.back();
}

std::vector<InputActionMap*> InputActionAsset::actionMaps() const {
    std::vector<InputActionMap*> result;
    for (const auto& map : maps) result.push_back(map.get());
    return result;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& map : maps)
        if (map->mapName == nameOrId || (!map->mapId.empty() && map->mapId == nameOrId)) return map.get();
    if (throwIfNotFound)
        throw std::invalid_argument("no action map '" + std::string(nameOrId) + "' in '" + assetName + "'");
    return nullptr;
}

// "menu/open" looks for the action in that map alone. Without a slash the maps are searched in the
// order they were added and the first hit wins. The inner lookups do not throw, so the error names
// the full text asked for.
InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    auto slash = nameOrId.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(nameOrId.substr(0, slash));
        InputAction* action = map ? map->FindAction(nameOrId.substr(slash + 1)) : nullptr;
        if (action) return action;
    } else {
        for (const auto& map : maps)
            if (InputAction* action = map->FindAction(nameOrId)) return action;
    }
    if (throwIfNotFound)
        throw std::invalid_argument("no action '" + std::string(nameOrId) + "' in '" + assetName + "'");
    return nullptr;
}

// Reads through the pointer, so the action must still exist; null gives false.
bool InputActionAsset::Contains(const InputAction* action) const { return action && action->map->owner == this; }

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> result;
    for (const auto& map : maps)
        for (const auto& action : map->ownedActions) result.push_back(action.get());
    return result;
}

std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> result;
    for (const auto& map : maps) result.insert(result.end(), map->mapBindings.begin(), map->mapBindings.end());
    return result;
}

// The index counts through all maps in order, as in the list from bindings(): with three bindings
// in the first map, the second one of the next map is 3 + 1 = 4. The action can be null even on a
// hit, when the binding names none.
int32_t InputActionAsset::FindBinding(const InputBinding& bindingMask, InputAction*& action) const {
    int32_t index = 0;
    for (const auto& map : maps) {
        for (const InputBinding& binding : map->mapBindings) {
            if (binding.Matches(bindingMask)) {
                action = map->FindAction(binding.action);
                return index;
            }
            ++index;
        }
    }
    action = nullptr;
    return -1;
}

void InputActionAsset::AddControlScheme(InputControlScheme scheme) { schemes.push_back(std::move(scheme)); }

int32_t InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < schemes.size(); ++i)
        if (schemes[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

void InputActionAsset::SetBindingMask(std::optional<InputBinding> bindingMask) {
    mask = std::move(bindingMask);
    // Actions cache their controls, so the new mask has no effect until each is resolved again;
    // enabled ones stay enabled.
    for (InputAction* action : actions()) action->Resolve();
}

void InputActionAsset::SetDevices(std::optional<std::vector<std::string>> layouts) {
    // No value lifts the filter, while an empty list leaves the actions without controls. Names
    // are compared exactly with "Keyboard", "Touchscreen" and "Pointer".
    deviceFilter = std::move(layouts);
    for (InputAction* action : actions()) action->Resolve();
}

void InputActionAsset::Enable() {
    for (InputAction* action : actions()) action->Enable();
}

void InputActionAsset::Disable() {
    for (InputAction* action : actions()) action->Disable();
}

bool InputActionAsset::enabled() const {
    // True as soon as one action in one map is enabled.
    return std::any_of(maps.begin(), maps.end(), [](const auto& map) { return map->enabled(); });
}

// ---- descriptions -------------------------------------------------------------------------------

namespace {

using nlohmann::json;

// A missing key and a value that is not a string both read as empty text, so callers need to check
// only the fields they require.
std::string TextOf(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// A missing or null array is allowed and leaves the error alone. Another type sets the error, and
// the null result alone does not tell the two apart; callers look at the error.
const json* ArrayAt(const json& object, const char* key, std::string& error) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    if (!it->is_array()) error = std::string("'") + key + "' is not an array";
    return it->is_array() ? &*it : nullptr;
}

std::optional<InputActionType> TypeNamed(std::string_view name) {
    if (name == "Button") return InputActionType::Button;
    // An action without a type counts as a value action.
    if (name == "Value" || name.empty()) return InputActionType::Value;
    if (name == "PassThrough") return InputActionType::PassThrough;
    return std::nullopt;
}

bool ReadMap(InputActionAsset& asset, const json& node, std::string& error) {
    if (!node.is_object() || TextOf(node, "name").empty()) {
        error = "an action map has no name";
        return false;
    }
    // The map joins the asset before its contents are read. If reading fails later, FromJson
    // throws away the whole asset, so no half-read map gets out.
    InputActionMap& map = asset.AddActionMap(TextOf(node, "name"), TextOf(node, "id"));
    if (const json* actions = ArrayAt(node, "actions", error)) {
        for (const json& action : *actions) {
            std::string name = action.is_object() ? TextOf(action, "name") : std::string();
            auto type = action.is_object() ? TypeNamed(TextOf(action, "type")) : std::nullopt;
            if (name.empty() || !type) {
                error = "action '" + name + "' of map '" + map.name() + "' has no name or an unknown type";
                return false;
            }
            map.AddAction(name, *type, {}, TextOf(action, "interactions"), TextOf(action, "expectedControlType"),
                          Flag(action, "initialStateCheck"), TextOf(action, "id"));
        }
    }
    // Bindings come after the actions because AddBinding looks up its action at once and would
    // otherwise log each one as naming none.
    if (const json* bindings = ArrayAt(node, "bindings", error)) {
        for (const json& entry : *bindings) {
            if (!entry.is_object()) {
                error = "a binding of map '" + map.name() + "' is not an object";
                return false;
            }
            // Filled by position, so this order must follow the fields of InputBinding.
            InputBinding binding{TextOf(entry, "name"),         TextOf(entry, "id"),         TextOf(entry, "path"),
                                 TextOf(entry, "interactions"), TextOf(entry, "processors"), TextOf(entry, "groups"),
                                 TextOf(entry, "action"),       Flag(entry, "isComposite"), Flag(entry, "isPartOfComposite")};
            map.AddBinding(std::move(binding));
        }
    }
    // Picks up an actions or bindings entry that was not an array, which the branches above pass
    // over.
    return error.empty();
}

bool ReadScheme(InputActionAsset& asset, const json& node, std::string& error) {
    if (!node.is_object() || TextOf(node, "name").empty()) {
        error = "a control scheme has no name";
        return false;
    }
    InputControlScheme scheme{TextOf(node, "name"), TextOf(node, "bindingGroup"), {}};
    if (const json* devices = ArrayAt(node, "devices", error)) {
        for (const json& device : *devices) {
            // Entries that are not objects are skipped without failing the scheme.
            if (!device.is_object()) continue;
            scheme.deviceRequirements.push_back(
                {TextOf(device, "devicePath"), Flag(device, "isOptional"), Flag(device, "isOR")});
        }
    }
    asset.AddControlScheme(std::move(scheme));
    return error.empty();
}

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, std::string* errorOut) {
    std::string error;
    // With exceptions turned off, malformed text comes back as a discarded value, tested below.
    json root = json::parse(text, nullptr, false);
    auto asset = std::make_unique<InputActionAsset>();
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
    } else {
        asset->assetName = TextOf(root, "name");
        if (const json* maps = ArrayAt(root, "maps", error))
            for (const json& map : *maps)
                if (!ReadMap(*asset, map, error)) break;
        // Schemes are read only if the maps gave no error, so the first problem is the one
        // reported.
        if (const json* schemes = error.empty() ? ArrayAt(root, "controlSchemes", error) : nullptr)
            for (const json& scheme : *schemes)
                if (!ReadScheme(*asset, scheme, error)) break;
    }
    // Written on success too, where it clears the caller's string.
    if (errorOut) *errorOut = error;
    if (error.empty()) return asset;
    Logger::Error("input: action description '" + asset->assetName + "' cannot be read: " + error);
    return nullptr;
}

// ---- the system ---------------------------------------------------------------------------------

namespace {

bool AnyTouchPressed() {
    return std::any_of(std::begin(devices.slots), std::end(devices.slots), [](const TouchSlot& s) { return s.pressed; });
}

// The controls one event changed, in the order actions hear of them.
struct Change {
    InputControlId control;
    InputValue value;
};
struct Changes {
    // Six is the most one event can add: position, delta and press, each for the slot and again
    // for the primary touch. Add does not check the bound, so a further part needs more room.
    Change items[6];
    int32_t count = 0;
    void Add(InputControlId control, InputValue value) { items[count++] = {control, value}; }
    void AddTouch(uint8_t part, int32_t slot, bool primary, InputValue value) {
        Add({kTouchscreen, part, static_cast<uint8_t>(slot)}, value);
        if (primary) Add({kTouchscreen, part, kPrimary}, value);
    }
};

void ApplyKey(const InputEvent& event, Changes& changes) {
    Key key = Keyboard::FromKeyCode(event.key);
    if (key == Key::None) return;
    auto index = static_cast<std::size_t>(key);
    // A repeat of the known state must not reach the counter, or keysHeld would drift away from
    // the bits.
    if (devices.keys[index] == event.down) return;
    devices.keys[index] = event.down;
    devices.keysHeld += event.down ? 1 : -1;
    InputValue value = InputValue::Of(event.down ? 1.0f : 0.0f);
    changes.Add({kKeyboard, kKey, static_cast<uint8_t>(key)}, value);
    // Any-key changes only between no keys and one. Pressing A, then B, then releasing both
    // reports 1 at A and 0 at the last release.
    bool anyChanged = event.down ? devices.keysHeld == 1 : devices.keysHeld == 0;
    if (anyChanged) changes.Add({kKeyboard, kAnyKey, 0}, value);
}

void ApplyTouch(const InputEvent& event, Changes& changes) {
    int32_t slot = -1;
    for (int32_t i = 0; i < Input::kMaxTouches; ++i)
        if (devices.slots[i].fingerId == event.fingerId) slot = i;
    // A finger that already has a slot does not begin again, and one without a slot is ignored
    // until it begins.
    bool began = event.phase == TouchPhase::Began && slot < 0;
    if (began) {
        for (int32_t i = 0; i < Input::kMaxTouches && slot < 0; ++i)
            if (devices.slots[i].fingerId < 0) slot = i;
    }
    if (slot < 0) return;
    TouchSlot& touch = devices.slots[slot];
    if (began) {
        // Only a finger that lands while no other is down becomes primary. If the primary lifts
        // while a second finger stays, there is no primary until all have lifted and a new one
        // lands.
        if (devices.primarySlot < 0 && !AnyTouchPressed()) devices.primarySlot = slot;
        touch.fingerId = event.fingerId;
    }
    // Taken before the end branch clears primarySlot, so the release still reaches the primary
    // control.
    bool primary = slot == devices.primarySlot;
    bool ends = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;

    // Position first, so a press callback reads where the finger is.
    Vector2 delta = began || ends ? Vector2{} : event.position - touch.position;
    if (!(event.position == touch.position)) {
        touch.position = event.position;
        if (primary) devices.primaryPosition = event.position;
        changes.AddTouch(kPosition, slot, primary, InputValue::Of(event.position));
    }
    // Beginning and ending both report a zero delta, so a new touch does not show the jump from
    // where the slot's previous finger was.
    if (!(delta == touch.delta)) {
        touch.delta = delta;
        changes.AddTouch(kDelta, slot, primary, InputValue::Of(delta));
    }
    if (began) {
        touch.pressed = true;
        changes.AddTouch(kPress, slot, primary, InputValue::Of(1.0f));
    } else if (ends) {
        // The slot becomes free for the next finger, but its position stays for later reads.
        touch.pressed = false;
        touch.fingerId = -1;
        if (primary) devices.primarySlot = -1;
        changes.AddTouch(kPress, slot, primary, InputValue::Of(0.0f));
    }
}

}  // namespace

void InputSystem::Dispatch(InputControlId control, InputValue value, double time) {
    // Fixed before the loop, so an action enabled by a callback does not hear of the change that
    // enabled it. The index stays good if that registration reallocates the list.
    std::size_t count = active.size();
    for (std::size_t i = 0; i < count; ++i) {
        InputAction* action = active[i];
        if (!action) continue;
        // The size is read on each turn because a callback may resolve the action again and
        // replace its controls.
        for (std::size_t c = 0; c < action->controls.size(); ++c) {
            if (!(action->controls[c].control == control)) continue;
            // After false the action may be gone, so the loop condition must not touch it; the
            // next action goes on as usual.
            if (!action->Process(c, value, time)) break;
        }
    }
}

// Reads the device state as far as the events have been applied, so within a callback it shows the
// moment of that event and not the end of the frame.
InputValue InputSystem::CurrentValue(InputControlId control) {
    if (control.device == kKeyboard) {
        bool held = control.part == kAnyKey ? devices.keysHeld > 0 : devices.keys[control.index];
        return InputValue::Of(held ? 1.0f : 0.0f);
    }
    if (control.device != kTouchscreen) return {};
    const TouchSlot* slot = nullptr;
    if (control.index == kPrimary) slot = devices.primarySlot >= 0 ? &devices.slots[devices.primarySlot] : nullptr;
    else if (control.index < Input::kMaxTouches) slot = &devices.slots[control.index];
    switch (control.part) {
    case kPress: return InputValue::Of(slot && slot->pressed ? 1.0f : 0.0f);
    // With no primary finger down, the last primary position is given, so that a pointer does not
    // jump to the corner on release.
    case kPosition: return InputValue::Of(slot ? slot->position : devices.primaryPosition);
    default: return InputValue::Of(slot ? slot->delta : Vector2{});
    }
}

bool InputSystem::IsKeyHeld(Key key) {
    auto index = static_cast<std::size_t>(key);
    // The range tests come before the lookup, since indexing the bitset out of range is undefined.
    return static_cast<int32_t>(key) > 0 && index < devices.keys.size() && devices.keys[index];
}

int32_t InputSystem::KeysHeld() { return devices.keysHeld; }

void InputSystem::SetPollingFrequency(float hertz) {
    // Written as a negated comparison so that NaN is refused too; the previous frequency stays in
    // force.
    if (!(hertz > 0.0f) || !std::isfinite(hertz)) {
        Logger::Warning("input: polling frequency must be a positive number; kept " + std::to_string(polling));
        return;
    }
    polling = hertz;
}

void InputSystem::Register(InputAction* action, bool checkInitialState) {
    active.push_back(action);
    if (checkInitialState) pendingChecks.push_back(action);
}

// The check lists are nulled and not shortened, because Update may be walking one of them by
// index. The active list is shortened only outside an Update; during one, its entries must keep
// their places.
void InputSystem::Unregister(InputAction* action) {
    std::replace(pendingChecks.begin(), pendingChecks.end(), action, static_cast<InputAction*>(nullptr));
    std::replace(checksNow.begin(), checksNow.end(), action, static_cast<InputAction*>(nullptr));
    if (dispatching > 0) std::replace(active.begin(), active.end(), action, static_cast<InputAction*>(nullptr));
    else std::erase(active, action);
}

// One step of the system. Initial checks come first and see the devices as the previous step left
// them; then the new events follow in order, each dispatched before the next is applied. A key
// pressed and released within one batch therefore still gives both changes.
void InputSystem::Update() {
    Input::TakeEvents(batch);
    ++dispatching;
    // Actions enabled during these checks wait for the next step.
    checksNow.swap(pendingChecks);
    pendingChecks.clear();
    double now = Time::RealtimeSinceStartupAsDouble();
    // An entry turns null when an earlier check's callback disabled or destroyed that action.
    for (std::size_t i = 0; i < checksNow.size(); ++i)
        if (InputAction* action = checksNow[i]) action->CheckInitialState(now);
    checksNow.clear();
    for (const InputEvent& event : batch) {
        Changes changes;
        if (event.kind == InputEvent::Kind::Key) ApplyKey(event, changes);
        else ApplyTouch(event, changes);
        for (int32_t i = 0; i < changes.count; ++i)
            Dispatch(changes.items[i].control, changes.items[i].value, event.time);
    }
    // Removes the entries nulled during this step, once no loop depends on their places.
    if (--dispatching == 0) std::erase(active, nullptr);
}

// Switches the enabled actions off without canceled callbacks and forgets held keys and touches.
// Subscriptions stay, so an action works again after the next Enable.
void InputSystem::Reset() {
    for (InputAction* action : active) {
        if (!action) continue;
        action->currentPhase = InputActionPhase::Disabled;
        action->currentValue = {};
        action->pressed = false;
    }
    active.clear();
    pendingChecks.clear();
    checksNow.clear();
    batch.clear();
    dispatching = 0;
    devices = {};
    polling = 60.0f;
}

}  // namespace engine
