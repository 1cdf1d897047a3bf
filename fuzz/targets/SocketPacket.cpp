// A websocket text frame from the room server: decoded and checked, then read as the client and its event
// handlers read it. A frame is refused past its bounds (its length, its nesting) in one pass, however it
// goes on: the generated inputs hold frames of 16 MB.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "platform/net/SocketEvent.h"
#include "platform/net/SocketPacket.h"

namespace fuzz::SocketPacket {

namespace {

using platform::EnginePacketType;
using platform::SocketPacketType;

// A text read back from JSON gives the same text: nothing was lost or made up on the way.
void RequireRoundTrip(const std::string& text) {
    const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    Require(!parsed.is_discarded() && platform::SocketPacket::Dump(parsed) == text, "an event's text is its JSON");
}

// The deepest nesting of arrays and objects in `value`, counted without recursion.
int32_t Depth(const nlohmann::json& value) {
    int32_t deepest = 0;
    std::vector<std::pair<const nlohmann::json*, int32_t>> open = {{&value, 1}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        if (!node->is_structured()) continue;
        deepest = std::max(deepest, depth);
        for (const auto& child : *node) open.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace

void Run(Input data) {
    platform::SocketPacket packet;
    nlohmann::json payload;
    const std::string error = platform::SocketPacket::Decode(Text(data), packet, payload);
    if (data.size() > platform::SocketPacket::MaxFrameBytes) Require(error == platform::SocketPacket::TooLong, "a frame past the limit is refused");
    if (!error.empty()) return;
    Require(Depth(payload) <= platform::SocketPacket::MaxDepth, "a payload nests no deeper than the bound");
    if (packet.engineType == EnginePacketType::Open) {
        Require(payload["pingInterval"].get<double>() > 0 && payload["pingTimeout"].get<double>() > 0, "an open packet has its timings");
        return;
    }
    if (packet.engineType != EnginePacketType::Message) return;
    if (packet.type == SocketPacketType::ConnectError) {
        Require(payload.is_string() || payload["message"].is_string(), "a connect error has its message");
        return;
    }
    if (packet.type != SocketPacketType::Event) return;
    const platform::SocketEvent event(payload);
    Require(event.Name() == payload[0].get_ref<const std::string&>(), "an event is named by its first element");
    for (int32_t i = -1; i <= event.Count(); ++i) {
        const std::string text = event.Text(i);
        if (i >= 0 && i < event.Count() && !event.Argument(i).is_string()) RequireRoundTrip(text);
    }
    RequireRoundTrip(event.ToString());
    RequireRoundTrip(platform::SocketPacket::Dump(payload));
}

std::vector<std::string> Seeds() {
    return {
        R"(0{"sid":"a1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})",
        "2", "3probe", "41", R"(40{"sid":"xyz"})", R"(44{"message":"Not authorized"})",
        R"(42["joinRoom",{"UserPk":7,"Name":"\uD55C"}])", R"(42/room,["playInfo",{"Rate":99.5,"Combo":[1,2,3]},null,true])",
        R"(4213["ask"])", R"(435[])",
    };
}

std::vector<std::string> Generated() {
    const std::size_t limit = platform::SocketPacket::MaxFrameBytes;
    const std::string nested = NestedArrays(60000);
    std::string objects;
    for (int32_t i = 0; i < 100000; ++i) objects += "{\"k\":";
    return {
        "42[\"e\"," + nested + "]", "42[\"e\",{\"k\":" + nested + "}]", "42" + objects,
        // Unclosed brackets: the 16 MB frame of the old unbounded read, and one within the frame limit.
        "42" + std::string(16 * 1024 * 1024, '['), "42" + std::string(limit - 2, '['),
        "0" + std::string(limit - 1, '{'),
    };
}

}  // namespace fuzz::SocketPacket
