/*
 * Fills the reward row on result screens, either from ready rewards or from the holdings that a
 * play changed. Both SetupItems overloads store their rewards in RewardItemList and then run
 * LayOutSlots, which copies the slot template into the row, starts the slots' own setups and ends
 * when those have finished. The show-all button, subscribed in Start, later hands the same stored
 * list to a popup, so RewardItemList has to stay complete even when fewer slots are visible.
 */
#include "play/result/ControlScrollRewardItemSimple.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "features/gacha/PopupShowAllItems.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/UpdatedUserItem.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlScrollRewardItemSimple::Start() {
    if (ButtonShowAllItems) {
        AddSubscription(ButtonShowAllItems->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickShowAllItems(); }));
    }
}

engine::Task<void> ControlScrollRewardItemSimple::SetupItems(std::vector<Models::RewardItem> rewardItemList) {
    RewardItemList = std::move(rewardItemList);
    co_await LayOutSlots(true);
}

engine::Task<void> ControlScrollRewardItemSimple::SetupItems(std::vector<Models::UpdatedUserItem> updatedUserItemList,
                                                             std::optional<Models::ItemAmount> teamCompetitionPoint) {
    std::vector<Models::RewardItem> rewards;
    const auto user = Global::User();
    for (const Models::UpdatedUserItem& updated : updatedUserItemList) {
        // A holding whose item isn't found, or a null user, still yields a reward, so no holding
        // drops out of the row; only its key is left blank.
        const Models::Item* item = user ? FirstOf(user->Items, [&](const Models::Item& candidate) {
            return candidate.ItemID == updated.UserItem.ItemID;
        }) : nullptr;
        rewards.emplace_back(item ? item->Key : std::string(), updated.ItemAmount.TotalAmount);
    }
    if (teamCompetitionPoint) {
        Models::RewardItem point(TeamCompetitionPointKey, teamCompetitionPoint->TotalAmount);
        point.ItemAmount = *teamCompetitionPoint;
        rewards.push_back(std::move(point));
    }
    RewardItemList = std::move(rewards);
    co_await LayOutSlots(false);
}

engine::Task<void> ControlScrollRewardItemSimple::LayOutSlots(bool tooltipDetailHidden) {
    engine::Ref<ControlScrollRewardItemSimple> self = this;
    if (RectShowAllItems) RectShowAllItems->GetGameObject().SetActive(false);
    auto started = std::make_shared<int32_t>(0);
    auto finished = std::make_shared<int32_t>(0);
    const int32_t maxCount = MaxItemCount < 1 ? 1 : MaxItemCount;
    for (size_t i = 0; i < RewardItemList.size(); ++i) {
        // With MaxItemCount 2 and three rewards, indexes 0 and 1 get slots; index 2 then shows the
        // button and hides slot 1, leaving one slot and the button.
        if (static_cast<int32_t>(i) >= maxCount) {
            if (RectShowAllItems) {
                // The slots join the row after the button, so it has to be moved behind them to
                // come last.
                RectShowAllItems->GetGameObject().SetAsLastSibling();
                RectShowAllItems->GetGameObject().SetActive(true);
            }
            if (i > 0 && ControlItemList[i - 1]) ControlItemList[i - 1]->GetGameObject().SetActive(false);
            break;
        }
        if (!ControlItemTemplate || !RectParent) break;
        engine::Ref<engine::GameObject> object = engine::Instantiate(ControlItemTemplate->GetGameObject(), &RectParent->GetGameObject());
        object->SetActive(true);
        object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::Ref<ControlItem> slot = object->GetComponent<ControlItem>();
        ControlItemList.push_back(slot);
        if (!slot) continue;
        slot->IsShowItemTooltip = true;
        if (tooltipDetailHidden) slot->IsNotShowTooltipDetail = true;
        // Counted before the task starts, so the wait below can't overlook a launched setup; with
        // no rewards, 0 >= 0 ends it at once.
        ++*started;
        // The lambda captures nothing because it dies at the end of the iteration while its
        // coroutine may still run; parameters are kept in the coroutine's own frame.
        auto setup = [](engine::Ref<ControlItem> item, Models::RewardItem reward, std::shared_ptr<int32_t> done) -> engine::Task<void> {
            if (item) co_await item->SetupAsync(std::move(reward), Models::RewardState::REWARD, nullptr);
            ++*done;
        };
        VodiVoza::LoomTaskExtension::Run(setup(slot, RewardItemList[i], finished), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    co_await engine::WaitUntil([&started, &finished] { return *finished >= *started; });
    (void)self;
}

void ControlScrollRewardItemSimple::OnClickShowAllItems() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_cons_tab");
    PopupManager::ShowPopup<PopupShowAllItems>(PopupShowAllItemsArgs(RewardItemList, MaxItemCount - 1), false,
                                               VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::UI
