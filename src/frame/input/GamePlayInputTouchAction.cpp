/*
 * Writes a JSON description of ten touch slots, has the base class turn it into an action set,
 * then looks up and keeps the map and the press and position action of each slot. A receiver added
 * through the TouchActions view is subscribed to those twenty actions. The wrapper's receivers
 * list owns the subscriptions, so taking an entry out of the list is what ends a registration. The
 * two method tables tie slot numbers to receiver methods and must keep the same order as the
 * action arrays.
 */
#include "frame/input/GamePlayInputTouchAction.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace VodiVoza {

namespace {

using Method = void (ITouchActions::*)(const engine::InputAction::CallbackContext&);

// The place in the table is the slot number: entry 3 must be OnTouch3, because AddCallbacks pairs
// it with touch[3]. Leaving an entry out would still compile and put a null method pointer at the
// end.
constexpr std::array<Method, GamePlayInputTouchAction::SlotCount> kPressMethods = {
    &ITouchActions::OnTouch0, &ITouchActions::OnTouch1, &ITouchActions::OnTouch2, &ITouchActions::OnTouch3,
    &ITouchActions::OnTouch4, &ITouchActions::OnTouch5, &ITouchActions::OnTouch6, &ITouchActions::OnTouch7,
    &ITouchActions::OnTouch8, &ITouchActions::OnTouch9};
constexpr std::array<Method, GamePlayInputTouchAction::SlotCount> kPositionMethods = {
    &ITouchActions::OnTouch0Position, &ITouchActions::OnTouch1Position, &ITouchActions::OnTouch2Position,
    &ITouchActions::OnTouch3Position, &ITouchActions::OnTouch4Position, &ITouchActions::OnTouch5Position,
    &ITouchActions::OnTouch6Position, &ITouchActions::OnTouch7Position, &ITouchActions::OnTouch8Position,
    &ITouchActions::OnTouch9Position};

// The set's description, written out as the action system reads it; slots differ only in their number.
std::string Description() {
    using nlohmann::ordered_json;
    ordered_json actions = ordered_json::array();
    ordered_json positions = ordered_json::array();
    ordered_json bindings = ordered_json::array();
    for (int32_t i = 0; i < GamePlayInputTouchAction::SlotCount; ++i) {
        // For i = 3 the pass writes the actions Touch3 and Touch3Position, bound to the paths
        // ending in touch3/press and touch3/position.
        const std::string n = std::to_string(i);
        // The stored description leaves the control type of these three slots empty.
        const std::string control = (i == 0 || i == 8 || i == 9) ? "" : "Button";
        actions.push_back({{"name", "Touch" + n}, {"type", "Button"}, {"id", "touch-press-" + n},
                           {"expectedControlType", control}, {"processors", ""},
                           {"interactions", "Press(behavior=2)"}, {"initialStateCheck", true}});
        positions.push_back({{"name", "Touch" + n + "Position"}, {"type", "PassThrough"}, {"id", "touch-position-" + n},
                           {"expectedControlType", "Vector2"}, {"processors", ""}, {"interactions", ""},
                           {"initialStateCheck", false}});
        // The action field repeats the name given to the press action above; the two must change
        // together.
        bindings.push_back({{"name", ""}, {"id", "binding-press-" + n}, {"path", "<Touchscreen>/touch" + n + "/press"},
                            {"interactions", "Press(behavior=2)"}, {"processors", ""}, {"groups", "PC;MOBILE"},
                            {"action", "Touch" + n}, {"isComposite", false}, {"isPartOfComposite", false}});
        // Unlike the press binding, this one is in neither scheme's group.
        bindings.push_back({{"name", ""}, {"id", "binding-position-" + n},
                            {"path", "<Touchscreen>/touch" + n + "/position"}, {"interactions", ""},
                            {"processors", ""}, {"groups", ""}, {"action", "Touch" + n + "Position"},
                            {"isComposite", false}, {"isPartOfComposite", false}});
    }
    // The presses come first, then the positions, as the receivers' methods do.
    for (auto& entry : positions) actions.push_back(std::move(entry));
    ordered_json keyboard = {{"devicePath", "<Keyboard>"}, {"isOptional", false}, {"isOR", false}};
    ordered_json description = {
        {"name", "GamePlayInputTouchAction"},
        {"maps", {{{"name", "Touch"}, {"id", "touch-map"}, {"actions", actions}, {"bindings", bindings}}}},
        {"controlSchemes",
         {{{"name", "PC"}, {"bindingGroup", "PC"}, {"devices", {keyboard}}},
          {{"name", "MOBILE"}, {"bindingGroup", "MOBILE"}, {"devices", ordered_json::array()}}}}};
    return description.dump();
}

}  // namespace

// The base constructor has already set asset or thrown, so the lookups can use it unchecked. The
// names asked for here must stay equal to those Description writes.
GamePlayInputTouchAction::GamePlayInputTouchAction() : InputActionWrapper(Description()) {
    touchMap = asset->FindActionMap("Touch", true);
    for (int32_t i = 0; i < SlotCount; ++i) {
        const std::string n = std::to_string(i);
        touch[i] = touchMap->FindAction("Touch" + n, true);
        position[i] = touchMap->FindAction("Touch" + n + "Position", true);
    }
}

// Members of this class are destroyed before those of the base, so the receivers' subscriptions go
// while the asset and its actions still exist.
GamePlayInputTouchAction::~GamePlayInputTouchAction() = default;

const engine::InputControlScheme& GamePlayInputTouchAction::PCScheme() {
    // -1 means not looked up yet; later calls reuse the stored index, which relies on the order of
    // the schemes staying as it is.
    if (pcSchemeIndex == -1) pcSchemeIndex = asset->FindControlSchemeIndex("PC");
    return asset->controlSchemes().at(pcSchemeIndex);
}

const engine::InputControlScheme& GamePlayInputTouchAction::MOBILEScheme() {
    if (mobileSchemeIndex == -1) mobileSchemeIndex = asset->FindControlSchemeIndex("MOBILE");
    return asset->controlSchemes().at(mobileSchemeIndex);
}

void GamePlayInputTouchAction::TouchActions::AddCallbacks(ITouchActions* receiver) const {
    auto& list = wrapper->receivers;
    if (!receiver || wrapper->IsDisposed()) return;
    // A second registration would call the receiver twice for one event.
    if (std::any_of(list.begin(), list.end(), [&](const Receiver& r) { return r.receiver == receiver; })) return;
    Receiver entry{receiver, {}};
    // Subscribes one method to all three phases of an action, so the receiver has to tell them
    // apart by the context. The callable copies the receiver pointer and the method because it
    // outlives this call.
    auto attach = [&](engine::InputAction& action, Method method) {
        auto call = [receiver, method](const engine::InputAction::CallbackContext& context) {
            (receiver->*method)(context);
        };
        entry.subscriptions.push_back(action.started.Subscribe(call));
        entry.subscriptions.push_back(action.performed.Subscribe(call));
        entry.subscriptions.push_back(action.canceled.Subscribe(call));
    };
    // Twenty actions with three phases each make 60 subscriptions per receiver.
    for (int32_t i = 0; i < SlotCount; ++i) attach(*wrapper->touch[i], kPressMethods[i]);
    for (int32_t i = 0; i < SlotCount; ++i) attach(*wrapper->position[i], kPositionMethods[i]);
    // Stored last: if a subscription throws, the local entry is destroyed and the list is
    // unchanged.
    list.push_back(std::move(entry));
}

// Erasing the entry destroys its subscriptions with it. A null or unknown receiver matches
// nothing.
void GamePlayInputTouchAction::TouchActions::RemoveCallbacks(ITouchActions* receiver) const {
    std::erase_if(wrapper->receivers, [&](const Receiver& r) { return r.receiver == receiver; });
}

// Replaces all receivers, not just one; null therefore leaves the list empty.
void GamePlayInputTouchAction::TouchActions::SetCallbacks(ITouchActions* receiver) const {
    wrapper->receivers.clear();
    AddCallbacks(receiver);
}

}  // namespace VodiVoza
