#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// One event as a handler sees it: its name and its arguments. It refers to the client's decoded
// packet, so it is valid only during the handler's call; copy what must outlive it.
class SocketEvent {
public:
    // `packet` is the event's JSON array: its name first, then its arguments.
    explicit SocketEvent(const nlohmann::json& packet);

    std::string_view Name() const;
    int32_t Count() const;
    // The argument at `index`; a JSON null when there is none.
    const nlohmann::json& Argument(int32_t index = 0) const;
    // The argument at `index` as text: a string as it is, other JSON as its compact text, "" when absent.
    std::string Text(int32_t index = 0) const;
    // The JSON text of the argument array, without the name.
    std::string ToString() const;

private:
    const nlohmann::json* packet;
};

}  // namespace platform
