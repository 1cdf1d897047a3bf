#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class RectTransform;
}

namespace Tonvale {
class SocketPlayWithFriend;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlCopyString;
class ControlLoading;
class ControlPlayWithFriendRoomItem;

class PopupPlayWithFriendRoom;
struct PopupPlayWithFriendRoomArgs : VodiVoza::IPopupArgs<PopupPlayWithFriendRoom> {
    PopupPlayWithFriendRoomArgs(bool isHost, std::function<engine::Task<void>()> refreshRoomAsync)
        : IsHost(isHost), RefreshRoomAsync(std::move(refreshRoomAsync)) {}
    bool IsHost = false;
    // Reloads the friends popup's room list; run once when the room popup closes itself.
    std::function<engine::Task<void>()> RefreshRoomAsync;
};

// A friend room before play: the host waits for a guest and starts, the guest waits for the host. The
// back key leaves it open; its back button leaves the room.
class PopupPlayWithFriendRoom : public Popup, public VodiVoza::IPopupSetupAsync<PopupPlayWithFriendRoom> {
public:
    static constexpr std::string_view TypeName = "PopupPlayWithFriendRoom";

    std::string PopupTitle() const override { return "with_play_room"; }
    void ClosePopup() override {}
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPlayWithFriendRoom>> popupArgs) override;

    void InitSocket();
    engine::Task<void> LoadMyProfile();
    engine::Task<void> LoadFriendProfile();
    void OnResponse(const std::string& name, const std::string& payload);
    engine::Task<void> FriendJoinRoom();
    void FrinedOutRoom();
    engine::Task<void> FriendOutRoomAsync();
    engine::Task<void> DuplicatedConnectedAsync();
    engine::Task<void> DisconnectAsync();
    void SetUIPlayButton();
    void OutRoom();
    void EmitPlay();
    void GoPlayList();

    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonPlay;
    engine::Ref<CRichText> TextPlay;
    engine::Ref<UI::ControlCopyString> ControlCopyString;
    engine::Ref<engine::RectTransform> RectWaitFriend;
    engine::Ref<ControlPlayWithFriendRoomItem> ControlPlayWithFriendRoomItemMy;
    engine::Ref<ControlPlayWithFriendRoomItem> ControlPlayWithFriendRoomItemFriend;
    engine::Ref<UI::ControlLoading> ControlLoading;
    bool isHost = false;
    std::function<engine::Task<void>()> refreshRoomAsync;
    std::shared_ptr<SocketPlayWithFriend> socketPlayWithFriend;

protected:
    void Awake() override;

private:
    // Leaves with the alert of `key`: disconnects, waits for the alert, refreshes the room list, closes.
    engine::Task<void> LeaveWithAlertAsync(std::string key);
    void StartRefreshRoom();
    void SetLocalLoading(bool on);
    bool IsFriendShown() const;
};

}  // namespace Tonvale::UI
