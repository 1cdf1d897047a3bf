/*
 * Matches shop products to the user's packs and tracks by item key and shows them as pack rows and
 * single-track rows. Setup stores a copy of the product, looks up its pack or track, redraws the
 * row and leaves it unselected. A tap records the product as shown, redraws the badge and calls
 * the row's action; the highlight is left to that action, which can use SetUISelect. The lookups
 * read the current user at each call and give an empty result or 0 when there is none.
 */
#include "features/shop/music/ControlShopMusicPackItem.h"

#include <algorithm>
#include <memory>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/shop/ShopHelper.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/shop/ProductBundle.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/SlidingRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

void ShowPart(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// A row may have a plain title, a sliding one or both; whichever is set gets the same text.
void SetRowTitles(const engine::Ref<CRichText>& text, const engine::Ref<Tonvale::SlidingRichText>& sliding, const std::string& title) {
    if (text) text->SetText(title);
    if (sliding) sliding->Setup(title);
}

// Highlight on or off; a selected row's sliding title starts again from its start.
void SelectRowLook(const engine::Ref<engine::GameObject>& select, const engine::Ref<engine::GameObject>& unselect,
            const engine::Ref<Tonvale::SlidingRichText>& sliding, bool isSelect) {
    ShowPart(select, isSelect);
    ShowPart(unselect, !isSelect);
    // Unselecting leaves the sliding title where it is; selecting moves it back to its start.
    if (isSelect && sliding)
        if (engine::RectTransform* rect = engine::RectTransformOf(sliding->GetGameObject())) rect->SetAnchoredPosition({0, 0});
}

}  // namespace

// Finds the pack by its item key, whether or not it is released. It returns a copy, so a row's
// pack stays valid if the user's list is replaced.
std::optional<Models::Pack> PackOfProduct(const Models::Product& product) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !product.PackItemKey()) return std::nullopt;
    const std::string& key = *product.PackItemKey();
    const Models::Pack* pack = FirstOf(user->Packs, [&key](const Models::Pack& p) { return p.PackItemKey && *p.PackItemKey == key; });
    return pack ? std::optional<Models::Pack>(*pack) : std::nullopt;
}

// Matches the track's item key with the product's own key, where packs go by the separate
// PackItemKey.
std::optional<Models::Track> TrackOfProduct(const Models::Product& product) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return std::nullopt;
    const std::string& key = product.ProductKey();
    const Models::Track* track = FirstOf(user->Tracks, [&key](const Models::Track& t) { return t.TrackItemKey == key; });
    return track ? std::optional<Models::Track>(*track) : std::nullopt;
}

// Counts the tracks of a pack that are released: a pack of 6 tracks with one still unreleased
// gives 5. The bundle shop adds these up for its totals.
int32_t ReleasedTrackCount(int64_t packID) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Tracks) return 0;
    return static_cast<int32_t>(std::count_if(user->Tracks->begin(), user->Tracks->end(),
                                              [packID](const Models::Track& t) { return t.IsRelease() && t.PackID == packID; }));
}

// Pack row.

void ControlShopMusicPackItem::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickSelf(); }));
}

void ControlShopMusicPackItem::Setup(const Models::Product& product) {
    CurrentProduct = product;
    // Needed before RefreshUI, which takes the title and the icon from CurrentPack.
    CurrentPack = PackOfProduct(product);
    RefreshUI();
    // Rows are pooled, so a highlight left from the row's earlier product has to be cleared.
    SetUISelect(false);
}

void ControlShopMusicPackItem::RefreshUI() {
    if (!CurrentProduct) return;
    const Models::Product& product = *CurrentProduct;
    // Without a pack the title is set to an empty string, so the earlier product's title doesn't
    // stay on a reused row.
    SetRowTitles(TextPackTitle, TextPackTitleSliding, CurrentPack ? CurrentPack->Title() : std::string());
    const bool bought = product.IsPurchased();
    ShowPart(RectPurchased, bought);
    // A bought pack shows neither its own discount nor a bundle's. Otherwise the two marks are
    // independent and can both be up.
    if (bought) {
        ShowPart(RectDiscount, false);
        ShowPart(RectBundleSale, false);
    } else {
        ShowPart(RectDiscount, product.IsDiscount());
        if (product.IsDiscount() && TextDiscount) TextDiscount->SetText(engine::Format("-{0}%", product.DiscountRatio()));
        const std::shared_ptr<User> user = Global::User();
        const std::string& key = product.ProductKey();
        // Takes the first bundle that lists this product: if two do, with 20 and 30 percent off in
        // that order, the row reads "-20% Bundle".
        const Models::ProductBundle* bundle = user ? FirstOf(user->ProductBundles, [&key](const Models::ProductBundle& b) {
            return std::find(b.ProductKeys.begin(), b.ProductKeys.end(), key) != b.ProductKeys.end();
        })
                                                   : nullptr;
        ShowPart(RectBundleSale, bundle != nullptr);
        if (bundle && TextBundleSale) TextBundleSale->SetText(engine::Format("-{0}% Bundle", bundle->DiscountPercentage));
    }
    // Outside the branch above, so the badge is updated for bought and unbought packs alike.
    RefreshAlarm();
    if (ControlPackIconLoader && CurrentPack) ControlPackIconLoader->SetPackIconImage(*CurrentPack);
}

void ControlShopMusicPackItem::SetUISelect(bool isSelect) { SelectRowLook(RectSelect, RectUnselect, TextPackTitleSliding, isSelect); }

// Reads the highlight object itself instead of a separate flag, so a row without RectSelect
// reports false even after SetUISelect(true).
bool ControlShopMusicPackItem::IsSelected() const { return RectSelect && RectSelect->ActiveSelf(); }

void ControlShopMusicPackItem::RefreshAlarm() {
    ShowPart(RectAlarm, CurrentProduct && Helper::ShopHelper::IsNeedShowMusicProductAlarm(*CurrentProduct));
}

void ControlShopMusicPackItem::OnClickSelf() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_tab");
    // Recorded before RefreshAlarm asks whether the badge is still needed, and before the action,
    // which may change the row.
    if (CurrentProduct) Helper::ShopHelper::SaveMusicProductShown(*CurrentProduct);
    RefreshAlarm();
    if (actionSelect) actionSelect(*this);
}

// Single-track row.

void ControlShopMusicSingleItem::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickSelf(); }));
}

// Same order as the pack row: the track is looked up before the redraw that shows its title, and
// the highlight of a reused row is cleared last.
void ControlShopMusicSingleItem::Setup(const Models::Product& product) {
    CurrentProduct = product;
    CurrentTrack = TrackOfProduct(product);
    RefreshUI();
    SetUISelect(false);
}

void ControlShopMusicSingleItem::RefreshUI() {
    if (!CurrentProduct) return;
    const Models::Product& product = *CurrentProduct;
    SetRowTitles(TextTrackTitle, TextTrackTitleSliding, CurrentTrack ? CurrentTrack->Title : std::string());
    const bool bought = product.IsPurchased();
    ShowPart(RectPurchased, bought);
    // One flag covers both cases, so the mark is also hidden once the track is bought. A ratio of
    // 25 reads "25% SALE!".
    const bool sale = !bought && product.IsDiscount();
    ShowPart(RectSale, sale);
    if (sale && TextSale) TextSale->SetText(engine::Format("{0}% SALE!", product.DiscountRatio()));
    RefreshAlarm();
}

void ControlShopMusicSingleItem::SetUISelect(bool isSelect) { SelectRowLook(RectSelect, RectUnselect, TextTrackTitleSliding, isSelect); }

bool ControlShopMusicSingleItem::IsSelected() const { return RectSelect && RectSelect->ActiveSelf(); }

void ControlShopMusicSingleItem::RefreshAlarm() {
    ShowPart(RectAlarm, CurrentProduct && Helper::ShopHelper::IsNeedShowMusicProductAlarm(*CurrentProduct));
}

void ControlShopMusicSingleItem::OnClickSelf() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_tab");
    // As on the pack row, the product is recorded as shown before the badge is worked out again.
    if (CurrentProduct) Helper::ShopHelper::SaveMusicProductShown(*CurrentProduct);
    RefreshAlarm();
    if (actionSelect) actionSelect(*this);
}

}  // namespace Tonvale::UI
