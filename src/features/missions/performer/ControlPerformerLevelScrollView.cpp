/*
 * Fills the performer-level list and opens it at the player's own level. InitPerformerLevel is the
 * entry point: it creates the scroll, sizes the frame and then loads the rows. Later refreshes
 * rebuild the same rows but keep the scroll where it is.
 */
#include "features/missions/performer/ControlPerformerLevelScrollView.h"

#include <memory>
#include <utility>

#include "engine/core/RectTransform.h"
#include "frame/util/Util.h"

namespace Tonvale::UI {

void ControlPerformerLevelScrollView::InitPerformerLevel() {
    InitScroll();
    SetPaddingScroll();
    RefreshScroll(true);
}

void ControlPerformerLevelScrollView::SetPaddingScroll() {
    if (!RectScrollView) return;
    // Half the visible width. With a canvas 1280 wide, x is 640 - 200 = 440, so the offsets become
    // -440 and 440 and the vertical ones stay as they were.
    const float x = Util::convertedWidth * 0.5f - PADDING_WIDTH;
    engine::Vector2 min = RectScrollView->OffsetMin();
    engine::Vector2 max = RectScrollView->OffsetMax();
    min.x = -x;
    max.x = x;
    RectScrollView->SetOffsetMin(min);
    RectScrollView->SetOffsetMax(max);
}

void ControlPerformerLevelScrollView::RefreshScroll(bool isInit) {
    // The list must be set before the index is looked up, because GetCurrentScrollIndex reads
    // InfoList without a null test.
    SetScrollList(std::make_shared<std::vector<std::shared_ptr<PerforemrLevelScrollInfo>>>(
        PerformerLevelHelper::GetPerformerLevelScrollInfoList()));
    if (isInit)
        ControlPlayListScrollViewBase::RefreshScroll(GetCurrentScrollIndex());
    else if (ControlInfinitieScrollView)
        ControlInfinitieScrollView->RefreshAllItem();
}

int32_t ControlPerformerLevelScrollView::GetCurrentScrollIndex() const {
    const int32_t level = PerformerLevelHelper::GetUserPerformerLevel();
    for (std::size_t i = 0; i < InfoList->size(); ++i) {
        const PerforemrLevelScrollInfo& row = *(*InfoList)[i];
        // A level and its hurdle mission can share a level number, so hurdle rows are skipped to
        // land on the level cell.
        if (row.Level == level && !row.IsHurdleMission) return static_cast<int32_t>(i);
    }
    return 0;
}

void ControlPerformerLevelScrollView::SetAllItemAction(ControlPerformerLevelScrollItem::Action levelReward,
                                                       ControlPerformerLevelScrollItem::Action missionReward) {
    for (const engine::Ref<ControlPerformerLevelScrollItem>& item : controlScrollItemList) {
        // Only cells that exist at this moment get the actions, so call this after InitScroll.
        if (!item) continue;
        item->actionLevelReward = levelReward;
        item->actionMissionReward = missionReward;
    }
}

}  // namespace Tonvale::UI
