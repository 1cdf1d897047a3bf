/*
 * Shows one goal of a task event: the gauge value it needs, its reward and a box image. SetupAsync
 * stores the reward and the claim callback, draws the texts and images and awaits RefreshItem,
 * which draws the reward with its present state. A press either claims through the callback or
 * opens the reward's tooltip.
 */
#include "features/events/ControlTaskEventGoalItem.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/TaskEventHelper.h"
#include "frame/util/Util.h"
#include "models/events/TaskEvent.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlEventMissionGoalItem::Awake() {
    if (ButtonSelf) AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] { OnClick(); }));
}

engine::Task<void> ControlEventMissionGoalItem::SetupAsync(Models::TaskEventReward reward, std::shared_ptr<engine::Sprite> box,
                                                           ClaimAction claim) {
    engine::Ref<ControlEventMissionGoalItem> self = this;
    TaskEventRewardSelf = reward;
    ActionSelf = std::move(claim);
    if (ImageGoalItem) {
        const Models::TaskEvent* taskEvent = Helper::TaskEventHelper::GetTaskEvent(reward);
        if (taskEvent) ImageGoalItem->SetSprite(Util::GetSpriteItemIcon(taskEvent->GaugeItemKey));
    }
    // Without a box sprite the template's own box and size stay.
    if (ImageGoalBox && box) {
        ImageGoalBox->SetSprite(box);
        if (auto* rect = engine::RectTransformOf(ImageGoalBox->GetGameObject())) {
            const engine::Vector2 size = rect->SizeDelta();
            // The width is kept and the height follows the sprite: bounds 1.2 high give 120.
            rect->SetSizeDelta({size.x, box->Bounds().y * 100.0f});
        }
    }
    const std::string count = std::to_string(reward.RequiredGaugeValue);
    if (TextGoalCount) TextGoalCount->SetText(count);
    if (TextGoalCountShadow) TextGoalCountShadow->SetText(count);
    auto refresh = RefreshItem();
    co_await refresh;
    if (!self) co_return;
    if (ImageGoalBox) {
        if (auto* rect = engine::RectTransformOf(ImageGoalBox->GetGameObject())) {
            const engine::Vector2 min = rect->OffsetMin();
            const engine::Vector2 max = rect->OffsetMax();
            // Insets the left and right edges by the same interval, hence the negative sign on the
            // right; the vertical offsets are kept.
            rect->SetOffsetMin({RectOffsetInterval, min.y});
            rect->SetOffsetMax({-RectOffsetInterval, max.y});
        }
    }
}

engine::Task<void> ControlEventMissionGoalItem::RefreshItem() {
    if (!TaskEventRewardSelf || !ControlItemReward) co_return;
    // The state is asked for afresh at each call, so calling this again after a claim updates the
    // item without a new setup.
    auto setup = ControlItemReward->SetupAsync(TaskEventRewardSelf->RewardItem,
                                               Helper::TaskEventHelper::GetRewardItemState(*TaskEventRewardSelf), nullptr);
    co_await setup;
}

void ControlEventMissionGoalItem::OnClick() {
    if (!TaskEventRewardSelf) return;
    // Checked at the press, not at setup, so a goal reached since then can be claimed.
    if (!Helper::TaskEventHelper::IsCanGetRewardItem(*TaskEventRewardSelf)) {
        if (ControlItemReward) ControlItemReward->ShowTooltipSelf();
        return;
    }
    if (ActionSelf) ActionSelf(*TaskEventRewardSelf);
}

}  // namespace Tonvale::UI
