#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/songs/PlayListFilterSubCategoryInfo.h"
#include "features/songs/filter/ControlPlayListFilterSubCategoryItem.h"
#include "ui/kit/lists/ControlPlayListScrollViewBase.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

namespace Tonvale::UI {

// The filter's endless carousel of sub-categories: all tracks, every released pack of the three pack
// categories by order, then membership, single, ad play and favourites.
class ControlPlayListFilterSubCategory
    : public ControlPlayListScrollViewBase<PlayListFilterSubCategoryInfo, ControlPlayListFilterSubCategoryItem>,
      public Tonvale::UI::IInfiniteScrollAction {
public:
    using Info = PlayListFilterSubCategoryInfo;
    using ActionOnClickItem = std::function<void(ControlPlayListFilterSubCategoryItem&)>;
    using ActionScrollTic = std::function<void()>;
    using ActionScrollEnd = std::function<void(int32_t)>;

    // The entries in carousel order, each Order its position.
    static std::vector<std::shared_ptr<Info>> BuildSubCategoryInfoList();

    Tonvale::UI::IInfiniteScrollAction* IInfiniteScrollAction() override { return this; }
    void ScrollTic() override;
    void InfiniteScrollItemInit(int32_t index) override { SetupItem(index); }
    void InfiniteScrollEnd(int32_t index) override;

    void SetAction(ActionOnClickItem onClickItem, ActionScrollTic scrollTic, ActionScrollEnd scrollEnd);
    // Builds the ring and the list, starts on the entry of `filterKey` (ALL when none) and reports it.
    void InitSubCategory(const std::string& filterKey);
    // The Order of the category's first entry; -1 when it has none.
    int32_t GetTopSubItemIndexByMainCategory(Tonvale::PlayListMainCategoryType type) const;
    int32_t GetTopSubItemIndexByMainCategoryKey(std::string_view mainCategoryKey) const;
    // The record shown at a carousel index.
    std::shared_ptr<Info> InfoAt(int32_t index) const;
    // A drag, a snap or a tween is under way.
    bool IsScrollMove() const;

    std::shared_ptr<Info> CurrentPlayListFilterSubCategoryInfo;
    int32_t PointDownCount = 0;

private:
    ActionOnClickItem actionOnClickItem;
    ActionScrollTic actionScrollTic;
    ActionScrollEnd actionScrollEnd;
};

}  // namespace Tonvale::UI
