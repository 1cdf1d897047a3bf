/*
 * Keeps a room in an optional that doubles as the row's on and off state: Setup fills it and
 * draws, HideItem empties it, and redrawing or clicking does nothing while it is empty.
 */
#include "features/social/ControlMultiPlayRoomItem.h"

#include <string>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlMultiPlayRoomItem::Awake() {
    if (ButtonSelf) AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] { OnClickJoinRoom(); }));
}

void ControlMultiPlayRoomItem::SetAction(JoinAction action) { actionJoinRoom = std::move(action); }

void ControlMultiPlayRoomItem::Setup(Models::MultiPlayRoom room) {
    GetGameObject().SetActive(true);
    // The room must be stored before the redraw, which reads it from the member and takes no
    // argument.
    CurrentMutiPlayRoom = std::move(room);
    RefreshUI();
}

void ControlMultiPlayRoomItem::RefreshUI() {
    if (!CurrentMutiPlayRoom) return;
    const Models::MultiPlayRoom& room = *CurrentMutiPlayRoom;
    if (TextTitle) TextTitle->SetText(room.RoomTitle);
    if (TextRoomCode) TextRoomCode->SetText(room.RoomCode);
    const size_t players = room.PlayerNicknameList.size();
    // More players than slots fill the slots there are.
    for (size_t i = 0; i < ObjectPlayerSlots.size(); ++i)
        if (ObjectPlayerSlots[i]) ObjectPlayerSlots[i]->SetActive(i < players);
    // Stops at the shorter of the two lists, so neither is read past its end; texts beyond the
    // player count keep their earlier name.
    for (size_t i = 0; i < TextPlayerNicknames.size() && i < players; ++i)
        if (TextPlayerNicknames[i]) TextPlayerNicknames[i]->SetText(room.PlayerNicknameList[i]);
    // The count is the length of the nickname list, so one player gives "1/2".
    if (TextPlayerCount) TextPlayerCount->SetText(engine::Format("{0}/{1}", static_cast<int64_t>(players), MAX_PLAYER_COUNT));
}

void ControlMultiPlayRoomItem::HideItem() {
    GetGameObject().SetActive(false);
    CurrentMutiPlayRoom.reset();
}

void ControlMultiPlayRoomItem::OnClickJoinRoom() {
    if (CurrentMutiPlayRoom && actionJoinRoom) actionJoinRoom(*this);
}

}  // namespace Tonvale::UI
