/*
 * Dresses a mark for its side at a tenth of its size, and pauses or resumes it by switching the
 * rotation component alone, so its speed survives a pause.
 */
#include "play/field/actions/ControlQuelvinSpinItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/kit/deco/Rotate.h"

namespace Tonvale::UI {

void ControlQuelvinSpinItem::InitSpinItem(bool isRight) {
    GetGameObject().SetActive(true);
    if (ImageRotate) ImageRotate->SetSprite(isRight ? SpirteRotateRight : SpriteRotateLeft);
    for (engine::Image* deco : {ImageDecoLeft.Get(), ImageDecoRight.Get()})
        if (deco) deco->SetSprite(isRight ? SpriteDecoRight : SpriteDecoLeft);
    GetTransform().SetLocalScale({0.1f, 0.1f, 0.0f});
    // RotateSpeed is itself negative, so a right mark turns at -200 about z and a left one at
    // +200.
    if (RotateSelf) RotateSelf->Speed = {0.0f, 0.0f, isRight ? RotateSpeed : -RotateSpeed};
}

void ControlQuelvinSpinItem::PauseSpin() {
    if (RotateSelf) RotateSelf->SetEnabled(false);
}

void ControlQuelvinSpinItem::StartSpin() {
    if (RotateSelf) RotateSelf->SetEnabled(true);
}

}  // namespace Tonvale::UI
