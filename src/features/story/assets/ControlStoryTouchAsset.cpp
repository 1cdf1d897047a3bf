/*
 * Keeps a story command waiting by polling a flag until a touch sets it; the button version clears
 * that flag on show and sets it on click.
 */
#include "features/story/assets/ControlStoryTouchAsset.h"

#include "engine/ui/Selectable.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

engine::Task<void> ControlStoryTouchAsset::Show(ControlScriptItem2 /*row*/) {
    auto wait = WaitTouch();
    co_await wait;
}

engine::Task<void> ControlStoryTouchAsset::WaitTouch() { co_await engine::WaitUntil([this] { return isTouchDown; }); }

void ControlAstralTouch::Awake() {
    if (ButtonAstralTouch) AddSubscription(ListenTo(*ButtonAstralTouch, ButtonAstralTouch->onClick, [this] { ClickButtonAstralTouch(); }));
}

void ControlAstralTouch::ClickButtonAstralTouch() { isTouchDown = true; }

engine::Task<void> ControlAstralTouch::Show(ControlScriptItem2 row) {
    isTouchDown = false;
    // Runs after the flag is cleared, so a tap from before this show cannot end it.
    auto wait = ControlStoryTouchAsset::Show(std::move(row));
    co_await wait;
}

}  // namespace Tonvale::UI
