/*
 * Puts the picture at the language's index on the image. With only two pictures, "jp" has index 2
 * and changes nothing, not even the size.
 */
#include "ui/kit/text/ControlImageLanguage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void ControlImageLanguage::SetUIByLanguage() {
    if (!ImageMain) ImageMain = GetGameObject().GetComponent<engine::Image>();
    const int32_t index = GetIndexBylanguageCode();
    if (!ImageMain || index < 0 || index >= static_cast<int32_t>(SpriteImage.size())) return;
    ImageMain->SetSprite(SpriteImage[static_cast<size_t>(index)]);
    ImageMain->SetNativeSize();
}
