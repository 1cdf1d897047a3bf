/*
 * Keeps an album list in step with the saved filter and sort settings, and a large main row in
 * step with the scroll position. InitAlbumList builds the full entry list, from which
 * SetScrollToList derives the current one, hands it to the base class and settles on a target.
 * While scrolling, ScrollTic redraws the main row and remembers the list row in lastTicItem;
 * InfiniteScrollEnd reports the resting entry and redraws the main row only if it does not already
 * match that remembered row. For a hidden album's reveal, InitHiddenAlbumUnlock hides the rows
 * first and HiddenAlbumUnlockAsync shows them again.
 */
#include "features/album/list/ControlReziAlbumListScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/list/ControlSpriteSwapAction.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/album/Album.h"
#include "models/album/UserAlbum.h"
#include "net/User.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"

namespace Tonvale::UI {

using Helper::ReziAlbumHelper;

namespace {

// Gives a sort result in the direction asked: 3 against 5 is -1 when isUpper is true and 1 when it
// is false. Equal values give 0, which leaves their order to the stable sort.
int32_t CompareValues(int64_t a, int64_t b, bool isUpper) {
    if (a == b) return 0;
    const bool aFirst = isUpper ? a < b : a > b;
    return aFirst ? -1 : 1;
}

void AlbumListShow(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

}  // namespace

// Has to run before InitAlbumList if the scene is to hear of the first resting entry, because that
// rebuild ends in InfiniteScrollEnd, which passes over an empty callback.
void ControlReziAlbumListScrollView::SetupAction(ActionScrollEnd scrollEnd, ActionClickItem clickItem) {
    actionScrollEnd = std::move(scrollEnd);
    for (const engine::Ref<ControlReziAlbumItem>& row : controlScrollItemList)
        if (row) row->SetActionClick(clickItem);
}

void ControlReziAlbumListScrollView::InitAlbumList(int32_t targetID) {
    RefreshSizeItemList();
    // Entries are collected only while the list is empty; later calls reuse them and go on to the
    // rebuild.
    if (allAlbumItemInfoList.empty()) {
        const auto user = Global::User();
        if (user && user->Albums) {
            // The pointer stored in an entry addresses one album but owns the whole collection, so
            // the album stays valid for as long as the entry lives.
            for (const Models::Album& album : *user->Albums) {
                if (!album.IsReleased()) continue;
                // Shares the collection instead of copying the album.
                allAlbumItemInfoList.push_back(
                    std::make_shared<ControlReziAlbumItemInfo>(std::shared_ptr<const Models::Album>(user->Albums, &album)));
            }
        }
    }
    SetScrollToList(targetID);
}

void ControlReziAlbumListScrollView::RefreshSizeItemList() {
    const auto* view = ControlInfinitieScrollView ? ControlInfinitieScrollView->infiniteScrollView.Get() : nullptr;
    if (view == nullptr || !view->content) return;
    const float width = view->content->Width();
    for (const engine::Ref<ControlReziAlbumItem>& row : controlScrollItemList) {
        if (!row) continue;
        if (auto* rect = row->GetGameObject().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({width, rect->SizeDelta().y});
    }
}

// The order matters: the options decide the filter, the filter makes the list given to the base
// class, and the target index has a meaning only in that new list.
void ControlReziAlbumListScrollView::SetScrollToList(int32_t targetAlbumPK) {
    SetFilterAndSortOption();
    SetAlbumItemInfoList();
    SetScrollList(currentAlbumItemInfoList);
    // An empty list has no album to show large: no blank card stands in for one.
    if (MainControlReziAlbumItem) MainControlReziAlbumItem->GetGameObject().SetActive(InfoCount() > 0);
    const int32_t index = GetTargetIndex(targetAlbumPK);
    RefreshScroll(index);
    // Called directly so that the scene callback and the main row follow the rebuilt list without
    // waiting for a scroll.
    InfiniteScrollEnd(index);
}

void ControlReziAlbumListScrollView::SetFilterAndSortOption() {
    isChallengeMode = UserConfigs::AlbumShowChallengeMode.Value();
    isShowThumbMode = UserConfigs::AlbumShowThumbMode.Value();
    currentAlbumOrderType = static_cast<ReziAlbumOrderType>(UserConfigs::AlbumSortOrderType.Value());
    isAlbumSortOrderUpper = UserConfigs::AlbumSortOrderUpper.Value();
}

void ControlReziAlbumListScrollView::SetAlbumItemInfoList() {
    // The result goes into a new vector that replaces the member at the end, so the vector handed
    // to SetScrollList by an earlier rebuild is not modified here.
    auto list = std::make_shared<std::vector<std::shared_ptr<ControlReziAlbumItemInfo>>>();
    for (const std::shared_ptr<ControlReziAlbumItemInfo>& info : allAlbumItemInfoList) {
        const Models::Album& album = *info->Album;
        const bool challenge = album.AlbumType == Models::AlbumType::CHALLENGE;
        if (challenge != isChallengeMode) continue;
        // BOTH passes under either finger setting, THUMB needs isShowThumbMode to be true and
        // MULTI_FINGER needs it to be false.
        const bool finger = album.AlbumFingerMode == Models::AlbumFingerMode::BOTH ||
                            (album.AlbumFingerMode == Models::AlbumFingerMode::THUMB && isShowThumbMode) ||
                            (album.AlbumFingerMode == Models::AlbumFingerMode::MULTI_FINGER && !isShowThumbMode);
        if (!finger) continue;
        if (album.IsHidden && !ReziAlbumHelper::IsAlbumUnlocked(album)) continue;
        list->push_back(info);
    }
    const auto order = static_cast<int32_t>(currentAlbumOrderType);
    // The order type is cast from a saved number, so it may lie outside the known range; the
    // entries then keep the collection's order. The stable sort keeps that same order between
    // ties.
    if (order >= 0 && order <= 2) {
        const ReziAlbumOrderType type = currentAlbumOrderType;
        const bool upper = isAlbumSortOrderUpper;
        std::stable_sort(list->begin(), list->end(), [type, upper](const auto& a, const auto& b) {
            return Compare(*a->Album, *b->Album, type, upper) < 0;
        });
    }
    currentAlbumItemInfoList = std::move(list);
}

int32_t ControlReziAlbumListScrollView::Compare(const Models::Album& a, const Models::Album& b, ReziAlbumOrderType orderType, bool isUpper) {
    const bool playableA = ReziAlbumHelper::IsCanPlay(a);
    const bool playableB = ReziAlbumHelper::IsCanPlay(b);
    if (playableA != playableB) return playableA ? -1 : 1;
    if (a.AlbumType != b.AlbumType) return static_cast<int32_t>(a.AlbumType) > static_cast<int32_t>(b.AlbumType) ? -1 : 1;
    // Difficulty belongs to the album itself, so it is compared before any player record is looked
    // up.
    if (orderType == ReziAlbumOrderType::DIFFICULTY) return CompareValues(a.Difficulty, b.Difficulty, isUpper);
    const Models::UserAlbum* recordA = ReziAlbumHelper::GetUserAlbum(a);
    const Models::UserAlbum* recordB = ReziAlbumHelper::GetUserAlbum(b);
    // Two albums without a record must tie: if each came before the other, the sort would have no
    // consistent order to work with.
    if (!recordA && !recordB) return 0;
    // An album never played has no value to compare: it goes after in either direction.
    if (!recordA || !recordB) return recordA ? -1 : 1;
    if (orderType == ReziAlbumOrderType::RATE) return CompareValues(recordA->AvgRate, recordB->AvgRate, isUpper);
    return CompareValues(recordA->LampOpenCount(), recordB->LampOpenCount(), isUpper);
}

int32_t ControlReziAlbumListScrollView::GetTargetIndex(int32_t targetAlbumPK) const {
    for (std::size_t i = 0; i < currentAlbumItemInfoList->size(); ++i)
        if ((*currentAlbumItemInfoList)[i]->Album->AlbumID == targetAlbumPK) return static_cast<int32_t>(i);
    return 0;
}

// The scroll view maps an entry's index to a row slot. A negative slot turns into a very large
// unsigned number and fails the size test, so the result is null, as it is for an empty row
// reference.
ControlReziAlbumItem* ControlReziAlbumListScrollView::RowAt(int32_t index) const {
    if (!ControlInfinitieScrollView) return nullptr;
    const auto slot = static_cast<std::size_t>(ControlInfinitieScrollView->GetItemIndex(index));
    return slot < controlScrollItemList.size() ? controlScrollItemList[slot].Get() : nullptr;
}

void ControlReziAlbumListScrollView::InfiniteScrollItemInit(int32_t index) {
    if (index < 0 || index >= InfoCount()) return;
    if (ControlReziAlbumItem* row = RowAt(index)) row->Setup((*currentAlbumItemInfoList)[static_cast<std::size_t>(index)], index);
}

// The caller must have checked the index against the current list, since it is used here without a
// test.
void ControlReziAlbumListScrollView::ShowMain(int32_t index) {
    const std::shared_ptr<ControlReziAlbumItemInfo>& info = (*currentAlbumItemInfoList)[static_cast<std::size_t>(index)];
    if (MainControlReziAlbumItem) MainControlReziAlbumItem->Setup(info, index);
    // Saved before the callers run SetAlarm on the list row, so that its new-album badge is
    // decided with this album already recorded as shown.
    ReziAlbumHelper::SaveAlbumShown(*info->Album);
}

void ControlReziAlbumListScrollView::ScrollTic() {
    if (!ControlInfinitieScrollView) return;
    const int32_t index = ControlInfinitieScrollView->GetTicIndex();
    if (index < 0 || index >= InfoCount()) return;
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_scroll_zuzu");
    ShowMain(index);
    lastTicItem = RowAt(index);
    if (lastTicItem) lastTicItem->SetAlarm();
}

void ControlReziAlbumListScrollView::InfiniteScrollEnd(int32_t index) {
    if (index < 0 || index >= InfoCount()) {
        Log::Error("없음");
        return;
    }
    if (actionScrollEnd) actionScrollEnd((*currentAlbumItemInfoList)[static_cast<std::size_t>(index)]);
    // True when no tic came before this end, as after a rebuild, when either row has no album yet,
    // or when their album keys differ. If the last tic already put the same album in both rows,
    // the redraw is skipped.
    const bool mainDiffers = !lastTicItem || !lastTicItem->Album || !MainControlReziAlbumItem || !MainControlReziAlbumItem->Album ||
                             lastTicItem->Album->AlbumKey != MainControlReziAlbumItem->Album->AlbumKey;
    if (mainDiffers) {
        ShowMain(index);
        if (ControlReziAlbumItem* row = RowAt(ControlInfinitieScrollView ? ControlInfinitieScrollView->GetCurrentScrollIndex() : index))
            row->SetAlarm();
    }
    // Cleared so that the next end without a tic of its own redraws the main row instead of
    // trusting an old one.
    lastTicItem = nullptr;
}

void ControlReziAlbumListScrollView::InitHiddenAlbumUnlock() {
    if (MainControlReziAlbumItem) AlbumListShow(MainControlReziAlbumItem->RectMain, false);
    const int32_t current = ControlInfinitieScrollView ? ControlInfinitieScrollView->GetCurrentScrollIndex() : 0;
    if (ControlReziAlbumItem* row = RowAt(current)) AlbumListShow(row->RectMain, false);
    if (!ControlSpriteSwapAction) return;
    ControlSpriteSwapAction->InitSprite();
    ControlSpriteSwapAction->GetGameObject().SetActive(true);
}

engine::Task<void> ControlReziAlbumListScrollView::HiddenAlbumUnlockAsync() {
    // The component may be destroyed while the animation runs, so this reference is tested before
    // members are touched again.
    engine::Ref<ControlReziAlbumListScrollView> self = this;
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_lanaunlock");
    if (ControlSpriteSwapAction) {
        engine::Ref<UI::ControlSpriteSwapAction> reveal = ControlSpriteSwapAction;
        co_await reveal->SpriteSwapActionAsync();
        if (!self) co_return;
        if (reveal) reveal->GetGameObject().SetActive(false);
    }
    if (MainControlReziAlbumItem) AlbumListShow(MainControlReziAlbumItem->RectMain, true);
    // The index is read again after the animation, so the row shown is the one at the current
    // position.
    const int32_t current = ControlInfinitieScrollView ? ControlInfinitieScrollView->GetCurrentScrollIndex() : 0;
    if (ControlReziAlbumItem* row = RowAt(current)) AlbumListShow(row->RectMain, true);
    // The task finishes only after this pause, so a caller awaiting it continues once the revealed
    // rows have been visible for a moment.
    co_await engine::Delay(waitHiddenAlbum);
}

}  // namespace Tonvale::UI
