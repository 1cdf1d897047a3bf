/*
 * Declares the single-track shop popup and the arguments that carry its product. SetupAsync must
 * run first, since it fills the product and track that the refresh, purchase and accessors rely
 * on.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/catalogue/Track.h"
#include "models/shop/Product.h"

class AnimationController;

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlPreventTouch;
class ControlPreviewTrackCover;
class ControlPreviewTrackLevel;
class ControlPurchaseButton;
class ControlVovireSale;
class PopupSingleTrackShop;

struct PopupSingleTrackShopArgs : VodiVoza::IPopupArgs<PopupSingleTrackShop> {
    explicit PopupSingleTrackShopArgs(Models::Product product) : Product(std::move(product)) {}
    // Held by value; SetupAsync copies it into currentProduct.
    Models::Product Product;
};

// One single-track product: the track's cover and levels, its price and a buy button shown while it
// is not bought. Only its back button closes it.
class PopupSingleTrackShop : public Popup, public VodiVoza::IPopupSetupAsync<PopupSingleTrackShop> {
public:
    static constexpr std::string_view TypeName = "PopupSingleTrackShop";
    // The values are positions in AnimationUIList and must stay in step with the cases of
    // AnimationClipName.
    enum class AnimationUIType {
        POPUP_SINGLETRACKSHOP = 0,
        CTR_PREVIEW_TRACK_COVER = 1,
        CTR_PREVIEW_TRACK_LEVEL_BOTTOM = 2,
        CTR_BACKBUTTON = 3,
        RECT_COMMONBACKGROUND = 4,
    };
    static std::string AnimationClipName(size_t index);

    std::string PopupTitle() const override { return "singletrackshop"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSingleTrackShop>> popupArgs) override;
    // Does nothing, so a call through the base leaves the popup open; ClosePopupAsync is the path
    // that reaches Close().
    void ClosePopup() override {}

    void RefreshUI();
    engine::Task<void> PurchaseProductAsync();
    engine::Task<void> ClosePopupAsync();
    const std::optional<Models::Product>& CurrentProduct() const { return currentProduct; }
    const std::optional<Models::Track>& CurrentTrack() const { return currentTrack; }

    // Order matters, as the position picks the clip name. Empty entries are skipped but still take
    // up their index.
    std::vector<engine::Ref<::AnimationController>> AnimationUIList;
    engine::Ref<ControlPreviewTrackLevel> CtrPreviewTrackLevel;
    engine::Ref<ControlPreviewTrackCover> CtrPreviewTrackCover;
    engine::Ref<ControlPreventTouch> CtrPreventTouch;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonPurchased;
    engine::Ref<ControlPurchaseButton> CtrPurchaseButton;
    engine::Ref<ControlVovireSale> CtrVovireSale;

protected:
    void Awake() override;

private:
    engine::Task<void> PlayAnimations(float speed);
    void SetPreventTouch(bool on);

    // Empty until setup succeeds; RefreshUI and PurchaseProductAsync return at once while it is.
    std::optional<Models::Product> currentProduct;
    // Stays empty when no track of the user has the product's key.
    std::optional<Models::Track> currentTrack;
};

}  // namespace Tonvale::UI
