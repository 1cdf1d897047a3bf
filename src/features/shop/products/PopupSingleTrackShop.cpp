/*
 * Drives a popup that offers one track product. Setup stores the product, looks for its track in
 * the current user's list, fills the controls and plays the opening clips with touches blocked.
 * The back button plays those same clips at negative speed and then closes; the buy button runs
 * the purchase and refreshes the controls on success. A coroutine that needs the popup after an
 * await takes an engine::Ref first and tests it on resuming.
 */
#include "features/shop/products/PopupSingleTrackShop.h"

#include "engine/core/GameObject.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/ProductHelper.h"
#include "features/shop/membership/ControlVovireSale.h"
#include "features/shop/preview/ControlPreviewTrackCover.h"
#include "features/shop/preview/ControlPreviewTrackLevel.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace Tonvale::UI {

// The cases follow the order of AnimationUIList, so its entry 3 plays CTR_BACKBUTTON. An index
// past 4 gives its own digits, for example "5".
std::string PopupSingleTrackShop::AnimationClipName(size_t index) {
    switch (index) {
        case 0: return "POPUP_SINGLETRACKSHOP";
        case 1: return "CTR_PREVIEW_TRACK_COVER";
        case 2: return "CTR_PREVIEW_TRACK_LEVEL_BOTTOM";
        case 3: return "CTR_BACKBUTTON";
        case 4: return "RECT_COMMONBACKGROUND";
        default: return std::to_string(index);
    }
}

void PopupSingleTrackShop::Awake() {
    if (ButtonBack) AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](engine::Unit) { StartTask(ClosePopupAsync()); }));
    if (ButtonPurchased)
        AddSubscription(ButtonPurchased->OnClickAsObservable().Subscribe([this](engine::Unit) { StartTask(PurchaseProductAsync()); }));
}

void PopupSingleTrackShop::SetPreventTouch(bool on) {
    if (CtrPreventTouch) CtrPreventTouch->SetPreventTouch(on);
}

engine::Task<void> PopupSingleTrackShop::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSingleTrackShop>> popupArgs) {
    engine::Ref<PopupSingleTrackShop> self(*this);
    const auto* args = dynamic_cast<const PopupSingleTrackShopArgs*>(popupArgs.get());
    // Missing arguments, or arguments of another type, end setup before touches are blocked.
    if (!args) co_return;
    currentProduct = args->Product;
    if (const std::shared_ptr<User> user = Global::User(); user && user->Tracks)
        for (const Models::Track& track : *user->Tracks)
            if (track.TrackItemKey == currentProduct->ProductKey()) {
                // With no match on a fresh popup this stays empty, and the cover and level steps
                // are skipped.
                currentTrack = track;
                break;
            }
    SetPreventTouch(true);
    RefreshUI();
    for (size_t i = 0; i < AnimationUIList.size(); ++i)
        if (AnimationUIList[i]) AnimationUIList[i]->AnimationInit(0.0f, AnimationClipName(i), -1.0f);
    if (CtrPreviewTrackCover && currentTrack) {
        auto cover = CtrPreviewTrackCover->Setup(*currentTrack);
        co_await cover;
        // The popup may be gone once the cover has loaded, so no member may be used before this
        // test.
        if (!self) co_return;
    }
    auto opening = PlayAnimations(1.0f);
    co_await opening;
    if (self) SetPreventTouch(false);
}

void PopupSingleTrackShop::RefreshUI() {
    if (!currentProduct) return;
    if (TextTitle) TextTitle->SetText(currentProduct->ProductName());
    if (CtrPreviewTrackLevel && currentTrack) CtrPreviewTrackLevel->SetUILevel(*currentTrack);
    if (CtrPurchaseButton) CtrPurchaseButton->Setup(*currentProduct, false);
    if (CtrVovireSale) CtrVovireSale->SetVovireSale(*currentProduct);
    if (ButtonPurchased) ButtonPurchased->GetGameObject().SetActive(!currentProduct->IsPurchased());
}

engine::Task<void> PopupSingleTrackShop::PurchaseProductAsync() {
    if (!currentProduct) co_return;
    engine::Ref<PopupSingleTrackShop> self(*this);
    // Shared with the callback, which can then write the result even if this coroutine's frame no
    // longer exists.
    auto bought = std::make_shared<bool>(false);
    auto purchase = Helper::ProductHelper::TryBuyProductAsync(*currentProduct, 1, [bought](bool isPurchased) { *bought = isPurchased; });
    co_await purchase;
    if (self && *bought) RefreshUI();
}

engine::Task<void> PopupSingleTrackShop::PlayAnimations(float speed) {
    std::vector<engine::Task<void>> plays;
    for (size_t i = 0; i < AnimationUIList.size(); ++i)
        if (AnimationUIList[i]) plays.push_back(AnimationUIList[i]->ForcePlay(speed, AnimationClipName(i), true, {}));
    // The clips are awaited together, not one after another, so the wait lasts as long as the
    // slowest.
    engine::WhenAll all(std::move(plays));
    co_await all;
}

engine::Task<void> PopupSingleTrackShop::ClosePopupAsync() {
    engine::Ref<PopupSingleTrackShop> self(*this);
    auto closing = PlayAnimations(-1.0f);
    co_await closing;
    if (self) Close();
}

}  // namespace Tonvale::UI
