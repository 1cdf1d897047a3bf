/*
 * Picks a sprite by the exact language code, reading the setting anew at each call, and resizes
 * the image to it. A change of language made while it is shown waits for the next enable.
 */
#include "ui/kit/text/ControlImageLanguagePCVersion.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "frame/settings/UserConfigs.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

void ControlImageLanguagePCVersion::SetImageSpriteFromLanguage() {
    if (!ImageSelf) return;
    const std::string code = UserConfigs::Language.Value();
    std::shared_ptr<engine::Sprite> sprite;
    if (code == "ko")
        sprite = SpriteKO;
    else if (code == "en")
        sprite = SpriteEN;
    else if (code == "jp")
        sprite = SpriteJP;
    else if (code == "zh-chs")
        sprite = SpriteZH_CHS;
    else if (code == "zh-cht")
        sprite = SpriteZH_CHT;
    // Reached by an unknown code and by a known one whose sprite is unset, such as "jp" without
    // SpriteJP.
    if (!sprite) sprite = SpriteEN;
    // Without even the English picture the template is broken: show the placeholder, logged once.
    if (!sprite) sprite = engine::Sprite::Placeholder(GetGameObject().name + ".SpriteEN");
    ImageSelf->SetSprite(sprite);
    ImageSelf->SetNativeSize();
}

}  // namespace Tonvale::UI
