#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/music/ControlShopMusicContentBase.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/shop/ProductBundle.h"
#include "ui/kit/lists/ControlItemPooling.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace Tonvale::Models {
class RewardItem;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlAddressableImageLoader;
class ControlPurchaseButton;
class ControlShopMusicPackItem;
class ControlShopMusicTrackInfo;

// A bundle's row: its banner, name, prices before and after its discount, track count, bought mark
// and new badge. A tap clears the badge for the player and opens the bundle.
class ControlShopMusicBundleItem : public engine::Component {
public:
    static constexpr float MONEYTYPE_COMMON_PRICE_POSITION_X = 10.0f;

    void Awake() override;
    void Setup(const Models::ProductBundle& bundle);
    void RefreshUI();
    void SetAction(std::function<void(ControlShopMusicBundleItem&)> action) { actionSelect = std::move(action); }
    void OnClickSelf();

    engine::Ref<engine::GameObject> RectBanner;
    engine::Ref<engine::GameObject> RectPricePurchased;
    engine::Ref<engine::GameObject> RectNotPurchased;
    engine::Ref<CRichText> TextName;
    engine::Ref<CRichText> TextOriginalPrice;
    engine::Ref<CRichText> TextFinalPrice;
    engine::Ref<CImage> ImageMoneyType;
    engine::Ref<engine::GameObject> RectPurchased;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::GameObject> RectTrackCount;
    engine::Ref<CRichText> TextTrackCount;
    engine::Ref<CRichText> TextTrackCount2;
    engine::Ref<engine::GameObject> RectSale;
    engine::Ref<CRichText> TextSale;
    engine::Ref<engine::GameObject> RectAlarm;

    std::optional<Models::ProductBundle> CurrentProductBundle;
    std::function<void(ControlShopMusicBundleItem&)> actionSelect;
    // The banner placed under RectBanner; replaced, not stacked, when the row is refreshed.
    engine::Ref<engine::GameObject> banner;

private:
    engine::Task<void> LoadBannerAsync(std::string key);
    uint32_t bannerLoad = 0;
};

// A currency the bundle gives besides its packs: its picture and amount.
class ControlShopMusicBundleCurrencyItem : public engine::Component {
public:
    void Setup(const Models::RewardItem& rewardItem);

    engine::Ref<UI::ControlAddressableImageLoader> ControlAddressableImageLoader;
    engine::Ref<CRichText> TextAmount;
};

// The bundle shop: the bundles still to buy, and a chosen bundle's detail with its packs (whose tracks
// fill the shared track panel), the currencies it adds, its price and its buy button. With no bundle
// left it asks the music content to hide its sub-tab.
class ControlShopMusicBundleManager : public ControlShopMusicContentBase {
public:
    Tonvale::ShopMusicContentType ShopMusicContentType() const override { return Tonvale::ShopMusicContentType::BUNDLE; }
    // Runs SetupAsync as a frame task and returns at once.
    void Setup(int64_t targetID) override;
    void SetTargetItem(int64_t targetID) override;
    engine::Task<void> SetupAsync(int64_t targetID);

    void SetAction(std::function<void()> action) { actionHideProductBundle = std::move(action); }
    void InitUI();
    void RefreshUI();
    void RefreshProductBundleItem();
    void SetUIContent();
    void SetProductBundleDetail(const Models::ProductBundle& bundle);
    void ActionSelectBundleItem(ControlShopMusicBundleItem& row);
    void ActionSelectPackItem(ControlShopMusicPackItem& row);
    void ActionPreviewScrollEnd(const std::optional<Models::Pack>& pack, const std::optional<Models::Track>& track);
    // Back to the list without a sound; CloseBundleDetail plays "sfx/sfx_close" first.
    void ActionCloseBundleDetail();
    void CloseBundleDetail();
    void OnClickPurchaseProductBundle();
    engine::Task<void> PurchaseProductBundleAsync();

    const std::vector<engine::Ref<ControlShopMusicBundleItem>>& BundleRows() const;
    const std::vector<engine::Ref<ControlShopMusicPackItem>>& PackRows() const;
    const std::vector<engine::Ref<ControlShopMusicBundleCurrencyItem>>& CurrencyRows() const;

    engine::Ref<engine::GameObject> RectBundle;
    engine::Ref<engine::ScrollRect> ScrollBundleItem;
    engine::Ref<ControlShopMusicBundleItem> BundleItemTemplate;
    std::unique_ptr<VodiVoza::UI::ControlItemPooling<ControlShopMusicBundleItem>> ControlItemPoolingBundleItem;
    engine::Ref<engine::GameObject> RectDetail;
    engine::Ref<CButton> ButtonBackDetail;
    engine::Ref<CRichText> TextTrackCount;
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Ref<ControlShopMusicPackItem> PackItemTemplate;
    std::unique_ptr<VodiVoza::UI::ControlItemPooling<ControlShopMusicPackItem>> ControlItemPoolingPackItem;
    engine::Ref<ControlShopMusicPackItem> currentControlShopMusicPackItem;
    engine::Ref<ControlShopMusicBundleCurrencyItem> CurrencyItemTemplate;
    std::unique_ptr<VodiVoza::UI::ControlItemPooling<ControlShopMusicBundleCurrencyItem>> ControlItemPoolingBundleCurrencyItem;
    engine::Ref<UI::ControlShopMusicTrackInfo> ControlShopMusicTrackInfo;
    engine::Ref<UI::ControlPurchaseButton> ControlPurchaseButton;

    std::vector<Models::ProductBundle> productBundleList;
    std::optional<Models::ProductBundle> currentProductBundle;
    std::function<void()> actionHideProductBundle;
    bool IsBundleDetailOpened = false;
};

}  // namespace Tonvale::UI
