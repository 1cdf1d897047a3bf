/*
 * Declares the music pack tab shop and the arguments that name its starting sub-tab; the base
 * class drives the tabs and the grid and calls back into the overrides here.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/TabShopSubItemType.h"
#include "features/shop/tabshop/PopupTabShopBase.h"
#include "frame/popups/IPopupArgs.h"

namespace engine {
class Component;
}

namespace Tonvale::UI {

class PopupMusicPackShop;

struct PopupMusicPackShopArgs : VodiVoza::IPopupArgs<PopupMusicPackShop> {
    explicit PopupMusicPackShopArgs(Tonvale::TabShopSubItemType tradeShopTabSubItemType) : TradeShopTabSubItemType(tradeShopTabSubItemType) {}
    Tonvale::TabShopSubItemType TradeShopTabSubItemType;
};

// The music packs and bundles as a tab shop, with an event-banner carousel and the new badges of both
// tabs.
class PopupMusicPackShop : public PopupTabShopBase, public VodiVoza::IPopupSetupAsync<PopupMusicPackShop> {
public:
    static constexpr std::string_view TypeName = "PopupMusicPackShop";

    std::string PopupTitle() const override { return "shop_musicpack"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupMusicPackShop>> popupArgs) override;
    // The base awaits this once, after the first grid load, and keeps touches blocked until it
    // ends, so a long wait here holds up input.
    engine::Task<void> InitAsync() override;
    void RefreshPopup() override;

    engine::Ref<engine::GameObject> RectBundleAlarm;
    engine::Ref<engine::GameObject> RectMusicPackAlarm;
    // Held as the plain component base, so this header needs no viewer type; code that wants the
    // viewer's own methods has to cast.
    engine::Ref<engine::Component> ControlEventBannerViewer;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
