/*
 * Runs the two music shop lists, one for pack products and one for single-track products, with the
 * same flow in both classes. Setup prepares the pool and callbacks, fills the rows, hands their
 * packs or tracks to the track panel and selects a target row. Selection then travels both ways: a
 * tapped shop row moves the panel, and a row reached in the panel comes back through
 * actionScrollEnd and moves the shop list. The current row is the state that the refresh and the
 * purchase task read. A successful purchase rebuilds the list and reselects by product ID.
 */
#include "features/shop/music/ControlShopMusicPackManager.h"

#include <memory>

#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/TabShopHelper.h"
#include "features/shop/membership/ControlVovireSale.h"
#include "features/shop/music/ControlProductSaleProductBundle.h"
#include "features/shop/music/ControlShopMusicPackItem.h"
#include "features/shop/music/ControlShopMusicTrackInfo.h"
#include "features/shop/music/ShopMusicPurchase.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/shop/Product.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

// Parts are optional references, so a null one is skipped instead of being dereferenced.
void ShowManagerPart(engine::Component* part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

// Unbought first, then by Order; equal keys keep the catalogue's order.
std::vector<Models::Product> SingleTrackProducts() {
    std::vector<Models::Product> products;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Products) return products;
    // Pairs each product with its bought state, so IsPurchased is read once per product and not
    // again inside the comparator. An unbought product of order 5, a bought one of order 1 and an
    // unbought one of order 2 come out as 2, 5, 1.
    std::vector<std::pair<bool, Models::Product>> keyed;
    for (const Models::Product& product : *user->Products)
        if (product.IsReleased() && product.Category() == Models::ProductCategory::SINGLE_TRACK) keyed.emplace_back(product.IsPurchased(), product);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return !a.first;
        return a.second.Order() < b.second.Order();
    });
    products.reserve(keyed.size());
    for (auto& entry : keyed) products.push_back(std::move(entry.second));
    return products;
}

// The row of the product, else row 0.
template <class Row>
Row* ManagerTargetRow(const std::vector<engine::Ref<Row>>& rows, int64_t targetID) {
    if (rows.empty()) return nullptr;
    // IDs below 1 mean no target, which is what RefreshUIAfterPurchase passes when no product is
    // selected. An ID that matches no row ends at the same fallback, and an empty list gives null.
    if (targetID >= 1)
        for (const auto& row : rows)
            if (row && row->CurrentProduct && row->CurrentProduct->ProductID() == targetID) return row.Get();
    return rows.front().Get();
}

// Rows() returns a reference, so before the pool exists it needs a vector that outlives the call;
// the static empty one serves for that.
template <class Row>
const std::vector<engine::Ref<Row>>& ManagerRows(const std::unique_ptr<VodiVoza::UI::ControlItemPooling<Row>>& pool) {
    static const std::vector<engine::Ref<Row>> none;
    return pool ? pool->GetItemList() : none;
}

// Turns the row's index and height into a normalized scroll position and tweens there over the
// given seconds.
void ManagerScrollTo(engine::ScrollRect* scroll, int32_t index, float itemHeight, float seconds) {
    if (!scroll) return;
    engine::tweens::VerticalNormalizedPosition(*scroll, Util::GetScrollVerticalPosition(*scroll, index, itemHeight), seconds);
}

}  // namespace

// Pack shop.

void ControlShopMusicPackManager::Setup(int64_t targetID) {
    // The order matters: rows come from the pool that InitUI builds, and SetTargetItem searches
    // the rows that RefreshProductList has just filled.
    InitUI();
    RefreshProductList();
    SetTargetItem(targetID);
}

void ControlShopMusicPackManager::InitUI() {
    // Assigned on every call, ahead of the isInitialized check, because the panel holds a single
    // actionScrollEnd. When both shops use the same panel, the one set up last receives its
    // events.
    if (ControlShopMusicTrackInfo)
        ControlShopMusicTrackInfo->actionScrollEnd = [this](std::optional<Models::Pack> pack, std::optional<Models::Track> track) {
            ActionPreviewScrollEnd(pack, track);
        };
    if (ScrollPack) ScrollPack->SetVerticalNormalizedPosition(1.0f);
    // What follows must run once: a second subscription would start two purchase tasks from one
    // click.
    if (isInitialized) return;
    isInitialized = true;
    // The callback gives a pooled row its tap action, which passes the tapped row itself to
    // ActionSelectPackItem.
    ControlItemPooling = std::make_unique<VodiVoza::UI::ControlItemPooling<ControlShopMusicPackItem>>(
        PackItemTemplate, ScrollPack ? ScrollPack->content : engine::Ref<engine::RectTransform>(),
        [this](ControlShopMusicPackItem& row) { row.SetAction([this](ControlShopMusicPackItem& r) { ActionSelectPackItem(r); }); });
    if (ControlPurchaseButton && ControlPurchaseButton->ButtonSelf)
        AddSubscription(ControlPurchaseButton->ButtonSelf->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickPurchaseProduct(); }));
}

const std::vector<engine::Ref<ControlShopMusicPackItem>>& ControlShopMusicPackManager::Rows() const { return ManagerRows(ControlItemPooling); }

void ControlShopMusicPackManager::RefreshProductList() {
    if (ControlItemPooling) ControlItemPooling->HideAllItems();
    // Pooled rows are about to be filled with other products, so a kept reference could point at
    // the wrong one. The reset also lets the same product be selected again, since
    // ActionSelectPackItem ignores the product that is already current.
    currentShopMusicPackItem = nullptr;
    packList.clear();
    const std::vector<Models::Product> products =
        Helper::TabShopHelper::GetProductListFromTabSubItemType(TabShopSubItemType::MUSICPACK, TabShopType::MUSICPACK);
    for (const Models::Product& product : products) {
        ControlShopMusicPackItem* row = ControlItemPooling ? ControlItemPooling->GetItem() : nullptr;
        if (!row) break;
        row->Setup(product);
        // A product without a pack still gets a row but adds nothing here, so positions in
        // packList can differ from row positions.
        if (row->CurrentPack) packList.push_back(*row->CurrentPack);
    }
    // Runs for an empty list too, which clears what the panel showed before.
    if (ControlShopMusicTrackInfo) ControlShopMusicTrackInfo->LoadTrackItemsFromPackList(packList);
}

void ControlShopMusicPackManager::SetTargetItem(int64_t targetID) {
    if (ControlShopMusicPackItem* row = ManagerTargetRow(Rows(), targetID)) ActionSelectPackItem(*row);
}

// Moves the highlight and the current row, nothing else; the callers update the panel and the buy
// controls. Null leaves no row selected.
void ControlShopMusicPackManager::Select(ControlShopMusicPackItem* row) {
    if (currentShopMusicPackItem) currentShopMusicPackItem->SetUISelect(false);
    currentShopMusicPackItem = row;
    if (row) row->SetUISelect(true);
}

void ControlShopMusicPackManager::ActionSelectPackItem(ControlShopMusicPackItem& row) {
    // Compares product IDs, not row addresses. Tapping the current product again leaves the
    // panel's scroll position and any running preview alone.
    if (currentShopMusicPackItem && currentShopMusicPackItem->CurrentProduct && row.CurrentProduct &&
        currentShopMusicPackItem->CurrentProduct->ProductID() == row.CurrentProduct->ProductID())
        return;
    Select(&row);
    if (ControlShopMusicTrackInfo && row.CurrentPack) ControlShopMusicTrackInfo->ActionSelectShopItemPack(*row.CurrentPack);
    RefreshUI();
}

void ControlShopMusicPackManager::RefreshUI() {
    if (!currentShopMusicPackItem || !currentShopMusicPackItem->CurrentProduct) return;
    const Models::Product& product = *currentShopMusicPackItem->CurrentProduct;
    // A product without a pack is counted with pack ID -1.
    const int64_t packID = currentShopMusicPackItem->CurrentPack ? currentShopMusicPackItem->CurrentPack->PackID : -1;
    if (TextTrackCount) TextTrackCount->SetText(engine::Format("{0} Tracks", ReleasedTrackCount(packID)));
    const bool bought = product.IsPurchased();
    ShowManagerPart(ControlPurchaseButton.Get(), !bought);
    ShowManagerPart(ControlVovireSale.Get(), !bought);
    // Set up before the return below, so the bundle part follows the selection for bought products
    // as well, while the price parts are filled only when they are shown.
    if (ControlProductSaleProductBundle) ControlProductSaleProductBundle->Setup(product);
    if (bought) return;
    if (ControlPurchaseButton) ControlPurchaseButton->Setup(product, false);
    if (ControlVovireSale) ControlVovireSale->SetVovireSale(product);
}

// Makes the shop list follow the track panel. It calls Select directly and not
// ActionSelectPackItem, which would scroll the panel back to the pack's title and stop the
// preview. If the pack is already current nothing moves; if no row holds it, the selection ends up
// empty.
void ControlShopMusicPackManager::ActionPreviewScrollEnd(const std::optional<Models::Pack>& pack, const std::optional<Models::Track>&) {
    if (!pack) return;
    if (currentShopMusicPackItem && currentShopMusicPackItem->CurrentPack && currentShopMusicPackItem->CurrentPack->PackID == pack->PackID)
        return;
    Select(nullptr);
    const auto& rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i] || !rows[i]->CurrentPack || rows[i]->CurrentPack->PackID != pack->PackID) continue;
        Select(rows[i].Get());
        ManagerScrollTo(ScrollPack.Get(), static_cast<int32_t>(i), ITEM_HEIGHT, SCROLL_MOVE_DURATION);
        RefreshUI();
        return;
    }
}

void ControlShopMusicPackManager::OnClickPurchaseProduct() {
    if (currentShopMusicPackItem) VodiVoza::LoomTaskExtension::Run(PurchaseProductAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlShopMusicPackManager::PurchaseProductAsync() {
    // The component may be gone when the purchase finishes, so self is tested after the wait
    // before members are used.
    engine::Ref<ControlShopMusicPackManager> self(this);
    if (!currentShopMusicPackItem || !currentShopMusicPackItem->CurrentProduct) co_return;
    auto buy = Shop::BuyMusicProductAsync(*currentShopMusicPackItem->CurrentProduct);
    const bool bought = co_await buy;
    if (bought && self) RefreshUIAfterPurchase();
}

void ControlShopMusicPackManager::RefreshUIAfterPurchase() {
    // Read before RefreshProductList, which clears the current row. 0 makes SetTargetItem fall
    // back to the first row.
    const int64_t id = currentShopMusicPackItem && currentShopMusicPackItem->CurrentProduct
                           ? currentShopMusicPackItem->CurrentProduct->ProductID()
                           : 0;
    RefreshProductList();
    SetTargetItem(id);
    RefreshUI();
}

// Single-track shop.

void ControlShopMusicSingleManager::Setup(int64_t targetID) {
    InitUI();
    RefreshProductList();
    SetTargetItem(targetID);
}

void ControlShopMusicSingleManager::InitUI() {
    // Takes over the panel's callback at each Setup, as the pack shop does, so that scroll ends
    // reach the shop now in use.
    if (ControlShopMusicTrackInfo)
        ControlShopMusicTrackInfo->actionScrollEnd = [this](std::optional<Models::Pack> pack, std::optional<Models::Track> track) {
            ActionPreviewScrollEnd(pack, track);
        };
    if (isInitialized) return;
    isInitialized = true;
    ControlItemPooling = std::make_unique<VodiVoza::UI::ControlItemPooling<ControlShopMusicSingleItem>>(
        SingleItemTemplate, ScrollSingle ? ScrollSingle->content : engine::Ref<engine::RectTransform>(),
        [this](ControlShopMusicSingleItem& row) { row.SetAction([this](ControlShopMusicSingleItem& r) { ActionSelectSingleItem(r); }); });
    if (ControlPurchaseButton && ControlPurchaseButton->ButtonSelf)
        AddSubscription(ControlPurchaseButton->ButtonSelf->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickPurchaseProduct(); }));
}

const std::vector<engine::Ref<ControlShopMusicSingleItem>>& ControlShopMusicSingleManager::Rows() const { return ManagerRows(ControlItemPooling); }

void ControlShopMusicSingleManager::RefreshProductList() {
    if (ControlItemPooling) ControlItemPooling->HideAllItems();
    // Cleared before the rows are refilled, for the same reason as in the pack shop.
    currentShopMusicSingleItem = nullptr;
    trackList.clear();
    for (const Models::Product& product : SingleTrackProducts()) {
        ControlShopMusicSingleItem* row = ControlItemPooling ? ControlItemPooling->GetItem() : nullptr;
        if (!row) break;
        row->Setup(product);
        // Keeps row order, as the panel lists these tracks one after another without title rows.
        if (row->CurrentTrack) trackList.push_back(*row->CurrentTrack);
    }
    if (ControlShopMusicTrackInfo) ControlShopMusicTrackInfo->LoadTrackItemsFromTrackList(trackList);
}

void ControlShopMusicSingleManager::SetTargetItem(int64_t targetID) {
    // With no rows there is no target, and the selection stays empty.
    if (ControlShopMusicSingleItem* row = ManagerTargetRow(Rows(), targetID)) ActionSelectSingleItem(*row);
}

void ControlShopMusicSingleManager::Select(ControlShopMusicSingleItem* row) {
    if (currentShopMusicSingleItem) currentShopMusicSingleItem->SetUISelect(false);
    currentShopMusicSingleItem = row;
    if (row) row->SetUISelect(true);
}

void ControlShopMusicSingleManager::ActionSelectSingleItem(ControlShopMusicSingleItem& row) {
    // A tap on the current product stops here, so its track is not scrolled to or loaded again.
    if (currentShopMusicSingleItem && currentShopMusicSingleItem->CurrentProduct && row.CurrentProduct &&
        currentShopMusicSingleItem->CurrentProduct->ProductID() == row.CurrentProduct->ProductID())
        return;
    Select(&row);
    if (ControlShopMusicTrackInfo && row.CurrentTrack) ControlShopMusicTrackInfo->ActionSelectShopItemTrack(*row.CurrentTrack);
    RefreshUI();
}

void ControlShopMusicSingleManager::RefreshUI() {
    // After RefreshProductList on an empty list there is no current row, and the button keeps its
    // last state.
    if (!currentShopMusicSingleItem || !currentShopMusicSingleItem->CurrentProduct) return;
    const Models::Product& product = *currentShopMusicSingleItem->CurrentProduct;
    const bool bought = product.IsPurchased();
    ShowManagerPart(ControlPurchaseButton.Get(), !bought);
    if (!bought && ControlPurchaseButton) ControlPurchaseButton->Setup(product, false);
}

// The pack argument is unused, because single-track rows are matched by TrackID. As in the pack
// shop, Select is called directly so the panel is not told to scroll in response to its own event.
void ControlShopMusicSingleManager::ActionPreviewScrollEnd(const std::optional<Models::Pack>&, const std::optional<Models::Track>& track) {
    if (!track) return;
    if (currentShopMusicSingleItem && currentShopMusicSingleItem->CurrentTrack && currentShopMusicSingleItem->CurrentTrack->TrackID == track->TrackID)
        return;
    Select(nullptr);
    const auto& rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i] || !rows[i]->CurrentTrack || rows[i]->CurrentTrack->TrackID != track->TrackID) continue;
        Select(rows[i].Get());
        // The match's position in Rows() is its place in the list, which gives the scroll target:
        // the third row has index 2.
        ManagerScrollTo(ScrollSingle.Get(), static_cast<int32_t>(i), ITEM_HEIGHT, SCROLL_MOVE_DURATION);
        RefreshUI();
        return;
    }
}

void ControlShopMusicSingleManager::OnClickPurchaseProduct() {
    // The task is not started without a selected row; PurchaseProductAsync then checks that the
    // row has a product.
    if (currentShopMusicSingleItem) VodiVoza::LoomTaskExtension::Run(PurchaseProductAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlShopMusicSingleManager::PurchaseProductAsync() {
    engine::Ref<ControlShopMusicSingleManager> self(this);
    if (!currentShopMusicSingleItem || !currentShopMusicSingleItem->CurrentProduct) co_return;
    auto buy = Shop::BuyMusicProductAsync(*currentShopMusicSingleItem->CurrentProduct);
    const bool bought = co_await buy;
    if (bought && self) RefreshUIAfterPurchase();
}

void ControlShopMusicSingleManager::RefreshUIAfterPurchase() {
    // A bought single moves behind the unbought ones when the list is rebuilt, so it has to be
    // found by ID. If product 42 was in row 0, SetTargetItem(42) selects it wherever it now
    // stands.
    const int64_t id = currentShopMusicSingleItem && currentShopMusicSingleItem->CurrentProduct
                           ? currentShopMusicSingleItem->CurrentProduct->ProductID()
                           : 0;
    RefreshProductList();
    SetTargetItem(id);
    RefreshUI();
}

}  // namespace Tonvale::UI
