/*
 * Turns packs or tracks into a flat list of records and shows them through a small set of recycled
 * row views. InitScrollAsync has to finish before taps and the end of a scroll are reported. The
 * base then asks for each row by index, and the highlighted key is applied again whenever a track
 * row is filled.
 */
#include "features/shop/music/ControlShopTrackPreviewScrollView.h"

#include <optional>

#include "features/shop/music/ShopMusicHelper.h"

namespace Tonvale::UI {

engine::Task<void> ControlShopTrackPreviewScrollView::InitScrollAsync(RowAction select, RowAction scrollEnd) {
    engine::Ref<ControlShopTrackPreviewScrollView> self = this;
    co_await engine::NextFrame();
    // The view may be destroyed during the frame's wait, so no member is touched before this
    // check.
    if (!self) co_return;
    actionSelectItem = std::move(select);
    actionScrollEnd = std::move(scrollEnd);
    InitScroll();
    for (const engine::Ref<ControlShopTrackPreviewItem>& row : controlScrollItemList)
        if (row) row->SetAction(actionSelectItem);
}

void ControlShopTrackPreviewScrollView::SetItemFromPackList(const std::vector<Models::Pack>& packs) {
    shopTrackPreviewList = std::make_shared<std::vector<std::shared_ptr<Models::ShopTrackPreview>>>();
    CurrentPreviewTrackItemKey.clear();
    // Two packs with 3 and 2 released tracks give 7 records, with the titles at index 0 and 4.
    for (const Models::Pack& pack : packs) {
        shopTrackPreviewList->push_back(std::make_shared<Models::ShopTrackPreview>(pack, std::nullopt));
        for (const Models::Track& track : Shop::ShopMusicHelper::ReleasedTracksOfPack(pack.PackID))
            shopTrackPreviewList->push_back(std::make_shared<Models::ShopTrackPreview>(pack, track));
    }
    ShowRecords();
}

void ControlShopTrackPreviewScrollView::SetItemFromTrackList(const std::vector<Models::Track>& tracks) {
    shopTrackPreviewList = std::make_shared<std::vector<std::shared_ptr<Models::ShopTrackPreview>>>();
    for (const Models::Track& track : tracks)
        shopTrackPreviewList->push_back(std::make_shared<Models::ShopTrackPreview>(std::nullopt, track));
    ShowRecords();
}

void ControlShopTrackPreviewScrollView::ShowRecords() {
    SetScrollList(shopTrackPreviewList);
    RefreshScroll(0);
}

void ControlShopTrackPreviewScrollView::InfiniteScrollItemInit(int32_t index) {
    if (InfoCount() == 0 || !ControlInfinitieScrollView) return;
    SetupItem(index);
    // `index` counts records, `slot` the row views. A negative slot turns into a huge unsigned
    // number and fails the size check below.
    const auto slot = static_cast<std::size_t>(ControlInfinitieScrollView->GetItemIndex(index));
    if (slot >= controlScrollItemList.size() || !controlScrollItemList[slot]) return;
    ControlShopTrackPreviewItem& row = *controlScrollItemList[slot];
    // The reused row may still carry the highlight of the track it showed before.
    if (!row.IsPackTitle) row.SetCurrentTrackPreviewKey(CurrentPreviewTrackItemKey);
}

void ControlShopTrackPreviewScrollView::InfiniteScrollEnd(int32_t index) {
    // Until InitScrollAsync has stored the action there is nobody to tell.
    if (InfoCount() == 0 || !ControlInfinitieScrollView || !actionScrollEnd) return;
    const auto slot = static_cast<std::size_t>(ControlInfinitieScrollView->GetItemIndex(index));
    if (slot < controlScrollItemList.size() && controlScrollItemList[slot]) actionScrollEnd(*controlScrollItemList[slot]);
}

std::shared_ptr<Models::ShopTrackPreview> ControlShopTrackPreviewScrollView::GetShopTrackPreviewFromIndex(int32_t index) const {
    // The sign is tested before the cast, which would make -1 a huge number.
    if (!shopTrackPreviewList || index < 0 || static_cast<std::size_t>(index) >= shopTrackPreviewList->size()) return nullptr;
    return (*shopTrackPreviewList)[static_cast<std::size_t>(index)];
}

engine::Task<void> ControlShopTrackPreviewScrollView::SetScrollNormalizePosition(int32_t index) {
    co_await SetScrollVerticalNormalize(index);
}

}  // namespace Tonvale::UI
