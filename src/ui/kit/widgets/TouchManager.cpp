/*
 * Turns finger presses into pooled bursts in two steps. Start fills the pool and subscribes to the
 * press actions, whose callbacks only raise a flag per slot; Update then clears each flag and
 * shows a burst at that touch's position. TouchEffect is a second way in, for callers with a
 * normalised position. The static SetTouchEffect reaches the instance through the singleton, so it
 * does nothing before Start or after OnDestroy.
 */
#include "ui/kit/widgets/TouchManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/input/InputActions.h"
#include "frame/input/GamePlayInputTouchAction.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "ui/kit/widgets/ControlTouchItem.h"

namespace Tonvale {

TouchManager::TouchManager() = default;
TouchManager::~TouchManager() = default;

void TouchManager::Start() {
    singleton = this;
    if (!RectMain)
        if (auto* manager = VodiVoza::UI::SceneManager::singleton.Get()) RectMain = engine::RectTransformOf(manager->GetGameObject());
    if (!TouchItem) Log::Error("TouchManager: no touch burst template");
    // AddNewItem dereferences TouchItem without a check, so both callers test it first.
    for (int32_t i = 0; i < InitialItemCount && TouchItem; ++i) AddNewItem();

    inputTouchAction = std::make_unique<VodiVoza::GamePlayInputTouchAction>();
    const std::string names[MAX_TOUCH_COUNT] = {"Touch0", "Touch1", "Touch2", "Touch3", "Touch4",
                                                "Touch5", "Touch6", "Touch7", "Touch8", "Touch9"};
    for (int32_t i = 0; i < MAX_TOUCH_COUNT; ++i) {
        engine::InputAction* press = inputTouchAction->FindAction(names[i]);
        if (press)
            AddSubscription(press->started.Subscribe([this, i](const engine::InputAction::CallbackContext&) {
                isTouchDowns[i] = true;
            }));
        // These plain pointers come from inputTouchAction, which must outlive their use. A slot
        // whose action is not found stays null and is skipped in TouchEffectFromTouch.
        inputActionTouchs[i] = inputTouchAction->FindAction(names[i] + "Position");
    }
    // Comes last because it may enable the actions, and it needs the singleton set at the top of
    // Start.
    SetTouchEffect(UserConfigs::TouchEffect.Value());
}

void TouchManager::OnDestroy() {
    if (inputTouchAction) inputTouchAction->Disable();
    // Cleared only when it still refers to this object, so that a manager started later keeps its
    // place.
    if (singleton.Get() == this) singleton = {};
}

void TouchManager::SetTouchEffect(bool isOn) {
    TouchManager* manager = singleton.Get();
    if (!manager) return;
    // The setting can veto the caller: true with the setting off still disables the effects.
    if (UserConfigs::TouchEffect.Value() && isOn)
        manager->EnableTouchEffect();
    else
        manager->DisableTouchEffect();
}

void TouchManager::EnableTouchEffect() {
    GetGameObject().SetActive(true);
    // Drops presses flagged earlier, so that turning the effects on does not show old bursts.
    ClearTouchDowns();
    if (inputTouchAction) inputTouchAction->Enable();
}

void TouchManager::DisableTouchEffect() {
    GetGameObject().SetActive(false);
    ClearTouchDowns();
    if (inputTouchAction) inputTouchAction->Disable();
}

void TouchManager::Update() {
    // At most one burst per touch slot and frame: the press callbacks only set flags.
    for (int32_t i = 0; i < MAX_TOUCH_COUNT; ++i) {
        if (!isTouchDowns[i]) continue;
        isTouchDowns[i] = false;
        TouchEffectFromTouch(i);
    }
}

void TouchManager::AddNewItem() {
    engine::GameObject* parent = RectRoot ? &RectRoot->GetGameObject() : &GetGameObject();
    auto copy = engine::Instantiate(TouchItem->GetGameObject(), parent);
    if (!copy) return;
    copy->GetTransform().SetLocalScale(engine::Vector3::One());
    copy->GetTransform().SetLocalPosition({});
    // Copies wait inactive in the queue until ShowItemAt places and activates them.
    copy->SetActive(false);
    if (auto* item = copy->GetComponent<ControlTouchItem>()) ItemQueue.push_back(item);
}

// The item leaves the queue here, so the same burst is not handed out twice while it is in use.
ControlTouchItem* TouchManager::GetItem() {
    // Bursts that were destroyed with their parent are no longer idle.
    while (!ItemQueue.empty() && !ItemQueue.front()) ItemQueue.pop_front();
    if (ItemQueue.empty() && TouchItem) AddNewItem();
    if (ItemQueue.empty()) return nullptr;
    ControlTouchItem* item = ItemQueue.front().Get();
    ItemQueue.pop_front();
    return item;
}

void TouchManager::ShowItemAt(engine::Vector3 localPosition) {
    ControlTouchItem* item = GetItem();
    if (!item) return;
    item->GetTransform().SetLocalPosition(localPosition);
    item->GetGameObject().SetActive(true);
}

void TouchManager::TouchEffectFromTouch(int32_t index) {
    if (index < 0 || index >= MAX_TOUCH_COUNT || !inputActionTouchs[index]) return;
    const engine::Vector2 p = inputActionTouchs[index]->ReadValue<engine::Vector2>();
    const float w = Util::convertedWidth;
    const float h = Util::convertedHeight;
    const float screenWidth = static_cast<float>(engine::Screen::Width());
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return;
    // Scales pixels to canvas units and moves the origin to the centre. On a 1920 pixel wide
    // screen with a 1280 wide canvas, x 1440 becomes 960 - 640 = 320.
    ShowItemAt({p.x * w / screenWidth - w / 2.0f, p.y * h / screenHeight - h / 2.0f, 0.0f});
}

void TouchManager::TouchEffect(engine::Vector2 vec) {
    if (!RectMain) return;
    // Here 0 is already the centre: x 0.5 on a 1280 wide rect gives 320.
    ShowItemAt({vec.x * RectMain->Width() / 2.0f, vec.y * RectMain->Height() / 2.0f, 0.0f});
}

}  // namespace Tonvale
