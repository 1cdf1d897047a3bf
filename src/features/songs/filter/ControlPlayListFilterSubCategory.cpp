/*
 * Builds the ordered list of filter entries from the user's packs and feeds it to an endless
 * scroll view. InitSubCategory sets up the ring, attaches the tap handler, installs the list and
 * starts at the wanted key. Scroll callbacks are then passed to the handlers given to SetAction,
 * which has to be called first if the starting entry is to be reported.
 */
#include "features/songs/filter/ControlPlayListFilterSubCategory.h"

#include <algorithm>

#include "features/songs/PlayListHelper.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "net/User.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"

namespace Tonvale::UI {

using SubCategoryType = Tonvale::PlayListMainCategoryType;

std::vector<std::shared_ptr<ControlPlayListFilterSubCategory::Info>> ControlPlayListFilterSubCategory::BuildSubCategoryInfoList() {
    std::vector<std::shared_ptr<Info>> list;
    // The size is read before the push, so the first entry gets Order 0 and each Order equals the
    // entry's position.
    const auto add = [&list](SubCategoryType category, std::string key) {
        list.push_back(std::make_shared<Info>(category, std::move(key), static_cast<int32_t>(list.size())));
    };
    add(SubCategoryType::ALL, std::string(PlayListHelper::CATEGORY_ALL));
    const std::shared_ptr<User> user = Global::User();
    const std::pair<SubCategoryType, std::string_view> packCategories[] = {
        {SubCategoryType::ORIGINAL_CHARACTER, PlayListHelper::CATEGORY_ORIGINAL_CHARACTER},
        {SubCategoryType::PREMIUM_MUSIC, PlayListHelper::CATEGORY_PREMIUM_MUSIC},
        {SubCategoryType::COLLABORATION, PlayListHelper::CATEGORY_COLLABORATION}};
    // Packs are sorted within their category only, so character packs with Order 5 and 9 still
    // come before a premium pack with Order 1.
    for (const auto& [category, filter] : packCategories) {
        // Without a user or packs the five fixed entries remain, at positions 0 to 4.
        if (!user || !user->Packs) break;
        std::vector<const Models::Pack*> packs;
        for (const Models::Pack& pack : *user->Packs)
            if (PlayListHelper::IsPackReleased(pack) && pack.PackFilterCategory == filter) packs.push_back(&pack);
        std::stable_sort(packs.begin(), packs.end(), [](const Models::Pack* a, const Models::Pack* b) { return a->Order < b->Order; });
        for (const Models::Pack* pack : packs) add(category, pack->PackItemKey.value_or(""));
    }
    // The fixed entries follow the packs, so their positions shift: with two packs, membership is
    // at 3 and favourites at 6.
    add(SubCategoryType::MEMBERSHIP, std::string(PlayListHelper::CATEGORY_MEMBERSHIP));
    add(SubCategoryType::SINGLE, std::string(PlayListHelper::CATEGORY_SINGLE));
    add(SubCategoryType::AD_PLAY, std::string(PlayListHelper::CATEGORY_AD_PLAY));
    add(SubCategoryType::FAVORITE, std::string(PlayListHelper::CATEGORY_FAVORITES));
    return list;
}

void ControlPlayListFilterSubCategory::SetAction(ActionOnClickItem onClickItem, ActionScrollTic scrollTic, ActionScrollEnd scrollEnd) {
    actionOnClickItem = std::move(onClickItem);
    actionScrollTic = std::move(scrollTic);
    actionScrollEnd = std::move(scrollEnd);
}

void ControlPlayListFilterSubCategory::InitSubCategory(const std::string& filterKey) {
    InitScroll();
    // The lambda reads actionOnClickItem at tap time, so a later SetAction takes effect without
    // wiring the items again.
    for (auto& item : controlScrollItemList)
        if (item) item->actionOnClickItem = [this](ControlPlayListFilterSubCategoryItem& tapped) {
            if (actionOnClickItem) actionOnClickItem(tapped);
        };
    SetScrollList(std::make_shared<std::vector<std::shared_ptr<Info>>>(BuildSubCategoryInfoList()));
    // An unknown key falls back to 0, the ALL entry; among duplicate keys the first wins.
    int32_t start = 0;
    for (std::size_t i = 0; i < InfoList->size(); ++i) {
        if ((*InfoList)[i]->FilterKey != filterKey) continue;
        start = static_cast<int32_t>(i);
        break;
    }
    RefreshScroll(start);
    if (actionScrollEnd) actionScrollEnd(start);
}

// Reads InfoList unchecked, so InitSubCategory must have run. A negative `lowest` means nothing
// found yet, so any first match replaces it.
int32_t ControlPlayListFilterSubCategory::GetTopSubItemIndexByMainCategory(SubCategoryType type) const {
    int32_t lowest = -1;
    for (const auto& info : *InfoList)
        if (info->PlayListMainCategoryType == type && (lowest < 0 || info->Order < lowest)) lowest = info->Order;
    return lowest;
}

// Unlike the lookup by type, a key without a match gives 0, the ALL entry, and not -1.
int32_t ControlPlayListFilterSubCategory::GetTopSubItemIndexByMainCategoryKey(std::string_view mainCategoryKey) const {
    for (std::size_t i = 0; i < InfoList->size(); ++i)
        if ((*InfoList)[i]->FilterKey == mainCategoryKey) return static_cast<int32_t>(i);
    return 0;
}

std::shared_ptr<ControlPlayListFilterSubCategory::Info> ControlPlayListFilterSubCategory::InfoAt(int32_t index) const {
    // An empty list has no position to map the index to, so it is ruled out before GetInfoIndex.
    if (InfoCount() == 0) return nullptr;
    return (*InfoList)[static_cast<std::size_t>(GetInfoIndex(index))];
}

void ControlPlayListFilterSubCategory::ScrollTic() {
    // Updated before the handler runs, because the filter's OnScrollTic reads the current entry
    // from here.
    if (ControlInfinitieScrollView) CurrentPlayListFilterSubCategoryInfo = InfoAt(ControlInfinitieScrollView->GetTicIndex());
    if (actionScrollTic) actionScrollTic();
}

// Leaves the current entry alone; the filter's OnScrollEnd resolves the index through InfoAt and
// stores it.
void ControlPlayListFilterSubCategory::InfiniteScrollEnd(int32_t index) {
    if (actionScrollEnd) actionScrollEnd(index);
}

bool ControlPlayListFilterSubCategory::IsScrollMove() const {
    const auto* view = ControlInfinitieScrollView ? ControlInfinitieScrollView->infiniteScrollView.Get() : nullptr;
    return view && view->IsScrollMove();
}

}  // namespace Tonvale::UI
