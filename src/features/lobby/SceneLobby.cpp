#include "features/lobby/SceneLobby.h"

#include "features/social/PopupUserProfile2.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::UI {

engine::Task<void> SceneLobby::OpenMyProfile() {
    auto popup = PopupManager::ShowPopupAsync<PopupUserProfile2>(PopupUserProfile2Args{}, false,
                                                                 VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

}  // namespace Tonvale::UI
