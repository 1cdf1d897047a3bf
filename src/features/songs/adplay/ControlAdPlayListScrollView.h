#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/PlayListTypes.h"
#include "features/songs/adplay/ControlAdPlayListItem.h"
#include "ui/kit/lists/ControlPlayListScrollViewBase.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

namespace Tonvale::UI {

// The ad-play list: a row per track of the rotation (twice for a track in two lists), narrowed to the
// tracks with a chart in the chosen mode, playable ones first and then by the sort setting, in a wrapping
// list whose settled row is the selection, also drawn large in the main row and saved in the settings.
class ControlAdPlayListScrollView : public ControlPlayListScrollViewBase<PlayListTrack, ControlAdPlayListItem>,
                                    public Tonvale::UI::IInfiniteScrollAction {
public:
    using Rows = std::vector<std::shared_ptr<PlayListTrack>>;
    using ActionScrollEnd = std::function<void(std::shared_ptr<PlayListTrack>)>;
    using ActionOnClickItem = std::function<void(ControlAdPlayListItem&)>;
    using ActionScrollTic = std::function<void()>;

    Tonvale::UI::IInfiniteScrollAction* IInfiniteScrollAction() override { return this; }
    void ScrollTic() override;
    void InfiniteScrollItemInit(int32_t index) override;
    void InfiniteScrollEnd(int32_t index) override;

    void SetupAction(ActionScrollEnd scrollEnd, ActionOnClickItem onClickItem, ActionScrollTic scrollTic);
    // The settings, the pooled rows, one row per rotation track, filter, sort and the target selected.
    void InitPlayList(int32_t targetID, int32_t mode);
    void SetVariableToUserConfigs();
    void SetFilterToCurrentDifficultyMode();
    void SetSortPlayListItem();
    // Shows the current list and selects the row of that track in that mode, else position 0.
    void SetScrollToList(int64_t targetTrackID, int32_t mode);
    // The next tick only remembers its track.
    void SetPreventTicOneCount() { preventTicOneCount = true; }
    // Rebuilds the rows of the selection's pack from User, then the selection.
    void RefreshCurrentPlayListTrack();

    engine::Ref<ControlAdPlayListItem> MainControlAdPlayListItem;
    Rows allPlayListItemInfoList;
    std::shared_ptr<Rows> currentPlayListItemInfoList = std::make_shared<Rows>();
    std::shared_ptr<PlayListTrack> CurrentPlayListTrack;
    Tonvale::PlayListFingerModeType PlayListFingerModeType = Tonvale::PlayListFingerModeType::THUMB;
    int32_t TargetTrackID = -1;
    bool IsLunaticMode = false;
    int32_t CurrentDifficultyMode = 0;
    Tonvale::UI::PlayListSortType PlayListSortType = Tonvale::UI::PlayListSortType::LEVEL;
    int64_t lastTicTrackID = 0;
    bool preventTicOneCount = false;

private:
    std::shared_ptr<PlayListTrack> RowAt(int32_t index) const;

    ActionScrollEnd actionScrollEnd;
    ActionOnClickItem actionOnClickItem;
    ActionScrollTic actionScrollTic;
};

}  // namespace Tonvale::UI
