#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "features/missions/PerformerLevelHelper.h"
#include "features/missions/performer/ControlPerformerLevelScrollItem.h"
#include "ui/kit/lists/ControlPlayListScrollViewBase.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

// The horizontal recycled list of the performer-level table.
class ControlPerformerLevelScrollView
    : public ControlPlayListScrollViewBase<PerforemrLevelScrollInfo, ControlPerformerLevelScrollItem>,
      public Tonvale::UI::IInfiniteScrollAction {
public:
    static constexpr float PADDING_WIDTH = 200.0f;

    Tonvale::UI::IInfiniteScrollAction* IInfiniteScrollAction() override { return this; }
    void ScrollTic() override {}
    void InfiniteScrollItemInit(int32_t index) override { SetupItem(index); }
    void InfiniteScrollEnd(int32_t) override {}

    // Makes the views, pads the frame and fills the list at the player's level.
    void InitPerformerLevel();
    // The frame spans the canvas less PADDING_WIDTH on each side.
    void SetPaddingScroll();
    // Rebuilds the rows; the first fill jumps to the player's level, later ones only re-bind.
    void RefreshScroll(bool isInit);
    // The player's level cell (the start cell at level 0); 0 when no row matches.
    int32_t GetCurrentScrollIndex() const;
    void SetAllItemAction(ControlPerformerLevelScrollItem::Action levelReward, ControlPerformerLevelScrollItem::Action missionReward);

    engine::Ref<engine::RectTransform> RectScrollView;
};

}  // namespace Tonvale::UI
