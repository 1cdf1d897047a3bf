/*
 * Shows a character's reverse step as one picture from a list, or as a row of marks lit up to that
 * step.
 */
#include "features/characters/ControlReverseUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

void ControlReverseUI::SetReverse(int32_t reverse) {
    CurrentReverse = reverse;
    if (!ImageReverse) return;
    // With four pictures, 0 to 3 are shown; -1 or 4 hides the badge, though CurrentReverse still
    // keeps the number.
    const bool known = reverse >= 0 && static_cast<size_t>(reverse) < SpriteReverseList.size();
    ImageReverse->GetGameObject().SetActive(known);
    if (known) ImageReverse->SetSprite(SpriteReverseList[static_cast<size_t>(reverse)]);
}

void ControlReverseUI::SetGlow(bool on) {
    if (RectGlow) RectGlow->GetGameObject().SetActive(on);
}

void ControlReverseUIBig::SetReverse(int32_t reverse) {
    // A reverse of 2 lights marks 0 and 1; 0 lights none.
    for (size_t i = 0; i < RectReverseList.size(); ++i)
        if (RectReverseList[i]) RectReverseList[i]->GetGameObject().SetActive(static_cast<int32_t>(i) < reverse);
}

}  // namespace Tonvale::UI
