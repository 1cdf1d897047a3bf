#include "features/shop/ProductHelper.h"

#include <memory>
#include <utility>

#include "features/gacha/items/ItemHelper.h"
#include "features/shop/PopupShopManager.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "models/account/RecordQueries.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/PackCategory.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/shop/Product.h"
#include "net/User.h"

namespace Tonvale::Helper {

float ProductHelper::GetBeforeDiscountPrice(float finalPrice, int32_t ratio) {
    return finalPrice * 100.0f / static_cast<float>(100 - ratio);
}

bool ProductHelper::IsProductPurchased(const Models::Product& product) { return Models::RecordQueries::IsProductPurchased(product); }

engine::Task<void> ProductHelper::ShowPopupNotEnoughMoney(std::string itemKey) {
    auto itemLess = UI::PopupManager::ShowItemLessPopup(std::move(itemKey));
    co_await itemLess;
}

engine::Task<void> ProductHelper::UnlockTrack(Models::Track track, std::function<void()> endAction) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    const Models::Pack* pack = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track.PackID; });
    const Models::Item* item = nullptr;
    if (pack && pack->PackCategory != Models::PackCategory::SINGLE && !user->GetPackUnlock(pack->PackID))
        item = pack->PackItemKey ? user->ItemOfKey(*pack->PackItemKey) : nullptr;
    else if (!user->GetTrackUnlock(track.TrackID))
        item = user->ItemOfKey(track.TrackItemKey);
    if (!item) co_return;
    auto obtain = ItemHelper::ObtainCategoryAskAndResult(*item, std::move(endAction));
    co_await obtain;
}

engine::Task<void> ProductHelper::ShowPopupShopFromProduct(Models::Product product) {
    auto shop = UI::PopupManager::ShowPopupAsync<UI::PopupShopManager>(
        UI::PopupShopManagerArgs(ShopTabType::TRADE, "none", product.ProductID()), true,
        VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await shop;
}

}  // namespace Tonvale::Helper
