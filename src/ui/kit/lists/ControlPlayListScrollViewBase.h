#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "ui/kit/lists/ControlPlayListScrollItemBase.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"

namespace Tonvale::UI {

// The base of the record lists on the infinite scroll view: records of type T shown through recycled
// item views of type ITEM. A subclass implements IInfiniteScrollAction, returns itself as the owner,
// and binds a view in its InfiniteScrollItemInit through SetupItem.
template <class T, class ITEM>
class ControlPlayListScrollViewBase : public engine::Component {
public:
    static constexpr float DefaultMoveDuration = 0.2f;

    engine::Ref<Extend::ControlInfinitieScrollView> ControlInfinitieScrollView;
    engine::Ref<ControlPlayListScrollItemBase> ItemTemplate;
    // The recycled item views, in ring order.
    std::vector<engine::Ref<ITEM>> controlScrollItemList;
    // The records shown.
    std::shared_ptr<std::vector<std::shared_ptr<T>>> InfoList = std::make_shared<std::vector<std::shared_ptr<T>>>();

    // The owner given to the scroll view.
    virtual Tonvale::UI::IInfiniteScrollAction* IInfiniteScrollAction() = 0;

    // Shows `infoList` itself from the next refresh on, not a copy.
    void SetScrollList(std::shared_ptr<std::vector<std::shared_ptr<T>>> infoList) { InfoList = std::move(infoList); }
    // Makes the ring and fills controlScrollItemList; the list stays empty.
    void InitScroll() {
        if (!ControlInfinitieScrollView || !ItemTemplate) return;
        ControlInfinitieScrollView->InitScroll<ITEM>(IInfiniteScrollAction(), ItemTemplate->GetGameObject(),
                                                     controlScrollItemList, 0);
    }
    // Resets to the records, jumps to `index` and binds every visible record at once.
    void RefreshScroll(int32_t index) {
        if (!ControlInfinitieScrollView) return;
        ControlInfinitieScrollView->RefreshScroll(InfoCount(), index);
        ControlInfinitieScrollView->SetScrollIndex(index);
        ControlInfinitieScrollView->RefreshAllItem();
    }
    // Moves to record `index` in 0.2 s, whatever the distance.
    engine::Task<void> SetScrollToIndex(int32_t index) {
        engine::Ref<Extend::UIExtendInfiniteScrollView> view = ScrollView();
        if (!view) co_return;
        co_await view->SetIndexAsync(index, true, DefaultMoveDuration);
    }
    // Vertical lists: puts record `index` at the top edge in 0.2 s.
    engine::Task<void> SetScrollVerticalNormalize(int32_t index) {
        engine::Ref<Extend::UIExtendInfiniteScrollView> view = ScrollView();
        if (!view) co_return;
        co_await view->SetNormalizeAsync(index, DefaultMoveDuration);
    }
    // The record of a scroll index: wrapped into 0..count - 1, so a cycling list shows record 0 after
    // the last. Unchanged without records.
    int32_t GetInfoIndex(int32_t index) const {
        const int32_t count = InfoCount();
        if (count == 0) return index;
        const int32_t rest = index % count;
        return rest < 0 ? rest + count : rest;
    }

    // A scroll bar driving the list: a press marks the list dragged and gives its normalised position, a
    // drag sets the position to that start plus the delta (clamped to 0..1), a release lets it snap.
    float BeginBarDrag() {
        Extend::UIExtendInfiniteScrollView* view = ScrollView();
        if (!ControlInfinitieScrollView || !view) return 0.0f;
        ControlInfinitieScrollView->SetDraging(true);
        return view->vertical ? view->VerticalNormalizedPosition() : view->HorizontalNormalizedPosition();
    }
    void BarDrag(float start, float delta) {
        Extend::UIExtendInfiniteScrollView* view = ScrollView();
        if (!view) return;
        const float position = std::clamp(start + delta, 0.0f, 1.0f);
        if (view->vertical)
            view->SetVerticalNormalizedPosition(position);
        else
            view->SetHorizontalNormalizedPosition(position);
    }
    void EndBarDrag() {
        if (!ControlInfinitieScrollView) return;
        ControlInfinitieScrollView->SetDraging(false);
        ControlInfinitieScrollView->SetAutoSlap(true);
    }

protected:
    // Binds the view of scroll index `index` to its record; the usual body of InfiniteScrollItemInit.
    void SetupItem(int32_t index) {
        if (!ControlInfinitieScrollView || InfoCount() == 0) return;
        const auto slot = static_cast<std::size_t>(ControlInfinitieScrollView->GetItemIndex(index));
        if (slot >= controlScrollItemList.size() || !controlScrollItemList[slot]) return;
        controlScrollItemList[slot]->Setup((*InfoList)[static_cast<std::size_t>(GetInfoIndex(index))], index);
    }
    int32_t InfoCount() const { return InfoList ? static_cast<int32_t>(InfoList->size()) : 0; }

private:
    Extend::UIExtendInfiniteScrollView* ScrollView() const {
        return ControlInfinitieScrollView ? ControlInfinitieScrollView->infiniteScrollView.Get() : nullptr;
    }
};

}  // namespace Tonvale::UI
