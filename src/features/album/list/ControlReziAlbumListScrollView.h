#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/album/ReziAlbumOrderType.h"
#include "features/album/list/ControlReziAlbumItem.h"
#include "features/album/list/ControlReziAlbumItemInfo.h"
#include "ui/kit/lists/ControlPlayListScrollViewBase.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

namespace Tonvale::UI {

class ControlSpriteSwapAction;

// The album scene's snapping list: one entry per released album, filtered by list kind, finger mode and
// hidden unlock, sorted by the saved sort choice; the main row follows the entry under the selection
// point, and a newly unlocked hidden album is revealed in place.
class ControlReziAlbumListScrollView
    : public ControlPlayListScrollViewBase<ControlReziAlbumItemInfo, ControlReziAlbumItem>,
      public Tonvale::UI::IInfiniteScrollAction {
public:
    using ActionScrollEnd = std::function<void(const std::shared_ptr<ControlReziAlbumItemInfo>&)>;
    using ActionClickItem = std::function<void(ControlReziAlbumItem&)>;

    static constexpr float waitHiddenAlbum = 0.5f;

    Tonvale::UI::IInfiniteScrollAction* IInfiniteScrollAction() override { return this; }
    void ScrollTic() override;
    void InfiniteScrollItemInit(int32_t index) override;
    void InfiniteScrollEnd(int32_t index) override;

    void SetupAction(ActionScrollEnd actionScrollEnd, ActionClickItem actionClickItem);
    // Fits the rows to the list's width, takes the released albums the first time, then rebuilds.
    void InitAlbumList(int32_t targetID);
    // Filters and sorts by the saved settings and comes to rest on the target album, else the first.
    void SetScrollToList(int32_t targetAlbumPK);
    void InitHiddenAlbumUnlock();
    engine::Task<void> HiddenAlbumUnlockAsync();

    // The rebuild's steps, in order.
    void SetFilterAndSortOption();
    void SetAlbumItemInfoList();
    // The first entry of that album id, else 0.
    int32_t GetTargetIndex(int32_t targetAlbumPK) const;
    // Below 0 puts `a` first. Playable first, then the higher album type, then the key in the direction
    // asked; an album without a record sorts after one with a record under RATE and LAMP.
    static int32_t Compare(const Models::Album& a, const Models::Album& b, ReziAlbumOrderType orderType, bool isUpper);

    // Set in the template.
    engine::Ref<ControlReziAlbumItem> MainControlReziAlbumItem;
    engine::Ref<UI::ControlSpriteSwapAction> ControlSpriteSwapAction;

    engine::Ref<ControlReziAlbumItem> lastTicItem;
    std::vector<std::shared_ptr<ControlReziAlbumItemInfo>> allAlbumItemInfoList;
    std::shared_ptr<std::vector<std::shared_ptr<ControlReziAlbumItemInfo>>> currentAlbumItemInfoList =
        std::make_shared<std::vector<std::shared_ptr<ControlReziAlbumItemInfo>>>();
    bool isChallengeMode = true;
    bool isShowThumbMode = true;
    ReziAlbumOrderType currentAlbumOrderType = ReziAlbumOrderType::DIFFICULTY;
    bool isAlbumSortOrderUpper = true;

private:
    ControlReziAlbumItem* RowAt(int32_t index) const;
    void RefreshSizeItemList();
    void ShowMain(int32_t index);

    ActionScrollEnd actionScrollEnd;
};

}  // namespace Tonvale::UI
