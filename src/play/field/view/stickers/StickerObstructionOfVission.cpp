/*
 * Lays a picture over the play screen. The sticker ignores the placement record, moves under the
 * front viewport if there is one, and resets its scale and position before the background is
 * fitted, so the fit runs with the final parent.
 */
#include "play/field/view/stickers/StickerObstructionOfVission.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "ui/kit/screen/ResolutionBackground.h"

namespace Tonvale::UI {

void StickerObstructionOfVission::SetSticker(std::optional<Models::StickerInfo> /*info*/, ControlGamePlayUI& ui) {
    if (ui.RectViewportFront) GetGameObject().SetParent(&ui.RectViewportFront->GetGameObject(), false);
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (ResolutionBackground) ResolutionBackground->SetResolutionBackground();
}

}  // namespace Tonvale::UI
