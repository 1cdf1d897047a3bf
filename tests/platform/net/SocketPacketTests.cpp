/*
 * Checks SocketPacket by feeding it frames as text and comparing what comes back. Decode returns
 * an error text, empty on success, and fills a packet for the header and a JSON value for the
 * payload. The encoders go the other way, from a namespace and ready-made JSON text to a frame,
 * and one of their frames is decoded again. The later tests cover the limits on depth and length,
 * and the Dump function and SocketEvent that turn parsed values back into text.
 */
#include "platform/net/SocketPacket.h"

#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/net/SocketEvent.h"

namespace {

using platform::EnginePacketType;
using platform::SocketPacket;
using platform::SocketPacketType;

// One frame with the header fields and payload expected from it. The packet type, namespace and id
// are compared for Message frames; in rows of another engine type they are fillers.
struct DecodeCase {
    const char* frame;
    bool valid;
    EnginePacketType engine;
    SocketPacketType type;
    const char* nameSpace;
    // -1 stands for a frame without an acknowledgement id.
    int64_t ackId;
    const char* data;  // the payload's JSON text, compact; "null" when none
};

TEST(SocketPacket, DecodesWellFormedFrames) {
    using E = EnginePacketType;
    using S = SocketPacketType;
    // The header is read from the left. In 42/room,7["ask"] the 4 is Message, the 2 is Event,
    // /room runs up to the comma, 7 is the id, and the rest is the payload. A namespace at the end
    // of the frame may lack its comma, as in 41/room. Object keys are expected in sorted order,
    // because nlohmann::json stores them sorted, whatever their order in the frame.
    const DecodeCase cases[] = {
        {R"(0{"sid":"a1","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000})", true, E::Open,
         S::Event, "/", -1, R"({"maxPayload":1000,"pingInterval":300,"pingTimeout":200,"sid":"a1","upgrades":[]})"},
        {"1", true, E::Close, S::Event, "/", -1, "null"},
        {"2", true, E::Ping, S::Event, "/", -1, "null"},
        {"3probe", true, E::Pong, S::Event, "/", -1, "null"},
        {"6", true, E::Noop, S::Event, "/", -1, "null"},
        {R"(40{"sid":"xyz"})", true, E::Message, S::Connect, "/", -1, R"({"sid":"xyz"})"},
        {R"(40/room,{"sid":"xyz"})", true, E::Message, S::Connect, "/room", -1, R"({"sid":"xyz"})"},
        {"41", true, E::Message, S::Disconnect, "/", -1, "null"},
        {"41/room,", true, E::Message, S::Disconnect, "/room", -1, "null"},
        {"41/room", true, E::Message, S::Disconnect, "/room", -1, "null"},
        {R"(42["joinRoom",{"UserPk":7}])", true, E::Message, S::Event, "/", -1, R"(["joinRoom",{"UserPk":7}])"},
        {R"(42["createRoom","AB12"])", true, E::Message, S::Event, "/", -1, R"(["createRoom","AB12"])"},
        {R"(42["enterMain"])", true, E::Message, S::Event, "/", -1, R"(["enterMain"])"},
        {R"(42/room,["a",1,null])", true, E::Message, S::Event, "/room", -1, R"(["a",1,null])"},
        {R"(4213["ask"])", true, E::Message, S::Event, "/", 13, R"(["ask"])"},
        {R"(42/room,7["ask"])", true, E::Message, S::Event, "/room", 7, R"(["ask"])"},
        {R"(435[])", true, E::Message, S::Ack, "/", 5, "[]"},
        {R"(44{"message":"Not authorized"})", true, E::Message, S::ConnectError, "/", -1, R"({"message":"Not authorized"})"},
        {R"(44"legacy text")", true, E::Message, S::ConnectError, "/", -1, R"("legacy text")"},
        {"42[\"name\",\"\xED\x95\x9C\"]", true, E::Message, S::Event, "/", -1, "[\"name\",\"\xED\x95\x9C\"]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        SocketPacket packet;
        nlohmann::json data;
        const std::string error = SocketPacket::Decode(c.frame, packet, data);
        EXPECT_EQ(error, "");
        EXPECT_EQ(packet.engineType, c.engine);
        // The second digit, the namespace and the id belong to Message frames, so nothing is
        // expected of these fields for open, close, ping, pong or noop.
        if (c.engine == E::Message) {
            EXPECT_EQ(packet.type, c.type);
            EXPECT_EQ(packet.nameSpace, c.nameSpace);
            EXPECT_EQ(packet.ackId, c.ackId);
        }
        // A null value dumps as "null", which is how the rows without a payload are compared. The
        // word after the 3 in "3probe" must not end up here.
        EXPECT_EQ(data.dump(), c.data);
    }
}

TEST(SocketPacket, RejectsMalformedFrames) {
    struct Case {
        const char* frame;
        const char* error;
    };
    // The error texts are compared exactly, so rewording one in the decoder breaks its row here.
    // The id in the "too long" row has 19 digits and would still fit an int64_t, so the decoder's
    // limit is tighter than the type's range. A ping time must be a number above zero: both "300"
    // as a string and 0 are refused.
    const Case cases[] = {
        {"", "empty frame"},
        {"9", "unknown engine packet type"},
        {"x42[]", "unknown engine packet type"},
        {"0", "open packet without a JSON object"},
        {"0[]", "open packet without a JSON object"},
        {R"(0{"pingInterval":300,"pingTimeout":200})", "open packet without a session id"},
        {R"(0{"sid":"a","pingTimeout":200})", "open packet without a valid pingInterval"},
        {R"(0{"sid":"a","pingInterval":"300","pingTimeout":200})", "open packet without a valid pingInterval"},
        {R"(0{"sid":"a","pingInterval":300,"pingTimeout":0})", "open packet without a valid pingTimeout"},
        {"4", "empty message"},
        {"47", "unknown packet type"},
        {"4x", "unknown packet type"},
        {R"(451-["file",{"_placeholder":true,"num":0}])", "binary attachments are not supported"},
        {"46", "binary attachments are not supported"},
        {"42", "event without a name"},
        {"42[]", "event without a name"},
        {"42[1,2]", "event without a name"},
        {R"(42{"name":"x"})", "event without a name"},
        {R"(42["unterminated)", "payload is not JSON"},
        {R"(42["a"] trailing)", "payload is not JSON"},
        {R"(421234567890123456789["a"])", "acknowledgement id too long"},
        {"40[]", "connect payload is not an object"},
        {R"(41{"x":1})", "disconnect packet with a payload"},
        {"43[]", "acknowledgement without an id"},
        {R"(431{"a":1})", "acknowledgement payload is not an array"},
        {"44", "connect error without a message"},
        {R"(44{"msg":"x"})", "connect error without a message"},
        {R"(44{"message":3})", "connect error without a message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        SocketPacket packet;
        nlohmann::json data;
        // The error alone is checked; what packet and data hold after a failed decode is not fixed
        // by this test.
        EXPECT_EQ(SocketPacket::Decode(c.frame, packet, data), c.error);
    }
}

TEST(SocketPacket, EncodesClientFrames) {
    // The root namespace is left out of the frame. Another one is written with a comma behind it,
    // even when no payload follows, as in "41/room,". The payload text goes in unchanged.
    EXPECT_EQ(SocketPacket::EncodeConnect("/", ""), "40");
    EXPECT_EQ(SocketPacket::EncodeConnect("/", R"({"roomCode":""})"), R"(40{"roomCode":""})");
    EXPECT_EQ(SocketPacket::EncodeConnect("/room", R"({"a":1})"), R"(40/room,{"a":1})");
    EXPECT_EQ(SocketPacket::EncodeDisconnect("/"), "41");
    EXPECT_EQ(SocketPacket::EncodeDisconnect("/room"), "41/room,");
    EXPECT_EQ(SocketPacket::EncodeEvent("/", R"(["selectSong","42"])"), R"(42["selectSong","42"])");
    EXPECT_EQ(SocketPacket::EncodeEvent("/room", R"(["ready"])"), R"(42/room,["ready"])");

    // What the client sends, the decoder reads back.
    SocketPacket packet;
    nlohmann::json data;
    // An assertion that ends the test, since the lines below read fields that mean something after
    // a successful decode.
    ASSERT_EQ(SocketPacket::Decode(SocketPacket::EncodeEvent("/room", R"(["playInfo",{"Rate":99.5}])"), packet, data), "");
    EXPECT_EQ(packet.nameSpace, "/room");
    // 99.5 has an exact binary form, so comparing with == is sound here.
    EXPECT_EQ(data[1]["Rate"], 99.5);
}

// The text of a value is the parser's own compact text, also for values nested deeper than a recursive
// writer could go on the 8 MB stack.
TEST(SocketPacket, DumpsAnyValueAsCompactText) {
    // Covers the sign of negative zero, the ends of the unsigned and signed 64-bit ranges, escaped
    // control characters, raw UTF-8 and empty containers. The result is compared with dump()
    // rather than with this source text, as number formatting and key order may differ from what
    // is written here.
    const char* values[] = {
        "null", "true", "-0.0", "1e300", "18446744073709551615", "-9223372036854775808", "0.1",
        R"("a\"b\\c\n\u0001\u001f")", "\"\xED\x95\x9C \xF0\x9F\x8E\xB5\"", "[]", "{}", "[[],{},[{}]]",
        R"({"b":[1,{"c":null}],"a":"x"})",
    };
    for (const char* value : values) {
        SCOPED_TRACE(value);
        const auto json = nlohmann::json::parse(value);
        EXPECT_EQ(SocketPacket::Dump(json), json.dump());
    }
    // dump() throws on invalid UTF-8 by default, so it can't serve as the reference here and the
    // bytes are spelled out. EF BF BD is U+FFFD, the replacement character, which takes the place
    // of the bad byte.
    EXPECT_EQ(SocketPacket::Dump(nlohmann::json("bad \xFF byte")), "\"bad \xEF\xBF\xBD byte\"");
    // Object keys are repaired in the same way as string values.
    EXPECT_EQ(SocketPacket::Dump(nlohmann::json::object({{"\xC0", 1}})), "{\"\xEF\xBF\xBD\":1}");
}

// Arrays and objects nest up to the bound, brackets in strings are text, and a frame past a bound is refused
// before it is parsed: in one pass, so a whole frame of unclosed brackets costs no more than its reading.
TEST(SocketPacket, RefusesFramesPastTheirBounds) {
    // arrays(3) gives [[[]]], three levels deep.
    const auto arrays = [](int32_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // objects(2) gives {"k":{"k":0}}, two levels deep.
    const auto objects = [](int32_t depth) {
        std::string text;
        for (int32_t i = 0; i < depth; ++i) text += "{\"k\":";
        return text + "0" + std::string(depth, '}');
    };
    // The event's own array is one level, so max - 1 levels inside it land exactly on the bound
    // and max levels go one past it.
    const int32_t max = SocketPacket::MaxDepth;
    // The wrapping is 8 characters before and 2 after, hence the 10: the finished frame is exactly
    // MaxFrameBytes long.
    const std::string longText(SocketPacket::MaxFrameBytes - 10, 'x');  // "42[\"e\",\"" and "\"]" around it
    struct Case {
        // Traced in place of the frame, which can be megabytes long and would swamp a failure
        // message.
        const char* label;
        std::string frame;
        std::string_view error;
    };
    // In the row with brackets in strings, the first string ends in an escaped backslash, so the
    // next quote closes it, and the second starts with an escaped quote that does not. A scan that
    // misread either would count text as nesting. The last row breaks both bounds and must report
    // TooLong, so length is checked before depth.
    const Case cases[] = {
        {"arrays at the bound", "42[\"e\"," + arrays(max - 1) + "]", ""},
        {"arrays past the bound", "42[\"e\"," + arrays(max) + "]", SocketPacket::TooDeep},
        {"objects at the bound", "42[\"e\"," + objects(max - 1) + "]", ""},
        {"objects past the bound", "42[\"e\"," + objects(max) + "]", SocketPacket::TooDeep},
        {"an open packet past the bound", "0{\"sid\":\"a\",\"pingInterval\":1,\"pingTimeout\":1,\"x\":" + arrays(max) + "}",
         SocketPacket::TooDeep},
        {"brackets in strings", "42[\"" + std::string(200, '[') + "\\\\\",\"\\\"" + std::string(200, '{') + "\"]", ""},
        {"unclosed brackets, as long as a frame may be", "42" + std::string(SocketPacket::MaxFrameBytes - 2, '['),
         SocketPacket::TooDeep},
        {"a frame as long as it may be", "42[\"e\",\"" + longText + "\"]", ""},
        {"a byte longer", "42[\"e\",\"" + longText + "x\"]", SocketPacket::TooLong},
        {"16 MB of unclosed brackets", "42" + std::string(16 * 1024 * 1024, '['), SocketPacket::TooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SocketPacket packet;
        nlohmann::json data;
        // clock() counts processor time, so waiting behind other processes does not use up the
        // limit. The span covers both decodes below.
        const std::clock_t start = std::clock();
        EXPECT_EQ(SocketPacket::Decode(c.frame, packet, data), c.error);
        // Decodes again to hand PastBound the text Decode really returns. It must be true for the
        // two bound errors and false for the empty text of a success.
        EXPECT_EQ(SocketPacket::PastBound(SocketPacket::Decode(c.frame, packet, data)), !c.error.empty());
        // A pass over a megabyte takes milliseconds, even under the sanitizers; parsing the brackets took seconds.
        EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 1.0);
    }
    // An ordinary parse error is not a bound error.
    EXPECT_FALSE(SocketPacket::PastBound("payload is not JSON"));
}

// An event at the nesting bound reads back as the text it came as.
TEST(SocketPacket, NestedEventArgumentsReadBackAsText) {
    // The second argument lies inside two containers, so depth + 2 equals MaxDepth there. The
    // first argument stays one level below the bound.
    const int32_t depth = SocketPacket::MaxDepth - 2;  // inside the event's array and the object
    const std::string nested = std::string(depth, '[') + std::string(depth, ']');
    SocketPacket packet;
    nlohmann::json data;
    ASSERT_EQ(SocketPacket::Decode("42[\"e\"," + nested + ",{\"k\":" + nested + "}]", packet, data), "");
    const platform::SocketEvent event(data);
    EXPECT_EQ(event.Name(), "e");
    // Arguments are counted without the name: Text(0) is data[1].
    EXPECT_EQ(event.Text(0), nested);
    EXPECT_EQ(event.Text(1), "{\"k\":" + nested + "}");
    // ToString leaves the name out and writes the arguments as an array, while Dump below writes
    // the whole event with its name.
    EXPECT_EQ(event.ToString(), "[" + nested + ",{\"k\":" + nested + "}]");
    EXPECT_EQ(SocketPacket::Dump(data), "[\"e\"," + nested + ",{\"k\":" + nested + "}]");
}

}  // namespace
