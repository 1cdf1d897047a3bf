/*
 * Turns touches and keyboard keys into lane presses and releases for the ingame logic. Touch
 * callbacks fill slots, which CheckNewInputTouch maps to a mask of lanes for ReadLanes, while key
 * callbacks count the held keys of a lane and act at once. Both paths end in ApplyLaneState, which
 * informs the logic and keeps oldInputs, the mask of lanes now down, so that a lane is reported
 * when its state changes. touchInputs and the key counts let one device see what the other still
 * holds.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "frame/routes/Routes.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/ControlIngameNotePanelConfig.h"
#include "play/field/ControlTouchPanelTest.h"
#include "play/field/view/ControlIngameNotePanelLaneBase.h"
#include "play/field/view/PlaySEManager.h"

namespace Tonvale::UI {

namespace {

// The lane read maps a touch onto five lanes whatever the lane count.
constexpr float LaneSpan = 5.0f;
// Just under LaneSpan, so that the cast to an integer gives 4 at the right edge; 5.0 itself would
// give a sixth lane.
constexpr float LastLanePosition = 4.999f;

bool LaneBit(uint32_t bits, uint8_t lane) { return (bits >> lane & 1u) != 0; }

}  // namespace

// ---- Binding ----

void ControlIngameNotePanel::BindTouchInput() {
    // The old action must drop this panel as its listener before the next line replaces it, so
    // binding again is possible.
    if (touchAction) touchAction->Touch().RemoveCallbacks(this);
    touchAction = std::make_unique<VodiVoza::GamePlayInputTouchAction>();
    touchAction->Touch().AddCallbacks(this);
    for (int32_t i = 0; i < MaxInputTouchCount; ++i) {
        touchSlots[i] = TouchSlot{};
        touchSlots[i].position = touchAction->FindAction("Touch" + engine::ToString(i) + "Position");
    }
    touchAction->Enable();
}

// The lanes keep the player's keys through the play, so that a keyboard plays them.
void ControlIngameNotePanel::BindKeyboardInput() {
    // The subscriptions belong to actions of the old asset, so they go before that asset is
    // replaced.
    keyboardSubscriptions.clear();
    keyboardInput = std::make_unique<engine::InputActionAsset>("NotePanelKeyboard");
    engine::InputActionMap& map = keyboardInput->AddActionMap("Lanes");
    const auto table = Routes::LaneKeyCodes();
    // The smallest of the three sizes keeps the lane captured by the handler inside
    // keyboardInputCount, which OnInputKeyboardLane indexes unchecked.
    const std::size_t laneCount = std::min<std::size_t>({table.size(), keyboardInputCount.size(), config->LaneCount});
    for (std::size_t lane = 0; lane < laneCount; ++lane) {
        for (std::size_t k = 0; k < table[lane].size(); ++k) {
            const engine::Key key = engine::Keyboard::FromKeyCode(table[lane][k]);
            if (key == engine::Key::None) continue;  // a code no key of the keyboard has
            const std::string path = "<Keyboard>/" + std::string(engine::Keyboard::ControlName(key));
            engine::InputAction& action = map.AddAction("Lane" + engine::ToString(lane) + "Key" + engine::ToString(k),
                                                        engine::InputActionType::Button, path);
            const auto laneIndex = static_cast<uint8_t>(lane);
            auto handler = [this, laneIndex](const engine::InputAction::CallbackContext& context) {
                OnInputKeyboardLane(laneIndex, context);
            };
            keyboardSubscriptions.push_back(action.started.Subscribe(handler));
            keyboardSubscriptions.push_back(action.canceled.Subscribe(handler));
        }
    }
    // The new actions have reported no key yet, so counts left from the old binding would hold
    // lanes down.
    keyboardInputCount.fill(0);
    // On an inactive panel the asset stays off here, and OnEnable turns it on later.
    if (IsActiveAndEnabled()) keyboardInput->Enable();
}

// Either input may still be unbound when the panel is enabled or disabled, hence the null checks.
void ControlIngameNotePanel::EnableInput(bool enable) {
    if (touchAction) {
        if (enable) {
            touchAction->Enable();
        } else {
            touchAction->Disable();
        }
    }
    if (keyboardInput) {
        if (enable) {
            keyboardInput->Enable();
        } else {
            keyboardInput->Disable();
        }
    }
}

void ControlIngameNotePanel::OnEnable() { EnableInput(true); }
void ControlIngameNotePanel::OnDisable() { EnableInput(false); }

void ControlIngameNotePanel::OnDestroy() {
    keyboardSubscriptions.clear();
    keyboardInput.reset();
    if (touchAction) touchAction->Touch().RemoveCallbacks(this);
    touchAction.reset();
    logicSubscriptions.Clear();
}

// ---- Touches ----

int32_t ControlIngameNotePanel::GetGameInputTimeFromRealTime(double realTime) const {
    // Moves an event's real time onto the play clock by its age: with time at 12.0, an event from
    // 0.25 s ago gives 11750 ms.
    return engine::MathUtil::TruncateToInt32((realTime + time - engine::Time::RealtimeSinceStartupAsDouble()) * 1000.0);
}

void ControlIngameNotePanel::OnTouchSlot(int32_t slot, const engine::InputAction::CallbackContext& context) {
    TouchSlot& touch = touchSlots[slot];
    if (context.started()) {
        touch.TouchDowns = true;
        // Stays set until CheckNewInputTouch first finds a lane for this touch, which then
        // receives the down time. Sliding on to another lane does not write it again.
        touch.TouchDownfirsts = true;
        touch.TouchDownTimes = GetGameInputTimeFromRealTime(context.time());
    } else if (context.canceled()) {
        touch.TouchDowns = false;
    }
}

void ControlIngameNotePanel::CheckNewInputTouch() {
    if (!ingameLogic) return;
    const float parentWidth = notesParent ? notesParent->Width() : static_cast<float>(screenWidth);
    uint32_t bits = 0;
    for (TouchSlot& touch : touchSlots) {
        if (!touch.TouchDowns) continue;
        const engine::Vector2 at = touch.position ? touch.position->ReadValue<engine::Vector2>() : engine::Vector2{};
        // The lanes' width at this height of the screen: the field narrows towards its top.
        remapScale = static_cast<float>(screenWidth) / (at.y * (line1aReverse - line0aReverse) + parentWidth);
        // With remapScale 1, a touch at 0.75 of the width gives (0.25 + 0.5) * 5 = 3.75, lane 3.
        // With remapScale 2 the same touch gives 5.0, which lies beside the lanes.
        float lane = (remapScale * (at.x * screenWidthReverse - 0.5f) + 0.5f) * LaneSpan;
        if (!std::isfinite(lane)) continue;  // a field without width on the screen has no lanes to map to
        if (!sideTouch && !(lane >= 0.0f && lane <= LastLanePosition)) continue;  // beside the lanes
        // Matters when sideTouch lets outside touches through: they are pulled to lane 0 or lane
        // 4.
        lane = std::clamp(lane, 0.0f, LastLanePosition);
        const auto index = static_cast<uint8_t>(lane);
        if (touch.TouchDownfirsts) {
            DownTimeInLanes[index] = touch.TouchDownTimes;
            touch.TouchDownfirsts = false;
        }
        bits |= 1u << index;
    }
    ReadLanes(bits, false);
}

void ControlIngameNotePanel::AutoInput() {
    if (ingameLogic) ReadLanes(0, true);
}

// Works out the wanted state of each lane and passes on the changes. In AutoMode the logic's
// isDownAuto decides and fingers and keys are ignored; otherwise a finger or a held key is enough.
// Both callers check ingameLogic first, since it is used here unchecked.
void ControlIngameNotePanel::ReadLanes(uint32_t touchBits, bool fromAutoOnly) {
    touchInputs = touchBits;
    auto& longNotePress = ingameLogic->LongNotePress;
    auto& longTouchCount = ingameLogic->LongTouchCount;
    for (uint8_t lane = 0; lane < config->LaneCount; ++lane) {
        bool wanted = false;
        if (AutoMode) {
            wanted = ingameLogic->isDownAuto[lane];
        } else if (!fromAutoOnly) {
            const bool keyHeld = lane < keyboardInputCount.size() && keyboardInputCount[lane] > 0;
            wanted = LaneBit(touchBits, lane) || keyHeld;
        }
        bool down = wanted;
        if (wanted) {
            if (longNotePress[lane]) longTouchCount[lane] = 0;
        } else if (longNotePress[lane]) {
            // A ticking hold forgives a few frames without a finger.
            longTouchCount[lane] += 1;
            // With a MaxLongTouchFrame of 3, the first three frames without input keep the lane
            // down and the fourth releases it. Input in between sets the count back to 0.
            down = longTouchCount[lane] < MaxLongTouchFrame + 1;
        }
        if (down != LaneBit(oldInputs, lane)) ApplyLaneState(lane, down);
    }
}

void ControlIngameNotePanel::ApplyLaneState(uint8_t lane, bool isDown) {
    bool isHit = false;
    ingameLogic->AddInput(isDown, lane, isHit);
    if (isDown) {
        oldInputs |= 1u << lane;
    } else {
        oldInputs &= ~(1u << lane);
    }
    if (lane < lanes.size() && lanes[lane]) lanes[lane]->SetPress(isDown);
    // The blank sound is for a press that met no note, so isHit and LongNotePress are read after
    // AddInput has run.
    if (Charming && isDown && !ingameLogic->LongNotePress[lane] && !isHit)
        PlaySEManager::PlaySE_Blank(ingameLogic->TimeMilliseconds);
}

// ---- Keys ----

void ControlIngameNotePanel::OnInputKeyboardLane(uint8_t lane, const engine::InputAction::CallbackContext& context) {
    int32_t& count = keyboardInputCount[lane];
    if (context.started()) {
        // Just the first key of a lane presses it. The count goes up during a pause too, so
        // ReadLanes finds a key that is still held once play goes on.
        if (count < 1 && isPlaying && !IsPaused) InputKeyboardEvent(true, lane);
        count += 1;
        return;
    }
    if (!context.canceled()) return;
    if (count > 0) {
        count -= 1;
        if (count > 0) return;  // another key of the lane is still held
    }
    if (isPlaying && !IsPaused) InputKeyboardEvent(false, lane);
}

void ControlIngameNotePanel::InputKeyboardEvent(bool isDown, uint8_t lane) {
    // Keys can arrive before the logic exists or for a lane this chart does not play.
    if (!ingameLogic || lane >= config->LaneCount) return;
    if (isDown == LaneBit(oldInputs, lane)) return;  // a touch or another key has it so already
    if (!isDown && LaneBit(touchInputs, lane)) return;  // a finger still holds the lane
    ApplyLaneState(lane, isDown);
}

bool ControlIngameNotePanel::GetKeyInputList(int32_t lane) const {
    return lane >= 0 && lane < static_cast<int32_t>(keyboardInputCount.size()) && keyboardInputCount[lane] > 0;
}

// Reads the touch test panels, not the touchInputs mask that ReadLanes keeps. A lane out of range
// or without a panel counts as not pressed.
bool ControlIngameNotePanel::GetTouchInputList(int32_t lane) const {
    return lane >= 0 && lane < static_cast<int32_t>(controlTouchPanelTests.size()) && controlTouchPanelTests[lane] &&
           controlTouchPanelTests[lane]->GetPress();
}

bool ControlIngameNotePanel::GetInputList(int32_t lane) const {
    return isTouchPanel ? GetTouchInputList(lane) : GetKeyInputList(lane);
}

}  // namespace Tonvale::UI
