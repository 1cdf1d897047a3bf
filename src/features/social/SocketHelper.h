#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "models/json/JsonDocument.h"

namespace Tonvale {

class SocketIOBase;

// The current friend-room connection and the room code the next connect announces, with the flow that
// takes the player to the lobby when the connection is lost.
class SocketHelper {
public:
    static const std::shared_ptr<SocketIOBase>& Socket();
    static void SetSocket(std::shared_ptr<SocketIOBase> socket);
    static const std::string& RoomCode();
    static void SetRoomCode(std::string roomCode);

    // Connects; a connection that is then up is made current again. A failed one is disconnected and, when
    // current, forgotten, so the next attempt starts clean. `onFinished` gets IsConnected.
    static engine::Task<void> ConnectSocketAsync(std::shared_ptr<SocketIOBase> connection,
                                                 std::function<void(bool)> onFinished = nullptr);
    // Disconnects the current connection and forgets it; nothing without one.
    static void DisConnectSocket();
    // An event payload as a document; none when it is no JSON.
    static std::optional<Models::JsonDocument> GetJsonFromResponse(std::string_view payload);
    // "socket.failconnected", then the connection is closed and the player goes to the lobby.
    static engine::Task<void> DisConnectedAsync();
    // The application lost (true) or regained (false) focus.
    static void NotifyPause(bool paused);
    // Blank text is false; otherwise the trimmed text must be braced or bracketed and parse.
    static bool IsJSON(std::string_view text);
    // A room event's whole-number payload (decimal, optionally signed, spaces around it allowed); none,
    // with a log line naming `event`, for anything else.
    static std::optional<int64_t> ParseNumber(std::string_view event, std::string_view payload);

    static void Reset();
};

}  // namespace Tonvale
