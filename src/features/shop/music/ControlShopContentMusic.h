#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/shop/frame/ControlShopContentStandIn.h"

namespace Tonvale::UI {

// The MUSIC panel of the tabbed shop. Stand-in until the music shop content lands: it chooses the pack,
// single-track or bundle view by the target action (the pack view once every bundle is bought) and
// opens the detail of the bundle a target id names, showing only which; no product lists yet.
class ControlShopContentMusic : public ControlShopContentStandIn {
public:
    Tonvale::ShopTabType ShopTabType() const override { return Tonvale::ShopTabType::MUSIC; }
    std::vector<std::string> AddMultiPurposeItemkeyList() const override { return {"fragment"}; }
    engine::Task<void> SetupAsync(std::string targetAction, int64_t targetID) override;

    bool IsProductBundleDetailOpen() const { return openBundleID != 0; }
    // Plays "sfx/sfx_close" and closes the bundle detail.
    void CloseProductBundleDetail();
    // The bundle whose detail is open; 0 for none.
    int32_t OpenBundleID() const { return openBundleID; }

    engine::Ref<CRichText> TextBundleDetail;

private:
    void ShowBundleDetail(int32_t bundleID, const std::string& name);

    int32_t openBundleID = 0;
};

}  // namespace Tonvale::UI
