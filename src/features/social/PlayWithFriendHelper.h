#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Task.h"

namespace Tonvale {

class SocketPlayWithFriend;

// What the friend-room screens share: the current connection, their alerts and the way to the play list
// and back to the lobby.
class PlayWithFriendHelper {
public:
    // The current connection when it is a friend room's; null otherwise.
    static std::shared_ptr<SocketPlayWithFriend> CurrentSocket();
    // The alert of a text key, without waiting.
    static void ShowAlert(std::string_view key);
    // The same, ending when it is closed.
    static engine::Task<void> ShowAlertAsync(std::string_view key);
    // Closes every popup and opens the play list of the room.
    static void GoPlayList();
    // Closes every popup and opens the lobby.
    static void GoLobby();
};

}  // namespace Tonvale
