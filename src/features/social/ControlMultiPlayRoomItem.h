#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/social/MultiPlayRoom.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class CRichText;

// One row of the play-with-friend room list: title, code, players and their count. Whether the room can
// be joined is the join action's to decide.
class ControlMultiPlayRoomItem : public engine::Component {
public:
    using JoinAction = std::function<void(ControlMultiPlayRoomItem&)>;

    static constexpr int32_t MAX_PLAYER_COUNT = 2;

    void SetAction(JoinAction action);
    // Shows the row with the room.
    void Setup(Models::MultiPlayRoom room);
    void RefreshUI();
    // Hides the row and forgets its room.
    void HideItem();
    // The join action with this row, when a room is shown and an action set.
    void OnClickJoinRoom();

    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextRoomCode;
    engine::Ref<CRichText> TextPlayerCount;
    // One slot a player place, each with its nickname text.
    std::vector<engine::Ref<engine::GameObject>> ObjectPlayerSlots;
    std::vector<engine::Ref<CRichText>> TextPlayerNicknames;
    engine::Ref<CButton> ButtonSelf;
    std::optional<Models::MultiPlayRoom> CurrentMutiPlayRoom;

protected:
    void Awake() override;

private:
    JoinAction actionJoinRoom;
};

}  // namespace Tonvale::UI
