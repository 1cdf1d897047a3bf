/*
 * Coordinates the tab column and the sub-category carousel of the song filter and reports the
 * chosen entry to its owner through two handlers. Init wires both children; taps on either lead to
 * MoveCategory, which scrolls the carousel, while dragging moves the tab highlight through
 * OnScrollTic. The end of a scroll reaches OnScrollEnd, which applies the entry only while the
 * panel is open. isScrollMove marks a move started here, and IsMoving adds the carousel's own
 * motion to hold back tab taps and closing.
 */
#include "features/songs/filter/ControlPlayListFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/filter/ControlPlayListFilterMainCategory.h"
#include "features/songs/filter/ControlPlayListFilterSubCategory.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

void ControlPlayListFilter::Awake() {
    if (ButtonClose) AddSubscription(ListenTo(*ButtonClose, ButtonClose->onClick, [this] { ClosePlayListFilter(); }));
}

// Measures the time since the last tick sound, which OnScrollTic resets. Counting stops at
// MaxTickTime, well above the interval it is compared with.
void ControlPlayListFilter::Update() {
    if (tickTime < MaxTickTime) tickTime += engine::Time::DeltaTime();
}

void ControlPlayListFilter::Init(Tonvale::PlayListMainCategoryType playListMainCategoryType, std::string filterKey,
                                 ActionScrollEnd scrollEnd, std::function<void()> close) {
    if (isInitialized) return;
    actionScrollEnd = std::move(scrollEnd);
    actionClose = std::move(close);
    CurrentFilterKey = filterKey;
    CurrentPlayListMainCategoryType = playListMainCategoryType;
    if (AnimationController) AnimationController->AnimationInit(0.0f, std::string(CLIP_NAME), 0.0f);
    if (ControlPlayListFilterMainCategory) {
        ControlPlayListFilterMainCategory->Init([this](ControlPlayListFilterMainCategoryItem& tab) { OnClickMainCategory(tab); });
        // Init resets every tab to the unselected colour, so the highlight has to follow it.
        ControlPlayListFilterMainCategory->DoAnimationMoveSelectedTab(playListMainCategoryType);
    }
    if (ControlPlayListFilterSubCategory) {
        ControlPlayListFilterSubCategory->SetAction([this](ControlPlayListFilterSubCategoryItem& item) { OnClickSubCategory(item); },
                                                    [this] { OnScrollTic(); }, [this](int32_t index) { OnScrollEnd(index); });
        // Calls OnScrollEnd before it returns, so the handlers must be set first. While
        // IsCategoryOpen is false, that call only remembers the entry and does not reach
        // actionScrollEnd.
        ControlPlayListFilterSubCategory->InitSubCategory(filterKey);
    }
    isInitialized = true;
}

engine::Task<void> ControlPlayListFilter::DoOpenCategory() {
    // The component may be destroyed while the clip plays, so `self` is tested before members are
    // touched again.
    engine::Ref<ControlPlayListFilter> self(*this);
    SceneManager::PlaySfx("sfx/sfx_rewardchar0");
    if (ObjectRoot) ObjectRoot->SetActive(true);
    if (AnimationController) co_await AnimationController->ForcePlay(1.0f, std::string(CLIP_NAME), true, {});
    // Set only after the clip has finished; until then tab taps, close requests and scroll ends
    // are not acted on.
    if (self) IsCategoryOpen = true;
}

engine::Task<void> ControlPlayListFilter::DoCloseCategory() {
    engine::Ref<ControlPlayListFilter> self(*this);
    SceneManager::PlaySfx("sfx/sfx_rewardchar0");
    // Dropped before the clip starts, so input during the closing animation is ignored. The root
    // is hidden only after the awaited clip, or the panel would vanish at once.
    IsCategoryOpen = false;
    if (AnimationController) co_await AnimationController->ForcePlay(-1.0f, std::string(CLIP_NAME), true, {});
    if (self && ObjectRoot) ObjectRoot->SetActive(false);
}

bool ControlPlayListFilter::IsMoving() const {
    return isScrollMove || (ControlPlayListFilterSubCategory && ControlPlayListFilterSubCategory->IsScrollMove());
}

void ControlPlayListFilter::ClosePlayListFilter() {
    // isTrackEmpty holds the panel until the carousel rests on an entry again or
    // ShowEmptyFavoriteTrack finds another entry current.
    if (IsMoving() || !IsCategoryOpen || isTrackEmpty) return;
    SceneManager::PlaySfx("sfx/sfx_rewardchar2");
    if (actionClose) actionClose();
}

void ControlPlayListFilter::ShowEmptyFavoriteTrack() {
    // The conditional yields a temporary shared_ptr, and the const reference extends its life to
    // the end of the method.
    const auto& current = ControlPlayListFilterSubCategory ? ControlPlayListFilterSubCategory->CurrentPlayListFilterSubCategoryInfo : nullptr;
    isTrackEmpty = current && current->FilterKey == PlayListHelper::CATEGORY_FAVORITES;
    if (ObjectEmptyFavorite) ObjectEmptyFavorite->SetActive(isTrackEmpty);
}

void ControlPlayListFilter::SetCategoryAll() {
    if (!isInitialized) return;
    CurrentPlayListMainCategoryType = Tonvale::PlayListMainCategoryType::ALL;
    // Index 0 is the ALL entry, which BuildSubCategoryInfoList adds first. CurrentFilterKey is
    // left to OnScrollEnd.
    VodiVoza::LoomTaskExtension::Run(MoveCategory(CurrentPlayListMainCategoryType, 0));
}

void ControlPlayListFilter::OnScrollTic() {
    if (!ControlPlayListFilterSubCategory) return;
    const auto entry = ControlPlayListFilterSubCategory->CurrentPlayListFilterSubCategoryInfo;
    // Limits the sound on a fast scroll: entries passing every 0.04 seconds tick on every third
    // one, at 0.12.
    if (tickTime > TickInterver) {
        SceneManager::PlaySfx("sfx/sfx_tick");
        tickTime = 0.0f;
    }
    // During a move started here the target tab is already highlighted; following the passing
    // entries would drag the highlight through the categories between.
    if (!IsCategoryOpen || isScrollMove || !entry || entry->PlayListMainCategoryType == CurrentPlayListMainCategoryType) return;
    CurrentPlayListMainCategoryType = entry->PlayListMainCategoryType;
    if (ControlPlayListFilterMainCategory) ControlPlayListFilterMainCategory->DoAnimationMoveSelectedTab(CurrentPlayListMainCategoryType);
}

void ControlPlayListFilter::OnScrollEnd(int32_t index) {
    if (!ControlPlayListFilterSubCategory) return;
    const auto entry = ControlPlayListFilterSubCategory->InfoAt(index);
    if (!entry) return;
    // Stored before the open check, so a current entry is known even if the panel has not been
    // opened yet.
    ControlPlayListFilterSubCategory->CurrentPlayListFilterSubCategoryInfo = entry;
    if (!IsCategoryOpen) return;
    // The note is cleared before the handler runs, so the handler can raise it again through
    // ShowEmptyFavoriteTrack.
    if (ObjectEmptyFavorite) ObjectEmptyFavorite->SetActive(false);
    isTrackEmpty = false;
    CurrentFilterKey = entry->FilterKey;
    if (actionScrollEnd) actionScrollEnd(entry->PlayListMainCategoryType, entry->FilterKey);
}

void ControlPlayListFilter::OnClickMainCategory(ControlPlayListFilterMainCategoryItem& tab) {
    if (IsMoving() || !IsCategoryOpen || tab.CategoryType == CurrentPlayListMainCategoryType) return;
    SceneManager::PlaySfx("sfx/sfx_tab");
    CurrentPlayListMainCategoryType = tab.CategoryType;
    // The first entry's Order equals its list position and so serves as the scroll target; -1
    // makes MoveCategory change the tab only.
    const int32_t index =
        ControlPlayListFilterSubCategory ? ControlPlayListFilterSubCategory->GetTopSubItemIndexByMainCategory(tab.CategoryType) : -1;
    VodiVoza::LoomTaskExtension::Run(MoveCategory(tab.CategoryType, index));
}

void ControlPlayListFilter::OnClickSubCategory(ControlPlayListFilterSubCategoryItem& item) {
    const auto& entry = item.CurrentPlayListFilterSubCategoryInfo;
    if (!entry) return;
    // A tap on the entry already applied counts as confirming it and asks to close.
    if (entry->FilterKey == CurrentFilterKey) {
        ClosePlayListFilter();
        return;
    }
    SceneManager::PlaySfx("sfx/sfx_category_sub");
    CurrentPlayListMainCategoryType = entry->PlayListMainCategoryType;
    CurrentFilterKey = entry->FilterKey;
    // item.Index is the carousel index given to Setup, which need not equal the entry's Order.
    VodiVoza::LoomTaskExtension::Run(MoveCategory(CurrentPlayListMainCategoryType, item.Index));
}

engine::Task<void> ControlPlayListFilter::MoveCategory(Tonvale::PlayListMainCategoryType type, int32_t index) {
    engine::Ref<ControlPlayListFilter> self(*this);
    if (ControlPlayListFilterMainCategory) ControlPlayListFilterMainCategory->DoAnimationMoveSelectedTab(type);
    // A category without entries has nowhere to move to: only its tab is highlighted.
    if (index < 0 || !ControlPlayListFilterSubCategory) co_return;
    // Raised before the await, so nothing can close the panel or pick another tab until the
    // carousel arrives.
    isScrollMove = true;
    if (ObjectTouchBlocker) ObjectTouchBlocker->SetActive(true);
    co_await ControlPlayListFilterSubCategory->SetScrollToIndex(index);
    if (!self) co_return;
    if (ObjectTouchBlocker) ObjectTouchBlocker->SetActive(false);
    isScrollMove = false;
}

}  // namespace Tonvale::UI
