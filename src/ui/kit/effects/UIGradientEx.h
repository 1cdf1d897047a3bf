#pragma once

#include "engine/anim/UiEffects.h"
#include "engine/render/Color.h"

// A two-colour gradient multiplied into the vertex colours of its UI graphic while enabled: at angle
// 0 the bottom takes m_color2 and the top m_color1, and the angle turns it clockwise.
class UIGradientEx : public engine::UiEffectBase {
public:
    engine::Color m_color1 = engine::Color::White();
    engine::Color m_color2 = engine::Color::White();
    float m_angle = 0.0f;
    // When false, the direction is corrected for the rect's aspect, so that the angle holds on screen.
    bool m_ignoreRatio = true;

    void Modify(engine::EffectBatch& batch) const override;
    // The blend factor at a point of the rect, (0, 0) its bottom left and (1, 1) its top right, for a
    // rect of that size: 0 is m_color2, 1 is m_color1.
    float BlendAt(engine::Vector2 normalized, engine::Vector2 size) const;
};
