#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/shop/frame/ControlShopContentStandIn.h"
#include "features/shop/trade/ShopCurrencyContentType.h"

namespace Tonvale::UI {

// The CURRENCY panel of the tabbed shop. Stand-in until the currency shop content lands: it chooses the
// fragment, dark-matter or energy sub-tab by the target action and records the energy shop's visit,
// showing only which; no products yet.
class ControlShopContentCurrency : public ControlShopContentStandIn {
public:
    using ShopCurrencyContentType = Tonvale::ShopCurrencyContentType;

    Tonvale::ShopTabType ShopTabType() const override { return Tonvale::ShopTabType::CURRENCY; }
    std::vector<std::string> AddMultiPurposeItemkeyList() const override { return {"fragment", "darkmatter", "energy.green"}; }
    engine::Task<void> SetupAsync(std::string targetAction, int64_t targetID) override;

    ShopCurrencyContentType SelectedType() const { return selected; }

private:
    ShopCurrencyContentType selected = ShopCurrencyContentType::FRAGMENT;
};

}  // namespace Tonvale::UI
