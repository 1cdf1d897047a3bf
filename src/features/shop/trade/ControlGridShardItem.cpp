/*
 * Fills one cell of the shop grid from a product and a sub-item type. SetupAsync stores both and
 * awaits RefreshUIAsync, which hides the optional groups, sets the alarm and track count, and
 * passes on to PieceMode for products bought with character pieces or to ProductMode for the rest.
 * Those write names and prices and then load a picture or a character view. Cells are reused for
 * other products, so what a former product showed must be hidden or overwritten, and loads check
 * after waiting that their target still exists. A press on a purchase button goes out through
 * actionPurchase.
 */
#include "features/shop/trade/ControlGridShardItem.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "features/characters/CharacterHelper.h"
#include "features/shop/ProductHelper.h"
#include "features/shop/ShopHelper.h"
#include "features/shop/TabShopHelper.h"
#include "features/shop/membership/ControlVovireSale.h"
#include "features/shop/preview/PopupPreviewCharacter.h"
#include "features/shop/trade/ControlGridShardItemUI.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/ProductCategory.h"
#include "net/User.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

using Sub = TabShopSubItemType;
using Category = Models::ProductCategory;

// The parts of the cell are optional; these small helpers skip an empty reference so the callers
// can set parts without testing them.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const engine::Ref<CRichText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Tint(const engine::Ref<CRichText>& text, engine::Color color) {
    if (text) text->color = color;
}

// Names and pictures are chosen by comparing these numbers with ranges, so renumbering the enum
// would change which product gets which picture without a build error.
int32_t SubValue(Sub sub) { return static_cast<int32_t>(sub); }

// The money type's built-in icon.
void MoneyIcon(const engine::Ref<CImage>& image, const std::string& moneyType) {
    if (!image) return;
    image->SetEnabled(true);
    image->SetSprite(Theme::Picture(engine::Format(ControlAddressableImageLoader::BuiltInIconFormat, moneyType)));
}

std::string Lower(std::string text) {
    // tolower takes values of unsigned char; a plain negative char would be undefined behaviour,
    // hence the casts here and below.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

const Models::Item* CatalogueItem(const std::string& key) {
    const std::shared_ptr<User> user = Global::User();
    return user ? user->ItemOfKey(key) : nullptr;
}

// A fresh load never shows the picture of the product the pooled item held before.
void ClearPicture(const engine::Ref<ControlAddressableImageLoader>& loader) {
    if (loader && loader->ImageSelf) loader->ImageSelf->SetSprite(Theme::Picture(ControlAddressableImageLoader::BuiltInTransparent));
}

// Loader and key are taken by value since the coroutine can outlive the call that made it. An
// empty loader just ends the task, and the size is set after the wait because it depends on the
// new picture's native size.
engine::Task<void> LoadKey(engine::Ref<ControlAddressableImageLoader> loader, std::string key, float size) {
    if (!loader) co_return;
    ClearPicture(loader);
    auto load = loader->LoadImageFromKey(std::move(key));
    co_await load;
    if (loader) loader->SetNativeMaxSize(size);
}

}  // namespace

// Both purchase buttons share one handler, which looks at actionPurchase when pressed, so the
// callback can be set or replaced after Awake. Without UI nothing is subscribed.
void ControlGridShardItem::Awake() {
    if (!UI) return;
    const auto press = [this](engine::Unit) {
        if (actionPurchase) actionPurchase(*this);
    };
    if (UI->ButtonPurchaseWhithPiece) AddSubscription(UI->ButtonPurchaseWhithPiece->OnClickAsObservable().Subscribe(press));
    if (UI->ButtonPurchase) AddSubscription(UI->ButtonPurchase->OnClickAsObservable().Subscribe(press));
    if (UI->ButtonPreivewCharacter)
        AddSubscription(UI->ButtonPreivewCharacter->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickPreviewCharacter(); }));
}

engine::Task<void> ControlGridShardItem::SetupAsync(Models::Product product, TabShopSubItemType sub) {
    currentProduct = std::move(product);
    currentSubItemType = sub;
    refreshCount = 0;
    auto redraw = RefreshUIAsync();
    co_await redraw;
    // RefreshUIAsync raised the count, so it is zeroed again and afterwards counts the redraws
    // made since setup.
    refreshCount = 0;
}

engine::Task<void> ControlGridShardItem::RefreshUIAsync() {
    ++refreshCount;
    if (!currentProduct || !UI) co_return;
    engine::Ref<ControlGridShardItem> self(*this);
    // A reused cell must start from nothing shown, so groups that a mode turns on in some cases
    // are hidden here; a new group of that kind belongs in this list. RectPurchased,
    // RectPieceUnlock, RectNeedPiece and RectPurchaseWithPiece are left out because their mode
    // sets them to on or off each time.
    for (const auto* group : {&UI->RectPiece, &UI->RectCharacter, &UI->RectProductImage, &UI->RectPurchase, &UI->RectBonus, &UI->RectSale,
                              &UI->RectTextPrice, &UI->RectAdPrice, &UI->RectDiscount, &UI->RectAmount, &UI->RectAlarm, &UI->RectTrackCount,
                              &UI->RectPreivewCharacter})
        Show(*group, false);
    const Models::Product& product = *currentProduct;
    const bool ad = product.MoneyType() == Models::UserItem::ADVERTISMENT;
    // Fragment and dark matter products can have an alarm just when they are paid for by an
    // advert; music packs and packages can have one whatever their money type.
    if ((product.Category() == Category::STAR_FRAGMENT || product.Category() == Category::DARKMATTER_PACKAGE) && ad)
        Show(UI->RectAlarm, Helper::ShopHelper::IsNeedShowCurrencyShopProductAlarm(product));
    else if (product.Category() == Category::MUSIC_PACK || product.Category() == Category::PACKAGE)
        Show(UI->RectAlarm, Helper::ShopHelper::IsNeedShowMusicProductAlarm(product));
    RefreshTrackCount();
    if (currentSubItemType == Sub::PIECE_CHARACTERSKIN || currentSubItemType == Sub::PIECE_ROOTCHARACTER) {
        auto mode = PieceMode();
        co_await mode;
    } else {
        // 38 is the highest number LoadPicture has a case for. A higher one is logged and still
        // drawn, with name and price but no picture.
        if (SubValue(currentSubItemType) > 38) Log::Error("타입 설정을 하지 않았습니다 {0}", SubValue(currentSubItemType));
        auto mode = ProductMode();
        co_await mode;
    }
}

// Counts the released tracks in an unbought package. A reward key leads to the music pack product
// with that PackItemKey, then to the pack record with the same key, and its PackID to the tracks;
// packs with 8 and 5 released tracks give 13. A missing user or list leaves the label hidden.
void ControlGridShardItem::RefreshTrackCount() {
    const Models::Product& product = *currentProduct;
    if (product.Category() != Category::PACKAGE || product.IsPurchased()) return;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Products || !user->Packs || !user->Tracks) return;
    int64_t tracks = 0;
    for (const Models::RewardItem& element : product.ProductItems()) {
        const Models::Product* pack = nullptr;
        for (const Models::Product& candidate : *user->Products)
            if (candidate.Category() == Category::MUSIC_PACK && candidate.IsReleased() &&
                candidate.PackItemKey() && *candidate.PackItemKey() == element.Key()) {
                pack = &candidate;
                break;
            }
        // Rewards that aren't music packs are passed over, so a mixed package still counts its
        // packs.
        if (!pack) continue;
        const Models::Pack* record = nullptr;
        for (const Models::Pack& candidate : *user->Packs)
            if (candidate.PackItemKey && candidate.PackItemKey == pack->PackItemKey()) {
                record = &candidate;
                break;
            }
        if (!record) continue;
        for (const Models::Track& track : *user->Tracks)
            if (track.PackID == record->PackID && track.IsRelease()) ++tracks;
    }
    if (tracks < 1) return;
    const std::string text = L::Get("popup.tradeshop.track_count", tracks);
    Write(UI->TextTrackCount, text);
    Write(UI->TextTrackCountShadow, text);
    Show(UI->RectTrackCount, true);
}

// Shows a product that is bought with pieces: its character, and either the owned mark, the
// progress towards the price or the purchase button. The first reward's key stands for the
// character; without rewards the key is empty.
engine::Task<void> ControlGridShardItem::PieceMode() {
    engine::Ref<ControlGridShardItem> self(*this);
    const Models::Product& product = *currentProduct;
    const std::string itemKey = product.ProductItems().empty() ? std::string() : product.ProductItems().front().Key();
    const Models::Item* item = CatalogueItem(itemKey);
    const bool owned = product.IsPurchased();
    const bool root = currentSubItemType == Sub::PIECE_ROOTCHARACTER;
    Show(UI->RectCharacter, true);
    Show(UI->RectPreivewCharacter, true);
    Show(UI->RectPiece, true);
    std::vector<engine::Task<void>> loads;
    if (owned) {
        Show(UI->RectPieceUnlock, true);
        Show(UI->RectNeedPiece, false);
        Show(UI->RectPurchaseWithPiece, false);
    } else {
        Show(UI->RectPieceUnlock, false);
        const int64_t held = root ? Helper::TabShopHelper::GetRootCharacterPieceCount(itemKey) : Helper::TabShopHelper::GetCharacterPieceCount(itemKey);
        const int64_t needed = product.OriginalPrice();
        Show(UI->RectNeedPiece, held < needed);
        Show(UI->RectPurchaseWithPiece, held >= needed);
        if (held < needed) {
            Write(UI->TextNeedPiece, engine::Format("{0}/{1}", held, needed));
            if (UI->RectProgressBar) {
                // This branch has held below needed, so a count of 0 or more can't meet a zero
                // divisor. 30 of 120 pieces fill a quarter of MaxPieceProgress;
                // DefaultPieceProgress is added on top as the width at no pieces.
                const float progress = std::min(static_cast<float>(held) * MaxPieceProgress / static_cast<float>(needed), MaxPieceProgress);
                UI->RectProgressBar->SetSizeDelta({progress + DefaultPieceProgress, UI->RectProgressBar->SizeDelta().y});
            }
            const std::vector<std::string> parts = engine::strings::Split(itemKey, '.');
            // The second part of the key names the picture: "x.abc" gives "characterpiece.abc",
            // and a key without a dot is used whole.
            const std::string name = parts.size() > 1 ? parts[1] : itemKey;
            loads.push_back(LoadKey(UI->ControlAddressableImageLoaderPiece,
                                    engine::Format(root ? "rootcharacterpiece.{0}" : "characterpiece.{0}", name), MaxProductImageSize));
        }
    }
    Write(UI->TextCharacterName, item ? item->Name() : std::string());
    Tint(UI->TextCharacterName, engine::Color::White().WithAlpha(owned ? 0.5f : 1.0f));
    // LoadCharacter wants a character key, so for a root character it is looked up from the item's
    // RootCharacterKey.
    const std::string viewKey =
        root ? Helper::CharacterHelper::GetCharacterKeyFromRootCharacterKey(item ? item->RootCharacterKey : std::string()) : itemKey;
    loads.push_back(LoadCharacter(viewKey));
    engine::WhenAll all(std::move(loads));
    co_await all;
}

engine::Task<void> ControlGridShardItem::ProductMode() {
    engine::Ref<ControlGridShardItem> self(*this);
    const Models::Product& product = *currentProduct;
    Show(UI->RectProductImage, true);
    Show(UI->RectPurchase, true);
    Show(UI->RectPurchased, product.IsPurchased());
    const int32_t sub = SubValue(currentSubItemType);
    // Sub-items 2 to 12 take the name of the catalogue item under the product's key; the others,
    // such as 13, use the product's own name.
    if (sub >= 2 && sub <= 12) {
        const Models::Item* item = CatalogueItem(product.ProductKey());
        Write(UI->TextProductName, item ? item->Name() : std::string());
    } else {
        Write(UI->TextProductName, product.ProductName());
    }
    const bool currencyProduct = product.Category() == Category::STAR_FRAGMENT || product.Category() == Category::DARKMATTER_PACKAGE;
    if (currencyProduct && (currentSubItemType == Sub::FRAGMENT || currentSubItemType == Sub::DARKMATTER)) {
        Show(UI->RectAmount, true);
        if (UI->ImageAmount && !product.ProductItems().empty())
            UI->ImageAmount->SetSprite(Theme::Picture(engine::Format(ControlAddressableImageLoader::BuiltInIconFormat, product.ProductItems().front().Key())));
        // A random product shows its span, as in "x10 ~ 50"; a fixed one its amount, with a bonus
        // that isn't zero added smaller and coloured, as 100 and 20 give "x 100 +20".
        if (product.IsRandomProduct()) {
            int32_t min = 0;
            int32_t max = 0;
            Helper::ProductHelper::ProductRandomMinMax(product, min, max);
            Write(UI->TextAmount, engine::Format("x{0} ~ {1}", min, max));
        } else {
            std::string amount = engine::Format("x {0}", product.Amount());
            if (product.Bonus() != 0) amount += engine::Format(" <size=20><color=#96FFEC>+{0}</color></size>", product.Bonus());
            Write(UI->TextAmount, amount);
        }
    }
    SetPrice();
    Write(UI->TextPurchaseLimit, product.RefreshPeriod().empty() ? std::string() : Helper::TabShopHelper::GetProductLimitPurchaseString(product));
    auto picture = LoadPicture();
    co_await picture;
    // The cell may be gone once the picture has loaded, hence the test before the name's layout is
    // rebuilt.
    if (self && UI && UI->RectRebuildLayoutName) UI->RectRebuildLayoutName->Rebuild();
}

// Ends in one of three displays: advert, plain price or discount. A bought product takes the same
// path, but the price groups stay hidden.
void ControlGridShardItem::SetPrice() {
    const Models::Product& product = *currentProduct;
    const bool bought = product.IsPurchased();
    if (UI->ControlCosimcSale) UI->ControlCosimcSale->SetVovireSale(product);
    if (product.MoneyType() == Models::UserItem::ADVERTISMENT) {
        Show(UI->RectAdPrice, !bought);
        return;
    }
    const std::shared_ptr<User> user = Global::User();
    // Without a user the balance is 0, so a price of 1 or more is marked as out of reach.
    const int64_t balance = user ? user->GetItemAmount(product.MoneyType()) : 0;
    const int64_t final = product.GetFinalPrice();
    const engine::Color short_ = colorCanNotPurchaseColor;
    if (!product.IsDiscount()) {
        Show(UI->RectTextPrice, !bought);
        MoneyIcon(UI->ImagePurchaseProductMoneyType, product.MoneyType());
        if (UI->TextPrice) {
            engine::RectTransform* rect = engine::RectTransformOf(UI->TextPrice->GetGameObject());
            if (rect) rect->SetLocalPosition({CurrencyPricePositionX, 0.0f, 0.0f});
            // A final price below 1 reads as free and stays black whatever the balance. From 1 up
            // the balance decides: 99 against 100 gives the warning colour, 100 against 100 black.
            if (final < 1) {
                UI->TextPrice->SetText(L::Get("word.free"));
                UI->TextPrice->color = engine::Color::Black();
            } else {
                UI->TextPrice->SetText(std::to_string(final));
                UI->TextPrice->color = balance < final ? short_ : engine::Color::Black();
            }
        }
        return;
    }
    // Discounts use their own texts for the old and the new price; here just x is set, and y and z
    // stay as laid out.
    if (UI->TextAfterPrice)
        if (engine::RectTransform* rect = engine::RectTransformOf(UI->TextAfterPrice->GetGameObject()))
            rect->SetLocalPosition({CurrencyPricePositionX, rect->LocalPosition().y, rect->LocalPosition().z});
    Show(UI->RectSale, !bought);
    Show(UI->RectDiscount, !bought);
    Write(UI->TextSale, engine::Format("{0}% OFF", product.DiscountRatio()));
    Write(UI->TextBeforePrice, std::to_string(product.OriginalPrice()));
    Write(UI->TextAfterPrice, std::to_string(final));
    MoneyIcon(UI->ImageDiscountCost, product.MoneyType());
    Tint(UI->TextAfterPrice, balance < final ? short_ : engine::Color::Black());
}

// Picks the source of the picture by the sub-item number: the first reward, a key built from it,
// the product's category or a character view. A number outside the cases, such as 19, is logged
// and loads nothing, so a new sub-item needs an entry here.
engine::Task<void> ControlGridShardItem::LoadPicture() {
    const Models::Product& product = *currentProduct;
    const int32_t sub = SubValue(currentSubItemType);
    const std::string firstKey = product.ProductItems().empty() ? std::string() : product.ProductItems().front().Key();
    engine::Ref<ControlAddressableImageLoader> loader = UI->ControlAddressableImageLoaderProductImage;
    const bool rewardPicture = (sub >= 2 && sub <= 9) || sub == 13 || sub == 14 || sub == 22 || (sub >= 24 && sub <= 31) || (sub >= 33 && sub <= 38);
    if (rewardPicture) {
        if (!loader || product.ProductItems().empty()) co_return;
        ClearPicture(loader);
        auto load = loader->LoadImageFromRewardItem(product.ProductItems().front());
        co_await load;
        if (loader) loader->SetNativeMaxSize(MaxProductImageSize);
    } else if (sub == 10 || sub == 32) {
        auto load = LoadKey(loader, engine::Format("preview_{0}", firstKey), MaxProductImageSize);
        co_await load;
    } else if (sub == 11) {
        auto load = LoadKey(loader, engine::Format("preview_sticker_{0}", firstKey), MaxProductImageSize);
        co_await load;
    } else if (sub == 12) {
        auto load = LoadKey(loader, engine::Format("profile{0}", firstKey), MaxProductImageSize);
        co_await load;
    } else if (sub >= 15 && sub <= 18) {
        auto load = LoadPictureByCategory();
        co_await load;
    } else if (sub == 20 || sub == 21 || sub == 23) {
        auto character = ProductCharacter();
        co_await character;
    } else {
        Log::Error("이미지를 로드하지 않았습니다 {0}", sub);
    }
}

// Picture keys by product category. A category without a case is logged and still tried under
// product_image.
engine::Task<void> ControlGridShardItem::LoadPictureByCategory() {
    const Models::Product& product = *currentProduct;
    engine::Ref<ControlAddressableImageLoader> loader = UI->ControlAddressableImageLoaderProductImage;
    switch (product.Category()) {
        case Category::STAR_FRAGMENT:
        case Category::DARKMATTER_PACKAGE: {
            auto load = LoadKey(loader, engine::Format("product_image.{0}", product.ProductKey()), MaxBigSlotProductImageSize);
            co_await load;
            break;
        }
        case Category::MUSIC_PACK: {
            auto load = LoadKey(loader, engine::Format("dirodivopack.{0}", product.ProductKey()), MaxProductImageSize);
            co_await load;
            break;
        }
        case Category::PACKAGE: {
            const std::shared_ptr<User> user = Global::User();
            const Models::Product* skin = nullptr;
            // Looks for a note skin product whose first item is one of the package's rewards,
            // ignoring case. The first hit ends both loops, so at most one bonus picture is shown.
            if (user && user->Products)
                for (const Models::RewardItem& element : product.ProductItems()) {
                    for (const Models::Product& candidate : *user->Products)
                        if (candidate.Category() == Category::NOTE_SKIN && !candidate.ProductItems().empty() &&
                            EqualsIgnoringCase(candidate.ProductItems().front().Key(), element.Key())) {
                            skin = &candidate;
                            break;
                        }
                    if (skin) break;
                }
            std::vector<engine::Task<void>> loads;
            if (skin) {
                Show(UI->RectBonus, true);
                // The picture key uses the product key in lower case: "Skin_A" becomes
                // "product_noteskin.skin_a".
                loads.push_back(LoadKey(UI->ControlAddressableImageLoaderBonus, engine::Format("product_noteskin.{0}", Lower(skin->ProductKey())),
                                        MaxBonusImageSize));
            }
            loads.push_back(LoadKey(loader, engine::Format("dirodivopackage.{0}", product.ProductKey()), MaxProductImageSize));
            engine::WhenAll all(std::move(loads));
            co_await all;
            break;
        }
        default: {
            Log::Error("이미지 로드를 세팅하지 않았습니다 {0}", static_cast<int32_t>(product.Category()));
            auto load = LoadKey(loader, engine::Format("product_image.{0}", product.ProductKey()), MaxProductImageSize);
            co_await load;
            break;
        }
    }
}

engine::Task<void> ControlGridShardItem::ProductCharacter() {
    const Models::Product& product = *currentProduct;
    const std::string itemKey = product.ProductItems().empty() ? std::string() : product.ProductItems().front().Key();
    const Models::Item* item = CatalogueItem(itemKey);
    // ProductMode has just turned the product image on; a character takes its place.
    Show(UI->RectProductImage, false);
    Show(UI->RectCharacter, true);
    Show(UI->RectPreivewCharacter, true);
    Write(UI->TextCharacterName, item ? item->Name() : std::string());
    Tint(UI->TextCharacterName, engine::Color::White().WithAlpha(product.IsPurchased() ? 0.5f : 1.0f));
    const std::string viewKey = currentSubItemType == Sub::STARDUST_ROOTCHARACTER
                                    ? Helper::CharacterHelper::GetCharacterKeyFromRootCharacterKey(item ? item->RootCharacterKey : std::string())
                                    : itemKey;
    auto load = LoadCharacter(viewKey);
    co_await load;
}

// Replaces the cell's character view. The former one is destroyed and its reference cleared before
// loading, so a failed load leaves an empty cell and a preview button that does nothing, rather
// than the old character.
engine::Task<void> ControlGridShardItem::LoadCharacter(std::string key) {
    engine::Ref<ControlGridShardItem> self(*this);
    if (characterView) {
        engine::Destroy(&characterView->GetGameObject());
        characterView = {};
    }
    const std::string templateKey = engine::Format("sample_{0}", key);
    auto loader = std::make_shared<VodiVoza::InstantiateGameObject>(templateKey);
    auto load = loader->Load();
    co_await load;
    engine::Ref<engine::GameObject> made = loader->ResultGameObject;
    // A missing template still ends the load, so the grid's fill ends.
    if (!made) {
        Log::Error("해당 오브젝트가 없습니다. {0}", templateKey);
        co_return;
    }
    // The object was made while waiting and has no place in the cell yet; with the cell or its
    // pivot gone it has to be removed here.
    if (!self || !UI || !UI->RectCharacterPivot) {
        engine::Destroy(made.Get());
        co_return;
    }
    engine::Ref<engine::Component> view = Story::CharacterViewHelper::ViewOf(*made);
    if (!view) {
        engine::Destroy(made.Get());
        co_return;
    }
    made->SetParent(UI->RectCharacterPivot.Get(), false);
    made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    const engine::Vector2 at = Helper::CharacterHelper::GetCollectionCharacterPortraitVector(key);
    made->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    Story::CharacterViewHelper::SetNotSetupScale(*view, true);
    Story::CharacterViewHelper::Setup(*view, key, 0, false);
    // Stored last, so the preview button works from a view that has been set up.
    characterView = view;
}

void ControlGridShardItem::OnClickPreviewCharacter() {
    if (!characterView) return;
    // The key comes from the shown view and not from the product, since for a root character the
    // reward key isn't the character key.
    const std::string key = Story::CharacterViewHelper::CharacterKey(*characterView);
    PopupManager::ShowPopup<PopupPreviewCharacter>(PopupPreviewCharacterArgs(key), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::UI
