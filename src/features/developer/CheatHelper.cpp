/*
 * Gives other features static access to the cheat panel, testing the CheatManager singleton before
 * each use so that callers need not know whether a panel exists.
 */
#include "features/developer/CheatHelper.h"

#include "features/developer/CheatManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"

namespace Tonvale::Helper {

std::string CheatHelper::HomeCharacterKey() {
    if (!Util::IsTestServer() || !UI::CheatManager::singleton) return {};
    return UI::CheatManager::HomeCharacterKey();
}

void CheatHelper::ShowCheatList() {
    if (UI::CheatManager::singleton) VodiVoza::LoomTaskExtension::Run(UI::CheatManager::singleton->ShowPopupCheatList());
}

}  // namespace Tonvale::Helper
