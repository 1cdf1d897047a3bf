/*
 * Runs the trade shop popup: chooses the sub-item to open on, shows the time-limited tabs that are
 * on sale and keeps the currency row in step with the selected tab. SetupAsync calls
 * CheckLimitProduct, which passes four group keys through InitTimeLimitTab and takes the target
 * sub-item from the last one on sale, kept in lastTimeLimitTab. Later, RefreshPopup rebuilds the
 * currency row from the selected tab's type. Group keys become positions in the tab list, so that
 * list must keep the order the header's constants give.
 */
#include "features/shop/tabshop/PopupTradeShop.h"

#include <algorithm>

#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "features/shop/ProductHelper.h"
#include "features/shop/TabShopHelper.h"
#include "features/shop/trade/ControlTradeShopTabBase.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/gacha/Gacha.h"
#include "models/shop/ProductGroup.h"
#include "net/User.h"

namespace Tonvale::UI {

namespace {

constexpr std::string_view kStarbitIdol1 = "TimeLimitStarbitShop_IDOL1";
constexpr std::string_view kStardustIdol1 = "TimeLimitStarductShop_IDOL1";
constexpr std::string_view kStarbitIdol2 = "TimeLimitStarbitShop_IDOL2";
constexpr std::string_view kStardustIdol2 = "TimeLimitStarductShop_IDOL2";

// The first released limited-time gacha, whose currencies the gacha-limited tabs trade in.
const Models::Gacha* FirstLimitedGacha() {
    // The pointer returned points into the user's own gacha list, so callers read it at once and
    // don't keep it. Without a user or a list the result is null.
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Gachas) return nullptr;
    for (const Models::Gacha& gacha : *user->Gachas)
        if (gacha.IsReleased() && gacha.IsTemporary) return &gacha;
    return nullptr;
}

}  // namespace

void PopupTradeShop::Awake() { IndicatorFlags(VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR); }

// Keys are compared whole and by case. The fallback 0 is also the position of the plain stardust
// tab, so the result alone doesn't tell an unknown key from a real tab.
int32_t PopupTradeShop::GetTabIndexFromProductGorupKey(std::string_view key) {
    if (key == kStardustIdol1) return TAB_INDEX_STARTDUST_IDOL1;
    if (key == kStarbitIdol1) return TAB_INDEX_STARTBIT_IDOL1;
    if (key == kStardustIdol2) return TAB_INDEX_STARTDUST_IDOL2;
    if (key == kStarbitIdol2) return TAB_INDEX_STARTBIT_IDOL2;
    Log::Error("없는 타임 리밋 탭입니다 : {0}", key);
    return 0;
}

engine::Task<void> PopupTradeShop::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupTradeShop>> popupArgs) {
    engine::Ref<PopupTradeShop> self(*this);
    const auto* args = dynamic_cast<const PopupTradeShopArgs*>(popupArgs.get());
    InitAnimation();
    currentTabShopType = TabShopType::STARDUST;
    // The target is settled in steps, and a later one wins: the arguments or the default, then the
    // first sub-item of a limited tab on sale, then the product in TargetID when it is 1 or more.
    targetTabShopSubItemType = args ? args->TabShopSubItemType : TabShopSubItemType::STARDUST_CHARACTERSKIN;
    CheckLimitProduct();
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (args && args->TargetID >= 1) targetTabShopSubItemType = Helper::TabShopHelper::GetSubitemTypeFromProductID(args->TargetID);
    InitTabShop(targetTabShopSubItemType);
}

void PopupTradeShop::CheckLimitProduct() {
    // The order matters, since the last key on sale wins: with both IDOL1 groups on sale and no
    // IDOL2 group, kStardustIdol1 remains and the target comes from tab position 2.
    for (std::string_view key : {kStarbitIdol1, kStardustIdol1, kStarbitIdol2, kStardustIdol2}) InitTimeLimitTab(std::string(key));
    if (lastTimeLimitTab.empty()) return;
    const size_t index = static_cast<size_t>(GetTabIndexFromProductGorupKey(lastTimeLimitTab));
    if (index >= ControlTradeShopTabList.size() || !ControlTradeShopTabList[index]) return;
    if (engine::Ref<ControlTradeShopTabSubItemBase> first = ControlTradeShopTabList[index]->GetFirstTradeShopTabItem())
        targetTabShopSubItemType = first->tradeShopTapItemType;
}

void PopupTradeShop::InitTimeLimitTab(const std::string& key) {
    const size_t index = static_cast<size_t>(GetTabIndexFromProductGorupKey(key));
    ControlTradeShopTabBase* tab = index < ControlTradeShopTabList.size() ? ControlTradeShopTabList[index].Get() : nullptr;
    if (!ControlTradeShopTabLimit::ShowWhileGroupOnSale(tab, key)) return;
    if (tab) currentTabShopType = tab->tabShopType;
    lastTimeLimitTab = key;
}

engine::Task<void> PopupTradeShop::InitAsync() {
    auto opening = PlayOpeningAnimation();
    co_await opening;
}

void PopupTradeShop::RefreshPopup() {
    if (CurrentSelectedTab()) RefreshMultiPurposeItemFromTabType(CurrentSelectedTab()->tabShopType);
}

void PopupTradeShop::RefreshMultiPurposeItemFromTabType(TabShopType tabShopType) {
    // Clearing first keeps currencies of the previous tab from piling up; a type without a case,
    // such as PIECE, leaves the row empty.
    RemoveAllMultiPurposeItem();
    currentTabShopType = tabShopType;
    switch (tabShopType) {
        case TabShopType::GLIMPSE_OF_STAR: AddMultiPurposeItem("starbit.default", false, engine::DateTime::MinValue); break;
        case TabShopType::STARDUST: AddMultiPurposeItem("stardust.default", false, engine::DateTime::MinValue); break;
        case TabShopType::GACHA_LIMIT_STARDUST_IDOL1:
        case TabShopType::GACHA_LIMIT_STARDUST_IDOL2:
            // Without a released limited-time gacha there is no currency to show.
            if (const Models::Gacha* gacha = FirstLimitedGacha())
                AddMultiPurposeItem(gacha->StardustItemKey, true, Helper::ProductHelper::GetGachaLimitCloseTime());
            break;
        case TabShopType::GACHA_LIMIT_STARBIT_IDOL1:
        case TabShopType::GACHA_LIMIT_STARBIT_IDOL2:
            if (const Models::Gacha* gacha = FirstLimitedGacha())
                AddMultiPurposeItem(gacha->StarBitItemKey, true, Helper::ProductHelper::GetGachaLimitCloseTime());
            break;
        default: break;
    }
}

}  // namespace Tonvale::UI
