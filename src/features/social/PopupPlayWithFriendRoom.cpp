/*
 * Shows a room for two players, with one card for the user and one for the friend, and starts the
 * play list for both. SetupAsync takes the current socket, routes its messages to OnResponse and
 * loads the cards; later messages bring the friend in, take the friend out, start play or end the
 * room. Whether the friend's card is active decides if the play button can be pressed, so
 * SetUIPlayButton has to run after that card is shown or hidden.
 */
#include "features/social/PopupPlayWithFriendRoom.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/social/ControlPlayWithFriendRoomItem.h"
#include "features/social/PlayWithFriendHelper.h"
#include "features/social/SocketHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/account/UserProfileFriend.h"
#include "net/User.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "ui/kit/interactive/ControlCopyString.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::SceneManager;

namespace {

// Skips a null component, so callers can pass Get() of a reference that was not assigned.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

}  // namespace

void PopupPlayWithFriendRoom::Awake() {
    if (ButtonBack) AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] { OutRoom(); }));
    if (ButtonPlay) AddSubscription(ListenTo(*ButtonPlay, ButtonPlay->onClick, [this] { EmitPlay(); }));
}

void PopupPlayWithFriendRoom::SetLocalLoading(bool on) {
    if (ControlLoading) ControlLoading->SetLoading(on, LoadingType::SIMPLE);
}

engine::Task<void> PopupPlayWithFriendRoom::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPlayWithFriendRoom>> popupArgs) {
    engine::Ref<PopupPlayWithFriendRoom> self = this;
    SetLocalLoading(true);
    if (const auto* args = dynamic_cast<const PopupPlayWithFriendRoomArgs*>(popupArgs.get())) {
        isHost = args->IsHost;
        refreshRoomAsync = args->RefreshRoomAsync;
    }
    SetShown(RectMain.Get(), false);
    socketPlayWithFriend = PlayWithFriendHelper::CurrentSocket();
    InitSocket();
    co_await LoadMyProfile();
    if (!self) co_return;
    // A guest gets no play button and waits here for the other player's profile before the room is
    // shown. A host sees the room at once with the waiting mark, and the friend's card is filled
    // when "joinRoom" arrives.
    if (!isHost) {
        SetShown(ButtonPlay.Get(), false);
        SetShown(RectWaitFriend.Get(), false);
        co_await LoadFriendProfile();
        if (!self) co_return;
    } else {
        SetShown(RectWaitFriend.Get(), true);
        SetShown(ControlPlayWithFriendRoomItemFriend.Get(), false);
    }
    // Comes after both branches because it reads the state of the friend's card that they leave
    // behind.
    SetUIPlayButton();
    SetShown(RectMain.Get(), true);
    SetLocalLoading(false);
}

void PopupPlayWithFriendRoom::InitSocket() {
    if (!socketPlayWithFriend) return;
    SocketHelper::SetRoomCode(socketPlayWithFriend->RoomCode);
    socketPlayWithFriend->SetActionOnResponse([self = engine::Ref<PopupPlayWithFriendRoom>(this)](const std::string& name, const std::string& payload) {
        if (self) self->OnResponse(name, payload);
    });
    if (ControlCopyString) ControlCopyString->SetContent(socketPlayWithFriend->RoomCode);
}

engine::Task<void> PopupPlayWithFriendRoom::LoadMyProfile() {
    engine::Ref<ControlPlayWithFriendRoomItem> card = ControlPlayWithFriendRoomItemMy;
    if (!card) co_return;
    // LoadFriendProfile passes the opposite value, so exactly one card is marked as host: for a
    // guest, false here and true on the friend's card.
    card->SetHost(isHost);
    card->SetFrame(true);
    const auto user = Global::User();
    if (user && user->Profile()) co_await card->SetupPlayerAsync(*user->Profile());
    // Without a user profile the card is still shown, just not filled.
    if (card) card->GetGameObject().SetActive(true);
}

engine::Task<void> PopupPlayWithFriendRoom::LoadFriendProfile() {
    engine::Ref<PopupPlayWithFriendRoom> self = this;
    engine::Ref<ControlPlayWithFriendRoomItem> card = ControlPlayWithFriendRoomItemFriend;
    if (!card) co_return;
    card->SetHost(!isHost);
    card->SetFrame(false);
    while (self && socketPlayWithFriend && !socketPlayWithFriend->UserProfileFriend) co_await engine::NextFrame();
    // The wait above ends on a profile, a missing socket or a destroyed popup; this sorts out the
    // last two before the profile is dereferenced.
    if (!self || !socketPlayWithFriend) co_return;
    co_await card->SetupPlayerAsync(*socketPlayWithFriend->UserProfileFriend);
    if (!self || !card) co_return;
    card->GetGameObject().SetActive(true);
    SetShown(RectWaitFriend.Get(), false);
}

void PopupPlayWithFriendRoom::OnResponse(const std::string& name, const std::string& payload) {
    (void)payload;
    if (name == "joinRoom") {
        LoomTaskExtension::Run(FriendJoinRoom(), LoomTaskLevel::LEVEL_0);
    } else if (name == "outFriend") {
        FrinedOutRoom();
    } else if (name == "enterMain") {
        GoPlayList();
    } else if (name == "duplicatedConnect") {
        LoomTaskExtension::Run(DuplicatedConnectedAsync(), LoomTaskLevel::LEVEL_0);
    } else if (name == "disconnect") {
        LoomTaskExtension::Run(DisconnectAsync(), LoomTaskLevel::LEVEL_0);
    }
}

engine::Task<void> PopupPlayWithFriendRoom::FriendJoinRoom() {
    engine::Ref<PopupPlayWithFriendRoom> self = this;
    SetLocalLoading(true);
    co_await LoadFriendProfile();
    if (!self) co_return;
    // If the friend's card could not be loaded it stays hidden, and the button then stays
    // disabled.
    SetUIPlayButton();
    SetLocalLoading(false);
}

void PopupPlayWithFriendRoom::FrinedOutRoom() {
    // A guest leaves the room when the host goes, while a host stays and waits for the next
    // friend.
    if (!isHost) {
        LoomTaskExtension::Run(FriendOutRoomAsync(), LoomTaskLevel::LEVEL_0);
        return;
    }
    SetShown(ControlPlayWithFriendRoomItemFriend.Get(), false);
    SetShown(RectWaitFriend.Get(), true);
    // LoadFriendProfile waits until a profile is present, so the old one is cleared; otherwise the
    // next friend would be shown with the previous friend's data.
    if (socketPlayWithFriend) socketPlayWithFriend->ClearFriendProfile();
    SetUIPlayButton();
}

// The key is taken by value because the callers return this task without awaiting it: their
// temporary string is gone by the time the coroutine resumes, but the copy in its frame remains.
// The socket is dropped before the alert, and the opener's refresh and the closing follow once the
// alert has finished.
engine::Task<void> PopupPlayWithFriendRoom::LeaveWithAlertAsync(std::string key) {
    engine::Ref<PopupPlayWithFriendRoom> self = this;
    SocketHelper::DisConnectSocket();
    co_await PlayWithFriendHelper::ShowAlertAsync(key);
    if (!self) co_return;
    StartRefreshRoom();
    Close();
}

engine::Task<void> PopupPlayWithFriendRoom::FriendOutRoomAsync() {
    SceneManager::PlaySfx("sfx/sfx_button_back");
    return LeaveWithAlertAsync("popup.playwithfriendroom.outhost");
}

engine::Task<void> PopupPlayWithFriendRoom::DuplicatedConnectedAsync() { return LeaveWithAlertAsync("socket.duplicatedconnected"); }

engine::Task<void> PopupPlayWithFriendRoom::DisconnectAsync() { return LeaveWithAlertAsync("socket.failconnected"); }

void PopupPlayWithFriendRoom::StartRefreshRoom() {
    if (refreshRoomAsync) LoomTaskExtension::Run(refreshRoomAsync(), LoomTaskLevel::LEVEL_0);
}

bool PopupPlayWithFriendRoom::IsFriendShown() const {
    // ActiveSelf reads the card's own flag, so the answer holds even while a parent object is
    // hidden.
    return ControlPlayWithFriendRoomItemFriend && ControlPlayWithFriendRoomItemFriend->GetGameObject().ActiveSelf();
}

void PopupPlayWithFriendRoom::SetUIPlayButton() {
    const bool interactable = IsFriendShown();
    if (ButtonPlay) ButtonPlay->SetInteractable(interactable);
    // With no friend shown the label is drawn at alpha 0.5, otherwise at 1.0, matching the
    // button's state.
    if (TextPlay) TextPlay->color = engine::Color{1.0f, 1.0f, 1.0f, interactable ? 1.0f : 0.5f};
}

void PopupPlayWithFriendRoom::OutRoom() {
    SceneManager::PlaySfx("sfx/sfx_button_back");
    // The same steps as LeaveWithAlertAsync without the alert, since the player chose to leave.
    SocketHelper::DisConnectSocket();
    StartRefreshRoom();
    Close();
}

void PopupPlayWithFriendRoom::EmitPlay() {
    // The message tells the other side, whose OnResponse calls GoPlayList on "enterMain". This
    // side goes on at once without waiting for an answer, even when there is no socket.
    if (socketPlayWithFriend) socketPlayWithFriend->Emit("enterMain", "", true);
    GoPlayList();
}

// Shared by the player who pressed play and the one who was told; it does not itself disconnect
// the socket or close the popup.
void PopupPlayWithFriendRoom::GoPlayList() {
    SceneManager::PlaySfx("sfx/sfx_playstart");
    PlayWithFriendHelper::GoPlayList();
}

}  // namespace Tonvale::UI
