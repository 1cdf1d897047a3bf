#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputActions.h"

namespace VodiVoza {

// What the typed action-set wrappers share: the set built from an embedded description and the
// pass-throughs to it.
class InputActionWrapper {
public:
    InputActionWrapper(const InputActionWrapper&) = delete;
    InputActionWrapper& operator=(const InputActionWrapper&) = delete;
    virtual ~InputActionWrapper();

    // Enabling a disposed set does nothing.
    void Enable();
    void Disable() { asset->Disable(); }
    // Ends the set for good: receivers are dropped and the actions disabled; its memory goes with the
    // wrapper.
    void Dispose();

    const std::optional<engine::InputBinding>& bindingMask() const { return asset->bindingMask(); }
    void SetBindingMask(std::optional<engine::InputBinding> mask) { asset->SetBindingMask(std::move(mask)); }
    const std::optional<std::vector<std::string>>& devices() const { return asset->devices(); }
    void SetDevices(std::optional<std::vector<std::string>> layouts) { asset->SetDevices(std::move(layouts)); }
    const std::vector<engine::InputControlScheme>& controlSchemes() const { return asset->controlSchemes(); }
    std::vector<engine::InputBinding> bindings() const { return asset->bindings(); }
    bool Contains(const engine::InputAction* action) const { return asset->Contains(action); }
    std::vector<engine::InputAction*> actions() const { return asset->actions(); }
    engine::InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const {
        return asset->FindAction(nameOrId, throwIfNotFound);
    }
    int32_t FindBinding(const engine::InputBinding& mask, engine::InputAction*& action) const {
        return asset->FindBinding(mask, action);
    }

    std::unique_ptr<engine::InputActionAsset> asset;

protected:
    // Builds the set; std::invalid_argument when the description cannot be read.
    explicit InputActionWrapper(std::string_view description);
    virtual void DropReceivers() = 0;
    bool IsDisposed() const { return disposed; }

private:
    bool disposed = false;
};

}  // namespace VodiVoza
