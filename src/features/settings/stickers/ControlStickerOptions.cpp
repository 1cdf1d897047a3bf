/*
 * Turns pointer gestures into edits of the current sticker. The drag frame moves its own rectangle
 * and keeps the result as a fraction of the parent's size. The handles share one base, which
 * follows the drags of a single pointer, tells the sticker setting when a grab starts and ends,
 * and passes the events to the handle's own actions. Scale and opacity send a change per event,
 * while rotation sends a full angle worked out from values stored at the press.
 */
#include "features/settings/stickers/ControlStickerOptions.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/settings/stickers/ControlStickerSetting.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Util.h"
#include "play/field/view/stickers/ControlSticker.h"

namespace Tonvale::UI {

namespace {

constexpr float StickerOptionRadToDeg = 57.29578f;

// Direction from the point to the target in degrees, from -180 to 180: target (0, 10) seen from
// (0, 0) gives 90.
float StickerOptionAngle(engine::Vector2 target, engine::Vector2 point) {
    return std::atan2(target.y - point.y, target.x - point.x) * StickerOptionRadToDeg;
}

}  // namespace

// ---- Drag frame ----

void ControlMoveImage::Awake() {
    if (!RectMove) RectMove = engine::RectTransformOf(GetGameObject());
    engine::RectTransform* parent = RectMove ? RectMove->ParentRect() : nullptr;
    if (!parent) return;
    // The parent's size is read once here, so the normalized position stays relative to it even if
    // the parent is resized later.
    rectWidth = parent->Width();
    rectHeight = parent->Height();
}

void ControlMoveImage::OnPointerDown(engine::PointerEventData& data) {
    // A second press during a drag is ignored, since it would replace the start point.
    if (isDown || !RectMove) return;
    isDown = true;
    vectorStart = data.position;
    const engine::Vector3 at = RectMove->LocalPosition();
    vectorImage = engine::Vector2{at.x, at.y};
}

void ControlMoveImage::OnDrag(engine::PointerEventData& data) {
    if (!RectMove) return;
    vectorDrag = data.position;
    // Measured from the press, not the last event, so errors do not add up: frame at (50, 20),
    // press at (300, 200), pointer now at (310, 190) gives (60, 10).
    const engine::Vector2 moved{vectorImage.x + (data.position.x - vectorStart.x), vectorImage.y + (data.position.y - vectorStart.y)};
    RectMove->SetLocalPosition(engine::Vector3{moved.x, moved.y, 0.0f});
}

void ControlMoveImage::OnPointerUp(engine::PointerEventData&) {
    vectorNormalize = GetVectorPositionNormalize();
    isDown = false;
}

engine::Vector2 ControlMoveImage::GetVectorPositionNormalize() const {
    // Avoids a division by zero; a frame at (200, -100) in an 800 by 400 parent gives (0.25,
    // -0.25).
    if (!RectMove || rectWidth == 0.0f || rectHeight == 0.0f) return {};
    const engine::Vector3 at = RectMove->LocalPosition();
    return engine::Vector2{at.x / rectWidth, at.y / rectHeight};
}

// ---- Handles ----

void ControlStickerOptionBase::OnPointerDown(engine::PointerEventData& data) {
    if (isControl || !controlStickerSetting || controlStickerSetting->controlSticker) return;
    isControl = true;
    controlStickerSetting->OnPointDownStickerOptionBase();
    pointerID = data.pointerId;
    ActionPointerDown(data);
}

void ControlStickerOptionBase::OnDrag(engine::PointerEventData& data) {
    // Another finger's events carry a different pointerId and must not move the handle.
    if (!isControl || data.pointerId != pointerID) return;
    ActionPointerDrag(data);
    holdSound.PlaySfxHold(*this);
}

void ControlStickerOptionBase::OnPointerUp(engine::PointerEventData& data) {
    if (!isControl) return;
    isControl = false;
    if (controlStickerSetting) controlStickerSetting->OnPointUpStickerOptionBase();
    ActionPointerUp(data);
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_slider_rel");
}

void ControlStickerScale::ActionPointerDown(engine::PointerEventData& data) { startVector = data.position; }

void ControlStickerScale::ActionPointerDrag(engine::PointerEventData& data) {
    const engine::Vector2 p = data.position;
    const engine::Vector2 d{p.x - startVector.x, p.y - startVector.y};
    const float angle = LaneAngle / StickerOptionRadToDeg;
    const engine::Vector2 a{startVector.x + std::cos(angle), startVector.y + std::sin(angle)};
    const float along = d.x * a.x + d.y * a.y;
    const float k = along / (a.x * a.x + a.y * a.y);
    const float step = std::hypot(k * a.x, k * a.y) * Mulitply;
    if (controlStickerSetting) controlStickerSetting->StickerScaleAdd(along > 0.0f ? -step : step);
    startVector = p;
}

void ControlStickerRotation::ActionPointerDown(engine::PointerEventData& data) {
    ControlStickerSetting* setting = controlStickerSetting.Get();
    stickerAngle = 0.0f;
    if (setting && setting->currentStickerView && setting->currentStickerView->RectMain) {
        // Brings the angle into the range from 0 up to, but not including, 360: -10 becomes 350,
        // 370 becomes 10.
        stickerAngle = std::fmod(setting->currentStickerView->RectMain->LocalEulerAngles().z, 360.0f);
        if (stickerAngle < 0.0f) stickerAngle += 360.0f;
    }
    const engine::Vector3 at = RectMain ? RectMain->LocalPosition() : engine::Vector3{};
    targetVector = engine::Vector2{at.x + Util::convertedWidth / 2.0f, at.y + Util::convertedHeight / 2.0f};
    startAngle = StickerOptionAngle(targetVector, data.position);
}

void ControlStickerRotation::ActionPointerDrag(engine::PointerEventData& data) {
    // With start angle 30, sticker at 350 and pointer now at 50, this sends 50 - 30 + 350 = 370,
    // not wrapped here. The stored start values must stay unchanged during the drag, because each
    // event sends the whole angle.
    if (controlStickerSetting)
        controlStickerSetting->StickerRotationAdd(StickerOptionAngle(targetVector, data.position) - startAngle + stickerAngle);
}

void ControlStickerOpacity::ActionPointerDown(engine::PointerEventData& data) {
    startVector = data.position;
    if (RectOpacityDetail) RectOpacityDetail->GetGameObject().SetActive(true);
}

void ControlStickerOpacity::ActionPointerDrag(engine::PointerEventData& data) {
    // The start point follows the pointer, so moves of 10 and then 5 with Mulitply at 0.01 send
    // 0.1 and 0.05.
    if (controlStickerSetting) controlStickerSetting->StickerAlphaAdd((data.position.x - startVector.x) * Mulitply);
    startVector = data.position;
}

void ControlStickerOpacity::ActionPointerUp(engine::PointerEventData&) {
    if (RectOpacityDetail) RectOpacityDetail->GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
