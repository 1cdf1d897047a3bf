#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"

namespace engine {
class InputAction;
class RectTransform;
}  // namespace engine

namespace VodiVoza {
class GamePlayInputTouchAction;
}

namespace Tonvale {

class ControlTouchItem;

// Leaves a short particle burst at every finger that touches the screen, outside a play. Active exactly
// while the effects are on; the bursts are pooled and never destroyed.
class TouchManager : public engine::Component {
public:
    static constexpr int32_t MAX_TOUCH_COUNT = 10;
    static constexpr int32_t InitialItemCount = 20;

    static inline engine::Ref<TouchManager> singleton;

    // Maps normalised positions; the scene manager's own rect when not set.
    engine::Ref<engine::RectTransform> RectMain;
    // The burst that the pool copies.
    engine::Ref<ControlTouchItem> TouchItem;
    // Idle bursts.
    std::deque<engine::Ref<ControlTouchItem>> ItemQueue;
    // The parent of the bursts.
    engine::Ref<engine::RectTransform> RectRoot;
    engine::Vector2 screenVector;
    std::unique_ptr<VodiVoza::GamePlayInputTouchAction> inputTouchAction;
    std::array<engine::InputAction*, MAX_TOUCH_COUNT> inputActionTouchs{};
    // A press seen since the last frame, per touch slot.
    std::array<bool, MAX_TOUCH_COUNT> isTouchDowns{};

    TouchManager();
    ~TouchManager() override;

    // Effects run only while the TouchEffect setting and isOn are both true.
    static void SetTouchEffect(bool isOn);
    void EnableTouchEffect();
    void DisableTouchEffect();
    // An idle burst; a new one when the queue is empty. Null without a burst template.
    ControlTouchItem* GetItem();
    // A burst at the current position of touch `index`.
    void TouchEffectFromTouch(int32_t index);
    // A burst at a normalised position: x and y from -1 to 1 across RectMain.
    void TouchEffect(engine::Vector2 vec);

    static void Reset() { singleton = {}; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddNewItem();
    void ShowItemAt(engine::Vector3 localPosition);
    void ClearTouchDowns() { isTouchDowns.fill(false); }
};

}  // namespace Tonvale
