#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tonvale::Models {

class JsonReader;

// An open play-with-friend room as the room list shows it.
class MultiPlayRoom {
public:
    // `createIndex`: the room's position in the reply's list.
    MultiPlayRoom(const JsonReader& node, int32_t createIndex);

    std::string RoomCode;
    std::vector<std::string> PlayerNicknameList;
    // "{0}'s room" with the first nickname; the room code when there is none.
    std::string RoomTitle;
    int32_t CreateIndex = 0;
};

}  // namespace Tonvale::Models
