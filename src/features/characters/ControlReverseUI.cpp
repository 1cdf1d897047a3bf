#include "features/characters/ControlReverseUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

void ControlReverseUI::SetReverse(int32_t reverse) {
    CurrentReverse = reverse;
    if (!ImageReverse) return;
    const bool known = reverse >= 0 && static_cast<size_t>(reverse) < SpriteReverseList.size();
    ImageReverse->GetGameObject().SetActive(known);
    if (known) ImageReverse->SetSprite(SpriteReverseList[static_cast<size_t>(reverse)]);
}

}  // namespace Tonvale::UI
