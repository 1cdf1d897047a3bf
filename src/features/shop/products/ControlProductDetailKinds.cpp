/*
 * Implements six kinds of product detail panel: background, character skin, charming, dark matter,
 * note skin and sticker. Awake connects the buttons, SetupAsync stores the product, fills the
 * widgets and starts the opening, and close plays the clips backwards and deactivates the panel;
 * buying itself is left to the base class. The background panel blocks touches through its own
 * control, while the others set isAnimating, which the base class turns into a blocker. Loading
 * overlays belong to the shop popup or to the scene, so the code that raises one must also lower
 * it.
 */
#include "features/shop/products/ControlProductDetailKinds.h"

#include <memory>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "features/characters/ConstellationHelper.h"
#include "features/settings/playskin/PreviewPlaySkinHelper.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/preview/PopupPreviewHome.h"
#include "features/shop/products/PopupShop.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/LoadAsset.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAsyncOperation.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/characters/ConstellationCharacter.h"
#include "net/User.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "play/field/view/stickers/InstantiateSticker.h"
#include "ui/kit/deco/ControlSaleLabelItem.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// Each click calls `action` and runs the task it returns. The actions passed here capture a plain
// `this`, so the subscription is handed to the owner and must not outlive it. They should stay
// ordinary lambdas that return a member's task: a lambda that is itself a coroutine would keep
// reading its captures from the stored function object, which may be gone before the task ends.
void OnClick(engine::Component& owner, const engine::Ref<CButton>& button, std::function<engine::Task<void>()> action) {
    if (!button) return;
    owner.AddSubscription(button->OnClickAsObservable().Subscribe([action = std::move(action)](engine::Unit) {
        VodiVoza::LoomTaskExtension::Run(action(), VodiVoza::LoomTaskLevel::LEVEL_0);
    }));
}

template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

// Lays the text out at once, so its size is right before the opening animation shows it.
void RebuildNow(const engine::Ref<CRichText>& text) {
    if (text && text->GetRectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*text->GetRectTransform());
}

engine::Task<void> OpenHomePreview(std::string itemKey) {
    auto preview = PopupManager::ShowPopupAsync<PopupPreviewHome>(PopupPreviewHomeArgs(std::move(itemKey)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await preview;
}

// Adds up every line with exactly this key: lines of 100 and 20 under "darkmatter" give 120, and
// no match gives 0.
int64_t SumOf(const std::vector<Models::RewardItem>& lines, std::string_view key) {
    int64_t sum = 0;
    for (const Models::RewardItem& line : lines)
        if (line.Key() == key) sum += line.Value;
    return sum;
}

}  // namespace

// Turns a backslash followed by the letter n, two characters in the stored text, into a real line
// break. The search goes on one place later because the replacement is one character long: in
// "a\\nb" the match at 1 becomes a break and the search resumes at 2, on "b".
std::string ProductDescriptionText(const Models::Product& product) {
    std::string text = product.ProductDescription();
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

// ---- background ----

void ControlProductBackgroundDetailItem::Awake() {
    OnClick(*this, ButtonClose, [this] { return Close(); });
    OnClick(*this, ButtonPreview, [this] { return ShowPreview(); });
    if (CtrPurchaseButton) OnClick(*this, CtrPurchaseButton->ButtonSelf, [this] { return PurchaseProduct(false); });
}

// Used both by the set-up and after a purchase, when IsPurchased decides again whether the buy
// button stays.
void ControlProductBackgroundDetailItem::RefreshUI() {
    if (!product) return;
    if (TextTitle) TextTitle->SetText(product->ProductName());
    if (CtrPurchaseButton) {
        CtrPurchaseButton->Setup(*product, true);
        CtrPurchaseButton->GetGameObject().SetActive(!product->IsPurchased());
    }
}

engine::Task<void> ControlProductBackgroundDetailItem::SetupAsync(Models::Product shown, PopupShop&) {
    engine::Ref<ControlProductBackgroundDetailItem> self(*this);
    product = std::move(shown);
    GetGameObject().SetActive(true);
    const auto clips = Clips(AnimationUIList, ClipNames, std::size(ClipNames));
    // Gives the parts their hidden pose right after the panel becomes active and before the
    // background loads, so nothing stands open during that wait.
    InitClips(clips, -1.0f);
    RefreshUI();
    if (CtrPreventTouch) CtrPreventTouch->SetPreventTouch(true);
    if (ControlBackground) {
        // The background is looked up by the product key in lower case, so a key "Sky_A" asks for
        // "sky_a".
        auto background = ControlBackground->SetupAsync(engine::strings::ToLowerInvariant(product->ProductKey()));
        co_await background;
        if (!self) co_return;
    }
    // Awaited, so this set-up ends only when the panel is fully open and takes touches again.
    // Other kinds start their opening as a separate task.
    auto opening = PlayClips(clips, 1.0f, false);
    co_await opening;
    if (self && CtrPreventTouch) CtrPreventTouch->SetPreventTouch(false);
}

engine::Task<void> ControlProductBackgroundDetailItem::RefreshItems() {
    RefreshUI();
    co_return;
}

engine::Task<void> ControlProductBackgroundDetailItem::close() {
    engine::Ref<ControlProductBackgroundDetailItem> self(*this);
    if (CtrPreventTouch) CtrPreventTouch->SetPreventTouch(true);
    auto closing = PlayClips(Clips(AnimationUIList, ClipNames, std::size(ClipNames)), -1.0f, false);
    co_await closing;
    if (!self) co_return;
    if (CtrPreventTouch) CtrPreventTouch->SetPreventTouch(false);
    // Comes after the clips, since deactivating the panel earlier would cut off its closing
    // animation.
    GetGameObject().SetActive(false);
}

engine::Task<void> ControlProductBackgroundDetailItem::ShowPreview() {
    if (!product) co_return;
    auto preview = OpenHomePreview(product->ProductKey());
    co_await preview;
}

// ---- character skin ----

void ControlProductCharacterSkinDetailItem::Awake() {
    if (CtrPurchaseButton) OnClick(*this, CtrPurchaseButton->ButtonSelf, [this] { return PurchaseProduct(false); });
    OnClick(*this, ButtonClose, [this] { return Close(); });
    OnClick(*this, ButtonPreview, [this] { return ShowPreview(); });
    InitClips(Clips(AnimationControllerUI, ClipNames, std::size(ClipNames)), 1.0f);
}

// A CHARACTER_ROOT product sells the character, so its default skin is the one to show, with the
// key exactly as the character states it. Any other category, or a character that is not found,
// uses the product key in lower case.
std::string ControlProductCharacterSkinDetailItem::SkinKeyOf(const Models::Product& product) {
    if (product.Category() == Models::ProductCategory::CHARACTER_ROOT) {
        const Models::ConstellationCharacter* character = nullptr;
        if (Helper::ConstellationHelper::TryGetConstellationCharacter(product.ProductKey(), character) && character)
            return character->DefaultCharacterSkinKey;
    }
    return engine::strings::ToLowerInvariant(product.ProductKey());
}

// Fills the texts and the buy button first, then waits for the character view, and opens the panel
// only once that wait is over. The shop's overlay covers the whole stretch.
engine::Task<void> ControlProductCharacterSkinDetailItem::SetupAsync(Models::Product shown, PopupShop& popup) {
    engine::Ref<ControlProductCharacterSkinDetailItem> self(*this);
    product = std::move(shown);
    popupShop = engine::Ref<PopupShop>(popup);
    // The panel is reused for several products, so the character of the last one has to go before
    // the next is made.
    if (ControlCharacter) engine::Destroy(&ControlCharacter->GetGameObject());
    ControlCharacter = nullptr;
    popup.ActiveLoading();
    if (TextContent) TextContent->SetText("");
    SetShown(RectInfo, false);
    if (TextTitle) TextTitle->SetText(product->ProductName());
    if (TextContent) TextContent->SetText(ProductDescriptionText(*product));
    skinKey = SkinKeyOf(*product);
    const std::shared_ptr<User> user = Global::User();
    // Ownership is read from the user's unlocked items by skin key, not from the product's own
    // purchase state. Without a user the skin counts as not held and the buy button is shown.
    const bool held = user && user->GetItemUnlocked(skinKey);
    if (CtrPurchaseButton) {
        CtrPurchaseButton->GetGameObject().SetActive(!held);
        if (!held) CtrPurchaseButton->Setup(*product, true);
    }
    engine::Ref<engine::GameObject> parent = RectCharacter ? engine::Ref<engine::GameObject>(RectCharacter->GetGameObject()) : nullptr;
    auto made = Story::CharacterViewHelper::InstantiateCharacterAsync(skinKey, parent);
    engine::Ref<engine::Component> view = co_await made;
    if (!self) co_return;
    // If no view could be made, the panel still opens, just without a character.
    if (view) {
        ControlCharacter = view;
        view->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        view->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        Story::CharacterViewHelper::Setup(*view, "", 0, false);
        // Starts fully transparent, so that the fade in open() has something to fade from;
        // otherwise the character would appear at once.
        Story::CharacterViewHelper::SetCharacterAndDecorationColor(*view, Util::ColorTransparentWhite);
    }
    if (popupShop) popupShop->InActiveLoading();
    // Not awaited: the set-up ends here while the opening animation still runs, and isAnimating
    // keeps touches off until it is over.
    VodiVoza::LoomTaskExtension::Run(open(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlProductCharacterSkinDetailItem::open() {
    engine::Ref<ControlProductCharacterSkinDetailItem> self(*this);
    GetGameObject().SetActive(true);
    SetShown(RectInfo, true);
    isAnimating = true;
    // Comes after the activation of the panel and of RectInfo, so the text is laid out while it is
    // shown.
    RebuildNow(TextContent);
    if (ControlCharacter)
        VodiVoza::LoomTaskExtension::Run(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(ControlCharacter, engine::Color::White(), 0.5f, 1.0f),
                                         VodiVoza::LoomTaskLevel::LEVEL_0);
    // Slots 0 to 3 only, the upper bound being excluded; close() uses the same range, so both
    // directions move the same parts.
    auto opening = PlayClips(Clips(AnimationControllerUI, ClipNames, std::size(ClipNames), 0, 4), 1.0f, false);
    co_await opening;
    if (self) isAnimating = false;
}

engine::Task<void> ControlProductCharacterSkinDetailItem::close() {
    engine::Ref<ControlProductCharacterSkinDetailItem> self(*this);
    isAnimating = true;
    // The fade-out runs beside the clips and is not awaited: the panel is hidden as soon as the
    // clips have ended.
    if (ControlCharacter)
        VodiVoza::LoomTaskExtension::Run(
            Story::CharacterViewHelper::FadeShowCharacterAndDecoration(ControlCharacter, Util::ColorTransparentWhite, 0.5f, 0.0f),
            VodiVoza::LoomTaskLevel::LEVEL_0);
    auto closing = PlayClips(Clips(AnimationControllerUI, ClipNames, std::size(ClipNames), 0, 4), -1.0f, false);
    co_await closing;
    if (!self) co_return;
    SetShown(RectInfo, false);
    isAnimating = false;
    GetGameObject().SetActive(false);
}

// Reads the user's products again from the server side of the account, so that the shop tab drawn
// next sees the purchase. Without a user there is nothing to reload.
engine::Task<void> ControlProductCharacterSkinDetailItem::RefreshItems() {
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    auto reload = user->UpdateUserProducts();
    co_await reload;
}

engine::Task<void> ControlProductCharacterSkinDetailItem::ShowPreview() {
    if (!product) co_return;
    std::string itemKey;
    // Takes the first item whose key has "character" before its first dot: "character.abc" matches
    // and "characterskin.abc" does not. A key without a dot is compared whole.
    for (const Models::RewardItem& item : product->ProductItems())
        if (item.Key().substr(0, item.Key().find('.')) == "character") {
            itemKey = item.Key();
            break;
        }
    auto preview = OpenHomePreview(std::move(itemKey));
    co_await preview;
}

// ---- charming ----

void ControlProductCharmingDetailItem::Awake() {
    if (CTR_PurchaseButton) OnClick(*this, CTR_PurchaseButton->ButtonSelf, [this] { return PurchaseProduct(false); });
    OnClick(*this, ButtonClose, [this] { return Close(); });
}

// Raises the scene's loading overlay, not the shop's, until the picture has loaded. The panel is
// already active by then, but its parts are put in their hidden pose first.
engine::Task<void> ControlProductCharmingDetailItem::SetupAsync(Models::Product shown, PopupShop&) {
    engine::Ref<ControlProductCharmingDetailItem> self(*this);
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    product = std::move(shown);
    isAnimating = true;
    if (CTR_PurchaseButton) {
        CTR_PurchaseButton->Setup(*product, true);
        CTR_PurchaseButton->GetGameObject().SetActive(true);
    }
    if (TextTitle) TextTitle->SetText(product->ProductName());
    GetGameObject().SetActive(true);
    const auto clips = Clips(AnimtionUi, ClipNames, std::size(ClipNames));
    InitClips(clips, -1.0f);
    // The picture's name comes from the product key: "abc" loads "preview_abc".
    VodiVoza::LoadAssetSprite picture(engine::Format("preview_{0}", product->ProductKey()));
    co_await picture.Load();
    // The overlay belongs to the scene and outlives the panel, so it must be lowered even when the
    // panel is gone.
    if (!self) {
        SceneManager::SetLoading(false, LoadingType::BASIC);
        co_return;
    }
    if (picture.Result && ImageCharming) ImageCharming->SetSprite(picture.Result);
    auto opening = PlayClips(clips, 1.0f, true);
    // Lowered before the wait, so the opening animation can be seen.
    SceneManager::SetLoading(false, LoadingType::BASIC);
    co_await opening;
    if (self) isAnimating = false;
}

engine::Task<void> ControlProductCharmingDetailItem::close() {
    engine::Ref<ControlProductCharmingDetailItem> self(*this);
    isAnimating = true;
    auto closing = PlayClips(Clips(AnimtionUi, ClipNames, std::size(ClipNames)), -1.0f, true);
    co_await closing;
    if (!self) co_return;
    GetGameObject().SetActive(false);
    isAnimating = false;
}

// Nothing to read again for this kind; the panel closes after a purchase anyway.
engine::Task<void> ControlProductCharmingDetailItem::RefreshItems() { co_return; }

// ---- dark matter ----

void ControlProductDarkmatterDetailItem::Awake() {
    OnClick(*this, ButtonPackagePurchase, [this] { return PurchaseProduct(false); });
    OnClick(*this, ButtonClose, [this] { return Close(); });
}

// Fills everything without a single wait, which is why no check for a destroyed panel is needed
// and `popup` can be used directly to the end. The animation is left to open().
engine::Task<void> ControlProductDarkmatterDetailItem::SetupAsync(Models::Product shown, PopupShop& popup) {
    product = std::move(shown);
    popupShop = engine::Ref<PopupShop>(popup);
    popup.ActiveLoading();
    if (TextContent) TextContent->SetText("");
    SetShown(RectInfo, false);
    if (TextTitle) TextTitle->SetText(product->ProductName());
    if (TextContent) TextContent->SetText(ProductDescriptionText(*product));
    if (ImagePackagePriceKey) ImagePackagePriceKey->SetSprite(Util::GetSpriteItemIcon(product->MoneyType()));
    if (TextPrice) TextPrice->SetText(std::to_string(product->GetFinalPrice()));
    if (ControlSaleLabelItem) ControlSaleLabelItem->Setup(*product);
    // Bonus and regular amounts are added up separately because they have separate texts. With 500
    // in the items and 50 in the bonuses the texts read "500" and "+50  "; with the bonus alone
    // they read "0" and "+50  ", and the row is still shown.
    const int64_t bonusDarkmatter = SumOf(product->Bonuses(), "darkmatter");
    const int64_t itemDarkmatter = SumOf(product->ProductItems(), "darkmatter");
    const int64_t itemEnergy = SumOf(product->ProductItems(), "energy.green");
    const bool darkmatterShown = bonusDarkmatter + itemDarkmatter > 0;
    SetShown(ImageDarkmatter, darkmatterShown);
    SetShown(TextDarkmatter, darkmatterShown);
    if (TextDarkmatter) TextDarkmatter->SetText(std::to_string(itemDarkmatter));
    // Without a bonus the text becomes two spaces and not "+0", the same trailing spaces that
    // follow a real bonus.
    if (TextBonusDarkmatter) TextBonusDarkmatter->SetText(bonusDarkmatter != 0 ? engine::Format("+{0}  ", bonusDarkmatter) : std::string("  "));
    SetShown(ImageEnergy, itemEnergy != 0);
    SetShown(TextEnergy, itemEnergy != 0);
    if (TextEnergy) TextEnergy->SetText(std::to_string(itemEnergy));
    // After the texts and icons have been set and shown or hidden, since the layout depends on
    // them.
    if (rebuild) rebuild->Rebuild();
    popup.InActiveLoading();
    VodiVoza::LoomTaskExtension::Run(open(), VodiVoza::LoomTaskLevel::LEVEL_0);
    co_return;
}

engine::Task<void> ControlProductDarkmatterDetailItem::open() {
    engine::Ref<ControlProductDarkmatterDetailItem> self(*this);
    GetGameObject().SetActive(true);
    isAnimating = true;
    RebuildNow(TextContent);
    if (RectPrice) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*RectPrice);
    const auto clips = Clips(AnimationUIList, ClipNames, std::size(ClipNames));
    // Done after the activation and the layout, immediately before playing, so each opening starts
    // from the hidden pose even if the panel was used before.
    InitClips(clips, -1.0f);
    auto opening = PlayClips(clips, 1.0f, true);
    co_await opening;
    if (self) isAnimating = false;
}

engine::Task<void> ControlProductDarkmatterDetailItem::close() {
    engine::Ref<ControlProductDarkmatterDetailItem> self(*this);
    isAnimating = true;
    auto closing = PlayClips(Clips(AnimationUIList, ClipNames, std::size(ClipNames)), -1.0f, false);
    co_await closing;
    if (!self) co_return;
    isAnimating = false;
    GetGameObject().SetActive(false);
}

engine::Task<void> ControlProductDarkmatterDetailItem::RefreshItems() { co_return; }

// ---- note skin ----

void ControlProductNoteSkinDetailItem::Awake() {
    if (CtrPurchaseButton) OnClick(*this, CtrPurchaseButton->ButtonSelf, [this] { return PurchaseProduct(false); });
    OnClick(*this, ButtonClose, [this] { return Close(); });
    // Sets the hidden pose once; later openings force the clips from their start.
    InitClips(Clips(AnimationUiList, ClipNames, std::size(ClipNames)), -1.0f);
}

// Starts the skin preview and the item slots as tasks of their own and then open(), without
// waiting for any of them. The scene overlay raised here is lowered in open(), so the two belong
// together.
engine::Task<void> ControlProductNoteSkinDetailItem::SetupAsync(Models::Product shown, PopupShop& popup) {
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    product = std::move(shown);
    popupShop = engine::Ref<PopupShop>(popup);
    if (CtrPurchaseButton) CtrPurchaseButton->GetGameObject().SetActive(!product->IsPurchased());
    if (CtrPreviewPlaySkin) VodiVoza::LoomTaskExtension::Run(CtrPreviewPlaySkin->SetupPreview(product->ProductItems()), VodiVoza::LoomTaskLevel::LEVEL_0);
    // Slots are kept from one product to the next, so all are hidden first and only those needed
    // come back. With 2 slots and 5 items, slots 0 and 1 are reused and 3 copies are added; a
    // later product with 3 items leaves the last two hidden.
    for (const auto& slot : ControlItemList) SetShown(slot, false);
    engine::GameObject* content = ScrollItem && ScrollItem->content ? &ScrollItem->content->GetGameObject() : nullptr;
    const std::vector<Models::RewardItem>& items = product->ProductItems();
    for (size_t i = 0; i < items.size(); ++i) {
        if (i < ControlItemList.size()) {
            SetShown(ControlItemList[i], true);
        } else {
            // Without a template or a copy the remaining items are not shown, but the rest of the
            // set-up goes on.
            if (!ControlItemTemplate) break;
            engine::Ref<engine::GameObject> copy = engine::Instantiate(ControlItemTemplate->GetGameObject(), content);
            if (!copy) break;
            copy->SetActive(true);
            copy->GetTransform().SetLocalScale({0.75f, 0.75f, 0.75f});
            copy->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
            // Added even if the copy has no ControlItem, so the list grows by one and index i is
            // valid for the test below.
            ControlItemList.emplace_back(copy->GetComponent<ControlItem>());
        }
        if (ControlItemList[i])
            VodiVoza::LoomTaskExtension::Run(ControlItemList[i]->SetupAsync(items[i], Models::RewardState::REWARD, nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    if (TextTitle) TextTitle->SetText(product->ProductName());
    if (TextContent) TextContent->SetText(ProductDescriptionText(*product));
    if (CtrPurchaseButton) CtrPurchaseButton->Setup(*product, true);
    VodiVoza::LoomTaskExtension::Run(open(), VodiVoza::LoomTaskLevel::LEVEL_0);
    co_return;
}

// Only the first clip is awaited. The others run beside it on their own, so the overlay goes and
// touches return when the first clip ends, whether or not the rest have finished.
engine::Task<void> ControlProductNoteSkinDetailItem::open() {
    engine::Ref<ControlProductNoteSkinDetailItem> self(*this);
    GetGameObject().SetActive(true);
    isAnimating = true;
    RebuildNow(TextContent);
    const auto rest = Clips(AnimationUiList, ClipNames, std::size(ClipNames), 1);
    // The controllers can be used without a test because Clips leaves out empty slots.
    for (const PanelClip& part : rest) VodiVoza::LoomTaskExtension::Run(part.controller->ForcePlay(1.0f, part.clip, true, {}), VodiVoza::LoomTaskLevel::LEVEL_0);
    auto first = PlayClips(Clips(AnimationUiList, ClipNames, std::size(ClipNames), 0, 1), 1.0f, true);
    co_await first;
    // Comes before the test of `self`, because the scene's overlay has to go even if the panel was
    // destroyed during the clip.
    SceneManager::SetLoading(false, LoadingType::BASIC);
    if (self) isAnimating = false;
}

engine::Task<void> ControlProductNoteSkinDetailItem::close() {
    engine::Ref<ControlProductNoteSkinDetailItem> self(*this);
    isAnimating = true;
    const auto rest = Clips(AnimationUiList, ClipNames, std::size(ClipNames), 1);
    for (const PanelClip& part : rest) VodiVoza::LoomTaskExtension::Run(part.controller->ForcePlay(-1.0f, part.clip, true, {}), VodiVoza::LoomTaskLevel::LEVEL_0);
    // As in open(), the first clip sets the length: the panel is hidden when it ends, so a longer
    // clip among the others is cut short.
    auto first = PlayClips(Clips(AnimationUiList, ClipNames, std::size(ClipNames), 0, 1), -1.0f, true);
    co_await first;
    if (!self) co_return;
    isAnimating = false;
    GetGameObject().SetActive(false);
}

engine::Task<void> ControlProductNoteSkinDetailItem::RefreshItems() {
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    auto reload = user->UpdateUserProducts();
    co_await reload;
}

void ControlProductNoteSkinDetailItem::DestoryDetailItem() { PreviewPlaySkinHelper::DestoryCanvas(CtrPreviewPlaySkin.Get()); }

// ---- sticker ----

void ControlProductStickerDetailItem::Awake() {
    if (CTR_PurchaseButton) OnClick(*this, CTR_PurchaseButton->ButtonSelf, [this] { return PurchaseProduct(false); });
    OnClick(*this, ButtonClose, [this] { return Close(); });
}

// Clearing the reference makes a second call harmless, as when a set-up follows a close.
void ControlProductStickerDetailItem::DestroySticker() {
    if (StickerSelf) engine::Destroy(&StickerSelf->GetGameObject());
    StickerSelf = nullptr;
}

// Removes the last sticker, then loads the new one under the scene's overlay. Unlike the charming
// panel, this one is activated only after the load, so nothing of it shows before.
engine::Task<void> ControlProductStickerDetailItem::SetupAsync(Models::Product shown, PopupShop&) {
    engine::Ref<ControlProductStickerDetailItem> self(*this);
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    DestroySticker();
    product = std::move(shown);
    isAnimating = true;
    if (CTR_PurchaseButton) {
        CTR_PurchaseButton->Setup(*product, true);
        CTR_PurchaseButton->GetGameObject().SetActive(!product->IsPurchased());
    }
    if (TextTitle) TextTitle->SetText(product->ProductName());
    VodiVoza::InstantiateSticker sticker(product->ProductKey());
    co_await sticker.Load();
    if (!self) {
        // The loaded sticker has not been attached to the panel yet, so nothing else here would
        // remove it; the overlay has to be lowered on this path as well.
        if (sticker.ResultSticker) engine::Destroy(&sticker.ResultSticker->GetGameObject());
        SceneManager::SetLoading(false, LoadingType::BASIC);
        co_return;
    }
    // A set-up that started meanwhile has its own sticker: this one is not shown.
    if (sticker.ResultSticker) {
        DestroySticker();
        StickerSelf = sticker.ResultSticker;
        if (RectSticker) StickerSelf->GetGameObject().SetParent(&RectSticker->GetGameObject(), false);
        StickerSelf->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        StickerSelf->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    }
    GetGameObject().SetActive(true);
    auto opening = PlayClips(Clips(AnimtionUi, ClipNames, std::size(ClipNames)), 1.0f, true);
    SceneManager::SetLoading(false, LoadingType::BASIC);
    co_await opening;
    if (self) isAnimating = false;
}

engine::Task<void> ControlProductStickerDetailItem::RefreshItems() { co_return; }

engine::Task<void> ControlProductStickerDetailItem::close() {
    engine::Ref<ControlProductStickerDetailItem> self(*this);
    isAnimating = true;
    auto closing = PlayClips(Clips(AnimtionUi, ClipNames, std::size(ClipNames)), -1.0f, true);
    co_await closing;
    if (!self) co_return;
    // Only after the clips, so the sticker stays visible while the panel closes.
    DestroySticker();
    GetGameObject().SetActive(false);
    isAnimating = false;
}

}  // namespace Tonvale::UI
