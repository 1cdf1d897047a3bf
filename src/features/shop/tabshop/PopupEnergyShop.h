#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "features/shop/tabshop/PopupTabShopBase.h"
#include "frame/popups/IPopupArgs.h"

namespace Tonvale::UI {

class PopupEnergyShop;

struct PopupEnergyShopArgs : VodiVoza::IPopupArgs<PopupEnergyShop> {};

// The energy products as a tab shop of their own; opening it records the energy shop's visit.
class PopupEnergyShop : public PopupTabShopBase, public VodiVoza::IPopupSetupAsync<PopupEnergyShop> {
public:
    static constexpr std::string_view TypeName = "PopupEnergyShop";

    std::string PopupTitle() const override { return "shop_energy"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupEnergyShop>> popupArgs) override;
    engine::Task<void> InitAsync() override;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
