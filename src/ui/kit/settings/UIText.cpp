/*
 * Passes colour, text and size through to the wrapped text: without one the getters return white,
 * an empty string and 0, and the setters do nothing. Start and later enables fill the text from
 * Key.
 */
#include "ui/kit/settings/UIText.h"

#include "frame/localisation/L.h"

namespace Tonvale::UI {

engine::Color UIText::Color() { return Component() ? Component()->color : engine::Color::White(); }

void UIText::SetColor(engine::Color value) {
    if (Component()) Component()->color = value;
}

std::string UIText::Value() { return Component() ? Component()->GetText() : std::string(); }

void UIText::SetValue(std::string value) {
    if (Component()) Component()->SetText(std::move(value));
}

int32_t UIText::Size() { return Component() ? Component()->fontSize : 0; }

void UIText::SetSize(int32_t value) {
    if (Component()) Component()->fontSize = value;
}

// An empty Key leaves isOn false, so a Key set after this is not read on later enables.
void UIText::Start() {
    if (Key.empty()) return;
    Localize();
    isOn = true;
}

void UIText::OnEnable() {
    if (isOn && !Key.empty()) Localize();
}

void UIText::Localize() { SetValue(L::Get(Key)); }

}  // namespace Tonvale::UI
