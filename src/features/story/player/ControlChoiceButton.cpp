/*
 * Turns a click on a story option into the pick of its choice widget. SetButton has to run before
 * a click counts, because it stores both the label and the widget that ChoiceAction passes the
 * label to. The dodging variant leaves this path out and slides on each press instead.
 */
#include "features/story/player/ControlChoiceButton.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "features/story/player/ControlChoice.h"
#include "frame/util/Util.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/PointerRelay.h"

namespace Tonvale::UI {

void ControlChoiceButton::Awake() {
    if (ButtonSelf) ButtonSelf->onClick.AddListener([this] { ChoiceAction(); });
}

void ControlChoiceButton::SetButton(UI::ControlChoice& choice, const ControlScriptItem2& row) {
    ChoiceVisitKey = row.ChoiceVisitKey.value_or(std::string());
    ControlChoice = &choice;
    if (TextSelf) TextSelf->SetText(Util::SetUserNickname(row.Script));
}

void ControlChoiceButton::ChoiceAction() {
    if (!ControlChoice || ControlChoice->IsChoice()) return;
    ControlChoice->Pick(ChoiceVisitKey);
}

// The base Awake is not called, so no click listener leading to ChoiceAction is added here.
void ControlChoiceFakeButton::Awake() {
    // The button's own selectable takes the presses; the relay only hears them.
    auto& relay = GetGameObject().AddComponent<PointerRelay>();
    relay.onDown = [this] { OnPointerDown(); };
}

void ControlChoiceFakeButton::SetButton(UI::ControlChoice& /*choice*/, const ControlScriptItem2& /*row*/) {}

void ControlChoiceFakeButton::OnPointerDown() {
    const bool wasMoved = MoveButton;
    MoveButton = !MoveButton;
    // With MoveLocalY at 100 and MoveButton false at first, successive presses pass 100, -100,
    // 100.
    engine::tweens::LocalMoveY(GetGameObject().GetTransform(), wasMoved ? -MoveLocalY : MoveLocalY, MoveDuration)
        .SetEase(engine::Ease::Linear);
}

}  // namespace Tonvale::UI
