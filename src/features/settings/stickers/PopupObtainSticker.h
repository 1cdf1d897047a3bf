#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/items/Item.h"
#include "models/shop/Product.h"

class AnimationController;

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlObtainButton;
class ControlPreventTouch;
class ControlPurchaseButton;
class ControlSticker;
class PopupObtainSticker;

struct PopupObtainStickerArgs : VodiVoza::IPopupArgs<PopupObtainSticker> {
    explicit PopupObtainStickerArgs(std::string stickerItemKey) : StickerItemKey(std::move(stickerItemKey)) {}
    std::string StickerItemKey;
};

// A sticker the player does not own, shown large with its name and description, and the way to get it:
// the price button of its shop product, or the button that leads to where it is earned. The back key
// leaves it open; IsPurchased tells the opener that the sticker was bought or its place was visited.
class PopupObtainSticker : public Popup, public VodiVoza::IPopupSetupAsync<PopupObtainSticker> {
public:
    static constexpr std::string_view TypeName = "PopupObtainSticker";
    // The longest side the sticker is shown at.
    static constexpr float MaxStickerSize = 512.0f;
    enum class AnimationClip { POPUP_OBTAIN_STICKER = 0, CTR_BACKBUTTON = 1 };
    static constexpr std::string_view AnimationClipNames[] = {"POPUP_OBTAIN_STICKER", "CTR_BACKBUTTON"};

    engine::Ref<engine::RectTransform> RectStickerPivot;
    engine::Ref<CRichText> LabelStickerName;
    engine::Ref<CRichText> LabelStickerDescription;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<UI::ControlPurchaseButton> ControlPurchaseButton;
    engine::Ref<UI::ControlObtainButton> ControlObtainButton;
    // Element i plays the clip of AnimationClip i.
    std::vector<engine::Ref<::AnimationController>> AnimationList;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;

    bool IsPurchased() const { return isPurchased; }
    const std::optional<Models::Item>& itemSelf() const { return item; }
    const std::optional<Models::Product>& productSelf() const { return product; }
    engine::Ref<ControlSticker> controlSticker;
    bool isClose = false;

    std::string PopupTitle() const override { return "obtain_sticker"; }
    // The back key does not close this popup.
    void ClosePopup() override {}
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupObtainSticker>> popupArgs) override;

    // The closing clips, once; then the popup closes.
    engine::Task<void> AnimateClosePopup();
    // Asks, checks the currency and buys the product.
    engine::Task<void> PurchaseSticker();

protected:
    void Awake() override;

private:
    void SetUI();
    engine::Task<void> LoadSticker();
    engine::Task<void> AnimateOpen();
    // Every clip from its start (speed 1) or its end (speed -1), together; ends when all have played.
    engine::Task<void> PlayAllAnimations(float speed);

    bool isPurchased = false;
    std::optional<Models::Item> item;
    std::optional<Models::Product> product;
};

}  // namespace Tonvale::UI
