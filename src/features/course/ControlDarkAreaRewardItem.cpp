/*
 * Fills one band row of the reward panel by walking the band's two reward lists through a single
 * run of item slots. InitAsync hides the slots, asks SlotAt for one per reward and waits for each
 * setup before the next. Slots stay in ItemList between fills, so a refill reuses them and makes
 * more when needed.
 */
#include "features/course/ControlDarkAreaRewardItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/course/DarkAreaRewardBand.h"
#include "models/items/RewardState.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

// The band is taken by value, so the task owns the lists it loops over across its waits.
engine::Task<void> ControlDarkAreaRewardItem::InitAsync(Models::DarkAreaReward band, Models::DarkAreaRankingInfo ranking,
                                                        std::function<void()> onFinished) {
    engine::Ref<ControlDarkAreaRewardItem> self(*this);
    DarkAreaReward = band;
    DarkAreaRankInfo = ranking;
    // A band of another kind keeps the label it had.
    if (TextRanking && (band.FormatType() == 0 || band.FormatType() == 1)) TextRanking->SetText(DarkAreaRewardBand::Label(band));
    IsMyPosition = DarkAreaRewardBand::IsMyPositionInPanel(band, ranking);
    if (ImageMyPosition) ImageMyPosition->GetGameObject().SetActive(IsMyPosition);
    if (RectMyPosition) RectMyPosition->SetActive(IsMyPosition);
    for (auto& slot : ItemList)
        if (slot) slot->GetGameObject().SetActive(false);
    std::size_t i = 0;
    for (const Models::RewardItem& reward : band.RewardUpdateItems) {
        // The index runs on through both loops: two entries here and one catalogue item below use
        // slots 0, 1 and 2.
        ControlItem* slot = SlotAt(i++);
        if (!slot) continue;
        engine::Task<void> setup = slot->SetupAsync(reward, Models::RewardState::PROCEEDING, nullptr);
        co_await setup;
        // The row went away during the wait, so the task stops and onFinished is not called.
        if (!self) co_return;
    }
    for (const Models::Item& item : band.RewardItems) {
        ControlItem* slot = SlotAt(i++);
        if (!slot) continue;
        engine::Task<void> setup = slot->SetupAsync(item, Models::RewardState::PROCEEDING);
        co_await setup;
        if (!self) co_return;
    }
    if (onFinished) onFinished();
}

// Indexes are expected in rising order from 0, since a new slot is appended rather than placed at
// i. Returns null when the template or the content is missing, and the caller then skips that
// reward.
ControlItem* ControlDarkAreaRewardItem::SlotAt(std::size_t i) {
    if (i < ItemList.size()) {
        if (ItemList[i]) ItemList[i]->GetGameObject().SetActive(true);
        return ItemList[i].Get();
    }
    engine::GameObject* content = ScrollViewReward && ScrollViewReward->content ? &ScrollViewReward->content->GetGameObject() : nullptr;
    if (!ItemTemplate || !content) return nullptr;
    engine::Ref<engine::GameObject> made = engine::Instantiate(*ItemTemplate, content);
    if (!made) return nullptr;
    made->SetActive(true);
    made->GetTransform().SetLocalScale(engine::Vector3::One());
    ItemList.emplace_back(made->GetComponent<ControlItem>());
    return ItemList.back().Get();
}

}  // namespace Tonvale::UI
