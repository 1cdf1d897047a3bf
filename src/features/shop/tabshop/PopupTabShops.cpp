/*
 * Runs the currency, energy and music pack shop popups on top of the shared tab shop base. Awake
 * picks the indicators, SetupAsync prepares the animation, waits a frame and then opens the tab
 * shop on a sub-item, and InitAsync plays the opening animation to its end. The currency and music
 * pack popups also set their tab alarms from ShopHelper in RefreshPopup, through references the
 * template builders fill in.
 */
#include "engine/core/GameObject.h"
#include "features/events/EventBannerHelper.h"
#include "features/shop/ShopHelper.h"
#include "features/shop/tabshop/PopupCurrencyShop.h"
#include "features/shop/tabshop/PopupEnergyShop.h"
#include "features/shop/tabshop/PopupMusicPackShop.h"
#include "frame/popups/IndicatorFlags.h"

namespace Tonvale::UI {

using Helper::ShopHelper;
using VodiVoza::UI::IndicatorFlags;

namespace {

// The reference is empty when TabAlarm in the templates found no tab or button to put the dot on;
// such an alarm is skipped.
void ShowAlarm(const engine::Ref<engine::GameObject>& alarm, bool shown) {
    if (alarm) alarm->SetActive(shown);
}

}  // namespace

void PopupCurrencyShop::Awake() {
    this->IndicatorFlags(IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR |
                                                     IndicatorFlags::VISIBLE_CURRENCY_DARK_MATTER_INDICATOR |
                                                     IndicatorFlags::VISIBLE_CURRENCY_FRAGMENT_INDICATOR);
}

engine::Task<void> PopupCurrencyShop::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCurrencyShop>> popupArgs) {
    engine::Ref<PopupCurrencyShop> self(*this);
    const auto* args = dynamic_cast<const PopupCurrencyShopArgs*>(popupArgs.get());
    // Null arguments, or arguments of another type, make the cast above give null, and the shop
    // then opens on the fragment tab.
    const TabShopSubItemType sub = args ? args->TradeShopTabSubItemType : TabShopSubItemType::FRAGMENT;
    InitAnimation();
    co_await engine::NextFrame{};
    // The popup may be destroyed during the frame's wait, so its members are touched again only
    // after self is checked.
    if (self) InitTabShop(sub);
}

engine::Task<void> PopupCurrencyShop::InitAsync() {
    auto opening = PlayOpeningAnimation();
    co_await opening;
}

void PopupCurrencyShop::RefreshPopup() {
    ShowAlarm(RectFragmentTabAlarm, ShopHelper::IsNeedShowCurrencyShopFragmentTabAlarm());
    ShowAlarm(RectDarkmatterTabAlarm, ShopHelper::IsNeedShowCurrencyShopDarkmatterTabAlarm());
}

void PopupEnergyShop::Awake() {
    this->IndicatorFlags(IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR |
                                                     IndicatorFlags::CURRENCY_ENERGY_INDICATOR);
}

engine::Task<void> PopupEnergyShop::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupEnergyShop>>) {
    engine::Ref<PopupEnergyShop> self(*this);
    InitAnimation();
    // The visit is stored before the grid loads, so its dots are off when it shows.
    ShopHelper::SaveEnergyShopTime();
    co_await engine::NextFrame{};
    if (self) InitTabShop(TabShopSubItemType::ENERGY);
}

engine::Task<void> PopupEnergyShop::InitAsync() {
    auto opening = PlayOpeningAnimation();
    co_await opening;
}

void PopupMusicPackShop::Awake() {
    this->IndicatorFlags(IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR |
                                                     IndicatorFlags::VISIBLE_CURRENCY_FRAGMENT_INDICATOR);
}

engine::Task<void> PopupMusicPackShop::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupMusicPackShop>> popupArgs) {
    engine::Ref<PopupMusicPackShop> self(*this);
    const auto* args = dynamic_cast<const PopupMusicPackShopArgs*>(popupArgs.get());
    const TabShopSubItemType sub = args ? args->TradeShopTabSubItemType : TabShopSubItemType::MUSICPACK;
    InitAnimation();
    co_await engine::NextFrame{};
    if (!self) co_return;
    InitTabShop(sub);
    // The banner task is started and not awaited, so setup ends without waiting for the banner. It
    // stays behind the self check because it reads a member.
    StartTask(EventBannerHelper::SetupBanner(ControlEventBannerViewer.Get()));
}

engine::Task<void> PopupMusicPackShop::InitAsync() {
    auto opening = PlayOpeningAnimation();
    co_await opening;
}

void PopupMusicPackShop::RefreshPopup() {
    ShowAlarm(RectMusicPackAlarm, ShopHelper::IsNeedShowMusicPackAlarm());
    ShowAlarm(RectBundleAlarm, ShopHelper::IsNeedShowMusicBundleAlarm());
}

}  // namespace Tonvale::UI
