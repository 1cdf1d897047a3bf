#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

// The test-server builds' cheat panel over the whole canvas: cheat objects switched on and off by
// number, the lobby character override and the in-play combo flag. Only the test-server build makes one.
class CheatManager : public engine::Component {
public:
    static inline engine::Ref<CheatManager> singleton;

    // The lobby character override of the single instance; empty without one.
    static std::string HomeCharacterKey();
    // Shows or hides the single instance's whole panel.
    static void SetCheatManagerActive(bool onOff);

    // Lists the cheats with their states, asks for a number and flips that cheat. Ignored while open.
    engine::Task<void> ShowPopupCheatList();
    void SetIngameComboCheat(bool isOn) { ingameComboCheat = isOn; }
    void SetHomeCharacterKey(std::string key) { homeCharacterKey = std::move(key); }

    // One "n. name (state)" line a cheat, then the request for a number.
    std::string CheatListPrompt() const;

    // The cheat objects; an object's active state is its cheat's state.
    std::vector<engine::Ref<engine::GameObject>> CheatList;
    bool isShowCheatList = false;
    // Nothing reads it yet.
    bool ingameComboCheat = false;
    std::string homeCharacterKey;

protected:
    void Awake() override;
    // The panel is made before the texts are read: its captions are filled again once they are.
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<void> RefreshTextsWhenLoaded();
};

}  // namespace Tonvale::UI
