/*
 * Lists the possible contents of one random box as item slots. SetupAsync finds the box by key,
 * gets its sorted records from BoxContents, waits for the shared batch runner to be idle, then
 * makes a slot for each record and queues its setup. The queued setups are run as one batch at the
 * end, so the slots exist before that run is awaited.
 */
#include "features/gacha/items/PopupRandomBoxDetail.h"

#include <algorithm>

#include "engine/core/Task.h"
#include "features/gacha/items/ItemSlotList.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "models/gacha/RandomBoxPercentage.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "models/items/RewardState.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupRandomBoxDetail::Awake() {
    if (ButtonClose)
        AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close");
            Close();
        }));
}

std::vector<Models::RandomBoxPercentage> PopupRandomBoxDetail::BoxContents(int64_t boxItemID) {
    std::vector<Models::RandomBoxPercentage> contents;
    const auto user = Global::User();
    if (!user || !user->RandomBoxPercentages) return contents;
    for (const Models::RandomBoxPercentage& record : *user->RandomBoxPercentages)
        if (record.ItemID == boxItemID) contents.push_back(record);
    // Ascending AppearProportion puts the rarest record first. Proportions 5, 1, 5 become 1, 5, 5,
    // and the stable sort leaves the two fives in the order the user's data gave them.
    std::stable_sort(contents.begin(), contents.end(),
                     [](const Models::RandomBoxPercentage& a, const Models::RandomBoxPercentage& b) { return a.AppearProportion < b.AppearProportion; });
    return contents;
}

engine::Task<void> PopupRandomBoxDetail::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupRandomBoxDetail>> popupArgs) {
    engine::Ref<PopupRandomBoxDetail> self = this;
    const auto* args = dynamic_cast<const PopupRandomBoxDetailArgs*>(popupArgs.get());
    const auto user = Global::User();
    const Models::Item* box =
        args && user ? FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == args->BoxItemKey; }) : nullptr;
    if (!box) {
        Close();
        co_return;
    }
    if (TextTitle) TextTitle->SetText(L::Get("popup.randombox.title", box->Name()));
    // The records are copied out before the wait, so the loop below reads neither the box pointer
    // nor the user's list after it.
    const std::vector<Models::RandomBoxPercentage> contents = BoxContents(box->ItemID);
    // The batch runner is shared: another screen's batch ends before this one is filled.
    co_await engine::WaitWhile([] { return VodiVoza::MultiTask::IsTaskRunning(); });
    // The popup may have gone while another batch was running, so its members are not touched
    // until this test has passed.
    if (!self) co_return;
    for (const Models::RandomBoxPercentage& content : contents) {
        engine::Ref<ControlItem> slot = AddItemSlot(ItemTemplate, ScrollItems);
        // Without a slot nothing is queued, so a failed clone leaves no setup in the batch.
        if (!slot) continue;
        items.push_back(slot);
        VodiVoza::MultiTask::AddTask(slot->SetupAsync(Models::RewardItem(content.AppearItemKey, content.Value), Models::RewardState::PROCEEDING, nullptr));
    }
    co_await VodiVoza::MultiTask::RunMultiTask();
}

}  // namespace Tonvale::UI
