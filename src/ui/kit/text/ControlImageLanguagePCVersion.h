#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

namespace Tonvale::UI {

class CImage;

// Shows the picture of the language, at its native size, each time it is shown.
class ControlImageLanguagePCVersion : public engine::Component {
public:
    engine::Ref<CImage> ImageSelf;
    std::shared_ptr<engine::Sprite> SpriteEN;
    std::shared_ptr<engine::Sprite> SpriteKO;
    std::shared_ptr<engine::Sprite> SpriteJP;
    std::shared_ptr<engine::Sprite> SpriteZH_CHS;
    std::shared_ptr<engine::Sprite> SpriteZH_CHT;

    // Any other code, or a missing sprite, takes the English one.
    void SetImageSpriteFromLanguage();

protected:
    void OnEnable() override { SetImageSpriteFromLanguage(); }
};

}  // namespace Tonvale::UI
