#include "features/shop/music/ControlShopContentMusic.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "features/shop/ShopHelper.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/shop/ProductBundle.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

engine::Task<void> ControlShopContentMusic::SetupAsync(std::string targetAction, int64_t targetID) {
    using Helper::ShopHelper;
    ShowBundleDetail(0, {});
    if (targetAction == ShopHelper::SHOP_ACTION_MUSIC_BUNDLE && !ShopHelper::IsProductBundleAllPurchased()) {
        ShowView("popup.shopmanager.music.bundle");
        const std::shared_ptr<User> user = Global::User();
        const Models::ProductBundle* bundle =
            targetID >= 1 && user ? FirstOf(user->ProductBundles, [targetID](const Models::ProductBundle& b) {
                return b.ProductBundleID == targetID;
            })
                                  : nullptr;
        if (bundle) ShowBundleDetail(bundle->ProductBundleID, bundle->ProductName());
        co_return;
    }
    ShowView(targetAction == ShopHelper::SHOP_ACTION_MUSIC_SINGLE ? "popup.shopmanager.music.single" : "popup.shopmanager.music.pack");
    co_return;
}

void ControlShopContentMusic::CloseProductBundleDetail() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close");
    ShowBundleDetail(0, {});
}

void ControlShopContentMusic::ShowBundleDetail(int32_t bundleID, const std::string& name) {
    openBundleID = bundleID;
    if (!TextBundleDetail) return;
    TextBundleDetail->GetGameObject().SetActive(bundleID != 0);
    TextBundleDetail->SetText(bundleID != 0 ? L::Get("popup.shopmanager.music.bundledetail", name) : std::string());
}

}  // namespace Tonvale::UI
