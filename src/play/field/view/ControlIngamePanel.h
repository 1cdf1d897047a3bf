#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class ControlIngameGear;
class ControlIngameHitEffectBase;
class ControlIngamePanelUI;

// Stand-in until the play-field view lands: the view whose containers the note panel fills. It lays
// nothing out, skins nothing and drives no laser lanes yet; the template places its containers.
class ControlIngamePanel : public engine::Component {
public:
    static constexpr int32_t LaneCount = 5;
    // The field's tilt in degrees.
    static constexpr float PanelAngle = -50.0f;
    static float panelAngle() { return PanelAngle; }

    // Gives the laser lanes the gear's texture.
    void SetPanelGear(ControlIngameGear& gear) { (void)gear; }
    // Puts the hit effects in front of or behind the field, as the part asks.
    void SetHitEffect(ControlIngameHitEffectBase& hitEffect) { (void)hitEffect; }
    // The laser lanes' simulation speed.
    void SetLaserSpeed(double simulationSpeed, float pixelsPerSecond) { (void)simulationSpeed, (void)pixelsPerSecond; }

    // The view's containers, set in the template.
    engine::Ref<ControlIngamePanelUI> UI;
};

}  // namespace Tonvale::UI
