#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiNodes.h"

namespace engine {

// Clips its children to its rect. An alpha mask is approximated by its rectangle; the graphic on the
// same object draws unless showMaskGraphic is off.
class Mask : public Component {
public:
    bool showMaskGraphic = true;

protected:
    void OnEnable() override { UiNodes::Enter(*this, UiNodes::Role::Mask); }
    void OnDisable() override { UiNodes::Leave(*this, UiNodes::Role::Mask); }
};

// Clips its children to its rect, without needing a graphic.
class RectMask2D : public Component {
protected:
    void OnEnable() override { UiNodes::Enter(*this, UiNodes::Role::Mask); }
    void OnDisable() override { UiNodes::Leave(*this, UiNodes::Role::Mask); }
};

}  // namespace engine
