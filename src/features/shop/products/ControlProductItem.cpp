/*
 * Fills the shop's product tiles and opens a product's detail panel through PopupShop when a tile
 * is tapped. Each set-up coroutine stores its product in the tile's fields, awaits a picture by
 * key, and tests a Ref to the tile before touching it again, since the tile can go away during the
 * load. Click handlers are subscribed once in Awake and read those fields at the moment of the
 * tap, so a tile opens nothing useful until its set-up has run. For the character, note-skin and
 * character-skin tiles a missing picture sets needUpdate, which turns the tap into a visit to the
 * store page.
 */
#include "features/shop/products/ControlProductItem.h"

#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/base/Content.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/products/PopupShop.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/catalogue/Pack.h"
#include "net/User.h"
#include "ui/kit/deco/ControlSaleLabelItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

// Click handlers are plain functions that cannot await, so they hand their coroutine over here and
// return at once.
void RunOnFrame(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

// A picture of the addressable content; none when the key is not installed.
engine::Task<std::shared_ptr<engine::Sprite>> LoadPicture(std::string key) {
    // The key is taken by value and the loader lives in the coroutine's frame, so both outlast the
    // caller's temporary string while the load is suspended.
    VodiVoza::LoadAssetSprite loader(std::move(key));
    co_await loader.Load();
    co_return loader.Result;
}

// The picture, or nothing at all where it is missing.
void ShowPicture(const engine::Ref<CImage>& image, std::shared_ptr<engine::Sprite> sprite) {
    if (!image) return;
    // The colour has to be chosen before the next line moves the sprite away. A clear colour hides
    // the image without switching its object off, and a later call with a picture turns it white
    // again.
    image->color = sprite ? engine::Color::White() : engine::Color::Clear();
    image->SetSprite(std::move(sprite));
}

// Chosen over the template below for RectTransform refs. Both switch the whole game object,
// children included, and skip a part that is not set.
void Show(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

// Text and icon are independent, so a tile may have just one of them. The price is the final one:
// with the format "{0}", 500 reads "500".
void SetPrice(const engine::Ref<CRichText>& text, const engine::Ref<CImage>& icon, const Models::Product& product, const char* format) {
    if (text) text->SetText(engine::Format(format, product.GetFinalPrice()));
    if (icon) icon->SetSprite(Util::GetSpriteItemIcon(product.MoneyType()));
}

// The subscription is handed to the owner, which matters because the actions passed in capture the
// tile's raw this. A button that is not set is skipped.
void OnClick(engine::Component& owner, const engine::Ref<CButton>& button, std::function<void()> action) {
    if (button) owner.AddSubscription(button->OnClickAsObservable().Subscribe([action = std::move(action)](engine::Unit) { action(); }));
}

// The detail panel of the product, or the store page while the tile's picture needs an update.
engine::Task<void> OpenDetail(bool needUpdate, engine::Ref<PopupShop> popup, std::optional<Models::Product> product) {
    // Tested before the popup and the product, so a tile without its picture leads to the store
    // even when either of those is absent.
    if (needUpdate) {
        Util::OpenStoreURL();
        co_return;
    }
    // Popup and product are copies held by this coroutine, so setting the tile up again while the
    // panel opens does not change what is being shown.
    if (!popup || !product) co_return;
    auto shown = popup->ShowDetailAsync(*product);
    co_await shown;
}

}  // namespace

// ---- character tile ----

void ControlProductCharacterItem::Awake() {
    // The action holds no product of its own. ShowDetail looks at the fields on each tap, so a
    // tile set up again for another product needs no new subscription.
    const auto tap = [this] { RunOnFrame(ShowDetail()); };
    OnClick(*this, ButtonSelf, tap);
    if (PurchaseButton) OnClick(*this, PurchaseButton->ButtonSelf, tap);
}

engine::Task<void> ControlProductCharacterItem::SetupAsync(Models::Product product, PopupShop& popup, std::function<void()> onFinished) {
    // Taken before the first suspension and tested after it. Members may be used freely up to the
    // co_await, but after it only inside the check.
    engine::Ref<ControlProductCharacterItem> self(*this);
    Product = product;
    popupShop = engine::Ref<PopupShop>(popup);
    const std::shared_ptr<User> user = Global::User();
    // With no user at hand, the product counts as not purchased and its price button stays
    // visible.
    purchased = user && user->GetItemUnlocked(product.ProductKey());
    if (TextTitle) TextTitle->SetText(product.ProductName());
    if (PurchaseButton) PurchaseButton->Setup(product, false);
    // The product key is lower-cased to build the content key: "AbC" loads
    // "characterskin.preview.abc".
    auto picture = LoadPicture(engine::Format("characterskin.preview.{0}", engine::strings::ToLowerInvariant(product.ProductKey())));
    std::shared_ptr<engine::Sprite> sprite = co_await picture;
    if (self) {
        SpriteAsset = sprite;
        ShowPicture(ImageSelf, sprite);
        // Worked out anew at each set-up, so a tile whose picture loads this time goes back to
        // opening the detail panel.
        needUpdate = !sprite;
        if (PurchaseButton) PurchaseButton->GetGameObject().SetActive(!purchased);
        Show(RectPurchased, purchased);
        Show(RectNeedUpdate, needUpdate);
    }
    // Stands outside the check on purpose of completion: a caller waiting for its tiles hears from
    // this one even if it is gone. The callback is a parameter of the coroutine, not a member, so
    // it is still valid then.
    if (onFinished) onFinished();
}

engine::Task<void> ControlProductCharacterItem::ShowDetail() {
    auto open = OpenDetail(needUpdate, popupShop, Product);
    co_await open;
}

// ---- note-skin tile ----

void ControlProductNoteSkinItem2::Awake() {
    const auto tap = [this] { RunOnFrame(ShowDetail()); };
    OnClick(*this, ButtonSelf, tap);
    OnClick(*this, ButtonPurchase, tap);
}

engine::Task<void> ControlProductNoteSkinItem2::SetupAsync(Models::Product product, PopupShop& popup, std::function<void()> onFinished) {
    engine::Ref<ControlProductNoteSkinItem2> self(*this);
    Product = product;
    popupShop = engine::Ref<PopupShop>(popup);
    purchased = product.IsPurchased();
    if (!purchased)
        if (const std::shared_ptr<User> user = Global::User())
            for (const Models::RewardItem& item : product.ProductItems()) purchased = user->GetItemUnlocked(item.Key());
    if (TextTitle) TextTitle->SetText(product.ProductName());
    // Title, price and sale label are filled before the picture is awaited, so the tile can be
    // read while the picture is still loading.
    SetPrice(TextPrice, ImagePriceKey, product, "{0}");
    if (CtrSale) CtrSale->Setup(product);
    auto picture = LoadPicture(engine::Format("product_noteskin.{0}", product.ProductKey()));
    std::shared_ptr<engine::Sprite> sprite = co_await picture;
    if (self) {
        ShowPicture(ImageSelf, sprite);
        if (!sprite) needUpdate = true;
        Show(ButtonPurchase, !purchased);
        Show(ImagePurchased, purchased);
        Show(TextUpdate, needUpdate);
    }
    if (onFinished) onFinished();
}

engine::Task<void> ControlProductNoteSkinItem2::ShowDetail() {
    auto open = OpenDetail(needUpdate, popupShop, Product);
    co_await open;
}

// ---- character-skin tile ----

void ControlProductCharacterSkinItem::Awake() {
    const auto tap = [this] { RunOnFrame(ShowDetail()); };
    OnClick(*this, ButtonSelf, tap);
    OnClick(*this, ButtonPurchase, tap);
}

// SetupAsync leaves the discount picture as it is, so hiding it is a separate step from setting
// the tile up.
void ControlProductCharacterSkinItem::ResetItem() { Show(ImagePackDiscount, false); }

engine::Task<void> ControlProductCharacterSkinItem::SetupAsync(Models::Product product, PopupShop& popup, std::function<void()> onFinished) {
    engine::Ref<ControlProductCharacterSkinItem> self(*this);
    Product = product;
    popupShop = engine::Ref<PopupShop>(popup);
    const std::shared_ptr<User> user = Global::User();
    purchased = user && user->GetItemUnlocked(product.ProductKey());
    if (TextTitle) TextTitle->SetText(product.ProductName());
    SetPrice(TextPrice, ImagePriceKey, product, "{0}");
    if (CtrSale) CtrSale->Setup(product);
    auto picture = LoadPicture(engine::Format("characterskin.{0}", engine::strings::ToLowerInvariant(product.ProductKey())));
    std::shared_ptr<engine::Sprite> sprite = co_await picture;
    if (self) {
        ShowPicture(ImageSelf, sprite);
        needUpdate = !sprite;
        Show(ButtonPurchase, !purchased);
        Show(ImagePurchased, purchased);
        Show(RectNeedUpdate, needUpdate);
        // Holds onFinished back by one frame after the parts are switched on or off. A tile that
        // is gone skips the wait and reports at once.
        co_await engine::NextFrame{};
    }
    if (onFinished) onFinished();
}

engine::Task<void> ControlProductCharacterSkinItem::ShowDetail() {
    auto open = OpenDetail(needUpdate, popupShop, Product);
    co_await open;
}

// ---- lab tile ----

void ControlProductZuzuLabItem::Awake() {
    const auto tap = [this] { RunOnFrame(ShowDetail()); };
    OnClick(*this, ButtonSelf, tap);
    OnClick(*this, ButtonInfo, tap);
}

void ControlProductZuzuLabItem::Update() {
    // LabProduct is empty until SetupLabAsync has stored it, so earlier frames write nothing.
    if (LabProduct) RefreshRemainingTime();
}

void ControlProductZuzuLabItem::RefreshRemainingTime() {
    if (!LabProduct || !TextRemainTime) return;
    const engine::TimeSpan remaining = LabProduct->CloseDate - engine::Clock::UtcNow();
    // Past the close date nothing is written, so the text keeps its last value instead of showing
    // a negative time.
    if (remaining.TotalSeconds() < 0) return;
    // An unlimited sale gets a fixed text. Otherwise days, hours and minutes are passed without
    // seconds, so the text is rewritten each frame but reads the same for up to a minute.
    if (LabProduct->State == Models::LabProductState::SELLING_UNLIMITED)
        TextRemainTime->SetText(L::Get("scene.rozezuz.labproduct.infinite"));
    else
        TextRemainTime->SetText(L::Get("scene.rozezuz.remaintime", remaining.Days(), remaining.Hours(), remaining.Minutes()));
}

engine::Task<void> ControlProductZuzuLabItem::SetupLabAsync(Models::LabProduct labProduct, PopupShop& popup, std::function<void()> onFinished) {
    engine::Ref<ControlProductZuzuLabItem> self(*this);
    popupShop = engine::Ref<PopupShop>(popup);
    const std::shared_ptr<User> user = Global::User();
    Show(RectUnlock, user && user->GetLabProductUnlock(labProduct.LabProductID));
    if (TextTitle) TextTitle->SetText(labProduct.Name());
    std::string packKey;
    if (user && user->Packs)
        for (const Models::Pack& pack : *user->Packs)
            if (pack.PackID == labProduct.PackID) {
                // A pack without an item key ends up as an empty string and is then handled just
                // like a pack that was not found.
                packKey = pack.PackItemKey.value_or("");
                break;
            }
    // Has to come after the name and the pack search, which still read labProduct; from here on
    // only the member holds the data. It comes before the await so that Update can run the
    // countdown while the picture loads.
    LabProduct = std::move(labProduct);
    if (packKey.empty()) {
        Log::Error("연구소 상품의 팩이 없습니다 = {0}", LabProduct->PackID);
        // The default picture is loaded directly as a resource, so this branch never suspends and
        // needs no check of self.
        ShowPicture(ImageSelf, engine::Content::LoadResource<engine::Sprite>(std::string(ControlProductPackageElementItem::DefaultPackPicture)));
    } else {
        auto picture = LoadPicture(engine::Format("dirodivopack.{0}", engine::strings::ToLowerInvariant(packKey)));
        std::shared_ptr<engine::Sprite> sprite = co_await picture;
        // When the content has no picture, the image keeps the sprite and colour it had. This tile
        // has no needUpdate state and does not lead to the store.
        if (self && sprite && ImageSelf) ImageSelf->SetSprite(sprite);
    }
    if (self) RefreshRemainingTime();
    if (onFinished) onFinished();
}

engine::Task<void> ControlProductZuzuLabItem::ShowDetail() {
    if (!popupShop || !LabProduct) co_return;
    auto shown = popupShop->ShowDetailAsync(*LabProduct);
    co_await shown;
}

// ---- package row item ----

void ControlProductPackageItem2::Start() {
    // The discount text is laid out before the row, so the row's own pass can work with the text's
    // new size.
    if (TextDiscount && TextDiscount->GetRectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*TextDiscount->GetRectTransform());
    if (engine::RectTransform* row = engine::RectTransformOf(GetGameObject())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
}

engine::Task<void> ControlProductPackageItem2::SetupAsync(int32_t rowIndex, Models::Product product) {
    engine::Ref<ControlProductPackageItem2> self(*this);
    index = rowIndex;
    Product = product;
    // Ownership decides three things below: an owned product loses its sale badge, its button
    // stops reacting and its purchased mark appears.
    const bool owned = product.IsPurchased();
    // Shows the price before any discount, unlike SetPrice, which uses the final one: 1200 reads
    // "x1200".
    if (TextPrice) TextPrice->SetText(engine::Format("x{0}", product.OriginalPrice()));
    if (ImagePriceKey) ImagePriceKey->SetSprite(Util::GetSpriteItemIcon(product.MoneyType()));
    // Written even when the badge is hidden by the next step. The ratio is inserted as it stands,
    // so 30 reads "30% SALE!".
    if (TextDiscount) TextDiscount->SetText(engine::Format("{0}% SALE!", product.DiscountRatio()));
    Show(ImageDiscount, product.IsDiscount() && !owned);
    if (ButtonSelf) ButtonSelf->SetInteractable(!owned);
    Show(ImagePurchased, owned);
    Show(TextUpdate, false);
    auto picture = LoadPicture(engine::Format("dirodivo_productpack_preview_{0}", engine::strings::ToLowerInvariant(product.ProductKey())));
    std::shared_ptr<engine::Sprite> sprite = co_await picture;
    if (self && ImageSelf && sprite) ImageSelf->SetSprite(sprite);
}

// ---- package element ----

void ControlProductPackageElementItem::Awake() {
    // The action is looked up at the click, not at subscription, so SetUpPacks can replace or
    // clear it at any time. While it is empty a click does nothing.
    OnClick(*this, ButtonSelf, [this] {
        if (onclickAction) onclickAction();
    });
}

// Also the null check for both pointer handlers, which use ImageSelf without testing it again.
bool ControlProductPackageElementItem::Pressable() const { return ButtonSelf && ButtonSelf->Interactable() && ImageSelf; }

void ControlProductPackageElementItem::OnPointerDown(engine::PointerEventData&) {
    if (!Pressable()) return;
    engine::Transform& picture = ImageSelf->GetGameObject().GetTransform();
    // The resting height is stored at the first press only. With a rest of 12, a press moves the
    // picture to 52; a second press during the way back, say at 30, would otherwise take 30 as the
    // rest and climb to 70.
    if (!restingY) restingY = picture.LocalPosition().y;
    engine::tweens::LocalMoveY(picture, *restingY + 40.0f, 0.1f);
}

void ControlProductPackageElementItem::OnPointerUp(engine::PointerEventData&) {
    // A release without an earlier press has no stored height to go back to and is ignored.
    if (!Pressable() || !restingY) return;
    engine::tweens::LocalMoveY(ImageSelf->GetGameObject().GetTransform(), *restingY, 0.1f);
}

engine::Task<void> ControlProductPackageElementItem::SetUpPacks(PopupShop& popup, Models::Product package, Models::Item item,
                                                                std::function<void()> onFinished) {
    engine::Ref<ControlProductPackageElementItem> self(*this);
    popupShop = engine::Ref<PopupShop>(popup);
    originProduct = package;
    const std::shared_ptr<User> user = Global::User();
    // Used for picture keys and for matching packs without regard to case. The product search
    // further down compares the original key exactly.
    const std::string lowerKey = engine::strings::ToLowerInvariant(item.Key);
    std::string pictureKey;
    switch (item.Category) {
        case Models::ItemCategoryType::PACK: {
            const Models::Pack* found = nullptr;
            const Models::Pack* seventh = nullptr;
            if (user && user->Packs)
                for (const Models::Pack& pack : *user->Packs) {
                    // One pass finds both the first pack with the item's key and the fall-back
                    // pack. The pointers lead into the user's list and are used only before the
                    // coroutine first suspends.
                    if (!found && pack.PackItemKey && engine::strings::ToLowerInvariant(*pack.PackItemKey) == lowerKey) found = &pack;
                    if (!seventh && pack.PackID == 7) seventh = &pack;
                }
            if (!found) found = seventh;
            if (found) {
                // The user needs no check here, because a found pack can only have come from that
                // user's list. With the fall-back pack, its unlock state counts, while the picture
                // key still comes from the item.
                purchased = user->GetPackUnlock(found->PackID);
                pictureKey = engine::Format("dirodivopack.{0}", lowerKey);
            } else {
                // Neither the pack nor the fall-back pack: the default picture, nothing owned.
                Log::Error("패키지의 팩을 찾을 수 없습니다 = {0}", item.Key);
                purchased = false;
                if (ImageSelf) {
                    // pictureKey stays empty on this path, so the load below is skipped, this
                    // sprite stays in place and the image is not resized.
                    ImageSelf->SetSprite(engine::Content::LoadResource<engine::Sprite>(std::string(DefaultPackPicture)));
                    ImageSelf->color = engine::Color::White();
                }
            }
            break;
        }
        case Models::ItemCategoryType::INGAME_SKIN: pictureKey = engine::Format("product_noteskin.{0}", lowerKey); break;
        case Models::ItemCategoryType::PROFILE_BACKGROUND: pictureKey = engine::Format("dirodivobackground.preview.{0}", lowerKey); break;
        case Models::ItemCategoryType::CHARACTER_SKIN: pictureKey = engine::Format("characterskin.preview.{0}", lowerKey); break;
        default: break;
    }
    // Packs have already settled purchased through GetPackUnlock; these three kinds are looked up
    // by ItemID instead.
    if (item.Category == Models::ItemCategoryType::INGAME_SKIN || item.Category == Models::ItemCategoryType::PROFILE_BACKGROUND ||
        item.Category == Models::ItemCategoryType::CHARACTER_SKIN)
        purchased = user && user->GetItemUnlocked(item.ItemID);
    std::shared_ptr<engine::Sprite> sprite;
    if (!pictureKey.empty()) {
        auto picture = LoadPicture(pictureKey);
        sprite = co_await picture;
        // Everything after the load touches members, so a vanished element leaves here, but still
        // reports to the caller first.
        if (!self) {
            if (onFinished) onFinished();
            co_return;
        }
        if (ImageSelf && sprite) ImageSelf->SetSprite(sprite);
    }
    std::optional<Models::Product> target;
    if (user && user->Products)
        for (const Models::Product& candidate : *user->Products)
            if (candidate.PackItemKey() && *candidate.PackItemKey() == item.Key && candidate.Category() == Models::ProductCategory::MUSIC_PACK &&
                candidate.IsReleased()) {
                // Copied out of the user's list, because the click action keeps it long after this
                // search. The first released music pack with the key wins.
                target = candidate;
                break;
            }
    // Cleared first, so an element set up again for an item without a matching product does not
    // open the previous one.
    onclickAction = nullptr;
    if (target)
        onclickAction = [self, package, target] {
            // Works on its own copies of package and target, so only the element and its popup
            // have to be tested when the click comes.
            if (self && self->popupShop) RunOnFrame(self->popupShop->ShowDetailAsyncFromPackage(package, *target));
        };
    if (ImageSelf && sprite && ImageSelf->GetRectTransform()) {
        engine::Vector2 size = sprite->Bounds() * 100.0f;
        // Both sides shrink by the same factor, which keeps the proportions, and narrower pictures
        // are not enlarged. With a Width of 400, bounds of 6 by 3 give 600 by 300 and then 400 by
        // 200.
        if (size.x > Width) size = size * (Width / size.x);
        ImageSelf->GetRectTransform()->SetSizeDelta(size);
    }
    Show(ImagePurchased, purchased);
    if (onFinished) onFinished();
}

}  // namespace Tonvale::UI
