#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class CImage;

// The lottery scene's own controls; their actions are the scene's. The two draw-again buttons play
// "sfx/sfx_popup_misc" and draw again.
class ControlGachaUI : public engine::Component {
public:
    // The scene's background, also the picture of its loading screen.
    engine::Ref<CImage> ImageBackground;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonResultClose;
    engine::Ref<CButton> ButtonResultRetryOne;
    engine::Ref<CButton> ButtonResultRetryTen;
    // Background and vignette that the scene animates when a draw starts and ends.
    engine::Ref<engine::RectTransform> RectBG;
    engine::Ref<CImage> ImageVigneete;
    // Opens the trade shop.
    engine::Ref<CButton> ButtonShardShop;
};

}  // namespace Tonvale::UI
