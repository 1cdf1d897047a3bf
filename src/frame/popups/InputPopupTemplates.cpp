/*
 * Builds the object trees of three input dialogs in code and registers each builder for its popup
 * class. A builder receives the root object and the popup component, creates the children and
 * stores their addresses in the popup's fields. BuildInput rearranges the yes/no layout, while the
 * other two start from an empty PromptPanel. Positions are offsets from the panel's centre, with y
 * growing upwards.
 */
#include "frame/popups/InputPopupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/popups/PopupInput.h"
#include "frame/popups/PopupInputString.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupSetNumber.h"
#include "frame/popups/PopupTemplates.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

constexpr engine::Vector2 kPromptPanel{760, 620};
constexpr engine::Vector2 kFieldSize{520, 64};
constexpr engine::Vector2 kButtonSize{220, 72};

engine::GameObject& PromptPanel(engine::GameObject& root, engine::Vector2 size) {
    return ChildPanel("Panel", root, {0, 0}, size, PanelStyle::Popup).GetGameObject();
}

// The prompt reads from the top left: the tools' prompts are lists of numbered lines.
template <class T>
T& PromptText(engine::GameObject& panel, engine::Vector2 position, engine::Vector2 size) {
    auto& text = Child("TxtContent", panel, position, size).AddComponent<T>();
    Theme::ApplyText(text, TextRole::Body);
    text.alignment = engine::TextAnchor::UpperLeft;
    // Keeps the prompt from taking touches, since it is there just to be read.
    text.raycastTarget = false;
    return text;
}

void BuildInput(engine::GameObject& root, PopupInput& popup) {
    // Has to come first: the lines below dereference the Panel child and the popup's text and
    // three buttons, which this call sets up.
    BuildYesNo(root, popup);
    engine::GameObject& panel = *root.Find("Panel");
    engine::RectTransformOf(panel)->SetSizeDelta({720, 460});
    engine::RectTransformOf(popup.TxtContent->GetGameObject())->SetAnchoredPosition({0, 90});
    engine::RectTransformOf(popup.TxtContent->GetGameObject())->SetSizeDelta({640, 140});
    popup.InputFieldText = &ChildInputField("InputFieldText", panel, {0, -30}, kFieldSize, false);
    engine::RectTransformOf(popup.ButtonYes->GetGameObject())->SetAnchoredPosition({-130, -150});
    engine::RectTransformOf(popup.ButtonNo->GetGameObject())->SetAnchoredPosition({130, -150});
    // The panel reaches 360 to the right and 230 up from its centre, so the button's centre lies
    // 50 inside both edges.
    engine::RectTransformOf(popup.ButtonBack->GetGameObject())->SetAnchoredPosition({310, 180});
}

void BuildInputString(engine::GameObject& root, PopupInputString& popup) {
    engine::GameObject& panel = PromptPanel(root, kPromptPanel);
    // In the 620 high panel the text spans y 280 to -100, the field -128 to -192 and the buttons
    // -214 to -286, all above the lower edge at -310. A change to one height or position has to
    // leave these gaps.
    popup.UIDescription = &PromptText<CRichText>(panel, {0, 90}, {680, 380});
    popup.TextInputField = &ChildInputField("TextInputField", panel, {0, -160}, kFieldSize, false);
    popup.ButtonOK = &ChildButton("ButtonOK", panel, {-130, -250}, kButtonSize, "word.ok", ButtonStyle::Primary);
    popup.ButtonClose = &ChildButton("ButtonClose", panel, {130, -250}, kButtonSize, "word.close", ButtonStyle::Secondary);
}

void BuildSetNumber(engine::GameObject& root, PopupSetNumber& popup) {
    engine::GameObject& panel = PromptPanel(root, {720, 420});
    popup.TxtContent = &PromptText<engine::Text>(panel, {0, 90}, {640, 140});
    popup.InputField = &ChildInputField("InputField", panel, {0, -30}, kFieldSize, false);
    // A single button, centred; it spans y -104 to -176, below the field's end at -62 and inside
    // the lower edge at -210.
    popup.ButtonOk = &ChildButton("ButtonOk", panel, {0, -140}, kButtonSize, "word.ok", ButtonStyle::Primary);
}

}  // namespace

void RegisterInputPopupTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupInput>(registry, BuildInput);
    PopupManager::RegisterPopupTemplate<PopupInputString>(registry, BuildInputString);
    PopupManager::RegisterPopupTemplate<PopupSetNumber>(registry, BuildSetNumber);
}

}  // namespace Tonvale::UI
