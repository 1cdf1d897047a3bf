/*
 * Builds an input action set from an embedded JSON description and passes its one button action on
 * to registered receivers. Each receiver is kept together with its subscriptions, so dropping the
 * entry is what ends its calls.
 */
#include "frame/input/GamePlayInputEscape.h"

#include <algorithm>
#include <stdexcept>

namespace VodiVoza {

namespace {

constexpr std::string_view kDescription = R"json({
  "name": "GamePlayInputEscape",
  "maps": [{
    "name": "Escape", "id": "3f6e2a4c-0d1b-4a55-9f51-6d2c1e7b8a01",
    "actions": [{"name": "escape", "type": "Button", "id": "7b1d9c20-5e4f-4c3a-8d2e-0a9b6c5d4e02",
                 "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false}],
    "bindings": [{"name": "", "id": "c42e8f11-9a7b-4d6c-b3e5-1f0a2d9c8b03", "path": "<Keyboard>/escape",
                  "interactions": "", "processors": "", "groups": "", "action": "escape",
                  "isComposite": false, "isPartOfComposite": false}]
  }],
  "controlSchemes": []
})json";

}  // namespace

GamePlayInputEscape::GamePlayInputEscape() : InputActionWrapper(kDescription) {
    // Passing true makes a missing name an error instead of a null pointer. The names must match
    // the description above, including case.
    escapeMap = asset->FindActionMap("Escape", true);
    escapeAction = escapeMap->FindAction("escape", true);
}

GamePlayInputEscape::~GamePlayInputEscape() = default;

void GamePlayInputEscape::EscapeActions::AddCallbacks(IEscapeActions* receiver) const {
    auto& list = wrapper->receivers;
    if (!receiver || wrapper->IsDisposed()) return;
    // A second entry for the same receiver would call it twice for each event.
    if (std::any_of(list.begin(), list.end(), [&](const Receiver& r) { return r.receiver == receiver; })) return;
    auto call = [receiver](const engine::InputAction::CallbackContext& context) { receiver->OnEscape(context); };
    engine::InputAction& action = escape();
    Receiver entry{receiver, {}};
    // All three phases reach the same OnEscape, so a receiver has to tell them apart from the
    // context.
    entry.subscriptions.push_back(action.started.Subscribe(call));
    entry.subscriptions.push_back(action.performed.Subscribe(call));
    entry.subscriptions.push_back(action.canceled.Subscribe(call));
    list.push_back(std::move(entry));
}

void GamePlayInputEscape::EscapeActions::RemoveCallbacks(IEscapeActions* receiver) const {
    auto& list = wrapper->receivers;
    std::erase_if(list, [&](const Receiver& r) { return r.receiver == receiver; });
}

void GamePlayInputEscape::EscapeActions::SetCallbacks(IEscapeActions* receiver) const {
    // Clearing comes first, so a null receiver simply leaves the set with none.
    wrapper->receivers.clear();
    AddCallbacks(receiver);
}

}  // namespace VodiVoza
