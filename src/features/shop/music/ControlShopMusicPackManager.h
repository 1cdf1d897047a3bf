/*
 * Declares two parallel shop managers that differ in what a row sells: a pack or a single track.
 * Setup must run first, since it creates the row pool and connects the panel and the buy button.
 * After that SetTargetItem, row taps and panel events change the current row, and RefreshUI shows
 * the buy controls for it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/music/ControlShopMusicContentBase.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "ui/kit/lists/ControlItemPooling.h"

namespace engine {
class ScrollRect;
}

namespace Tonvale::UI {

class CRichText;
class ControlProductSaleProductBundle;
class ControlPurchaseButton;
class ControlShopMusicPackItem;
class ControlShopMusicSingleItem;
class ControlShopMusicTrackInfo;
class ControlVovireSale;

// The pack shop: the music pack products, unbought first, beside the shared track panel, the selected
// pack's track count, its membership sale mark, its bundle's link and its buy button.
class ControlShopMusicPackManager : public ControlShopMusicContentBase {
public:
    // Passed with a row's index to compute where the list scrolls; the single-track list has its
    // own value.
    static constexpr float ITEM_HEIGHT = 70.0f;
    // In seconds, for the tween that brings a row into view.
    static constexpr float SCROLL_MOVE_DURATION = 0.2f;

    Tonvale::ShopMusicContentType ShopMusicContentType() const override { return Tonvale::ShopMusicContentType::PACK; }
    void Setup(int64_t targetID) override;
    // An ID below 1, or one that no row holds, selects the first row.
    void SetTargetItem(int64_t targetID) override;

    void InitUI();
    void RefreshProductList();
    void RefreshUI();
    void ActionSelectPackItem(ControlShopMusicPackItem& row);
    // Selects by the pack alone; the track is ignored.
    void ActionPreviewScrollEnd(const std::optional<Models::Pack>& pack, const std::optional<Models::Track>& track);
    void OnClickPurchaseProduct();
    engine::Task<void> PurchaseProductAsync();
    // Rebuilds the rows and reselects the product by ID, because the row that held it may hold
    // another one afterwards.
    void RefreshUIAfterPurchase();

    // Null when the list is empty, or when the panel reports a pack that no row holds.
    ControlShopMusicPackItem* Selected() const { return currentShopMusicPackItem.Get(); }
    // Empty until InitUI has created the pool.
    const std::vector<engine::Ref<ControlShopMusicPackItem>>& Rows() const;

    engine::Ref<UI::ControlShopMusicTrackInfo> ControlShopMusicTrackInfo;
    engine::Ref<CRichText> TextTrackCount;
    engine::Ref<engine::ScrollRect> ScrollPack;
    engine::Ref<ControlShopMusicPackItem> PackItemTemplate;
    // Created by the first InitUI and kept for later Setup calls.
    std::unique_ptr<VodiVoza::UI::ControlItemPooling<ControlShopMusicPackItem>> ControlItemPooling;
    engine::Ref<UI::ControlVovireSale> ControlVovireSale;
    engine::Ref<UI::ControlPurchaseButton> ControlPurchaseButton;
    engine::Ref<UI::ControlProductSaleProductBundle> ControlProductSaleProductBundle;
    // Cleared at each list refresh, since pooled rows change their product.
    engine::Ref<ControlShopMusicPackItem> currentShopMusicPackItem;
    // The packs handed to the panel, in row order; rows without a pack are left out.
    std::vector<Models::Pack> packList;

private:
    // Changes the highlight and the current row without telling the track panel.
    void Select(ControlShopMusicPackItem* row);
};

// The single-track shop: the single-track products, unbought first, beside the shared track panel and
// the selected track's buy button.
class ControlShopMusicSingleManager : public ControlShopMusicContentBase {
public:
    static constexpr float ITEM_HEIGHT = 72.0f;
    static constexpr float SCROLL_MOVE_DURATION = 0.2f;

    Tonvale::ShopMusicContentType ShopMusicContentType() const override { return Tonvale::ShopMusicContentType::SINGLE; }
    void Setup(int64_t targetID) override;
    void SetTargetItem(int64_t targetID) override;

    void InitUI();
    void RefreshProductList();
    void RefreshUI();
    void ActionSelectSingleItem(ControlShopMusicSingleItem& row);
    // Selects by the track alone; the pack is ignored.
    void ActionPreviewScrollEnd(const std::optional<Models::Pack>& pack, const std::optional<Models::Track>& track);
    void OnClickPurchaseProduct();
    engine::Task<void> PurchaseProductAsync();
    void RefreshUIAfterPurchase();

    ControlShopMusicSingleItem* Selected() const { return currentShopMusicSingleItem.Get(); }
    const std::vector<engine::Ref<ControlShopMusicSingleItem>>& Rows() const;

    engine::Ref<UI::ControlShopMusicTrackInfo> ControlShopMusicTrackInfo;
    engine::Ref<engine::ScrollRect> ScrollSingle;
    engine::Ref<ControlShopMusicSingleItem> SingleItemTemplate;
    std::unique_ptr<VodiVoza::UI::ControlItemPooling<ControlShopMusicSingleItem>> ControlItemPooling;
    engine::Ref<UI::ControlPurchaseButton> ControlPurchaseButton;
    engine::Ref<ControlShopMusicSingleItem> currentShopMusicSingleItem;
    // The tracks handed to the panel, in row order; rows without a track are left out.
    std::vector<Models::Track> trackList;

private:
    void Select(ControlShopMusicSingleItem* row);
};

}  // namespace Tonvale::UI
