#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class ControlStickerSetting;

// The looping-slider sound of a held control: "sfx/sfx_slider_on" at most once per its own length.
struct StickerHoldSound {
    bool isSfxPlay = false;
    engine::Sequence seqPlaySound;
    bool created = false;

    void PlaySfxHold(engine::Component& owner);
};

// The drag frame of the sticker editor: a pointer drags its rectangle anywhere, without bounds.
class ControlMoveImage : public engine::Component,
                         public engine::IDragHandler,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Image> ImageSelf;
    engine::Ref<engine::RectTransform> RectMove;
    engine::Vector2 vectorImage;
    engine::Vector2 vectorStart;
    engine::Vector2 vectorDrag;
    engine::Vector2 vectorNormalize;
    bool isDown = false;
    float rectWidth = 0.0f;
    float rectHeight = 0.0f;

    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // The frame's place as fractions of its parent's size.
    engine::Vector2 GetVectorPositionNormalize() const;

protected:
    void Awake() override;
};

// A handle around the edited sticker; one pointer at a time, and none while another handle is held.
class ControlStickerOptionBase : public engine::Component,
                                 public engine::IDragHandler,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
public:
    bool isControl = false;
    int32_t pointerID = 0;
    engine::Ref<ControlStickerSetting> controlStickerSetting;
    StickerHoldSound holdSound;

    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    virtual void ActionPointerDown(engine::PointerEventData& data) = 0;
    virtual void ActionPointerUp(engine::PointerEventData& data) = 0;
    virtual void ActionPointerDrag(engine::PointerEventData& data) = 0;
    void InitStickerOption(ControlStickerSetting& setting) { controlStickerSetting = &setting; }
};

// Dragging along the lane's diagonal shrinks or grows the sticker.
class ControlStickerScale : public ControlStickerOptionBase {
public:
    static constexpr float Mulitply = 0.005f;
    static constexpr float LaneAngle = -45.0f;
    engine::Vector2 startVector;

    void ActionPointerDown(engine::PointerEventData& data) override;
    void ActionPointerUp(engine::PointerEventData&) override {}
    void ActionPointerDrag(engine::PointerEventData& data) override;
};

// Dragging around the frame's centre turns the sticker.
class ControlStickerRotation : public ControlStickerOptionBase {
public:
    engine::Ref<engine::RectTransform> RectMain;
    engine::Vector2 targetVector;
    float startAngle = 0.0f;
    float stickerAngle = 0.0f;

    void ActionPointerDown(engine::PointerEventData& data) override;
    void ActionPointerUp(engine::PointerEventData&) override {}
    void ActionPointerDrag(engine::PointerEventData& data) override;
};

// Dragging to the right makes the sticker more transparent: one percent per 4 pixels.
class ControlStickerOpacity : public ControlStickerOptionBase {
public:
    static constexpr float Mulitply = 0.25f;
    engine::Ref<engine::RectTransform> RectOpacityDetail;
    engine::Vector2 startVector;

    void ActionPointerDown(engine::PointerEventData& data) override;
    void ActionPointerUp(engine::PointerEventData& data) override;
    void ActionPointerDrag(engine::PointerEventData& data) override;
};

// Calls back when a pointer is released on its object (the editor's sliders).
class StickerPointerRelease : public engine::Component, public engine::IPointerUpHandler {
public:
    std::function<void()> OnRelease;
    void OnPointerUp(engine::PointerEventData&) override {
        if (OnRelease) OnRelease();
    }
};

}  // namespace Tonvale::UI
