#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/songs/ControlPlayListItem.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/PlayListTypes.h"
#include "ui/kit/lists/ControlPlayListScrollViewBase.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

namespace engine {
class TitleCollator;
}

namespace Tonvale::UI {

class ControlPackIconLoader;

// The song list: one row per released track, narrowed to the chosen category and to the charts of the
// current difficulty mode, sorted, in an endlessly wrapping list whose settled row is the selection. The
// selection is also drawn large in the main item with its pack icon, and saved in the settings.
class ControlPlayListScrollView : public ControlPlayListScrollViewBase<PlayListTrack, ControlPlayListItem>,
                                  public Tonvale::UI::IInfiniteScrollAction {
public:
    using Rows = std::vector<std::shared_ptr<PlayListTrack>>;
    using ActionScrollEnd = std::function<void(std::shared_ptr<PlayListTrack>)>;
    using ActionOnClickItem = std::function<void(ControlPlayListItem&)>;
    using ActionScrollTic = std::function<void()>;

    // Rows built between two frames.
    static constexpr int32_t WAIT_INIT_ITEMINFO_MAXCOUNT = 10;

    Tonvale::UI::IInfiniteScrollAction* IInfiniteScrollAction() override { return this; }
    void ScrollTic() override;
    void InfiniteScrollItemInit(int32_t index) override;
    void InfiniteScrollEnd(int32_t index) override;

    void SetupAction(ActionScrollEnd scrollEnd, ActionOnClickItem onClickItem, ActionScrollTic scrollTic);
    // The first fill: mode correction, settings, the ring, the rows, filter, sort and selection.
    engine::Task<void> InitPlayListAsync(int32_t targetID, int32_t mode);
    void SetIsPlayWithFriend(bool value) { isPlayWithFriend = value; }
    // Reloads the working copies of the settings; a guest always sees "pack.oruna".
    void SetVariableToUserConfigs();
    void SetFilterAndSort();
    void SetFilterToCategory(Tonvale::PlayListMainCategoryType category);
    void SetFilterToCurrentDifficultyMode();
    void SetSortPlayListItem();
    // Shows the current list and selects the row of that track in that mode, else position 0.
    void SetScrollToList(int64_t targetTrackID, int32_t mode);
    // The next tick only remembers its track.
    void SetPreventTicOneCount() { preventTicOneCount = true; }
    void RefreshCurrentPlayListTrack();
    void RefreshSubscriptionPlayListTrack();
    void RefreshAllPlayListTrack();
    bool IsNotHaveCanPlayTrack() const;
    // A mode of the current finger set in which some row of the category has a chart.
    bool IsCurrentFingermodeHasMap(int32_t& mode) const;

    // -1, 0 or 1 by the sort type alone (the rows' current mode, lunatic records when lunatic), ascending
    // when `up`; equal keys compare equal. Shared with the ad-play list.
    static int CompareBySortType(const PlayListTrack& a, const PlayListTrack& b, Tonvale::UI::PlayListSortType sortType, bool up, bool lunatic,
                                 const engine::TitleCollator& collator);

    // The rows of every released track, in catalogue order; the build waits a frame after rows 1, 11, 21, ...
    engine::Task<void> SetAllPlayListItemInfoListAsync();

    engine::Ref<ControlPlayListItem> MainControlPlayListItem;
    engine::Ref<UI::ControlPackIconLoader> ControlPackIconLoader;

    Rows allPlayListItemInfoList;
    Rows categoryPlayListItemInfoList;
    // The list shown.
    std::shared_ptr<Rows> currentPlayListItemInfoList = std::make_shared<Rows>();
    std::shared_ptr<PlayListTrack> CurrentPlayListTrack;

    Tonvale::PlayListFingerModeType PlayListFingerModeType = Tonvale::PlayListFingerModeType::THUMB;
    Tonvale::PlayListMainCategoryType PlayListMainCategoryType = Tonvale::PlayListMainCategoryType::ALL;
    std::string FilterKey;
    bool IsLunaticMode = false;
    int32_t CurrentDifficultyMode = 0;
    Tonvale::UI::PlayListSortType PlayListSortType = Tonvale::UI::PlayListSortType::LEVEL;

    int64_t lastTicTrackID = 0;
    bool preventTicOneCount = false;
    bool isPlayWithFriend = false;

private:
    // The mode to open on: the saved one when the target track has a chart in it, else its first charted mode.
    int32_t CorrectTargetMode(int32_t targetID, int32_t mode) const;
    void ShowMain(const std::shared_ptr<PlayListTrack>& row, int32_t index);
    // A row shown by a scroll index, wrapped onto the current list.
    std::shared_ptr<PlayListTrack> RowAt(int32_t index) const;

    ActionScrollEnd actionScrollEnd;
    ActionOnClickItem actionOnClickItem;
    ActionScrollTic actionScrollTic;
};

}  // namespace Tonvale::UI
