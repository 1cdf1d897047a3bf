/*
 * Fills one reward band row in two passes: InitItem sets the label, icons and mark and works out
 * the height, and RebuildAction then turns those into the row's size. The second pass reads what
 * the first left behind, namely IsMyPosition, RectHeight and the strip width, so it has to come
 * after it. Icons are pooled in UpdateItemList: a refill hides them, reuses them by index and
 * makes more when the band needs them.
 */
#include "features/course/ControlDarkAreaRankRewardItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "features/course/ControlDarkAreaRank.h"
#include "features/course/ControlDarkAreaUpdateItem.h"
#include "features/course/DarkAreaRewardBand.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

// Integer division gives the extra lines: 1 or 2 rewards give 0 and a height of 50, 3 or 4 give 1
// and 100, 5 give 2 and 150. For 0 rewards, (0 - 1) / 2 truncates to 0, so an empty band keeps one
// line.
float ControlDarkAreaRankRewardItem::HeightOf(int32_t rewardCount) {
    return UpdateItemHeight + static_cast<float>(std::max(0, (rewardCount - 1) / 2)) * UpdateItemHeight;
}

void ControlDarkAreaRankRewardItem::InitItem(ControlDarkAreaRank* board, const Models::DarkAreaReward& band, const Models::DarkAreaRankingInfo& ranking) {
    DarkAreaRank = board;
    DarkAreaReward = band;
    DarkAreaRankInfo = ranking;
    if (RebuildLaytou) RebuildLaytou->InitRebuild(*this);
    RectHeight = UpdateItemHeight;
    IsMyPosition = false;
    if (TextNormal) TextNormal->GetGameObject().SetActive(false);
    if (TextCurrent) TextCurrent->GetGameObject().SetActive(false);
    if (RectOtherItems) RectOtherItems->SetActive(false);

    IsMyPosition = DarkAreaRewardBand::IsMyPositionInLine(band, ranking);
    if (RectArrowLeft) RectArrowLeft->SetActive(IsMyPosition);
    const std::string label = DarkAreaRewardBand::Label(band);

    // Hidden first, so a band with fewer rewards than the one before leaves no stale icons
    // showing.
    for (auto& icon : UpdateItemList)
        if (icon) icon->GetGameObject().SetActive(false);
    for (std::size_t n = 0; n < band.RewardUpdateItems.size(); ++n) {
        if (n >= UpdateItemList.size()) {
            if (!UpdateItemTemplate || !RectUpdateItemGrid) break;
            engine::Ref<engine::GameObject> made = engine::Instantiate(*UpdateItemTemplate, RectUpdateItemGrid.Get());
            if (!made) break;
            // A new icon goes to the front of its siblings, so among the icons made here a later
            // reward comes before an earlier one.
            made->SetAsFirstSibling();
            made->GetTransform().SetLocalScale(engine::Vector3::One());
            UpdateItemList.emplace_back(made->GetComponent<ControlDarkAreaUpdateItem>());
        }
        auto& icon = UpdateItemList[n];
        if (!icon) continue;
        icon->GetGameObject().SetActive(true);
        icon->InitItem(band.RewardUpdateItems[n].Key(), band.RewardUpdateItems[n].Value, IsMyPosition);
    }

    const auto count = static_cast<int32_t>(band.RewardUpdateItems.size());
    RectHeight = HeightOf(count);
    // "items" is optional in a band; an absent list and an empty one both show no mark.
    IsOtherRewardItem = !band.RewardItems.empty();
    // With two rewards and catalogue items the mark sits at x 300, past two icon widths, and the
    // strip below is 2 * 150 + 150 = 450 wide.
    if (RectOtherItems) {
        RectOtherItems->SetActive(IsOtherRewardItem);
        RectOtherItems->GetTransform().SetLocalPosition({count < 2 ? UpdateItemWidth : UpdateItemWidth * 2, 0, 0});
    }
    if (RectUpdateItem)
        RectUpdateItem->SetSizeDelta({static_cast<float>(std::min(count, 3)) * UpdateItemWidth + (IsOtherRewardItem ? UpdateItemWidth : 0.0f), 0});
    // RebuildAction picks the label by the same test; the two must agree, or the row would be
    // measured by the hidden text.
    CRichText* shown = IsMyPosition ? TextCurrent.Get() : TextNormal.Get();
    if (shown) {
        shown->GetGameObject().SetActive(true);
        shown->SetText(label);
    }
}

void ControlDarkAreaRankRewardItem::RebuildAction() {
    if (!RectSelf) return;
    const CRichText* shown = IsMyPosition ? TextCurrent.Get() : TextNormal.Get();
    const float labelWidth = shown && shown->GetRectTransform() ? shown->GetRectTransform()->SizeDelta().x : 0.0f;
    const float stripWidth = RectUpdateItem ? RectUpdateItem->SizeDelta().x : 0.0f;
    RectSelf->SetSizeDelta({labelWidth + stripWidth, RectHeight});
}

}  // namespace Tonvale::UI
