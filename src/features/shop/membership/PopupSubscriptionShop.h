#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace Tonvale::UI {

class CButton;
class ControlShopContentMembership;
class PopupSubscriptionShop;

struct PopupSubscriptionShopArgs : VodiVoza::IPopupArgs<PopupSubscriptionShop> {};

// The two memberships as a popup of their own: whether each is held and for how long, their songs,
// the title that comes with them and the terms page. It shows the tabbed shop's membership panel.
class PopupSubscriptionShop : public Popup, public VodiVoza::IPopupSetupAsync<PopupSubscriptionShop> {
public:
    static constexpr std::string_view TypeName = "PopupSubscriptionShop";

    std::string PopupTitle() const override { return "subscrible"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSubscriptionShop>> popupArgs) override;

    engine::Ref<ControlShopContentMembership> ContentMembership;
    engine::Ref<CButton> ButtonBack;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
