#include "platform/JsonText.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace platform::JsonText {

namespace {

using Json = nlohmann::json;

std::string Dump(const Json& scalar) { return scalar.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// Containers are written with a stack of open ones instead of recursion.
std::string Write(const Json& root) {
    struct Open {
        const Json* container;
        Json::const_iterator next;
    };
    std::string out;
    std::vector<Open> open;
    const Json* value = &root;
    for (;;) {
        if (value != nullptr) {
            if (value->is_structured() && !value->empty()) {
                out += value->is_object() ? '{' : '[';
                open.push_back({value, value->cbegin()});
            } else {
                out += Dump(*value);
            }
            value = nullptr;
        }
        if (open.empty()) return out;
        Open& top = open.back();
        if (top.next == top.container->cend()) {
            out += top.container->is_object() ? '}' : ']';
            open.pop_back();
            continue;
        }
        if (top.next != top.container->cbegin()) out += ',';
        if (top.container->is_object()) {
            out += Dump(Json(top.next.key()));
            out += ':';
        }
        value = &*top.next;
        ++top.next;
    }
}

}  // namespace platform::JsonText
