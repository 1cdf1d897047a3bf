#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/EventSystem.h"
#include "models/items/Item.h"
#include "models/lab/LabProduct.h"
#include "models/shop/Product.h"

class ControlSaleLabelItem;

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlPurchaseButton;
class PopupShop;

// A shop tile: the product it shows.
class ControlProductItem : public engine::Component {
public:
    std::optional<Models::Product> Product;
};

// The character and character-skin tile: picture, name, price or owned mark, and the update mark when
// its picture is not in the installed content. A tap, on the tile or its price, opens the detail
// panel, or the store page while an update is needed.
class ControlProductCharacterItem : public ControlProductItem {
public:
    // Calls onFinished once, whatever the picture did.
    engine::Task<void> SetupAsync(Models::Product product, PopupShop& popup, std::function<void()> onFinished);
    engine::Task<void> ShowDetail();

    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CImage> ImageSelf;
    engine::Ref<ControlPurchaseButton> PurchaseButton;
    engine::Ref<PopupShop> popupShop;
    bool purchased = false;
    engine::Ref<engine::RectTransform> RectNeedUpdate;
    engine::Ref<engine::RectTransform> RectPurchased;
    bool needUpdate = false;
    std::shared_ptr<engine::Sprite> SpriteAsset;

protected:
    void Awake() override;
};

// The note-skin tile: its own price, sale label and buy button; owned when bought or when the player
// holds its item. Once its picture was missing it keeps asking for an update.
class ControlProductNoteSkinItem2 : public ControlProductItem {
public:
    engine::Task<void> SetupAsync(Models::Product product, PopupShop& popup, std::function<void()> onFinished);
    engine::Task<void> ShowDetail();

    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CButton> ButtonPurchase;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextPrice;
    engine::Ref<CImage> ImagePriceKey;
    engine::Ref<CImage> ImageSelf;
    engine::Ref<CImage> ImagePurchased;
    engine::Ref<CRichText> TextUpdate;
    engine::Ref<::ControlSaleLabelItem> CtrSale;
    engine::Ref<PopupShop> popupShop;
    bool purchased = false;
    bool needUpdate = false;

protected:
    void Awake() override;
};

// The full-figure character-skin tile; no tab makes one yet.
class ControlProductCharacterSkinItem : public ControlProductItem {
public:
    engine::Task<void> SetupAsync(Models::Product product, PopupShop& popup, std::function<void()> onFinished);
    engine::Task<void> ShowDetail();
    // Hides the pack-discount mark.
    void ResetItem();

    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CButton> ButtonPurchase;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextPrice;
    engine::Ref<CImage> ImagePriceKey;
    engine::Ref<CImage> ImageSelf;
    engine::Ref<CImage> ImagePurchased;
    engine::Ref<CImage> ImagePackDiscount;
    engine::Ref<engine::RectTransform> RectNeedUpdate;
    engine::Ref<::ControlSaleLabelItem> CtrSale;
    engine::Ref<PopupShop> popupShop;
    bool purchased = false;
    bool needUpdate = false;

protected:
    void Awake() override;
};

// A research-lab product's tile: its pack's picture, its name, the unlock mark and the time left.
class ControlProductZuzuLabItem : public ControlProductItem {
public:
    engine::Task<void> SetupLabAsync(Models::LabProduct labProduct, PopupShop& popup, std::function<void()> onFinished);
    engine::Task<void> ShowDetail();
    // The time-left text of now: unchanged once the close date passed.
    void RefreshRemainingTime();

    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CButton> ButtonInfo;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextRemainTime;
    engine::Ref<CImage> ImageSelf;
    engine::Ref<engine::RectTransform> RectUnlock;
    engine::Ref<PopupShop> popupShop;
    std::optional<Models::LabProduct> LabProduct;

protected:
    void Awake() override;
    void Update() override;
};

// A package's product as one of a row: price, discount, owned mark; it opens nothing itself.
class ControlProductPackageItem2 : public ControlProductItem {
public:
    engine::Task<void> SetupAsync(int32_t index, Models::Product product);

    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CRichText> TextPrice;
    engine::Ref<CRichText> TextDiscount;
    engine::Ref<CImage> ImagePriceKey;
    engine::Ref<CImage> ImageSelf;
    engine::Ref<CImage> ImagePurchased;
    engine::Ref<CImage> ImageDiscount;
    engine::Ref<CRichText> TextUpdate;
    int32_t index = 0;

protected:
    void Start() override;
};

// One thing inside a package: its picture no wider than Width, the owned mark, and for a pack sold on
// its own a tap that opens that pack's detail and returns to the package after.
class ControlProductPackageElementItem : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float Width = 368.0f;
    // Shown for a pack that is neither among the packs nor the fall-back pack 7.
    static constexpr std::string_view DefaultPackPicture = "sprite/shop/products/pack_default";

    engine::Task<void> SetUpPacks(PopupShop& popup, Models::Product originProduct, Models::Item item, std::function<void()> onFinished);

    engine::Ref<CImage> ImageSelf;
    engine::Ref<CImage> ImagePurchased;
    engine::Ref<CButton> ButtonSelf;
    bool purchased = false;
    engine::Ref<PopupShop> popupShop;
    std::optional<Models::Product> originProduct;
    std::function<void()> onclickAction;

    // The picture rises while pressed and settles back when let go.
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    bool Pressable() const;
    std::optional<float> restingY;
};

}  // namespace Tonvale::UI
