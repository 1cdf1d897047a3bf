#include "engine/ui/InputField.h"

#include <optional>
#include <string_view>

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The character of the UTF-8 sequence at `i`, which moves past it; none for a byte that begins no well-formed
// sequence (a stray continuation byte, an overlong form, a surrogate, a cut sequence), which moves `i` by one.
std::optional<char32_t> NextCodepoint(std::string_view s, std::size_t& i) {
    const std::size_t n = strings::Utf8SequenceLength(s, i);
    const auto lead = static_cast<uint8_t>(s[i]);
    const std::size_t start = i;
    i += n;
    if (n == 1) return lead < 0x80 ? std::optional<char32_t>(lead) : std::nullopt;
    char32_t cp = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) cp = cp << 6 | (static_cast<uint8_t>(s[start + k]) & 0x3F);
    return cp;
}

int32_t CountCodepoints(std::string_view s) {
    int32_t count = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool InputField::Accepts(const std::string& current, char32_t c) const {
    if (c == '\n' || c == '\r' || c < 0x20) return false;
    switch (contentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password: return true;
    case ContentType::Pin: return IsDigit(c);
    case ContentType::IntegerNumber: return IsDigit(c) || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
        return IsDigit(c) || (c == '-' && current.empty()) || (c == '.' && current.find('.') == std::string::npos);
    case ContentType::Alphanumeric: return IsDigit(c) || IsLetter(c);
    case ContentType::Name: return IsLetter(c) || c == ' ' || c == '\'' || c >= 0x80;
    case ContentType::EmailAddress:
        return IsDigit(c) || IsLetter(c) || std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(static_cast<char>(c)) != std::string_view::npos;
    }
    return true;
}

std::string InputField::Validated(std::string_view input) const {
    std::string out;
    std::size_t i = 0;
    int32_t count = 0;
    while (i < input.size()) {
        if (characterLimit > 0 && count >= characterLimit) break;
        const std::optional<char32_t> c = NextCodepoint(input, i);
        if (!c || !Accepts(out, *c)) continue;
        strings::AppendUtf8(out, *c);
        ++count;
    }
    return out;
}

void InputField::Set(std::string value, bool notify) {
    std::string validated = Validated(value);
    if (validated == text) {
        UpdateLabel();
        return;
    }
    text = std::move(validated);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::SetText(std::string value) { Set(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        if (contentType == ContentType::Password || contentType == ContentType::Pin) {
            label->SetText(contentType == ContentType::Password ? std::string(static_cast<std::size_t>(CountCodepoints(text)), '*') : text);
        } else {
            label->SetText(text);
        }
    }
    if (Graphic* shown = placeholder.Get()) shown->SetEnabled(text.empty());
}

void InputField::CopyFrom(const Component& original) {
    Selectable::CopyFrom(original);
    const auto& other = static_cast<const InputField&>(original);
    contentType = other.contentType;
    characterLimit = other.characterLimit;
    text = other.text;
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    Select();
    focused = true;
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    focused = false;
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
    Selectable::OnSelect();
    if (IsInteractable()) focused = true;
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnUpdateSelected() {
    if (!focused || !IsInteractable()) return;
    if (Input::GetKeyDown(KeyCode::Return)) {
        onSubmit.Invoke(text);
        EventSystem::SetSelectedGameObject(nullptr);
        return;
    }
    std::string edited = text;
    if (Input::GetKeyDown(KeyCode::Backspace) && !edited.empty()) {
        std::size_t cut = edited.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(edited[cut]) & 0xC0) == 0x80) --cut;
        edited.erase(cut);
    }
    edited += EventSystem::TypedText();
    if (edited != text) Set(std::move(edited), true);
}

}  // namespace engine
