#pragma once

#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/story/player/ControlScriptItem2.h"

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlChoice;

// One option of a story choice: a click sends the story to the button's label, unless the widget
// already has its pick.
class ControlChoiceButton : public engine::Component {
public:
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CRichText> TextSelf;
    // The "choicevisit" label the story jumps to.
    std::string ChoiceVisitKey;
    engine::Ref<UI::ControlChoice> ControlChoice;

    // Keeps the row's label and the widget, and shows the row's text with the nickname filled in.
    virtual void SetButton(UI::ControlChoice& choice, const ControlScriptItem2& row);
    // The click: the first pick of the widget counts, any later one does nothing.
    void ChoiceAction();

protected:
    void Awake() override;
};

// A button that dodges the touch: each press moves it up or down by MoveLocalY, and it never picks.
class ControlChoiceFakeButton : public ControlChoiceButton {
public:
    static constexpr float MoveDuration = 0.05f;

    float MoveLocalY = 0.0f;
    bool MoveButton = false;

    // Sets nothing: the button keeps its template's label and belongs to no widget.
    void SetButton(UI::ControlChoice& choice, const ControlScriptItem2& row) override;
    // The press: to −MoveLocalY when it had moved, to +MoveLocalY when it had not.
    virtual void OnPointerDown();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
