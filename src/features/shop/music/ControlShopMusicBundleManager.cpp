/*
 * Shows the bundles still to buy and, for a chosen one, its packs, currencies, price and buy
 * button in place of the list. The manager's setup waits a frame, builds the row pools once,
 * refills the list from the user's data and then opens the target bundle if the list has it.
 * IsBundleDetailOpened and currentProductBundle hold which view is up, and SetUIContent turns them
 * into visibility and drives the shared track panel. Pack selection runs both ways: a chosen row
 * is passed to the panel, and the panel's scroll end moves the highlight. A successful purchase
 * closes the detail and refills the list, and an empty list fires actionHideProductBundle.
 */
#include "features/shop/music/ControlShopMusicBundleManager.h"

#include <algorithm>
#include <memory>

#include "engine/base/Content.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/ProductHelper.h"
#include "features/shop/ShopHelper.h"
#include "features/shop/music/ControlShopMusicPackItem.h"
#include "features/shop/music/ControlShopMusicTrackInfo.h"
#include "features/shop/music/ShopMusicPurchase.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/RewardItem.h"
#include "models/shop/Product.h"
#include "net/User.h"
#include "ui/kit/deco/ControlSaleLabelItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

void ShowBundlePart(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// Overload for widgets held as components: it switches the whole game object, and a null pointer
// is skipped like an unset part.
void ShowBundlePart(engine::Component* part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

template <class Row>
const std::vector<engine::Ref<Row>>& PoolRowsOf(const std::unique_ptr<VodiVoza::UI::ControlItemPooling<Row>>& pool) {
    // Static, so the returned reference stays valid after the call; the row getters can therefore
    // be used before InitUI has made the pools and give an empty list.
    static const std::vector<engine::Ref<Row>> none;
    return pool ? pool->GetItemList() : none;
}

// The released tracks of the released packs of the bundle's released music pack products.
int32_t BundleTrackCount(const Models::ProductBundle& bundle) {
    const std::shared_ptr<User> user = Global::User();
    // A count of 0 also makes the row hide its track count.
    if (!user) return 0;
    int32_t count = 0;
    // Packs add up: a bundle with packs of 5 and 7 released tracks plus a currency product gives
    // 12, as the currency fails the category test below.
    for (const std::string& key : bundle.ProductKeys) {
        const Models::Product* product =
            FirstOf(user->Products, [&key](const Models::Product& p) { return p.IsReleased() && p.ProductKey() == key; });
        // The pack key is optional, so it has to be tested here before it is dereferenced below.
        if (!product || product->Category() != Models::ProductCategory::MUSIC_PACK || !product->PackItemKey()) continue;
        const std::string& packKey = *product->PackItemKey();
        const Models::Pack* pack =
            FirstOf(user->Packs, [&packKey](const Models::Pack& p) { return p.IsReleased() && p.PackItemKey && *p.PackItemKey == packKey; });
        if (pack) count += ReleasedTrackCount(pack->PackID);
    }
    return count;
}

}  // namespace

// Bundle row.

void ControlShopMusicBundleItem::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickSelf(); }));
}

// The row keeps its own copy of the bundle, so it doesn't depend on the manager's list, which is
// cleared and refilled on refresh.
void ControlShopMusicBundleItem::Setup(const Models::ProductBundle& bundle) {
    CurrentProductBundle = bundle;
    RefreshUI();
}

void ControlShopMusicBundleItem::RefreshUI() {
    if (!CurrentProductBundle) return;
    const Models::ProductBundle& bundle = *CurrentProductBundle;
    if (TextName) TextName->SetText(bundle.ProductName());
    const bool bought = bundle.IsPurchased();
    ShowBundlePart(RectPurchased, bought);
    ShowBundlePart(RectNotPurchased, !bought);
    // Runs on its own while the rest of the row is filled; the previous banner stays up until the
    // new one has loaded.
    StartTask(LoadBannerAsync(bundle.Key));
    const int32_t tracks = BundleTrackCount(bundle);
    ShowBundlePart(RectTrackCount, tracks > 0);
    const std::string trackText = engine::Format("{0} Tracks", tracks);
    if (TextTrackCount) TextTrackCount->SetText(trackText);
    if (TextTrackCount2) TextTrackCount2->SetText(trackText);
    ShowBundlePart(RectAlarm, Helper::ShopHelper::IsNeedShowPorductBundleAlarm(bundle));
    // A bought bundle needs no sale mark or currency icon, and the return leaves the price texts
    // as they were.
    if (bought) {
        ShowBundlePart(RectSale, false);
        ShowBundlePart(RectPricePurchased, true);
        ShowBundlePart(ImageMoneyType.Get(), false);
        return;
    }
    ShowBundlePart(RectSale, true);
    if (TextSale) TextSale->SetText(engine::Format("-{0}%", bundle.DiscountPercentage));
    if (TextOriginalPrice) TextOriginalPrice->SetText(std::to_string(bundle.GetOriginalPrice()));
    if (TextFinalPrice) TextFinalPrice->SetText(std::to_string(bundle.GetFinalPrice()));
    if (ImageMoneyType) {
        ShowBundlePart(ImageMoneyType.Get(), true);
        // The sprite name is built from the bundle's money type, so a type "x" needs a resource
        // called "sprite/itemicon/itemicon_x".
        ImageMoneyType->SetSprite(engine::Content::LoadResource<engine::Sprite>("sprite/itemicon/itemicon_" + bundle.MoneyType));
    }
    // Moves the price along x and keeps the y and z it already has.
    if (TextFinalPrice) {
        engine::Transform& transform = TextFinalPrice->GetGameObject().GetTransform();
        engine::Vector3 position = transform.LocalPosition();
        position.x = MONEYTYPE_COMMON_PRICE_POSITION_X;
        transform.SetLocalPosition(position);
    }
}

// Loads the banner prefab for the bundle key and puts it in place of the old one. The key is taken
// by value because the coroutine goes on after the caller's string may be gone, and self tells
// after the wait whether the row still exists.
engine::Task<void> ControlShopMusicBundleItem::LoadBannerAsync(std::string key) {
    engine::Ref<ControlShopMusicBundleItem> self(this);
    // Numbers the loads so that the latest one wins. If loads 1 and 2 overlap and 2 ends first, 2
    // is placed; when 1 ends it finds bannerLoad at 2 and drops its own instance.
    const uint32_t load = ++bannerLoad;
    VodiVoza::InstantiateGameObject loader(engine::Format("product_prefab.{0}", key));
    co_await loader.Load();
    engine::Ref<engine::GameObject> instance = loader.ResultGameObject;
    // A load that gives no object leaves the old banner where it is.
    if (!instance) co_return;
    // A later refresh (or a gone row) wins: this banner is not placed.
    if (!self || load != bannerLoad) {
        // The instance already exists at this point, so it has to be destroyed here or it would be
        // left over without an owner.
        engine::Destroy(instance.Get());
        co_return;
    }
    // The old banner goes once its successor is ready, so the row has no empty gap during loading.
    if (banner) engine::Destroy(banner.Get());
    banner = instance;
    instance->SetParent(RectBanner ? RectBanner.Get() : &GetGameObject(), false);
    // Position and scale are relative to the parent, so they are reset after the parent is set.
    instance->GetTransform().SetLocalPosition({0, 0, 0});
    instance->GetTransform().SetLocalScale({1, 1, 1});
}

void ControlShopMusicBundleItem::OnClickSelf() {
    if (CurrentProductBundle) {
        // Saved before the badge is asked for again, since the answer should already count this
        // tap.
        Helper::ShopHelper::SaveProductBundleShown(*CurrentProductBundle);
        ShowBundlePart(RectAlarm, Helper::ShopHelper::IsNeedShowPorductBundleAlarm(*CurrentProductBundle));
    }
    if (actionSelect) actionSelect(*this);
}

// Currency row.

void ControlShopMusicBundleCurrencyItem::Setup(const Models::RewardItem& rewardItem) {
    if (ControlAddressableImageLoader) ControlAddressableImageLoader->StartTask(ControlAddressableImageLoader->LoadImageFromRewardItem(rewardItem));
    if (TextAmount) TextAmount->SetText(std::to_string(rewardItem.Value));
}

// Bundle shop.

void ControlShopMusicBundleManager::Setup(int64_t targetID) { VodiVoza::LoomTaskExtension::Run(SetupAsync(targetID), VodiVoza::LoomTaskLevel::LEVEL_0); }

// Refills the shop one frame after the request; self guards against the component being destroyed
// during that frame. The target comes last because SetTargetItem searches productBundleList, which
// RefreshUI fills.
engine::Task<void> ControlShopMusicBundleManager::SetupAsync(int64_t targetID) {
    engine::Ref<ControlShopMusicBundleManager> self(this);
    co_await engine::NextFrame();
    if (!self) co_return;
    InitUI();
    RefreshUI();
    SetTargetItem(targetID);
}

void ControlShopMusicBundleManager::InitUI() {
    // Set on every setup, ahead of the guard below, because the track panel is shared and holds
    // one scroll-end action: whoever set it last receives the scrolls.
    if (ControlShopMusicTrackInfo)
        ControlShopMusicTrackInfo->actionScrollEnd = [this](std::optional<Models::Pack> pack, std::optional<Models::Track> track) {
            ActionPreviewScrollEnd(pack, track);
        };
    // Pools and click subscriptions are made once; a second pass would subscribe the buttons again
    // and run their handlers twice for one tap.
    if (isInitialized) return;
    isInitialized = true;
    ControlItemPoolingBundleItem = std::make_unique<VodiVoza::UI::ControlItemPooling<ControlShopMusicBundleItem>>(
        BundleItemTemplate, ScrollBundleItem ? ScrollBundleItem->content : engine::Ref<engine::RectTransform>(),
        [this](ControlShopMusicBundleItem& row) { row.SetAction([this](ControlShopMusicBundleItem& r) { ActionSelectBundleItem(r); }); });
    // Pack rows and currency rows are both placed under the detail scroll's content.
    const engine::Ref<engine::RectTransform> detailContent = ScrollRect ? ScrollRect->content : engine::Ref<engine::RectTransform>();
    ControlItemPoolingPackItem = std::make_unique<VodiVoza::UI::ControlItemPooling<ControlShopMusicPackItem>>(
        PackItemTemplate, detailContent, [this](ControlShopMusicPackItem& row) {
            row.SetAction([this](ControlShopMusicPackItem& r) { ActionSelectPackItem(r); });
            // The pack row's own setup and selection code doesn't touch RectSale, so it stays off
            // when the row is filled again.
            if (row.RectSale) row.RectSale->SetActive(false);
        });
    ControlItemPoolingBundleCurrencyItem =
        std::make_unique<VodiVoza::UI::ControlItemPooling<ControlShopMusicBundleCurrencyItem>>(CurrencyItemTemplate, detailContent);
    if (ButtonBackDetail) AddSubscription(ButtonBackDetail->OnClickAsObservable().Subscribe([this](engine::Unit) { CloseBundleDetail(); }));
    if (ControlPurchaseButton && ControlPurchaseButton->ButtonSelf)
        AddSubscription(
            ControlPurchaseButton->ButtonSelf->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickPurchaseProductBundle(); }));
}

const std::vector<engine::Ref<ControlShopMusicBundleItem>>& ControlShopMusicBundleManager::BundleRows() const {
    return PoolRowsOf(ControlItemPoolingBundleItem);
}
const std::vector<engine::Ref<ControlShopMusicPackItem>>& ControlShopMusicBundleManager::PackRows() const {
    return PoolRowsOf(ControlItemPoolingPackItem);
}
const std::vector<engine::Ref<ControlShopMusicBundleCurrencyItem>>& ControlShopMusicBundleManager::CurrencyRows() const {
    return PoolRowsOf(ControlItemPoolingBundleCurrencyItem);
}

// Refills the list first, as the last step depends on it. An open detail is then filled again from
// the stored bundle, and the hide action fires when no bundle is left, which includes having no
// user.
void ControlShopMusicBundleManager::RefreshUI() {
    RefreshProductBundleItem();
    SetUIContent();
    // Passes a copy, because SetProductBundleDetail assigns its argument to currentProductBundle
    // and would otherwise be reading from the object it writes.
    if (IsBundleDetailOpened && currentProductBundle) SetProductBundleDetail(Models::ProductBundle(*currentProductBundle));
    if (productBundleList.empty() && actionHideProductBundle) actionHideProductBundle();
}

// Hides the pooled rows before taking them again, then keeps the bundles that are released and not
// yet bought.
void ControlShopMusicBundleManager::RefreshProductBundleItem() {
    if (ControlItemPoolingBundleItem) ControlItemPoolingBundleItem->HideAllItems();
    currentControlShopMusicPackItem = nullptr;
    productBundleList.clear();
    const std::shared_ptr<User> user = Global::User();
    if (user && user->ProductBundles)
        for (const Models::ProductBundle& bundle : *user->ProductBundles)
            if (bundle.IsReleased() && !bundle.IsPurchased()) productBundleList.push_back(bundle);
    // Stable, so bundles with equal Order keep the order of the user's data: A, B, C with orders
    // 2, 1, 2 come out as B, A, C.
    std::stable_sort(productBundleList.begin(), productBundleList.end(),
                     [](const Models::ProductBundle& a, const Models::ProductBundle& b) { return a.Order < b.Order; });
    for (const Models::ProductBundle& bundle : productBundleList)
        if (ControlShopMusicBundleItem* row = ControlItemPoolingBundleItem ? ControlItemPoolingBundleItem->GetItem() : nullptr)
            row->Setup(bundle);
}

// Puts the two fields that hold the view on screen: list and detail exclude each other, and the
// track panel goes with the detail. Change the fields before calling this.
void ControlShopMusicBundleManager::SetUIContent() {
    ShowBundlePart(RectBundle, !IsBundleDetailOpened);
    ShowBundlePart(RectDetail, IsBundleDetailOpened);
    if (!ControlShopMusicTrackInfo) return;
    if (ControlShopMusicTrackInfo->RectMianRoot) ControlShopMusicTrackInfo->RectMianRoot->GetGameObject().SetActive(IsBundleDetailOpened);
    // With the detail open the panel gets the bundle's tracks; back on the list the preview is
    // paused, as its panel is now hidden.
    if (IsBundleDetailOpened && currentProductBundle) ControlShopMusicTrackInfo->LoadTrackItemsFromProductBundle(*currentProductBundle);
    else if (!IsBundleDetailOpened) ControlShopMusicTrackInfo->PauseTrackPreview();
}

// Opens or refills the detail of a bundle. The state is stored first because SetUIContent reads
// it.
void ControlShopMusicBundleManager::SetProductBundleDetail(const Models::ProductBundle& bundle) {
    currentProductBundle = bundle;
    IsBundleDetailOpened = true;
    SetUIContent();
    if (ControlItemPoolingPackItem) ControlItemPoolingPackItem->HideAllItems();
    // Forgets the old selection, or ActionSelectPackItem would see the same product when a bundle
    // is opened again and return without highlighting the row or telling the panel.
    currentControlShopMusicPackItem = nullptr;
    int32_t tracks = 0;
    for (const Models::Product& product : Helper::ProductHelper::GetPackProductListFromProductBundle(bundle)) {
        ControlShopMusicPackItem* row = ControlItemPoolingPackItem ? ControlItemPoolingPackItem->GetItem() : nullptr;
        if (!row) break;
        row->Setup(product);
        // Setup has just looked up the pack. A product with no matching pack still gets a row but
        // adds nothing; packs of 8 and 6 released tracks give "14 Tracks".
        if (row->CurrentPack) tracks += ReleasedTrackCount(row->CurrentPack->PackID);
    }
    if (TextTrackCount) TextTrackCount->SetText(engine::Format("{0} Tracks", tracks));
    const auto& packRows = PackRows();
    // SetUIContent has just shown the panel; this hides it again for a bundle without pack rows.
    if (ControlShopMusicTrackInfo && ControlShopMusicTrackInfo->RectMianRoot)
        ControlShopMusicTrackInfo->RectMianRoot->GetGameObject().SetActive(!packRows.empty());
    // The first pack starts out selected, so highlight and track panel agree as soon as the detail
    // opens.
    if (!packRows.empty() && packRows.front()) ActionSelectPackItem(*packRows.front());
    const bool bought = bundle.IsPurchased();
    ShowBundlePart(ControlPurchaseButton.Get(), !bought);
    if (!bought && ControlPurchaseButton) {
        ControlPurchaseButton->Setup(bundle);
        if (ControlPurchaseButton->CtrSale) ControlPurchaseButton->CtrSale->Setup(bundle);
    }
    if (ControlItemPoolingBundleCurrencyItem) ControlItemPoolingBundleCurrencyItem->HideAllItems();
    for (const Models::Product& product : Helper::ProductHelper::GetCurrencyProductListFromProductBundle(bundle)) {
        // The row shows the first item of a product, so a product without items is skipped before
        // front() is called on an empty list.
        if (product.ProductItems().empty()) continue;
        if (ControlShopMusicBundleCurrencyItem* row = ControlItemPoolingBundleCurrencyItem ? ControlItemPoolingBundleCurrencyItem->GetItem() : nullptr)
            row->Setup(product.ProductItems().front());
    }
}

// Opens the detail of the bundle with this ID. IDs below 1 mean no target, and an ID that isn't
// among the bundles still to buy leaves the view as it is.
void ControlShopMusicBundleManager::SetTargetItem(int64_t targetID) {
    if (targetID < 1) return;
    const auto found = std::find_if(productBundleList.begin(), productBundleList.end(),
                                    [targetID](const Models::ProductBundle& b) { return b.ProductBundleID == targetID; });
    if (found != productBundleList.end()) SetProductBundleDetail(Models::ProductBundle(*found));
}

void ControlShopMusicBundleManager::ActionSelectBundleItem(ControlShopMusicBundleItem& row) {
    if (row.CurrentProductBundle) SetProductBundleDetail(Models::ProductBundle(*row.CurrentProductBundle));
}

void ControlShopMusicBundleManager::ActionSelectPackItem(ControlShopMusicPackItem& row) {
    // Compares products rather than rows; tapping the selected pack again leaves the highlight and
    // the track panel alone.
    if (currentControlShopMusicPackItem && currentControlShopMusicPackItem->CurrentProduct && row.CurrentProduct &&
        currentControlShopMusicPackItem->CurrentProduct->ProductID() == row.CurrentProduct->ProductID())
        return;
    if (currentControlShopMusicPackItem) currentControlShopMusicPackItem->SetUISelect(false);
    currentControlShopMusicPackItem = &row;
    row.SetUISelect(true);
    if (ControlShopMusicTrackInfo && row.CurrentPack) ControlShopMusicTrackInfo->ActionSelectShopItemPack(*row.CurrentPack);
}

// The way back from the track panel: it moves the highlight to the pack the scroll ended on. It
// doesn't call ActionSelectPackItem, which would send the pack to the panel again and could start
// another scroll.
void ControlShopMusicBundleManager::ActionPreviewScrollEnd(const std::optional<Models::Pack>& pack, const std::optional<Models::Track>&) {
    if (!pack) return;
    if (currentControlShopMusicPackItem && currentControlShopMusicPackItem->CurrentPack &&
        currentControlShopMusicPackItem->CurrentPack->PackID == pack->PackID)
        return;
    // Cleared before the search, so a pack without a row leaves nothing highlighted. Going from
    // pack 12 to pack 15, row 12 loses its highlight and row 15 gains it.
    if (currentControlShopMusicPackItem) currentControlShopMusicPackItem->SetUISelect(false);
    currentControlShopMusicPackItem = nullptr;
    for (const auto& row : PackRows()) {
        if (!row || !row->CurrentPack || row->CurrentPack->PackID != pack->PackID) continue;
        currentControlShopMusicPackItem = row;
        row->SetUISelect(true);
        return;
    }
}

void ControlShopMusicBundleManager::ActionCloseBundleDetail() {
    // Closing twice does nothing, so a finished purchase can call this even if the player has
    // already gone back.
    if (!IsBundleDetailOpened) return;
    // Both fields change before SetUIContent, which then shows the list, hides the track panel and
    // pauses the preview.
    IsBundleDetailOpened = false;
    currentProductBundle.reset();
    if (currentControlShopMusicPackItem) currentControlShopMusicPackItem->SetUISelect(false);
    currentControlShopMusicPackItem = nullptr;
    SetUIContent();
}

void ControlShopMusicBundleManager::CloseBundleDetail() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close");
    ActionCloseBundleDetail();
}

void ControlShopMusicBundleManager::OnClickPurchaseProductBundle() {
    if (IsBundleDetailOpened && currentProductBundle && !currentProductBundle->IsPurchased())
        VodiVoza::LoomTaskExtension::Run(PurchaseProductBundleAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlShopMusicBundleManager::PurchaseProductBundleAsync() {
    // The purchase may outlast this component, so self is checked before any member is used again.
    engine::Ref<ControlShopMusicBundleManager> self(this);
    if (!currentProductBundle) co_return;
    auto buy = Shop::BuyMusicProductBundleAsync(*currentProductBundle);
    const bool bought = co_await buy;
    // A purchase that returns false leaves the detail open, so the player can try again.
    if (!bought || !self) co_return;
    // Has to come before RefreshUI, which would otherwise fill the detail of the bought bundle
    // again. The refill then drops that bundle, and if it was the last one the hide action fires.
    ActionCloseBundleDetail();
    RefreshUI();
}

}  // namespace Tonvale::UI
