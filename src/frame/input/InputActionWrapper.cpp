/*
 * Reads an action set from its description, throwing with the reader's message on failure, and
 * keeps a disposed set from being enabled again.
 */
#include "frame/input/InputActionWrapper.h"

#include <stdexcept>

namespace VodiVoza {

InputActionWrapper::InputActionWrapper(std::string_view description) {
    std::string error;
    asset = engine::InputActionAsset::FromJson(description, &error);
    if (!asset) throw std::invalid_argument("input action set: " + error);
}

InputActionWrapper::~InputActionWrapper() = default;

void InputActionWrapper::Enable() {
    if (!disposed) asset->Enable();
}

void InputActionWrapper::Dispose() {
    // Dropped first, so receivers are already gone when the actions are disabled.
    DropReceivers();
    asset->Disable();
    disposed = true;
}

}  // namespace VodiVoza
