/*
 * Shows live touch data on labels and plays a chosen opening for preview. Awake creates the touch
 * actions and the per-slot state, and Start subscribes to the presses and collects the position
 * actions. The press and release handlers then only record state by slot, which Update turns into
 * label text each frame. The slot number is the shared index into the labels, flags, times and
 * position actions.
 */
#include "features/developer/TouchInputTest.h"

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/input/InputActions.h"
#include "engine/render/Vector.h"
#include "engine/ui/Text.h"
#include "frame/input/GamePlayInputTouchAction.h"
#include "play/field/screen/ControlGamePlayOpeningItem.h"

// The constructor and destructor are defined here because the header only declares the touch
// action class, and deleting it through the unique_ptr needs the full type.
TouchInputTest::TouchInputTest() = default;
TouchInputTest::~TouchInputTest() = default;

void TouchInputTest::Awake() {
    GamePlayInputTouchAction = std::make_unique<VodiVoza::GamePlayInputTouchAction>();
    TouchDownList.assign(TextTest.size(), false);
    TouchDownTimeList.assign(TextTest.size(), 0);
}

void TouchInputTest::Start() {
    // Labels given after creation get their slots here.
    if (TouchDownList.size() != TextTest.size()) {
        TouchDownList.assign(TextTest.size(), false);
        TouchDownTimeList.assign(TextTest.size(), 0);
    }
    auto touch = GamePlayInputTouchAction->Touch();
    // The order of this array sets the slot numbers: presses[3] is Touch3, and its handlers get
    // slot 3.
    engine::InputAction* presses[] = {&touch.Touch0(), &touch.Touch1(), &touch.Touch2(), &touch.Touch3(), &touch.Touch4(),
                                      &touch.Touch5(), &touch.Touch6(), &touch.Touch7(), &touch.Touch8(), &touch.Touch9()};
    for (int32_t slot = 0; slot < VodiVoza::GamePlayInputTouchAction::SlotCount; ++slot) {
        subscriptions.push_back(presses[slot]->started.Subscribe(
            [this, slot](const engine::InputCallbackContext& context) { OnTouchDown(slot, context); }));
        subscriptions.push_back(presses[slot]->canceled.Subscribe([this, slot](const engine::InputCallbackContext&) { OnTouchUp(slot); }));
    }
    // The same order as the presses, so that entry i here is the position of slot i in Update.
    for (engine::InputAction* position : {&touch.Touch0Position(), &touch.Touch1Position(), &touch.Touch2Position(), &touch.Touch3Position(),
                                          &touch.Touch4Position(), &touch.Touch5Position(), &touch.Touch6Position(), &touch.Touch7Position(),
                                          &touch.Touch8Position(), &touch.Touch9Position()})
        InputActionTouchList.push_back(position);
}

void TouchInputTest::OnEnable() {
    // The actions are created in Awake, so a call without them does nothing.
    if (GamePlayInputTouchAction) GamePlayInputTouchAction->Enable();
}

void TouchInputTest::OnDisable() {
    if (GamePlayInputTouchAction) GamePlayInputTouchAction->Disable();
}

int32_t TouchInputTest::GetGameInputTimeFromRealTime(double realInputTime) const {
    // Takes the age of the event off the test clock. With deltaTime 5.0, an event at 99.75 and the
    // present at 100.0, the result is (5.0 + 99.75 - 100.0) * 1000 = 4750.
    return engine::MathUtil::TruncateToInt32((deltaTime + realInputTime - engine::Time::RealtimeSinceStartupAsDouble()) * 1000.0);
}

int32_t TouchInputTest::GetMilliSecondFromSecond(double time) { return engine::MathUtil::TruncateToInt32(time * 1000.0); }

void TouchInputTest::OnTouchDown(int32_t slot, const engine::InputCallbackContext& context) {
    const auto index = static_cast<std::size_t>(slot);
    // A negative slot turns into a very large index in the cast and is refused here too.
    if (index >= TouchDownList.size()) return;
    TouchDownList[index] = true;
    TouchDownTimeList[index] = GetGameInputTimeFromRealTime(context.time());
}

void TouchInputTest::OnTouchUp(int32_t slot) {
    const auto index = static_cast<std::size_t>(slot);
    // Only the flag is cleared. The label keeps its last text, because Update skips a released
    // slot.
    if (index < TouchDownList.size()) TouchDownList[index] = false;
}

void TouchInputTest::Update() {
    deltaTime += engine::Time::DeltaTime();
    // Both sizes bound the loop, since the label list is public and may change after the slots
    // were sized.
    for (std::size_t i = 0; i < TextTest.size() && i < TouchDownList.size(); ++i) {
        if (!TouchDownList[i] || !TextTest[i]) continue;
        const engine::Vector2 at = i < InputActionTouchList.size() ? InputActionTouchList[i]->ReadValue<engine::Vector2>() : engine::Vector2{};
        TextTest[i]->SetText(engine::Format("{0} ({1:f2}, {2:f2})\n{3}", i, at.x, at.y, TouchDownTimeList[i]));
    }
}

engine::Task<void> ControlGamePlayOpeningTest::AnimatePlayGameOpening(Tonvale::GamePlayOpeningType gamePlayOpeningType) {
    const auto index = static_cast<std::size_t>(gamePlayOpeningType);
    // The enum value is the list index, so a value past the end finishes without playing anything.
    if (index >= ControlGamePlayOpeningItemList.size()) co_return;
    engine::Ref<Tonvale::UI::ControlGamePlayOpeningItemBase> item = ControlGamePlayOpeningItemList[index];
    if (!item) co_return;
    auto opening = item->PlayOpening();
    co_await opening;
}
