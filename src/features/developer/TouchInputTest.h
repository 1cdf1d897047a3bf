#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/Subscription.h"
#include "play/field/screen/GamePlayOpeningType.h"

namespace engine {
class InputAction;
class InputCallbackContext;
class Text;
}  // namespace engine

namespace VodiVoza {
class GamePlayInputTouchAction;
}

namespace Tonvale::UI {
class ControlGamePlayOpeningItemBase;
}

// The touch diagnostic: for each of the ten touch slots of the play's touch set, its label shows the
// slot, its position and its press time in milliseconds on the test's own clock while it is held.
class TouchInputTest : public engine::Component {
public:
    TouchInputTest();
    ~TouchInputTest() override;

    std::unique_ptr<VodiVoza::GamePlayInputTouchAction> GamePlayInputTouchAction;
    std::vector<engine::Ref<engine::Text>> TextTest;
    std::vector<bool> TouchDownList;
    std::vector<int32_t> TouchDownTimeList;
    std::vector<engine::InputAction*> InputActionTouchList;
    bool IsTestOn = false;
    // The test clock: every frame time since it began updating.
    float deltaTime = 0.0f;

    // (deltaTime + realInputTime - real time since start-up) * 1000, truncated.
    int32_t GetGameInputTimeFromRealTime(double realInputTime) const;
    static int32_t GetMilliSecondFromSecond(double time);
    // The press and release of slot `slot`; a slot without a label is ignored.
    void OnTouchDown(int32_t slot, const engine::InputCallbackContext& context);
    void OnTouchUp(int32_t slot);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<engine::Subscription> subscriptions;
};

// A preview stand for the openings before a play: one opening a GamePlayOpeningType, at its value.
class ControlGamePlayOpeningTest : public engine::Component {
public:
    std::vector<engine::Ref<Tonvale::UI::ControlGamePlayOpeningItemBase>> ControlGamePlayOpeningItemList;
    Tonvale::GamePlayOpeningType GamePlayOpeningType{};

    // Plays the opening of `gamePlayOpeningType` to its end; nothing when the list has none there.
    engine::Task<void> AnimatePlayGameOpening(Tonvale::GamePlayOpeningType gamePlayOpeningType);
};
