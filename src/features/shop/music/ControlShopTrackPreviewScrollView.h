#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/music/ControlShopTrackPreviewItem.h"
#include "features/shop/music/ShopTrackPreview.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "ui/kit/lists/ControlPlayListScrollViewBase.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

namespace Tonvale::UI {

// The music shop's recycling list of pack titles and tracks, with the highlighted, previewing track.
class ControlShopTrackPreviewScrollView
    : public ControlPlayListScrollViewBase<Models::ShopTrackPreview, ControlShopTrackPreviewItem>,
      public Tonvale::UI::IInfiniteScrollAction {
public:
    using RowAction = std::function<void(ControlShopTrackPreviewItem&)>;

    Tonvale::UI::IInfiniteScrollAction* IInfiniteScrollAction() override { return this; }
    void ScrollTic() override {}
    void InfiniteScrollItemInit(int32_t index) override;
    void InfiniteScrollEnd(int32_t index) override;

    // Waits a frame, keeps the two actions, makes the row views and gives each the select action.
    engine::Task<void> InitScrollAsync(RowAction actionSelectItem, RowAction actionScrollEnd);
    // A title row per pack, each followed by its released tracks; back at row 0.
    void SetItemFromPackList(const std::vector<Models::Pack>& packs);
    // A row per track; the highlighted key stays.
    void SetItemFromTrackList(const std::vector<Models::Track>& tracks);
    std::shared_ptr<Models::ShopTrackPreview> GetShopTrackPreviewFromIndex(int32_t index) const;
    engine::Task<void> SetScrollNormalizePosition(int32_t index);

    std::shared_ptr<std::vector<std::shared_ptr<Models::ShopTrackPreview>>> shopTrackPreviewList =
        std::make_shared<std::vector<std::shared_ptr<Models::ShopTrackPreview>>>();
    RowAction actionSelectItem;
    RowAction actionScrollEnd;
    std::string CurrentPreviewTrackItemKey;
    engine::Ref<ControlShopTrackPreviewItem> CurrentShopTrackPreviewItem;

private:
    void ShowRecords();
};

}  // namespace Tonvale::UI
