#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/TabShopSubItemType.h"
#include "features/shop/TabShopType.h"
#include "features/shop/tabshop/PopupTabShopBase.h"
#include "frame/popups/IPopupArgs.h"

namespace Tonvale::UI {

class PopupTradeShop;

struct PopupTradeShopArgs : VodiVoza::IPopupArgs<PopupTradeShop> {
    explicit PopupTradeShopArgs(int32_t targetID) : TargetID(targetID) {}
    explicit PopupTradeShopArgs(Tonvale::TabShopSubItemType tabShopSubItemType) : TabShopSubItemType(tabShopSubItemType) {}
    // A product to open on; 0 for none.
    int32_t TargetID = 0;
    Tonvale::TabShopSubItemType TabShopSubItemType = Tonvale::TabShopSubItemType::STARDUST_CHARACTERSKIN;
};

// The tab shop of the trade currencies: star bits, stardust and the gacha-limited currencies, whose
// four tabs show only while their product group is on sale.
class PopupTradeShop : public PopupTabShopBase, public VodiVoza::IPopupSetupAsync<PopupTradeShop> {
public:
    static constexpr std::string_view TypeName = "PopupTradeShop";

    // Positions of the time-limited tabs in the tab list.
    static constexpr int32_t TAB_INDEX_STARTDUST_IDOL1 = 2;
    static constexpr int32_t TAB_INDEX_STARTBIT_IDOL1 = 3;
    static constexpr int32_t TAB_INDEX_STARTDUST_IDOL2 = 4;
    static constexpr int32_t TAB_INDEX_STARTBIT_IDOL2 = 5;

    std::string PopupTitle() const override { return "tradeshop"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupTradeShop>> popupArgs) override;
    engine::Task<void> InitAsync() override;
    void RefreshPopup() override;

    // The tab position of a time-limited group key; 0, with an error line, for any other key.
    static int32_t GetTabIndexFromProductGorupKey(std::string_view key);

    Tonvale::TabShopType CurrentTabShopType() const { return currentTabShopType; }
    Tonvale::TabShopSubItemType TargetTabShopSubItemType() const { return targetTabShopSubItemType; }
    const std::string& LastTimeLimitTab() const { return lastTimeLimitTab; }

protected:
    void Awake() override;

private:
    void CheckLimitProduct();
    void InitTimeLimitTab(const std::string& key);
    void RefreshMultiPurposeItemFromTabType(Tonvale::TabShopType tabShopType);

    std::string lastTimeLimitTab;
    Tonvale::TabShopType currentTabShopType = Tonvale::TabShopType::STARDUST;
    Tonvale::TabShopSubItemType targetTabShopSubItemType = Tonvale::TabShopSubItemType::STARDUST_CHARACTERSKIN;
};

}  // namespace Tonvale::UI
