#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/shop/frame/ControlShopContentStandIn.h"

namespace Tonvale::UI {

// The MEMBERSHIP panel of the tabbed shop. Stand-in until the membership shop content lands: it names
// the membership offer only; no tiers or purchase yet.
class ControlShopContentMembership : public ControlShopContentStandIn {
public:
    Tonvale::ShopTabType ShopTabType() const override { return Tonvale::ShopTabType::MEMBERSHIP; }
    std::vector<std::string> AddMultiPurposeItemkeyList() const override { return {}; }
    engine::Task<void> SetupAsync(std::string, int64_t) override {
        ShowView("popup.shopmanager.membership");
        co_return;
    }
};

}  // namespace Tonvale::UI
