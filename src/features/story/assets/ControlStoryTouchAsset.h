#pragma once

#include "engine/core/Ref.h"
#include "features/story/assets/ControlStoryAsset.h"

namespace engine {
class Button;
}

namespace Tonvale::UI {

// A prompt that holds the story until it is touched: its show ends once `isTouchDown` is set. This
// class never sets the flag itself; a template or a subclass does.
class ControlStoryTouchAsset : public ControlStoryAsset {
public:
    bool isTouchDown = false;

    engine::Task<void> Show(ControlScriptItem2 row) override;
    virtual engine::Task<void> WaitTouch();
};

// The touch prompt of one button: its show waits for a tap that comes after it began.
class ControlAstralTouch : public ControlStoryTouchAsset {
public:
    engine::Ref<engine::Button> ButtonAstralTouch;

    engine::Task<void> Show(ControlScriptItem2 row) override;
    void ClickButtonAstralTouch();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
