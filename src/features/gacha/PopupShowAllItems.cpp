/*
 * Fills a scrolling list with a slot for each reward from the start index on, behind a loading
 * overlay. Setup queues the slots' own setups on the shared batch runner and waits for the batch
 * to end. One flag then lets the popup close; a second remembers that the overlay still has to be
 * taken down.
 */
#include "features/gacha/PopupShowAllItems.h"

#include <cstddef>

#include "engine/core/Task.h"
#include "features/gacha/items/ItemSlotList.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/MultiTask.h"
#include "models/items/RewardState.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

void PopupShowAllItems::Awake() {
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClosePopup(); }));
}

void PopupShowAllItems::ClosePopup() {
    if (!initialized) return;
    SceneManager::PlaySfx("sfx/sfx_cons_info");
    Close();
}

engine::Task<void> PopupShowAllItems::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupShowAllItems>> popupArgs) {
    // The popup can be gone after either wait, so it is tested through this reference. The
    // arguments stay alive because the coroutine's parameter shares their ownership.
    engine::Ref<PopupShowAllItems> self = this;
    const auto* args = dynamic_cast<const PopupShowAllItemsArgs*>(popupArgs.get());
    initialized = false;
    SceneManager::PlaySfx("sfx/sfx_open_po");
    SceneManager::SetLoading(true, LoadingType::BASIC);
    isLoadingShown = true;
    // The batch runner is shared: another screen's batch ends before this one is filled.
    co_await engine::WaitWhile([] { return VodiVoza::MultiTask::IsTaskRunning(); });
    // With 12 rewards and a start index of 8, entries 8 to 11 get slots; an index of 12 or more
    // makes none.
    if (self && args)
        for (std::size_t i = static_cast<std::size_t>(args->StartIndex); i < args->RewardItemList.size(); ++i) {
            engine::Ref<ControlItem> slot = AddItemSlot(ItemTemplate, ScrollItems);
            if (!slot) continue;
            items.push_back(slot);
            VodiVoza::MultiTask::AddTask(slot->SetupAsync(args->RewardItemList[i], Models::RewardState::PROCEEDING, nullptr));
        }
    if (self) co_await VodiVoza::MultiTask::RunMultiTask();
    if (!self) co_return;
    // Cleared together with the overlay, so that OnDestroy does not take it down a second time.
    isLoadingShown = false;
    SceneManager::SetLoading(false, LoadingType::BASIC);
    initialized = true;
}

void PopupShowAllItems::OnDestroy() {
    if (isLoadingShown) SceneManager::SetLoading(false, LoadingType::BASIC);
    isLoadingShown = false;
    Popup::OnDestroy();
}

}  // namespace Tonvale::UI
