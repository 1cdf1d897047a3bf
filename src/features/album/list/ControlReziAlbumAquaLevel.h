#pragma once

#include <functional>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
}

namespace Tonvale::UI {

class CButton;
class ControlAquaLevelImage;

// The finger-mode switch with the player's aqua level badge of the mode shown, and the way to the
// level detail once any share of players is known.
class ControlReziAlbumAquaLevel : public engine::Component {
public:
    static constexpr float handleMoveDuration = 0.2f;

    // Set in the template.
    engine::Ref<CButton> ButtonFingerMode;
    engine::Ref<CButton> ButtonDetail;
    engine::Ref<engine::Image> ImageFingerThumb;
    engine::Ref<engine::Image> ImageFingerMulti;
    engine::Ref<engine::Image> ImageFingerModeHandle;
    engine::Ref<UI::ControlAquaLevelImage> ControlAquaLevelImage;
    engine::Color colorHide{1.0f, 1.0f, 1.0f, 0.5f};

    bool isThumbMode = true;

    void InitAquaLevel(std::function<void()> action) { actionChangeFingerMode = std::move(action); }
    void SetFingerMode(bool isThumb) { isThumbMode = isThumb; }
    void SetUI(bool isThumb);
    void LoadAquaLevel();
    void MoveFingerModeHandle(bool isThumb);
    void OnClickDeatil();

protected:
    // Binds the switch and, when the level detail is open, the detail button.
    void Start() override;

private:
    std::function<void()> actionChangeFingerMode;
    engine::Tween tweenHandle;
};

}  // namespace Tonvale::UI
