#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

// Stand-in until the developer tools land: the test-server builds' cheat manager, whose list is not
// built yet. The detail panel's developer group opens it through the instance.
class CheatManager : public engine::Component {
public:
    static inline engine::Ref<CheatManager> singleton;

    // Opens the developer cheat list; the stand-in only logs that there is none.
    engine::Task<void> ShowPopupCheatList();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tonvale::UI
