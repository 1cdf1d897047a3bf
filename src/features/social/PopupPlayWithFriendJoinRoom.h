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
class InputField;
}

namespace Tonvale::UI {

class CButton;
class ControlLoading;

class PopupPlayWithFriendJoinRoom;
struct PopupPlayWithFriendJoinRoomArgs : VodiVoza::IPopupArgs<PopupPlayWithFriendJoinRoom> {
    PopupPlayWithFriendJoinRoomArgs(std::function<void()> actionJoinRoom, std::string roomCode)
        : ActionJoinRoom(std::move(actionJoinRoom)), RoomCode(std::move(roomCode)) {}
    // Run after a successful join.
    std::function<void()> ActionJoinRoom;
    // Empty when the player types the code.
    std::string RoomCode;
};

// Joins a friend's room by its code: connects once, then each attempt sends "joinRoom" on that connection.
// The back key leaves it open; its back button closes it.
class PopupPlayWithFriendJoinRoom : public Popup, public VodiVoza::IPopupSetupAsync<PopupPlayWithFriendJoinRoom> {
public:
    static constexpr std::string_view TypeName = "PopupPlayWithFriendJoinRoom";

    std::string PopupTitle() const override { return "play_with_friend_join_room"; }
    void ClosePopup() override {}
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPlayWithFriendJoinRoom>> popupArgs) override;

    engine::Task<void> OnClickJoinRoom();
    engine::Task<void> JoinRoomAsync();
    void OnResponse(const std::string& name, const std::string& payload);
    engine::Task<void> JoinRoom();
    void DuplicatedConnected();
    void ChangeCodeUpper(const std::string& text);
    // The code as it is sent: its ASCII letters in upper case, every other byte as it is.
    static std::string UpperCode(std::string_view text);
    void OnClickClosePopup();

    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonJoin;
    engine::Ref<engine::InputField> InputJoinCode;
    engine::Ref<UI::ControlLoading> ControlLoading;
    bool isConnected = false;
    std::function<void()> actionJoinRoom;

protected:
    void Awake() override;

private:
    std::string Code() const;
    void SetLocalLoading(bool on);
};

}  // namespace Tonvale::UI
