#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/shop/TabShopSubItemType.h"
#include "features/shop/TabShopType.h"
#include "features/shop/trade/ControlTradeShopTabSubItemBase.h"

namespace engine {
class GameObject;
class LayoutElement;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;

// A main tab of a tab shop with its list of sub-tabs, shown while the tab is open. Stand-in until the
// tab shop's grid and tabs land: a button over its sub-tab buttons, its height following the list.
class ControlTradeShopTabBase : public engine::Component {
public:
    using TabAction = std::function<void(ControlTradeShopTabBase&)>;

    // A tab press plays "sfx/sfx_tab" and calls actionTabSelect; a sub-tab press calls actionTabItemClick.
    void SetOnClickItem(TabAction actionTabSelect, ControlTradeShopTabSubItemBase::Action actionTabItemClick);
    // The sub-tab of that type; empty when this tab has none.
    engine::Ref<ControlTradeShopTabSubItemBase> GetTradeShopTabItemToItemType(TabShopSubItemType subType) const;
    engine::Ref<ControlTradeShopTabSubItemBase> GetFirstTradeShopTabItem() const;
    void OnClickTab();

    virtual void RefreshUI();
    // Expands to show the sub-tabs, or collapses to the tab alone.
    virtual void TabItemOpen();
    virtual void TabItemClose();
    bool IsOpen() const { return isOpen; }

    TabShopType tabShopType = TabShopType::PIECE;
    bool IsSelected = false;
    std::vector<engine::Ref<ControlTradeShopTabSubItemBase>> ControlTradeShopTapItemList;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::GameObject> ObjectSelect;
    engine::Ref<engine::GameObject> RectSubItems;
    engine::Ref<engine::LayoutElement> Layout;
    float DefaultHeight = 64.0f;
    float OpenHeight = 0.0f;

protected:
    void Awake() override;

private:
    TabAction actionTabSelect;
    bool isOpen = false;
};

// A main tab sold only for a while: it counts its remaining seconds down every frame and shows them;
// an empty text when not above 0. Stand-in until the tab shop's grid and tabs land.
class ControlTradeShopTabLimit : public ControlTradeShopTabBase {
public:
    double RemainTime = 0.0;
    engine::Ref<CRichText> TextRemainTime;

protected:
    void Update() override;

private:
    std::string remainFormat;
};

}  // namespace Tonvale::UI
