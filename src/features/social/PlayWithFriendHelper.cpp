#include "features/social/PlayWithFriendHelper.h"

#include <string>

#include "features/lobby/SceneLobby.h"
#include "features/social/SocketHelper.h"
#include "features/songs/ScenePlayList.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "net/socket/SocketPlayWithFriend.h"

namespace Tonvale {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

std::shared_ptr<SocketPlayWithFriend> PlayWithFriendHelper::CurrentSocket() {
    return std::dynamic_pointer_cast<SocketPlayWithFriend>(SocketHelper::Socket());
}

void PlayWithFriendHelper::ShowAlert(std::string_view key) {
    UI::PopupManager::ShowPopup<UI::PopupAlert>(UI::PopupAlertArgs(L::Get(key)), true, IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> PlayWithFriendHelper::ShowAlertAsync(std::string_view key) {
    auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(UI::PopupAlertArgs(L::Get(key)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

void PlayWithFriendHelper::GoPlayList() {
    UI::PopupManager::CloseAllPopup();
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    parameters->AddData("isPlayWithFirend", true);
    SceneManager::SceneTo<UI::ScenePlayList>(parameters);
}

void PlayWithFriendHelper::GoLobby() {
    UI::PopupManager::CloseAllPopup();
    SceneManager::SceneTo<UI::SceneLobby>();
}

}  // namespace Tonvale
