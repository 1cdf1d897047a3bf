#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class ControlIngameGear;
class ControlIngameGearVisualDecoration;
class ControlIngameHitEffectBase;
class ControlIngameNote;
class ControlIngamePanelUI;
class ControlIngamePlaySkinParts;

// The play-field view: lays the five-lane field out on the screen from the player's settings, tilts or
// flattens it, gives the laser lanes the gear's texture and reads the visual options. The note panel,
// the skin parts and the previews fill its containers.
class ControlIngamePanel : public engine::Component {
public:
    static constexpr int32_t LaneCount = 5;
    // The field's tilt in degrees.
    static constexpr float PanelAngle = -50.0f;
    static constexpr float PlusMinusPositionNormlize = 0.8f;
    // Top offset of the lanes on the tilted field, and cos 50° that flattens the vertical field.
    static constexpr float TiltedLanesTop = 5094.0f;
    static constexpr float VerticalScale = 0.64278764f;
    static constexpr int32_t FoolsDaySpecialEvent = 0;
    static float panelAngle() { return PanelAngle; }

    // Reads the visual options and the field's settings and lays the field out.
    void SetPanelUserConfigs(bool isVertical);
    void SetIsVertical(bool value) { isVertical = value; }
    // Hit effects, tilt, then the preview notes.
    void SetViewPanel();
    // Tilts the field, or flattens and scales it for the vertical mode.
    void SetViewGear();
    void SetViewHiteEffect();
    void UISetNoteView();
    // Note speed in pixels per second; places the first three preview notes.
    void SetNoteSpeed(float speed);
    // The laser lanes' simulation speed: simulationSpeed × 0.5 × pixelsPerSecond × 0.001.
    void SetLaserSpeed(double simulationSpeed, float pixelsPerSecond);
    // Gives the laser lanes the gear's texture.
    void SetPanelGear(ControlIngameGear& gear);
    // Puts the hit effects in front of or behind the field, as the part asks.
    void SetHitEffect(ControlIngameHitEffectBase& hitEffect);
    // April fools (0) reverses the combo counter's grades; other events do nothing.
    void SetSpecialEvent(int32_t specialEventType);

    // Reference width of the screen: 1280, or wider on screens wider than 16:9.
    static int32_t ReferenceWidth(int32_t screenWidth, int32_t screenHeight);

    // The view's containers, set in the template.
    engine::Ref<ControlIngamePanelUI> UI;
    engine::Ref<UI::ControlIngameGearVisualDecoration> ControlIngameGearVisualDecoration;
    engine::Ref<UI::ControlIngamePlaySkinParts> ControlIngamePlaySkinParts;

    bool isLaneLight = true;
    bool isHitEffect = true;
    bool isBackground = true;
    bool isPulseEffect = true;
    bool isOffsetSign = false;
    bool isSpeedChangeMarker = true;
    float NoteSpeed = 0.0f;
    bool isVertical = false;
    bool IsStandEffect = false;

    // The preview's notes and hit effects.
    std::vector<engine::Ref<ControlIngameNote>> ControlIngameNoteList;
    std::vector<engine::Ref<ControlIngameHitEffectBase>> HitEffectBaseList;
};

}  // namespace Tonvale::UI
