#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}

namespace Tonvale::UI {

class ControlIngameGear;

// The frame skinner of the play field: puts a gear's sprites on the field's images.
class ControlIngameGearVisualDecoration : public engine::Component {
public:
    // Adds the skinner to `field` for a template: the field image, and the grade line and its glow laid
    // along the bottom of `gradeLine`.
    static ControlIngameGearVisualDecoration& Build(engine::GameObject& field, engine::Image& panelImage, engine::RectTransform& gradeLine);

    // The field image (its alpha from the PanelBaseAlpah setting, hidden below 1), side lines (hidden
    // when the gear has none), grade line and glow (heights from their sprites), corner decorations.
    void SetGearVisualDecoration(const ControlIngameGear& gear);

    engine::Ref<engine::Image> ImageNotePanel;
    engine::Ref<engine::Image> ImageLeftLine;
    engine::Ref<engine::Image> ImageRightLine;
    engine::Ref<engine::Image> ImageGradeLine;
    engine::Ref<engine::Image> ImageGradeLineEffect;
    engine::Ref<engine::Image> ImageSquareDecoRight;
    engine::Ref<engine::Image> ImageSquareDecoLeft;
};

}  // namespace Tonvale::UI
