#include "features/shop/trade/ControlTradeShopTabBase.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Util.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

void ControlTradeShopTabSubItemBase::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClick(); }));
}

void ControlTradeShopTabSubItemBase::SetSelected(bool selected) {
    isSelected = selected;
    if (ObjectSelect) ObjectSelect->SetActive(selected);
}

void ControlTradeShopTabSubItemBase::OnClick() {
    SceneManager::PlaySfx("sfx/sfx_button_alter");
    if (actionClick) actionClick(*this);
}

void ControlTradeShopTabBase::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickTab(); }));
}

void ControlTradeShopTabBase::SetOnClickItem(TabAction select, ControlTradeShopTabSubItemBase::Action itemClick) {
    actionTabSelect = std::move(select);
    for (const auto& item : ControlTradeShopTapItemList)
        if (item) item->SetOnClick(itemClick);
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

engine::Ref<ControlTradeShopTabSubItemBase> ControlTradeShopTabBase::GetFirstTradeShopTabItem() const {
    return ControlTradeShopTapItemList.empty() ? engine::Ref<ControlTradeShopTabSubItemBase>() : ControlTradeShopTapItemList.front();
}

void ControlTradeShopTabBase::RefreshUI() {
    if (ObjectSelect) ObjectSelect->SetActive(IsSelected);
    for (const auto& item : ControlTradeShopTapItemList)
        if (item) item->SetSelected(item->isSelected);
}

void ControlTradeShopTabBase::TabItemOpen() {
    isOpen = true;
    if (RectSubItems) RectSubItems->SetActive(true);
    if (Layout) Layout->preferredHeight = DefaultHeight + OpenHeight;
}

void ControlTradeShopTabBase::TabItemClose() {
    isOpen = false;
    if (RectSubItems) RectSubItems->SetActive(false);
    if (Layout) Layout->preferredHeight = DefaultHeight;
}

void ControlTradeShopTabLimit::Update() {
    RemainTime -= engine::Time::DeltaTime();
    if (!TextRemainTime) return;
    if (RemainTime <= 0.0) {
        TextRemainTime->SetText("");
        return;
    }
    if (remainFormat.empty()) remainFormat = Util::GetRemainTimeFormat(true);
    const auto total = static_cast<int64_t>(std::floor(RemainTime));
    TextRemainTime->SetText(engine::TryFormat(remainFormat, total / 86400, total / 3600 % 24, total / 60 % 60, total % 60).value_or(std::string()));
}

}  // namespace Tonvale::UI
