#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

namespace Tonvale::UI {
class CButton;
class CImage;
class CRichText;
}  // namespace Tonvale::UI

// The sticker editor's option panel: its sliders, their labels and the delete and save buttons.
class ControlStickerSettingUI : public engine::Component {
public:
    engine::Ref<engine::RectTransform> RectStickerOption;
    engine::Ref<Tonvale::UI::CButton> ButtonStickerDelete;
    engine::Ref<Tonvale::UI::CButton> ButtonStickerSave;
    // Rotation / 360.
    engine::Ref<engine::Slider> SliderStickerRotation;
    // (Scale percent - 50) / 50.
    engine::Ref<engine::Slider> SliderStickerScale;
    // Transparency: 1 - alpha.
    engine::Ref<engine::Slider> SliderStickerAlpha;
    engine::Ref<Tonvale::UI::CRichText> LabelStickerScale;
    engine::Ref<Tonvale::UI::CRichText> LabelStickerRotation;
    engine::Ref<Tonvale::UI::CRichText> LabelStickerAlpha;
    engine::Ref<Tonvale::UI::CImage> ImageOpacityFill;
};
