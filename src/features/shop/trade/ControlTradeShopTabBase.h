#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/shop/TabShopSubItemType.h"
#include "features/shop/TabShopType.h"
#include "features/shop/trade/ControlTradeShopTabSubItemBase.h"

namespace engine {
class GameObject;
class Image;
class LayoutElement;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;

// A main tab of a tab shop with its sub-tabs, which show while the tab is open; its host owns the
// selection.
class ControlTradeShopTabBase : public engine::Component {
public:
    using TabAction = std::function<void(ControlTradeShopTabBase&)>;

    // A tab press plays "sfx/sfx_tab" and calls actionTabSelect; every sub-tab gets actionTabItemClick.
    void SetOnClickItem(TabAction actionTabSelect, ControlTradeShopTabSubItemBase::Action actionTabItemClick);
    // The first sub-tab of that type; empty when this tab has none.
    engine::Ref<ControlTradeShopTabSubItemBase> GetTradeShopTabItemToItemType(TabShopSubItemType subType) const;
    engine::Ref<ControlTradeShopTabSubItemBase> GetFirstTradeShopTabItem() const;
    void OnClickTab();

    virtual void RefreshUI() = 0;
    virtual void TabItemOpen() = 0;
    virtual void TabItemClose() = 0;
    // Whether the sub-tabs show.
    bool IsOpen() const;

    TabShopType tabShopType = TabShopType::PIECE;
    bool IsSelected = false;
    std::vector<engine::Ref<ControlTradeShopTabSubItemBase>> ControlTradeShopTapItemList;
    engine::Ref<engine::RectTransform> RectSelf;
    engine::Ref<engine::GameObject> RectTabItem;
    engine::Ref<CButton> ButtonTap;
    // The tab's height in its column's layout, kept with RectSelf's.
    engine::Ref<engine::LayoutElement> Layout;
    float TabDefaultHeight = 64.0f;
    float TabOpenHeight = 0.0f;

protected:
    void Awake() override;
    void SetHeight(float height);

private:
    TabAction actionTabSelect;
};

// The usual tab: its highlight shows while selected, and it grows by its sub-tabs when open.
class ControlTradeShopTabDefault : public ControlTradeShopTabBase {
public:
    void RefreshUI() override;
    void TabItemOpen() override;
    void TabItemClose() override;

    engine::Ref<engine::Image> ImageTab;
};

// The tab of a time-limited product group: counts RemainTime down every frame and shows it in days,
// hours, minutes and seconds; an empty text once it is not above 0.
class ControlTradeShopTabLimit : public ControlTradeShopTabDefault {
public:
    // Shows `tab` only while the product group of that key is on sale, counting down to its close;
    // true when shown.
    static bool ShowWhileGroupOnSale(ControlTradeShopTabBase* tab, std::string_view groupKey);

    double RemainTime = 0.0;
    engine::Ref<CRichText> TextRemainTime;

protected:
    void Start() override;
    void Update() override;

private:
    std::string remainTimeFormat;
};

}  // namespace Tonvale::UI
