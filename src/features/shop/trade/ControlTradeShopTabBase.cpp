/*
 * Turns presses on tabs and sub-tabs into callbacks for the host and draws the state the host
 * sets. Buttons are subscribed in Awake, but nothing is selected here: a change of IsSelected or
 * isSelected shows only after RefreshUI. Opening is separate from selection and goes through
 * TabItemOpen and TabItemClose, which switch the sub-tab area and resize the tab. A limited tab
 * also counts down a RemainTime that ShowWhileGroupOnSale derives from the group's close date.
 */
#include "features/shop/trade/ControlTradeShopTabBase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/shop/ProductGroup.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

void ControlTradeShopTabSubItemBase::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickSubTabItem(); }));
}

void ControlTradeShopTabSubItemBase::OnClickSubTabItem() {
    SceneManager::PlaySfx("sfx/sfx_button_alter");
    if (actionSelectItem) actionSelectItem(*this);
}

void ControlTradeShopTabItemDefault::RefreshUI() {
    // A selected sub-tab cannot be pressed, so its callback does not fire again until it is
    // deselected and refreshed.
    if (ButtonSelf) ButtonSelf->SetInteractable(!isSelected);
    if (ImageTap) ImageTap->color = Util::ColorFromHex(isSelected ? SelectTapColor : UnSelectTapColor).WithAlpha(TabColorAlpah);
    if (TextTitle) TextTitle->color = Util::ColorFromHex(isSelected ? SelectTapTextColor : UnSelectTapTextColor);
    if (RectSelect) RectSelect->SetActive(isSelected);
}

void ControlTradeShopTabBase::Awake() {
    if (ButtonTap) AddSubscription(ButtonTap->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickTab(); }));
}

// The sub-tab callback is copied to the items listed at this moment, so the list has to be filled
// first.
void ControlTradeShopTabBase::SetOnClickItem(TabAction select, ControlTradeShopTabSubItemBase::Action itemClick) {
    actionTabSelect = std::move(select);
    for (const auto& item : ControlTradeShopTapItemList)
        if (item) item->SetOnClickAction(itemClick);
}

void ControlTradeShopTabBase::OnClickTab() {
    SceneManager::PlaySfx("sfx/sfx_tab");
    if (actionTabSelect) actionTabSelect(*this);
}

engine::Ref<ControlTradeShopTabSubItemBase> ControlTradeShopTabBase::GetTradeShopTabItemToItemType(TabShopSubItemType subType) const {
    for (const auto& item : ControlTradeShopTapItemList)
        if (item && item->tradeShopTapItemType == subType) return item;
    return {};
}

// The first entry may itself be an empty Ref; unlike the search by type, this does not skip it.
engine::Ref<ControlTradeShopTabSubItemBase> ControlTradeShopTabBase::GetFirstTradeShopTabItem() const {
    return ControlTradeShopTapItemList.empty() ? engine::Ref<ControlTradeShopTabSubItemBase>() : ControlTradeShopTapItemList.front();
}

// Read from the object's own active flag, so a tab without RectTabItem counts as closed even after
// TabItemOpen.
bool ControlTradeShopTabBase::IsOpen() const { return RectTabItem && RectTabItem->ActiveSelf(); }

// The rect and the layout's preferred height change together, so the column reserves the room the
// tab takes up; the width is kept.
void ControlTradeShopTabBase::SetHeight(float height) {
    if (RectSelf) RectSelf->SetSizeDelta({RectSelf->SizeDelta().x, height});
    if (Layout) Layout->preferredHeight = height;
}

void ControlTradeShopTabDefault::RefreshUI() {
    if (ImageTab) ImageTab->GetGameObject().SetActive(IsSelected);
    for (const auto& item : ControlTradeShopTapItemList)
        if (item) item->RefreshUI();
}

// The height is built from the closed height, not the current one, so opening twice adds nothing:
// with 64 and an open height of 120 it is 184, and closing returns it to 64.
void ControlTradeShopTabDefault::TabItemOpen() {
    if (RectTabItem) RectTabItem->SetActive(true);
    SetHeight(TabDefaultHeight + TabOpenHeight);
}

void ControlTradeShopTabDefault::TabItemClose() {
    if (RectTabItem) RectTabItem->SetActive(false);
    SetHeight(TabDefaultHeight);
}

void ControlTradeShopTabLimit::Start() { remainTimeFormat = Util::GetRemainTimeFormat(false); }

void ControlTradeShopTabLimit::Update() {
    // The negated test also catches NaN, which a plain comparison with 0 would let through.
    if (!(RemainTime > 0.0)) {
        if (TextRemainTime) TextRemainTime->SetText("");
        return;
    }
    RemainTime -= engine::Time::DeltaTime();
    if (!TextRemainTime) return;
    // The last step can overshoot below 0; the clamp shows zeros for that frame, and the next one
    // clears the text.
    const double left = std::max(RemainTime, 0.0);
    const auto days = static_cast<int64_t>(left / 86400.0);
    // 93784.5 seconds give 1 day, 2 hours (93784 / 3600 % 24), 3 minutes and 4 seconds.
    const auto seconds = static_cast<int64_t>(std::floor(left));
    TextRemainTime->SetText(
        engine::TryFormat(remainTimeFormat, days, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60).value_or(std::string()));
}

// A missing user, group list or key counts as not on sale and hides the tab. With a null tab the
// result still tells the sale state.
bool ControlTradeShopTabLimit::ShowWhileGroupOnSale(ControlTradeShopTabBase* tab, std::string_view groupKey) {
    const std::shared_ptr<User> user = Global::User();
    const Models::ProductGroup* group = nullptr;
    if (user && user->ProductGroups)
        for (const Models::ProductGroup& candidate : *user->ProductGroups)
            if (candidate.Key == groupKey) {
                group = &candidate;
                break;
            }
    const bool onSale = group && group->IsReleased();
    if (tab) tab->GetGameObject().SetActive(onSale);
    if (!onSale) return false;
    // Tabs of another kind are shown without a countdown.
    if (auto* limit = dynamic_cast<ControlTradeShopTabLimit*>(tab)) limit->RemainTime = (group->CloseDate - engine::Clock::UtcNow()).TotalSeconds();
    return true;
}

}  // namespace Tonvale::UI
