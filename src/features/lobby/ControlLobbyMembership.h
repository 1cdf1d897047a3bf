#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class CButton;

// The membership shortcut: opens the shop's membership tab; members only.
class ControlLobbyMembership : public engine::Component {
public:
    void OnClickShowShopMembership();
    // A guest's shortcut deactivates itself.
    void RefreshUI();

    engine::Ref<CButton> ButtonSelf;

protected:
    void Awake() override;
    void OnEnable() override { RefreshUI(); }
};

}  // namespace Tonvale::UI
