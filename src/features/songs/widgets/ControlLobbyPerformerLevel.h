#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;

// The performer-level button: opens the level popup; its badge and shine mark a reward to collect.
class ControlLobbyPerformerLevel : public engine::Component {
public:
    void OnClickShowPopupPerformerLevel();
    engine::Task<void> ShowPopupPerformerLevelAsync();
    // A guest's button deactivates itself; otherwise badge and shine follow the collectable rewards.
    void RefreshUI();

    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::GameObject> RectAlarm;
    engine::Ref<engine::GameObject> RectShine;

protected:
    void Awake() override;
    void OnEnable() override { RefreshUI(); }
};

}  // namespace Tonvale::UI
