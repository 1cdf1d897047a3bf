/*
 * Reads an event straight out of the client's JSON array, where element 0 is the name and argument
 * i sits at i + 1. Anything malformed or out of range reads as empty instead of failing.
 */
#include "platform/net/SocketEvent.h"

#include <nlohmann/json.hpp>

#include "platform/net/SocketPacket.h"

namespace platform {

namespace {
// Static, so the reference Argument returns for a missing index stays valid after the call.
const nlohmann::json& Null() {
    static const nlohmann::json null;
    return null;
}
}  // namespace

SocketEvent::SocketEvent(const nlohmann::json& packet) : packet(&packet) {}

std::string_view SocketEvent::Name() const {
    const auto* name = packet->is_array() && !packet->empty() ? (*packet)[0].get_ptr<const std::string*>() : nullptr;
    return name ? std::string_view(*name) : std::string_view();
}

int32_t SocketEvent::Count() const {
    return packet->is_array() && !packet->empty() ? static_cast<int32_t>(packet->size() - 1) : 0;
}

const nlohmann::json& SocketEvent::Argument(int32_t index) const {
    if (index < 0 || index >= Count()) return Null();
    return (*packet)[static_cast<std::size_t>(index) + 1];
}

std::string SocketEvent::Text(int32_t index) const {
    const nlohmann::json& value = Argument(index);
    if (value.is_string()) return value.get<std::string>();
    // Argument gives null both for a missing argument and for a real JSON null; only the missing
    // one becomes "".
    if (index < 0 || index >= Count()) return {};
    return SocketPacket::Dump(value);
}

// Written argument by argument: a copy of a deeply nested argument would recurse as deep as it goes.
std::string SocketEvent::ToString() const {
    std::string text = "[";
    for (int32_t i = 0; i < Count(); ++i) {
        if (i > 0) text += ',';
        text += SocketPacket::Dump(Argument(i));
    }
    text += ']';
    return text;
}

}  // namespace platform
