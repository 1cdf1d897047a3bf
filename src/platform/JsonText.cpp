#include "platform/JsonText.h"

#include <limits>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::JsonText {

namespace {

using Json = nlohmann::json;

constexpr std::string_view Ellipsis = "...";

// The longest start of `text` of at most `maxBytes` bytes that ends between two UTF-8 characters.
std::size_t CharacterBoundary(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text.size();
    std::size_t end = maxBytes;
    for (int back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++back) --end;
    return end;
}

std::string Dump(const Json& scalar) { return scalar.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Writes containers with a stack of open ones; stops once the text holds `limit` bytes.
class Writer {
public:
    explicit Writer(std::size_t limit) : limit(limit) {}

    // True when the whole value was written.
    bool Append(const Json& root) {
        struct Open {
            const Json* container;
            Json::const_iterator next;
        };
        std::vector<Open> open;
        const Json* value = &root;
        for (;;) {
            if (value != nullptr) {
                if (Full()) return false;
                if (value->is_structured() && !value->empty()) {
                    out += value->is_object() ? '{' : '[';
                    open.push_back({value, value->cbegin()});
                } else if (value->is_string()) {
                    AppendString(value->get_ref<const std::string&>());
                } else {
                    out += Dump(*value);
                }
                value = nullptr;
            }
            if (open.empty()) return true;
            Open& top = open.back();
            if (top.next == top.container->cend()) {
                out += top.container->is_object() ? '}' : ']';
                open.pop_back();
                continue;
            }
            if (top.next != top.container->cbegin()) out += ',';
            if (top.container->is_object()) {
                if (Full()) return false;
                AppendString(top.next.key());
                out += ':';
            }
            value = &*top.next;
            ++top.next;
        }
    }

    std::string out;

private:
    bool Full() const { return out.size() >= limit; }

    // A long text is copied only as far as the room left.
    void AppendString(const std::string& text) {
        const std::size_t room = limit - out.size();
        if (text.size() <= room) {
            out += Dump(Json(text));
        } else {
            out += Dump(Json(std::string_view(text).substr(0, room)));
        }
    }

    std::size_t limit;
};

}  // namespace

std::string Write(const Json& value) {
    Writer writer(std::numeric_limits<std::size_t>::max());
    writer.Append(value);
    return std::move(writer.out);
}

std::string Excerpt(const Json& value, std::size_t maxBytes) {
    Writer writer(maxBytes);
    if (writer.Append(value) && writer.out.size() <= maxBytes) return std::move(writer.out);
    std::string excerpt = writer.out.substr(0, CharacterBoundary(writer.out, maxBytes));
    excerpt += Ellipsis;
    return excerpt;
}

}  // namespace platform::JsonText
