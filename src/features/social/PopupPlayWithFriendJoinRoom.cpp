/*
 * Joins a friend's room by code over a socket. The join button, or a code passed in the arguments,
 * starts OnClickJoinRoom, which connects if needed, installs OnResponse as the message handler and
 * has JoinRoomAsync send the code. The answer arrives later as a named message: OnResponse shows
 * an alert for a refusal, or starts JoinRoom, which waits for the friend's profile, runs the
 * opener's callback and closes the popup. isConnected carries the connection state between
 * attempts.
 */
#include "features/social/PopupPlayWithFriendJoinRoom.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "features/social/PlayWithFriendHelper.h"
#include "features/social/SocketHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "net/User.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::SceneManager;

void PopupPlayWithFriendJoinRoom::Awake() {
    if (ButtonBack) AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] { OnClickClosePopup(); }));
    if (ButtonJoin)
        AddSubscription(ListenTo(*ButtonJoin, ButtonJoin->onClick, [this] { LoomTaskExtension::Run(OnClickJoinRoom(), LoomTaskLevel::LEVEL_0); }));
    if (InputJoinCode)
        AddSubscription(ListenTo(*InputJoinCode, InputJoinCode->onValueChanged, [this](const std::string& text) { ChangeCodeUpper(text); }));
}

engine::Task<void> PopupPlayWithFriendJoinRoom::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPlayWithFriendJoinRoom>> popupArgs) {
    const auto* args = dynamic_cast<const PopupPlayWithFriendJoinRoomArgs*>(popupArgs.get());
    if (!args) co_return;
    actionJoinRoom = args->ActionJoinRoom;
    if (args->RoomCode.empty()) co_return;
    // The field is filled before the join starts because Code() reads the code back from it.
    if (InputJoinCode) InputJoinCode->SetText(args->RoomCode);
    LoomTaskExtension::Run(OnClickJoinRoom(), LoomTaskLevel::LEVEL_0);
}

std::string PopupPlayWithFriendJoinRoom::Code() const { return InputJoinCode ? InputJoinCode->GetText() : std::string(); }

void PopupPlayWithFriendJoinRoom::SetLocalLoading(bool on) {
    if (ControlLoading) ControlLoading->SetLoading(on, LoadingType::SIMPLE);
}

std::string PopupPlayWithFriendJoinRoom::UpperCode(std::string_view text) {
    std::string upper(text);
    // The lambda takes unsigned char because std::toupper is undefined for a negative char other
    // than EOF. "ab-12" becomes "AB-12".
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

void PopupPlayWithFriendJoinRoom::ChangeCodeUpper(const std::string& text) {
    std::string upper = UpperCode(text);
    // Typing "ab1" puts "AB1" back; writing it without notification keeps this change from calling
    // the handler again.
    if (upper != text && InputJoinCode) InputJoinCode->SetTextWithoutNotify(std::move(upper));
}

engine::Task<void> PopupPlayWithFriendJoinRoom::OnClickJoinRoom() {
    engine::Ref<PopupPlayWithFriendJoinRoom> self = this;
    SetLocalLoading(true);
    // Starts true so that an existing connection is reused. A new attempt sets it to false first,
    // so a missing user profile ends in the failure alert.
    bool connected = true;
    if (!isConnected) {
        connected = false;
        SocketHelper::SetRoomCode("");
        const auto user = Global::User();
        const auto& profile = user ? user->Profile() : nullptr;
        if (profile) {
            auto connection = SocketIOBase::Create<SocketPlayWithFriend>(*profile);
            co_await SocketHelper::ConnectSocketAsync(connection, [&connected](bool outcome) { connected = outcome; });
        }
        if (!self) co_return;
    }
    const auto connection = PlayWithFriendHelper::CurrentSocket();
    if (connected && connection) {
        isConnected = true;
        // Set before the code is sent, so that a quick reply finds its handler. The Ref is tested
        // because a message can arrive after the popup is gone.
        connection->SetActionOnResponse([self = engine::Ref<PopupPlayWithFriendJoinRoom>(this)](const std::string& name, const std::string& payload) {
            if (self) self->OnResponse(name, payload);
        });
        co_await JoinRoomAsync();
        co_return;
    }
    SetLocalLoading(false);
    co_await PlayWithFriendHelper::ShowAlertAsync("socket.failconnected");
}

engine::Task<void> PopupPlayWithFriendJoinRoom::JoinRoomAsync() {
    engine::Ref<PopupPlayWithFriendJoinRoom> self = this;
    SceneManager::PlaySfx("sfx/sfx_close_po_y");
    const auto connection = PlayWithFriendHelper::CurrentSocket();
    if (connection) co_await connection->EmitAsync("joinRoom", Code(), true);
    if (self) SetLocalLoading(false);
}

void PopupPlayWithFriendJoinRoom::OnResponse(const std::string& name, const std::string& payload) {
    (void)payload;
    // A refused code leaves the popup and the connection as they are, so another code can be tried
    // without connecting again.
    if (name == "noRooms") {
        PlayWithFriendHelper::ShowAlert("popup.playwithfriendjoinroom.noroom");
    } else if (name == "fullRoom") {
        PlayWithFriendHelper::ShowAlert("popup.playwithfriendjoinroom.fullroom");
    } else if (name == "joinRoom") {
        LoomTaskExtension::Run(JoinRoom(), LoomTaskLevel::LEVEL_0);
    } else if (name == "duplicatedConnect") {
        DuplicatedConnected();
    } else if (name == "disconnect") {
        // The link is gone: the next join connects anew.
        SocketHelper::DisConnectSocket();
        isConnected = false;
        SetLocalLoading(false);
        PlayWithFriendHelper::ShowAlert("socket.failconnected");
    }
}

engine::Task<void> PopupPlayWithFriendJoinRoom::JoinRoom() {
    engine::Ref<PopupPlayWithFriendJoinRoom> self = this;
    SetLocalLoading(true);
    std::shared_ptr<SocketPlayWithFriend> connection;
    // The friend's profile may arrive after the reply, so it is checked once per frame. The wait
    // also ends when the popup or the current socket is gone.
    while (self) {
        connection = PlayWithFriendHelper::CurrentSocket();
        if (!connection) co_return;
        if (connection->UserProfileFriend) break;
        co_await engine::NextFrame();
    }
    if (!self) co_return;
    // PopupPlayWithFriendRoom takes RoomCode from the current socket, so the code is stored before
    // the callback runs.
    connection->SetRoomCode(Code());
    if (actionJoinRoom) actionJoinRoom();
    Close();
}

void PopupPlayWithFriendJoinRoom::DuplicatedConnected() {
    PlayWithFriendHelper::ShowAlert("socket.duplicatedconnected");
    SocketHelper::DisConnectSocket();
    Close();
}

void PopupPlayWithFriendJoinRoom::OnClickClosePopup() {
    SceneManager::PlaySfx("sfx/sfx_close");
    // A successful join does not come through here: JoinRoom calls Close directly and does not
    // disconnect the socket, which the room still needs.
    if (isConnected) SocketHelper::DisConnectSocket();
    Close();
}

}  // namespace Tonvale::UI
