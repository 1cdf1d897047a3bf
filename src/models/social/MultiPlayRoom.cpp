/*
 * Reads a room of the room list and builds its title.
 */
#include "models/social/MultiPlayRoom.h"

#include "engine/base/Format.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

MultiPlayRoom::MultiPlayRoom(const JsonReader& node, int32_t createIndex)
    : RoomCode(node.Text("roomCode")), PlayerNicknameList(node.TextList("nicknames")), CreateIndex(createIndex) {
    // The empty check must come first, since front() on an empty list is undefined.
    RoomTitle = PlayerNicknameList.empty() ? RoomCode : engine::Format("{0}'s room", PlayerNicknameList.front());
}

}  // namespace Tonvale::Models
