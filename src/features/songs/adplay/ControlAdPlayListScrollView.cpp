/*
 * Keeps the ad-play list and its selection. InitPlayList reads the settings, builds one shared row
 * object per rotation track, filters, sorts and then selects a target. From there the scroll view
 * drives it by index: InfiniteScrollItemInit fills pooled rows, ScrollTic follows the moving list,
 * and InfiniteScrollEnd fixes the selection, saves it and tells the owner. Indices may run outside
 * the list, and RowAt wraps them.
 */
#include "features/songs/adplay/ControlAdPlayListScrollView.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "features/songs/AdPlayListHelper.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "frame/settings/UserConfigs.h"
#include "models/catalogue/Track.h"

namespace Tonvale::UI {

namespace {

// The slot test comes first because the mode is then used as an array index.
bool AdPlayRowPlayable(const PlayListTrack& row) {
    return PlayListTrack::IsSlot(row.CurrentMode) && row.IsCanPlay[static_cast<std::size_t>(row.CurrentMode)];
}

}  // namespace

// Call this before InitPlayList, which ends by reporting its selection through scrollEnd; without
// the action that first report is dropped.
void ControlAdPlayListScrollView::SetupAction(ActionScrollEnd scrollEnd, ActionOnClickItem onClickItem, ActionScrollTic scrollTic) {
    actionScrollEnd = std::move(scrollEnd);
    actionOnClickItem = std::move(onClickItem);
    actionScrollTic = std::move(scrollTic);
}

// The order matters: the filter needs the mode read from the settings, the sort needs the sort
// type and lunatic flag, and the sort works on the list the filter has just made.
void ControlAdPlayListScrollView::InitPlayList(int32_t targetID, int32_t mode) {
    TargetTrackID = -1;
    SetVariableToUserConfigs();
    InitScroll();
    for (const auto& row : controlScrollItemList)
        if (row) row->SetActionClick([this](ControlAdPlayListItem& item) {
            if (actionOnClickItem) actionOnClickItem(item);
        });
    allPlayListItemInfoList.clear();
    for (const Models::Track& track : AdPlayListHelper::GetAdPlayTrackList())
        allPlayListItemInfoList.push_back(std::make_shared<PlayListTrack>(std::make_shared<const Models::Track>(track)));
    SetFilterToCurrentDifficultyMode();
    SetSortPlayListItem();
    SetScrollToList(targetID, mode);
}

void ControlAdPlayListScrollView::SetVariableToUserConfigs() {
    CurrentDifficultyMode = UserConfigs::ADPlayListDifficultyMode.Value();
    PlayListFingerModeType =
        UserConfigs::ADPlayListThumb.Value() ? Tonvale::PlayListFingerModeType::THUMB : Tonvale::PlayListFingerModeType::MULTYFINGER;
    IsLunaticMode = UserConfigs::PlayListLunaticMode.Value();
    PlayListSortType = static_cast<Tonvale::UI::PlayListSortType>(UserConfigs::PlayListOrderType.Value());
}

void ControlAdPlayListScrollView::SetFilterToCurrentDifficultyMode() {
    // A new vector replaces the old one, so whoever still shares the earlier list sees it
    // unchanged. An invalid mode leaves the new list empty.
    currentPlayListItemInfoList = std::make_shared<Rows>();
    if (!PlayListTrack::IsSlot(CurrentDifficultyMode)) return;
    for (const auto& row : allPlayListItemInfoList) {
        if (row->Difficultys[static_cast<std::size_t>(CurrentDifficultyMode)] < 1) continue;
        // The row object is shared with allPlayListItemInfoList, so its mode changes there too.
        row->CurrentMode = CurrentDifficultyMode;
        currentPlayListItemInfoList->push_back(row);
    }
}

void ControlAdPlayListScrollView::SetSortPlayListItem() {
    const engine::TitleCollator collator;
    const bool up = UserConfigs::PlayListOrderUpper.Value();
    // Playable rows come first whatever the sort direction, as `up` only reaches the second
    // comparison. Rows that compare equal keep their rotation order because the sort is stable.
    std::stable_sort(currentPlayListItemInfoList->begin(), currentPlayListItemInfoList->end(), [&](const auto& a, const auto& b) {
        const bool playableA = AdPlayRowPlayable(*a);
        if (playableA != AdPlayRowPlayable(*b)) return playableA;
        return ControlPlayListScrollView::CompareBySortType(*a, *b, PlayListSortType, up, IsLunaticMode, collator) < 0;
    });
}

void ControlAdPlayListScrollView::SetScrollToList(int64_t targetTrackID, int32_t mode) {
    SetScrollList(currentPlayListItemInfoList);
    // The filter gave every row here CurrentDifficultyMode, so a different `mode` matches nothing:
    // with mode 2 chosen and 4 asked for, position 0 is selected even if the track is listed.
    const auto found = std::find_if(currentPlayListItemInfoList->begin(), currentPlayListItemInfoList->end(), [&](const auto& row) {
        return row->Track->TrackID == targetTrackID && row->CurrentMode == mode;
    });
    const auto index = found == currentPlayListItemInfoList->end() ? 0 : static_cast<int32_t>(found - currentPlayListItemInfoList->begin());
    RefreshScroll(index);
    // Called directly so that the selection is set at once, also for an empty list, where it
    // becomes null.
    InfiniteScrollEnd(index);
}

void ControlAdPlayListScrollView::InfiniteScrollEnd(int32_t index) {
    if (currentPlayListItemInfoList->empty()) {
        CurrentPlayListTrack = nullptr;
    } else {
        CurrentPlayListTrack = RowAt(index);
        if (MainControlAdPlayListItem) MainControlAdPlayListItem->Setup(CurrentPlayListTrack, index, IsLunaticMode);
        // Saved only when there is a row, so an empty filter result leaves the last stored track
        // and mode alone.
        UserConfigs::ADPlayListDifficultyMode.SetValue(CurrentDifficultyMode);
        UserConfigs::ADPlayListThumb.SetValue(PlayListFingerModeType == Tonvale::PlayListFingerModeType::THUMB);
        UserConfigs::PlayListOrderType.SetValue(static_cast<int32_t>(PlayListSortType));
        UserConfigs::ADPlayListLastTrackID.SetValue(static_cast<int32_t>(CurrentPlayListTrack->Track->TrackID));
    }
    if (actionScrollEnd) actionScrollEnd(CurrentPlayListTrack);
}

void ControlAdPlayListScrollView::InfiniteScrollItemInit(int32_t index) {
    if (currentPlayListItemInfoList->empty() || !ControlInfinitieScrollView) return;
    // A negative item index turns into a huge unsigned value and fails the size test below.
    const auto slot = static_cast<std::size_t>(ControlInfinitieScrollView->GetItemIndex(index));
    if (slot < controlScrollItemList.size() && controlScrollItemList[slot])
        controlScrollItemList[slot]->Setup(RowAt(index), index, IsLunaticMode);
}

void ControlAdPlayListScrollView::ScrollTic() {
    if (currentPlayListItemInfoList->empty() || !ControlInfinitieScrollView) return;
    const int32_t index = ControlInfinitieScrollView->GetTicIndex();
    const std::shared_ptr<PlayListTrack> row = RowAt(index);
    if (MainControlAdPlayListItem) MainControlAdPlayListItem->Setup(row, index, IsLunaticMode);
    const int64_t trackID = row->Track->TrackID;
    const bool changed = trackID != lastTicTrackID;
    // Updated before the prevent test, so the swallowed tick counts as seen and a further tick on
    // the same track stays silent.
    lastTicTrackID = trackID;
    if (preventTicOneCount) {
        preventTicOneCount = false;
        return;
    }
    if (changed && actionScrollTic) actionScrollTic();
}

void ControlAdPlayListScrollView::RefreshCurrentPlayListTrack() {
    if (!CurrentPlayListTrack) return;
    const int64_t packID = CurrentPlayListTrack->Track->PackID;
    // Matches by pack, not by track, so the other tracks of the same pack are brought up to date
    // as well.
    for (const Rows* rows : {&allPlayListItemInfoList, currentPlayListItemInfoList.get()})
        for (const auto& row : *rows)
            if (row->Track->PackID == packID) row->Refresh();
    CurrentPlayListTrack->Refresh();
}

// The list must not be empty, since the remainder by zero is undefined; the callers here test that
// first.
std::shared_ptr<PlayListTrack> ControlAdPlayListScrollView::RowAt(int32_t index) const {
    const auto count = static_cast<int32_t>(currentPlayListItemInfoList->size());
    // The second remainder handles negative indices. With 5 rows, -1 gives -1, then 4, the last
    // row; 7 gives 2, then 7, then 2.
    const int32_t wrapped = ((index % count) + count) % count;
    return (*currentPlayListItemInfoList)[static_cast<std::size_t>(wrapped)];
}

}  // namespace Tonvale::UI
