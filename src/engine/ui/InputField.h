#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// Editable one-line text: a click selects it, then typed text and Backspace edit it and Return
// submits. The text is kept within the character limit (in code points) and the content type, and is
// well-formed UTF-8: bytes of a text set or typed that are not are dropped.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    int32_t characterLimit = 0;  // 0: none
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;
    UiEvent<std::string> onSubmit;

    const std::string& GetText() const { return text; }
    // Sets the text (limited and validated) and tells the value listeners when it changed.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool IsFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnUpdateSelected() override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Start() override { UpdateLabel(); }
    void CopyFrom(const Component& original) override;

private:
    std::string Validated(std::string_view input) const;
    bool Accepts(const std::string& current, char32_t c) const;
    void Set(std::string value, bool notify);
    void UpdateLabel();

    std::string text;
    bool focused = false;
};

}  // namespace engine
