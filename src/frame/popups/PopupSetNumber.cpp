/*
 * Turns the typed text into a signed 32-bit number and lets the popup close only when that
 * succeeds. Setup fills in the prompt, and a click on OK parses the field, stores the number and
 * closes.
 */
#include "frame/popups/PopupSetNumber.h"


#include "engine/ui/Selectable.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Tonvale::UI {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::optional<int32_t> PopupSetNumber::ParseNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // 64 bits leave room for the step past the limit: the loop stops once the value exceeds
    // 2147483648, so the next multiplication by ten cannot overflow.
    int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    // The loop lets 2147483648 through because its negative is a valid int32_t; without the minus
    // sign it is refused here.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

void PopupSetNumber::Awake() {
    if (ButtonOk) ButtonOk->onClick.AddListener([this] { OnClickOk(); });
}

engine::Task<void> PopupSetNumber::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSetNumber>> popupArgs) {
    if (const auto* args = dynamic_cast<const PopupSetNumberArgs*>(popupArgs.get()); args && TxtContent)
        TxtContent->SetText(args->Content);
    co_return;
}

void PopupSetNumber::OnClickOk() {
    const std::optional<int32_t> number = ParseNumber(InputField ? InputField->GetText() : std::string());
    // Refused input leaves the popup open with the text as typed.
    if (!number) return;
    Result = *number;
    Close();
}

}  // namespace Tonvale::UI
