#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/frame/ControlShopContentBase.h"
#include "features/shop/trade/ShopCurrencyContentType.h"

namespace Tonvale::UI {

class ControlShopContentCurrencyTabItem;
class ControlTradeShopProductGenerator;

// The CURRENCY panel of the tabbed shop: the fragment, dark-matter and energy sub-tabs, each a grid
// of its currency products; opening the energy sub-tab records the energy shop's visit.
class ControlShopContentCurrency : public ControlShopContentBase {
public:
    using ShopCurrencyContentType = Tonvale::ShopCurrencyContentType;

    Tonvale::ShopTabType ShopTabType() const override { return Tonvale::ShopTabType::CURRENCY; }
    std::vector<std::string> AddMultiPurposeItemkeyList() const override { return {"fragment", "darkmatter", "energy.green"}; }
    engine::Task<void> SetupAsync(std::string targetAction, int64_t targetID) override;
    void InitUI() override;

    void ChangeUICurrentContentTab(ControlShopContentCurrencyTabItem* item);
    void ActionSelectContentTabItem(ControlShopContentCurrencyTabItem& item);
    engine::Task<void> LoadProductAsync(ShopCurrencyContentType type);
    // The sub-content of the selected sub-tab button; FRAGMENT before any.
    ShopCurrencyContentType SelectedType() const;

    std::vector<engine::Ref<ControlShopContentCurrencyTabItem>> ControlShopContentCurrencyTabItemList;
    engine::Ref<ControlShopContentCurrencyTabItem> currentControlShopContentCurrencyTabItem;
    engine::Ref<UI::ControlTradeShopProductGenerator> ControlTradeShopProductGenerator;
};

}  // namespace Tonvale::UI
