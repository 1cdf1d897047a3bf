#include "features/developer/CheatManager.h"

#include "engine/core/Logger.h"

namespace Tonvale::UI {

void CheatManager::Awake() { singleton = this; }

void CheatManager::OnDestroy() {
    if (singleton.Get() == this) singleton = nullptr;
}

engine::Task<void> CheatManager::ShowPopupCheatList() {
    engine::Logger::Trace("cheat list: not built in this build");
    co_return;
}

}  // namespace Tonvale::UI
