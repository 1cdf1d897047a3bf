/*
 * Shows one sticker and carries out its purchase. Setup finds the item by key and copies it, picks
 * at most one of the two ways to get it, loads the sticker object, then plays the opening clips
 * while touches are held off. The copied item must be set before the texts and the sticker are
 * built, and the product is set only when the shop button is offered. Buying and closing run as
 * tasks started by the buttons; the popup can vanish during any wait, so they hold a reference to
 * it and test it before going on. Success is left in a flag that the opener reads after the popup
 * closes.
 */
#include "features/settings/stickers/PopupObtainSticker.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/reactive/Observable.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/settings/stickers/ControlObtainButton.h"
#include "net/shop/ApiBuyProduct.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "frame/assets/InstantiateAsset.h"
#include "play/field/view/stickers/InstantiateSticker.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/items/ItemObtain.h"
#include "models/items/ItemObtainCondition.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

void ObtainStickerShow(engine::Component* control, bool shown) {
    if (control) control->GetGameObject().SetActive(shown);
}

void ObtainStickerBlock(const engine::Ref<ControlPreventTouch>& blocker, bool on) {
    if (blocker) blocker->SetPreventTouch(on);
}

}  // namespace

void PopupObtainSticker::Awake() {
    if (ControlPurchaseButton && ControlPurchaseButton->ButtonSelf)
        AddSubscription(ControlPurchaseButton->ButtonSelf->OnClickAsObservable().Subscribe(
            [this](const engine::Unit&) { VodiVoza::LoomTaskExtension::Run(PurchaseSticker()); }));
    if (ButtonClose)
        AddSubscription(ButtonClose->OnClickAsObservable().Subscribe(
            [this](const engine::Unit&) { VodiVoza::LoomTaskExtension::Run(AnimateClosePopup()); }));
}

engine::Task<void> PopupObtainSticker::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupObtainSticker>> popupArgs) {
    // Missing arguments or arguments of another type give null here.
    const auto* args = dynamic_cast<const PopupObtainStickerArgs*>(popupArgs.get());
    engine::Ref<PopupObtainSticker> self = this;
    // Touches stay blocked until the opening clips have ended, so neither button can be pressed
    // while the sticker is still loading. The error path leaves the block on, as the popup closes
    // there.
    ObtainStickerBlock(ControlPreventTouch, true);
    const std::string key = args ? args->StickerItemKey : std::string();
    const auto user = Global::User();
    const Models::Item* found = user ? FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == key; }) : nullptr;
    // A key that belongs to an item of another category is refused just like an unknown one.
    if (!found || found->Category != Models::ItemCategoryType::STICKER) {
        Log::Error("no sticker item for the obtain popup : {0}", key);
        Close();
        co_return;
    }
    item = *found;
    SetUI();
    // The sticker is loaded before the clips start, so it is already in place when the popup
    // animates in.
    co_await LoadSticker();
    if (!self) co_return;
    co_await AnimateOpen();
    if (!self) co_return;
    ObtainStickerBlock(ControlPreventTouch, false);
}

void PopupObtainSticker::SetUI() {
    for (size_t i = 0; i < AnimationList.size() && i < std::size(AnimationClipNames); ++i)
        if (AnimationList[i]) AnimationList[i]->AnimationInit(0.0f, std::string(AnimationClipNames[i]), -1.0f);
    if (LabelStickerName) LabelStickerName->SetText(item->Name());
    if (LabelStickerDescription) LabelStickerDescription->SetText(Util::GetDescriptionReplace(item->Description()));
    // Both buttons are hidden first, so each early return below leaves the popup without a way to
    // buy: for an owned sticker, one without an obtain condition, or a shop sticker with no
    // product.
    ObtainStickerShow(ControlPurchaseButton.Get(), false);
    ObtainStickerShow(ControlObtainButton.Get(), false);
    const auto user = Global::User();
    if (!user || user->GetItemUnlocked(item->Key)) return;
    const Models::ItemObtainCondition* condition =
        FirstOf(user->ItemObtainConditions, [&](const Models::ItemObtainCondition& c) { return c.ItemKey == item->Key; });
    if (!condition) return;
    if (condition->Place != Models::ItemObtain::ITEM_OBTAIN_DIRODIVO_SHOP) {
        ObtainStickerShow(ControlObtainButton.Get(), true);
        engine::Ref<PopupObtainSticker> self = this;
        // The callback holds a counted reference and tests it, since it may run after the popup
        // has gone.
        if (ControlObtainButton) ControlObtainButton->Setup(*item, [self] {
            if (self) self->isPurchased = true;
        });
        return;
    }
    const Models::Product* sold = FirstOf(user->Products, [&](const Models::Product& p) { return p.ProductKey() == item->Key; });
    if (!sold) return;
    // PurchaseSticker does nothing without this copy, so the price button is shown only after it
    // is set.
    product = *sold;
    ObtainStickerShow(ControlPurchaseButton.Get(), true);
    if (ControlPurchaseButton) ControlPurchaseButton->Setup(*product, true);
}

engine::Task<void> PopupObtainSticker::LoadSticker() {
    engine::Ref<PopupObtainSticker> self = this;
    VodiVoza::InstantiateSticker loader(item->Key);
    co_await loader.Load();
    engine::Ref<ControlSticker> sticker = loader.ResultSticker;
    // If the popup went away during the load, the new object has no parent that would take it
    // down, so it is destroyed here.
    if (!self) {
        if (loader.Result) engine::DestroyImmediate(loader.Result.Get());
        co_return;
    }
    if (!sticker) co_return;
    controlSticker = sticker;
    engine::GameObject& object = sticker->GetGameObject();
    if (RectStickerPivot) object.SetParent(&RectStickerPivot->GetGameObject(), false);
    object.GetTransform().SetLocalScale(engine::Vector3::One());
    object.GetTransform().SetLocalPosition(engine::Vector3{});
    if (!sticker->ImageMain || !sticker->RectMain) co_return;
    engine::RectTransform* image = engine::RectTransformOf(sticker->ImageMain->GetGameObject());
    if (!image) co_return;
    const engine::Vector2 size = image->SizeDelta();
    const float longer = std::max(size.x, size.y);
    // Large stickers are shrunk by their longer side and small ones are left alone. A 1024 by 768
    // picture gets the scale 512 / 1024 = 0.5 and shows at 512 by 384; one of 300 by 200 keeps its
    // size.
    if (longer > MaxStickerSize) {
        const float scale = MaxStickerSize / longer;
        sticker->RectMain->SetLocalScale(engine::Vector3{scale, scale, scale});
    }
}

// Element i is paired with clip name i, and the shorter of the two lists ends the loop. The plays
// are gathered first and awaited as one, so the wait lasts as long as the longest clip.
engine::Task<void> PopupObtainSticker::PlayAllAnimations(float speed) {
    std::vector<engine::Task<void>> plays;
    for (size_t i = 0; i < AnimationList.size() && i < std::size(AnimationClipNames); ++i)
        if (AnimationList[i]) plays.push_back(AnimationList[i]->ForcePlay(speed, std::string(AnimationClipNames[i]), true, nullptr));
    engine::WhenAll all(std::move(plays));
    co_await all;
}

engine::Task<void> PopupObtainSticker::AnimateOpen() { co_await PlayAllAnimations(1.0f); }

engine::Task<void> PopupObtainSticker::AnimateClosePopup() {
    if (isClose) co_return;
    engine::Ref<PopupObtainSticker> self = this;
    ObtainStickerBlock(ControlPreventTouch, true);
    // Set before the first wait, so a second press, or the close after a purchase, cannot start
    // the closing clips again.
    isClose = true;
    SceneManager::PlaySfx("sfx/sfx_button_back");
    co_await PlayAllAnimations(-1.0f);
    if (self) self->Close();
}

engine::Task<void> PopupObtainSticker::PurchaseSticker() {
    if (!product) co_return;
    engine::Ref<PopupObtainSticker> self = this;
    // A copy, because the popup and its product may be gone after one of the waits below.
    const Models::Product bought = *product;
    const int64_t price = bought.GetFinalPrice();
    // A product priced 0 skips both the question and the balance check and goes straight to the
    // request.
    if (price >= 1) {
        auto ask = PopupManager::ShowPopupAsync<PopupYesNo>(
            PopupYesNoArgs(L::Get("scene.shop.message.buy", bought.ProductName(), L::Get("word." + bought.MoneyType()), price)), true,
            IndicatorFlags::DO_NOT_OVERRIDE);
        co_await ask;
        if (!ask.Popup() || !ask.Popup()->Result || !self) co_return;
        const auto user = Global::User();
        // The balance is read after the player has answered, so it reflects what is held at that
        // moment and not when the popup opened.
        if (!user || user->GetItemAmount(bought.MoneyType()) < price) {
            auto less = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("scene.dirodivo.less", L::Get("word." + bought.MoneyType()))),
                                                                 true, IndicatorFlags::DO_NOT_OVERRIDE);
            co_await less;
            co_return;
        }
    }
    const auto user = Global::User();
    SceneManager::SetLoading(true, LoadingType::BASIC);
    Api::ApiBuyProduct request(bought.ProductID(), user ? user->Token : std::string(), 1, Api::ApiBuyProduct::NoSelection);
    co_await request.Send();
    SceneManager::SetLoading(false, LoadingType::BASIC);
    // No response at all is handled like a refusal.
    if (!request.Response || !request.Response->IsSucceed) {
        // The server may have sold it all the same: the balance and the purchase counts are read again.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS | SpendHoldings::PRODUCTS);
        co_return;
    }
    if (!self) co_return;
    // Set before the reward popup and the closing clips, so the opener sees it however those waits
    // end.
    isPurchased = true;
    co_await ItemHelper::ShowPopupProductReward(bought, 1);
    AmplitudeManager::Send(AmplitudeEventPurchaseEvent(bought.ProductName(), std::to_string(static_cast<int32_t>(bought.Category())),
                                                       bought.MoneyType(), price));
    if (!self) co_return;
    co_await AnimateClosePopup();
}

}  // namespace Tonvale::UI
