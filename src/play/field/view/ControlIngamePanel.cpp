/*
 * Lays out the play field from the user's settings and switches it between a tilted and a vertical
 * view. SetPanelUserConfigs stores the settings, orientation and note speed and sizes the
 * rectangles; SetViewPanel then applies the stored orientation to the hit effects, gear and
 * preview notes. The skin's gear and hit effect are brought in separately by SetPanelGear and
 * SetHitEffect. Most of the layout works on the UI part and is skipped while that is absent.
 */
#include "play/field/view/ControlIngamePanel.h"

#include <cmath>
#include <numbers>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "models/events/SpecialEventType.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/hud/ControlIngameComboBase.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/hud/ControlIngameGearVisualDecoration.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngamePanelPerspective.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"

namespace Tonvale::UI {

namespace {

void SetPanelEuler(engine::Transform* transform, engine::Vector3 euler) {
    if (transform) transform->SetLocalEulerAngles(euler);
}

// The top offset is measured downwards from the upper anchor, so a top of 100 is stored as -100;
// the x offset is kept.
void SetLanesTop(engine::RectTransform* lanes, float top) {
    if (!lanes) return;
    engine::Vector2 offsetMax = lanes->OffsetMax();
    offsetMax.y = -top;
    lanes->SetOffsetMax(offsetMax);
}

}  // namespace

// Width of the screen at a height of 720, with 1280 as the minimum: 2400 by 1080 gives 1600, while
// 1920 by 1080 and anything narrower give 1280. A height of zero or less also gives 1280 and
// avoids the division.
int32_t ControlIngamePanel::ReferenceWidth(int32_t screenWidth, int32_t screenHeight) {
    if (screenHeight <= 0) return 1280;
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    if (width / height > 1.7777778f) return static_cast<int32_t>(720.0f / height * width);
    return 1280;
}

void ControlIngamePanel::SetPanelUserConfigs(bool vertical) {
    isLaneLight = UserConfigs::LaneLight.Value();
    isHitEffect = UserConfigs::HitEffect.Value();
    isBackground = UserConfigs::BackgroundEffect.Value();
    isPulseEffect = UserConfigs::PulseEffect.Value();
    isOffsetSign = UserConfigs::ShowOffsetSign.Value();
    isSpeedChangeMarker = UserConfigs::ShowSpeedChangeMarker.Value();
    NoteSpeed = Util::GetNoteSpeed();
    isVertical = vertical;
    // The settings above are stored even without a UI, so the flags and NoteSpeed are current
    // either way.
    if (!UI) return;
    ControlIngamePanelUI& ui = *UI;

    const int32_t referenceWidth = ReferenceWidth(engine::Screen::Width(), engine::Screen::Height());
    float width;
    // The touch setting is a factor and the others are amounts to subtract: at a reference width
    // of 1280, a factor of 0.9 gives 1152 and an edge of 400 gives 880.
    if (UserConfigs::IsTouchPanel.Value())
        width = UserConfigs::PanelPcEdgeTouchPanel.Value() * static_cast<float>(referenceWidth);
    else
        width = static_cast<float>(referenceWidth - (isVertical ? UserConfigs::PanelEdgeVertical.Value()
                                                                : UserConfigs::PanelEdge.Value()));
    if (ui.RectViewPort) ui.RectViewPort->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);

    const bool lazer = UserConfigs::PanelLazer.Value();
    for (const auto& particle : ui.ParticleNotePanel)
        if (particle) particle->GetGameObject().SetActive(lazer);
    // With these arguments the particles' simulation speed comes to NoteSpeed times 0.0005, so a
    // speed of 1000 gives 0.5.
    SetLaserSpeed(NoteSpeed * 0.001, 1000.0f);

    const int32_t systemGradeLine = UserConfigs::SystemGradeLine.Value();
    if (ui.RectParent) {
        // The system line is added to the parent's bottom here and taken off the grade line's own
        // position below: visual 80 and system 20 give a bottom of 100 and a line offset of -20.
        const int32_t visual =
            isVertical ? UserConfigs::VisualGradeLineVertical.Value() : UserConfigs::VisualGradeLineDefualt.Value();
        engine::Vector2 offsetMin = ui.RectParent->OffsetMin();
        offsetMin.y = static_cast<float>(visual + systemGradeLine);
        ui.RectParent->SetOffsetMin(offsetMin);
    }
    if (ui.RectGradeLine) ui.RectGradeLine->SetAnchoredPosition({0.0f, -static_cast<float>(systemGradeLine)});
    if (ui.RectSystemGradeLine) ui.RectSystemGradeLine->GetGameObject().SetActive(false);
    if (ui.RectPlusMinus) {
        const engine::RectTransform* own = engine::RectTransformOf(GetGameObject());
        const float height = own ? own->Height() : 0.0f;
        // std::sin takes radians. The angle divides the height below, so it must not be zero.
        const float angle = PanelAngle * std::numbers::pi_v<float> / 180.0f;
        ui.RectPlusMinus->SetSizeDelta({0.0f, height * PlusMinusPositionNormlize / std::sin(angle) * 2.0f});
    }
    if (Perspective) Perspective->Refresh();
}

// isVertical must already hold the wanted orientation; SetPanelUserConfigs stores it.
void ControlIngamePanel::SetViewPanel() {
    SetViewHiteEffect();
    SetViewGear();
    UISetNoteView();
}

void ControlIngamePanel::SetViewGear() {
    if (!UI) return;
    ControlIngamePanelUI& ui = *UI;
    engine::Transform* gradeLineEffect = nullptr;
    if (ControlIngameGearVisualDecoration && ControlIngameGearVisualDecoration->ImageGradeLineEffect)
        gradeLineEffect = &ControlIngameGearVisualDecoration->ImageGradeLineEffect->GetTransform();
    // The viewport and lanes take this turn, while the grade line and judge panels take the
    // opposite one. In the vertical view both are zero.
    const float tilt = isVertical ? 0.0f : -PanelAngle;
    SetPanelEuler(ui.RectGradeLine.Get(), {-tilt, 0.0f, 0.0f});
    SetPanelEuler(ui.RectLanes.Get(), {tilt, 0.0f, 0.0f});
    SetPanelEuler(gradeLineEffect, {tilt, 0.0f, 0.0f});
    SetPanelEuler(ui.RectViewPort.Get(), {tilt, 0.0f, 0.0f});
    for (const auto& judgePanel : ui.RectJudgePanel) SetPanelEuler(judgePanel.Get(), {-tilt, 0.0f, 0.0f});
    // The vertical view scales and shifts the viewport, so the tilted one has to put both back, or
    // a switch would leave them behind.
    if (!isVertical) {
        if (ui.RectViewPort) {
            ui.RectViewPort->SetLocalScale({1.0f, 1.0f, 1.0f});
            ui.RectViewPort->SetAnchoredPosition({0.0f, 0.0f});
        }
        SetLanesTop(ui.RectLanes.Get(), TiltedLanesTop);
        if (Perspective) Perspective->Refresh();
        return;
    }
    if (ui.RectViewPort) {
        ui.RectViewPort->SetLocalScale({VerticalScale, VerticalScale, VerticalScale});
        // The setting moves the panel by a part of half the free width, measured after scaling:
        // with 400 units free, 0.5 shifts it by 100 and 0 leaves it unshifted.
        const float x =
            (Util::convertedWidth - ui.RectViewPort->Width() * VerticalScale) * 0.5f * UserConfigs::PanelPositionX.Value();
        ui.RectViewPort->SetAnchoredPosition({x, 0.0f});
    }
    SetLanesTop(ui.RectLanes.Get(), TiltedLanesTop * VerticalScale);
    if (Perspective) Perspective->Refresh();
}

void ControlIngamePanel::SetViewHiteEffect() {
    // The template's wish to stand counts only on the tilted field; in the vertical view it is
    // overridden.
    const bool stand = IsStandEffect && !isVertical;
    for (const auto& hitEffect : HitEffectBaseList)
        if (hitEffect) hitEffect->SetStandEffect(stand);
}

void ControlIngamePanel::UISetNoteView() {
    SetNoteSpeed(Util::GetNoteSpeed());
    for (const auto& note : ControlIngameNoteList)
        if (note) note->Setup(isVertical);
}

void ControlIngamePanel::SetNoteSpeed(float speed) {
    NoteSpeed = speed;
    for (size_t i = 0; i < ControlIngameNoteList.size(); ++i) {
        if (!ControlIngameNoteList[i]) continue;
        float y = 0.0f;
        // The first three notes are spread around zero in proportion to the speed: 1000 gives
        // -100, 0 and 100, and 500 gives -50, 0 and 50. Later ones stay at 0.
        if (i < 3) y = (static_cast<float>(i) - 1.0f) * 100.0f * speed / 1000.0f;
        ControlIngameNoteList[i]->GetTransform().SetLocalPosition({0.0f, y, 0.0f});
    }
}

void ControlIngamePanel::SetLaserSpeed(double simulationSpeed, float pixelsPerSecond) {
    if (!UI) return;
    // The factor 0.001 cancels a pixelsPerSecond of 1000, which leaves half of simulationSpeed.
    const float speed = static_cast<float>(simulationSpeed * 0.5 * pixelsPerSecond * 0.001);
    for (const auto& particle : UI->ParticleNotePanel)
        if (particle) particle->simulationSpeed = speed;
}

void ControlIngamePanel::SetPanelGear(ControlIngameGear& gear) {
    if (!UI) return;
    for (size_t i = 0; i < UI->ParticleNotePanel.size(); ++i) {
        if (!UI->ParticleNotePanel[i]) continue;
        UI->ParticleNotePanel[i]->sprite = gear.SpriteLazer;
        // Refreshed after the sprite is assigned, so that it can pick up the new one. The two
        // lists are matched by index, and the second may be shorter.
        if (i < UI->PanelUIParticleList.size() && UI->PanelUIParticleList[i]) UI->PanelUIParticleList[i]->Refresh();
    }
}

void ControlIngamePanel::SetHitEffect(ControlIngameHitEffectBase& hitEffect) {
    if (UI && UI->RectVfxs) {
        // A front-layer effect moves under RectParent, any other under RectHitEffect. The whole
        // RectVfxs object is moved, not the single effect.
        engine::RectTransform* parent = hitEffect.IsFrontLayer ? UI->RectParent.Get() : UI->RectHitEffect.Get();
        if (parent) UI->RectVfxs->GetGameObject().SetParent(&parent->GetGameObject(), false);
    }
    // Stored before the call below, which reads it for every effect in the list; effects added to
    // the list later need that call again.
    IsStandEffect = hitEffect.IsStandEffect;
    SetViewHiteEffect();
}

void ControlIngamePanel::SetSpecialEvent(int32_t specialEventType) {
    // Other event types leave the combo untouched, and nothing here turns the fools' day look off
    // again.
    if (specialEventType != static_cast<int32_t>(SpecialEventType::FOOLS_DAY) || !ControlIngamePlaySkinParts) return;
    ControlIngameComboJudge* comboJudge = ControlIngamePlaySkinParts->ControlIngameComboJudge.Get();
    if (comboJudge && comboJudge->ControlIngameCombo) comboJudge->ControlIngameCombo->SetFoolsDayEvent(true);
}

}  // namespace Tonvale::UI
