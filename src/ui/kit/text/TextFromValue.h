#pragma once

#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace Tonvale::UI {

namespace detail {
const std::string& ShownText(const engine::Text& text);
// Sets the text; what it then shows.
const std::string& SetShownText(engine::Text& text, std::string value);
}  // namespace detail

// A text made from a value that a widget writes every frame: made and written again only when the value
// differs from the one written last, or anything else has written the text since.
template <class Value>
class TextFromValue {
public:
    // Writes `make(value)` into `text` unless it shows that value's text already.
    template <class Make>
    void Write(engine::Text* text, const Value& value, Make make) {
        if (!text) return;
        if (written && *written == value && writtenText == detail::ShownText(*text)) return;
        writtenText = detail::SetShownText(*text, make(value));
        written = value;
    }

private:
    std::optional<Value> written;
    std::string writtenText;
};

}  // namespace Tonvale::UI
