#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// The first character of every Engine.IO packet (protocol 4).
enum class EnginePacketType : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

// The type digit of a Socket.IO packet (protocol 5), carried inside an Engine.IO message.
enum class SocketPacketType : char {
    Connect = '0',
    Disconnect = '1',
    Event = '2',
    Ack = '3',
    ConnectError = '4',
    BinaryEvent = '5',
    BinaryAck = '6',
};

// One websocket text frame of the Engine.IO / Socket.IO wire format, decoded and checked.
struct SocketPacket {
    EnginePacketType engineType = EnginePacketType::Noop;
    // The fields below are meaningful for Message packets only.
    SocketPacketType type = SocketPacketType::Event;
    std::string nameSpace = "/";
    int64_t ackId = -1;  // -1 when the packet asks for no acknowledgement

    // The longest frame taken, and the deepest nesting of arrays and objects a payload may have (its own
    // array or object included).
    static constexpr std::size_t MaxFrameBytes = 1024 * 1024;
    static constexpr int32_t MaxDepth = 64;
    // Decode's errors for a frame past these bounds.
    static constexpr std::string_view TooLong = "frame longer than 1048576 bytes";
    static constexpr std::string_view TooDeep = "payload nests deeper than 64 arrays and objects";
    // True for the errors of a bound broken, rather than of a slip of the server.
    static bool PastBound(std::string_view error) { return error == TooLong || error == TooDeep; }

    // Decodes `frame`; `data` receives the packet's JSON payload (null when it has none). Returns an
    // empty text on success, otherwise what is wrong with the frame (and `data` is then unspecified).
    // Checked: an Open payload is an object with "sid", "pingInterval" and "pingTimeout"; an event is
    // a non-empty array that starts with its name; a connect error carries a message; binary
    // attachments are refused (this client speaks text only); no frame is longer than MaxFrameBytes and
    // no payload nests deeper than MaxDepth, which is found in one pass over the text before anything is
    // parsed.
    static std::string Decode(std::string_view frame, SocketPacket& packet, nlohmann::json& data);

    // The frames the client sends. `nameSpace` "/" is left out of the frame, as the protocol asks.
    static std::string EncodeConnect(std::string_view nameSpace, std::string_view authJson);
    static std::string EncodeDisconnect(std::string_view nameSpace);
    // `arguments` is the JSON text of an array whose first element is the event's name.
    static std::string EncodeEvent(std::string_view nameSpace, std::string_view arguments);
    static constexpr std::string_view Pong = "3";

    // Compact JSON text that never throws, however deep the value: bytes that are not UTF-8 are replaced.
    static std::string Dump(const nlohmann::json& value);
};

}  // namespace platform
