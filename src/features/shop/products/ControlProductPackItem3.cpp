/*
 * Fills one shop tile for a music pack or a package and opens the product's detail when the tile
 * is tapped. SetupAsync stores the product and popup, finds the matching pack among the user's
 * packs, then branches on the category to work out ownership, set up the price buttons and load
 * the banner. Ownership is settled before the price parts, which read it to decide whether they
 * stay visible. The banner load also decides whether a tap opens the detail or the store page, so
 * the final badges wait for it.
 */
#include "features/shop/products/ControlProductPackItem3.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/ShopHelper.h"
#include "features/shop/membership/ControlVovireSale.h"
#include "features/shop/products/PopupShop.h"
#include "frame/assets/LoadAsset.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using Models::ProductCategory;

namespace packtile {

// Switches the whole GameObject of a part; an unassigned part is skipped, so callers need no null
// checks of their own.
template <class T>
void TileShow(const engine::Ref<T>& part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

// The key is taken by value so that the coroutine owns it while the load is suspended. Callers
// treat a null result as a missing sprite.
engine::Task<std::shared_ptr<engine::Sprite>> TileLoadSprite(std::string key) {
    VodiVoza::LoadAssetSprite loader(std::move(key));
    co_await loader.Load();
    co_return loader.Result;
}

}  // namespace packtile

using namespace packtile;

void ControlProductPackItem3::Awake() {
    // The tile and both price buttons share this handler, so tapping a price also leads to
    // ShowDetail.
    const auto tap = [this](const engine::Ref<CButton>& button) {
        if (button)
            AddSubscription(button->OnClickAsObservable().Subscribe(
                [this](engine::Unit) { VodiVoza::LoomTaskExtension::Run(ShowDetail(), VodiVoza::LoomTaskLevel::LEVEL_0); }));
    };
    tap(ButtonSelf);
    if (ControlPurchasePackButton) tap(ControlPurchasePackButton->ButtonSelf);
    if (ControlPurchasePackageButton) tap(ControlPurchasePackageButton->ButtonSelf);
}

engine::Task<void> ControlProductPackItem3::SetupAsync(Models::Product shown, PopupShop& popup, std::function<void()> onFinished) {
    engine::Ref<ControlProductPackItem3> self(*this);
    Product = std::move(shown);
    popupShop = engine::Ref<PopupShop>(popup);
    // Bound to the stored member, because the parameter has just been moved from.
    const Models::Product& product = *Product;
    // Both prices start hidden; the category branch below turns on just those that apply, so
    // nothing lingers from an earlier set-up.
    TileShow(ControlPurchasePackButton, false);
    TileShow(ControlPurchasePackageButton, false);
    if (ControlVovireSale) ControlVovireSale->SetVovireSale(product);
    SetUIAlarm();

    const std::shared_ptr<User> user = Global::User();
    const std::string key = engine::strings::ToLowerInvariant(product.PackItemKey().value_or(""));
    // Keys are compared in lower case on both sides, and packs without a key are skipped.
    const Models::Pack* found = user ? FirstOf(user->Packs, [&](const Models::Pack& candidate) {
        return candidate.PackItemKey && engine::strings::ToLowerInvariant(*candidate.PackItemKey) == key;
    })
                                     : nullptr;
    // An unknown key is logged and replaced by the pack with FallbackPackID. Without a user
    // neither search runs and the pack stays empty.
    if (!found) {
        Log::Error("팩이 없습니다 = {0}", product.PackItemKey().value_or(""));
        found = user ? FirstOf(user->Packs, [](const Models::Pack& candidate) { return candidate.PackID == FallbackPackID; }) : nullptr;
    }
    pack = found ? std::optional<Models::Pack>(*found) : std::nullopt;

    if (TextTitle) {
        TextTitle->SetText(product.ProductName());
        // Without a pack the title keeps the default white.
        if (product.PackItemKey()) TextTitle->color = Util::GetPackLabelColor(pack ? pack->PackItemKey.value_or("") : "");
    }
    TileShow(RectNoteSkin, false);

    switch (product.Category()) {
        case ProductCategory::MUSIC_PACK: {
            // Must be set before the price parts run, since they hide themselves for an owned
            // product.
            isPurchased = pack && user && user->GetPackUnlock(pack->PackID);
            SetupPackPart();
            // A music pack can show two prices at once: its own and that of a dark package with
            // the same pack key.
            if (std::optional<Models::Product> dark = getDarkPackage(pack ? pack->PackItemKey.value_or("") : ""))
                SetupPackageDarkPart(*dark);
            // The product key is lowered for the asset path: "AbC" gives "dirodivopack.abc".
            auto banner = loadImage(engine::Format("dirodivopack.{0}", engine::strings::ToLowerInvariant(product.ProductKey())));
            co_await banner;
            break;
        }
        case ProductCategory::PACKAGE: {
            isPurchased = product.IsPurchased();
            SetupPackagePart();
            TileShow(ControlPurchasePackButton, false);
            auto banner = loadImage(engine::Format("dirodivopackage.{0}", engine::strings::ToLowerInvariant(product.ProductKey())));
            co_await banner;
            if (!self) co_return;
            // Looks for the first item that a note skin product also offers as its first item,
            // ignoring case. One picture is shown at most, even if several items match.
            for (const Models::RewardItem& item : product.ProductItems()) {
                const Models::Product* noteSkin = user ? FirstOf(user->Products, [&](const Models::Product& candidate) {
                    return candidate.Category() == ProductCategory::NOTE_SKIN && !candidate.ProductItems().empty() &&
                           Util::StringEqualsOrdinalIgnoreCase(candidate.ProductItems().front().Key(), item.Key());
                })
                                                       : nullptr;
                if (!noteSkin) continue;
                TileShow(RectNoteSkin, true);
                auto picture = loadNoteSkinImage(engine::Format("product_noteskin.{0}", engine::strings::ToLowerInvariant(noteSkin->ProductKey())));
                co_await picture;
                break;
            }
            break;
        }
        default: break;
    }
    // The tile may have been destroyed during a load, so this check precedes any further member
    // access; onFinished is then not called.
    if (!self) co_return;
    // Valid only after the banner load, which sets needUpdate.
    TileShow(RectUpdateAlert, needUpdate);
    TileShow(ImagePurchased, isPurchased);
    if (ImageSelf) ImageSelf->color = isPurchased ? engine::Color{0.8f, 0.8f, 0.8f, 1.0f} : engine::Color::White();
    if (onFinished) onFinished();
}

void ControlProductPackItem3::SetupPackPart() {
    if (!ControlPurchasePackButton || !Product) return;
    TileShow(ControlPurchasePackButton, true);
    ControlPurchasePackButton->Setup(*Product, false);
    TileShow(ControlPurchasePackButton, !isPurchased);
}

void ControlProductPackItem3::SetupPackagePart() {
    if (!ControlPurchasePackageButton || !Product) return;
    TileShow(ControlPurchasePackageButton, true);
    ControlPurchasePackageButton->Setup(*Product, false);
    TileShow(ControlPurchasePackageButton, !isPurchased);
}

// Uses the ownership of the music pack, not of the dark package: owning the pack hides this price
// too.
void ControlProductPackItem3::SetupPackageDarkPart(const Models::Product& dark) {
    if (!ControlPurchasePackageButton) return;
    TileShow(ControlPurchasePackageButton, true);
    TileShow(ControlPurchasePackageButton, !isPurchased);
    ControlPurchasePackageButton->Setup(dark, false);
}

// Returns a copy of the first dark package that has the given pack key, ignoring case, and at
// least one PACK reward. One whose rewards hold no PACK line is passed over even if its key
// matches.
std::optional<Models::Product> ControlProductPackItem3::getDarkPackage(const std::string& packKey) {
    const std::shared_ptr<User> user = Global::User();
    const Models::Product* dark = user ? FirstOf(user->Products, [&](const Models::Product& candidate) {
        if (candidate.Category() != ProductCategory::DARK_PACKAGE || !candidate.PackItemKey()) return false;
        const auto& items = candidate.ProductItems();
        const bool givesPack = std::any_of(items.begin(), items.end(), [](const Models::RewardItem& line) { return line.Category == Models::RewardCategory::PACK; });
        return givesPack && Util::StringEqualsOrdinalIgnoreCase(*candidate.PackItemKey(), packKey);
    })
                                       : nullptr;
    return dark ? std::optional<Models::Product>(*dark) : std::nullopt;
}

engine::Task<void> ControlProductPackItem3::loadImage(std::string path) {
    engine::Ref<ControlProductPackItem3> self(*this);
    auto load = TileLoadSprite(std::move(path));
    std::shared_ptr<engine::Sprite> sprite = co_await load;
    if (!self) co_return;
    // A missing banner marks the tile as needing an update, which shows the alert and sends taps
    // to the store.
    needUpdate = !sprite;
    if (ImageSelf) ImageSelf->SetSprite(std::move(sprite));
}

engine::Task<void> ControlProductPackItem3::loadNoteSkinImage(std::string path) {
    engine::Ref<ControlProductPackItem3> self(*this);
    auto load = TileLoadSprite(std::move(path));
    std::shared_ptr<engine::Sprite> sprite = co_await load;
    // Unlike the banner, a missing note skin picture leaves the image as it was and does not touch
    // needUpdate.
    if (self && sprite && ImageNoteSkin) ImageNoteSkin->SetSprite(std::move(sprite));
}

engine::Task<void> ControlProductPackItem3::ShowDetail() {
    engine::Ref<ControlProductPackItem3> self(*this);
    if (needUpdate) {
        Util::OpenStoreURL();
        co_return;
    }
    if (!popupShop || !Product) co_return;
    auto shown = popupShop->ShowDetailAsync(*Product);
    co_await shown;
    // The alarm is evaluated again after the detail call, as its state may have changed meanwhile.
    if (self) SetUIAlarm();
}

void ControlProductPackItem3::SetUIAlarm() {
    if (RectAlarm) RectAlarm->GetGameObject().SetActive(Product && Helper::ShopHelper::IsNeedShowMusicProductAlarm(*Product));
}

}  // namespace Tonvale::UI
