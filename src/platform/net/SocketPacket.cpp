/*
 * Turns one websocket text frame into a SocketPacket with its JSON payload, and builds the text of
 * outgoing frames. Decode resets both outputs, checks the length and the Engine.IO digit, then
 * passes the rest to DecodeOpen or DecodeMessage, which scan the nesting depth before the JSON
 * parser runs. Errors travel up unchanged, because PastBound recognises TooLong and TooDeep by
 * comparing the whole text. No state is kept between calls.
 */
#include "platform/net/SocketPacket.h"

#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

namespace platform {

// TooLong and TooDeep spell these numbers out, so a changed bound stops the build until the texts
// and this line follow.
static_assert(SocketPacket::MaxDepth == 64 && SocketPacket::MaxFrameBytes == 1048576, "the errors' texts name the bounds");

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// False as soon as the text opens more than MaxDepth arrays and objects at once, outside its strings; a
// text that is not JSON otherwise is left to the parser.
bool WithinDepth(std::string_view text) {
    // Sixty-four opening brackets in a row bring the depth to 64 and pass; the sixty-fifth ends
    // the scan.
    int32_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so an escaped quote does not end the string. A
                // backslash at the very end moves i past the size, which ends the loop.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > SocketPacket::MaxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth > 0 test stops stray closers from earning credit: without it, "]]" and
            // then 65 openers would reach only 63 and pass.
            --depth;
        }
    }
    return true;
}

bool ParseJson(std::string_view text, nlohmann::json& data) {
    // With exceptions off, a syntax error yields a discarded value, so callers must not read
    // `data` after false.
    data = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    return !data.is_discarded();
}

bool IsPositiveNumber(const nlohmann::json& value) {
    // The kind is tested first because get<double> throws on a value such as a string.
    return value.is_number() && value.get<double>() > 0.0;
}

std::string DecodeOpen(std::string_view payload, nlohmann::json& data) {
    if (!WithinDepth(payload)) return std::string(SocketPacket::TooDeep);
    if (!ParseJson(payload, data) || !data.is_object()) return "open packet without a JSON object";
    const auto sid = data.find("sid");
    if (sid == data.end() || !sid->is_string()) return "open packet without a session id";
    for (const char* key : {"pingInterval", "pingTimeout"}) {
        const auto value = data.find(key);
        if (value == data.end() || !IsPositiveNumber(*value)) return std::string("open packet without a valid ") + key;
    }
    return {};
}

// The part of a Socket.IO packet after its type digit: "[/namespace,][ackId][json]".
std::string DecodeMessage(std::string_view text, SocketPacket& packet, nlohmann::json& data) {
    // Traced for 2/chat,7["hi"]: type Event, nameSpace "/chat", ackId 7, payload ["hi"].
    if (text.empty()) return "empty message";
    const char type = text[0];
    if (type < '0' || type > '6') return "unknown packet type";
    packet.type = static_cast<SocketPacketType>(type);
    // Refused before the fields are read: these types put an attachment count and "-" ahead of the
    // namespace, and the count would be taken for an ackId.
    if (packet.type == SocketPacketType::BinaryEvent || packet.type == SocketPacketType::BinaryAck)
        return "binary attachments are not supported";

    std::size_t pos = 1;
    if (pos < text.size() && text[pos] == '/') {
        const std::size_t comma = text.find(',', pos);
        // Without a comma the namespace runs to the end: "0/chat" gives "/chat" and no payload.
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        packet.nameSpace.assign(text.substr(pos, end - pos));
        pos = comma == std::string_view::npos ? text.size() : comma + 1;
    }
    // No payload accepted below starts with a digit, so a digit here can only begin an ackId.
    if (pos < text.size() && IsDigit(text[pos])) {
        // Eighteen digits always fit a signed 64-bit value.
        int64_t id = 0;
        int32_t digits = 0;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
            if (++digits > 18) return "acknowledgement id too long";
            id = id * 10 + (text[pos] - '0');
        }
        packet.ackId = id;
    }

    const std::string_view payload = text.substr(pos);
    // The parser rejects empty text, so a missing payload becomes null here and the switch decides
    // whether the type allows that.
    if (payload.empty()) {
        data = nullptr;
    } else if (!WithinDepth(payload)) {
        return std::string(SocketPacket::TooDeep);
    } else if (!ParseJson(payload, data)) {
        return "payload is not JSON";
    }

    switch (packet.type) {
    case SocketPacketType::Connect:
        if (!data.is_null() && !data.is_object()) return "connect payload is not an object";
        break;
    case SocketPacketType::Disconnect:
        if (!data.is_null()) return "disconnect packet with a payload";
        break;
    case SocketPacketType::Event:
        // The order matters: data[0] may be read only once the value is known to be a non-empty
        // array.
        if (!data.is_array() || data.empty() || !data[0].is_string()) return "event without a name";
        break;
    case SocketPacketType::Ack:
        if (packet.ackId < 0) return "acknowledgement without an id";
        if (!data.is_array()) return "acknowledgement payload is not an array";
        break;
    case SocketPacketType::ConnectError: {
        // Two shapes pass: a bare string, or an object whose "message" is a string. contains()
        // comes first because operator[] on this non-const object would insert a missing key.
        const bool hasMessage = data.is_string() ||
                                (data.is_object() && data.contains("message") && data["message"].is_string());
        if (!hasMessage) return "connect error without a message";
        break;
    }
    default:
        break;
    }
    return {};
}

// With type '2' and payload ["hi"], "/chat" gives 42/chat,["hi"] while "/" or an empty namespace
// gives 42["hi"].
std::string Frame(char socketType, std::string_view nameSpace, std::string_view payload) {
    std::string frame;
    // The 3 covers the two type digits and the comma.
    frame.reserve(3 + nameSpace.size() + payload.size());
    frame += static_cast<char>(EnginePacketType::Message);
    frame += socketType;
    if (!nameSpace.empty() && nameSpace != "/") {
        frame += nameSpace;
        frame += ',';
    }
    frame += payload;
    return frame;
}

}  // namespace

std::string SocketPacket::Decode(std::string_view frame, SocketPacket& packet, nlohmann::json& data) {
    // DecodeMessage assigns only the fields it finds, so without this reset a reused packet would
    // keep the previous frame's namespace or ackId.
    packet = SocketPacket{};
    data = nullptr;
    if (frame.empty()) return "empty frame";
    if (frame.size() > MaxFrameBytes) return std::string(TooLong);
    const char type = frame[0];
    if (type < '0' || type > '6') return "unknown engine packet type";
    packet.engineType = static_cast<EnginePacketType>(type);
    const std::string_view payload = frame.substr(1);
    switch (packet.engineType) {
    case EnginePacketType::Open:
        return DecodeOpen(payload, data);
    case EnginePacketType::Message:
        return DecodeMessage(payload, packet, data);
    default:
        // Ping and pong may carry an opaque probe text; the others carry nothing of use.
        return {};
    }
}

std::string SocketPacket::Dump(const nlohmann::json& value) { return JsonText::Write(value); }

// An empty `authJson` gives a connect without payload, "40" for the namespace "/".
std::string SocketPacket::EncodeConnect(std::string_view nameSpace, std::string_view authJson) {
    return Frame(static_cast<char>(SocketPacketType::Connect), nameSpace, authJson);
}

std::string SocketPacket::EncodeDisconnect(std::string_view nameSpace) {
    return Frame(static_cast<char>(SocketPacketType::Disconnect), nameSpace, {});
}

std::string SocketPacket::EncodeEvent(std::string_view nameSpace, std::string_view arguments) {
    return Frame(static_cast<char>(SocketPacketType::Event), nameSpace, arguments);
}

}  // namespace platform
