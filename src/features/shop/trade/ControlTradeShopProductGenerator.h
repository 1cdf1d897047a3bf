#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/TabShopSubItemType.h"
#include "features/shop/TabShopType.h"
#include "features/shop/trade/ControlGridShardItem.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

// The product grid of a tab shop. Stand-in until the tab shop's grid and tabs land: it lists the
// sub-tab's products in cells made from its template (kept and reused) and hands a pressed cell to
// actionPurchase.
class ControlTradeShopProductGenerator : public engine::Component {
public:
    void InitGridLayoutList();
    // Fills the grid with TabShopHelper's ordered products of the sub-tab; ends when every cell is set up.
    engine::Task<void> SetItemsAsync(TabShopSubItemType subType, TabShopType tabType);
    // The cells shown, in order.
    std::vector<engine::Ref<ControlGridShardItem>> ShownItems() const;

    ControlGridShardItem::Action actionPurchase;
    engine::Ref<ControlGridShardItem> ItemTemplate;
    engine::Ref<engine::GameObject> Content;
    // SetItemsAsync calls since the grid was made.
    int32_t LoadCount = 0;

private:
    std::vector<engine::Ref<ControlGridShardItem>> items;
};

}  // namespace Tonvale::UI
