#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/products/ControlProductDetailItem.h"

class AnimationController;
class ControlSaleLabelItem;

namespace engine {
class Component;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlBackgroundGenerator;
class ControlItem;
class ControlPreventTouch;
class ControlPreviewPlaySkin;
class ControlPurchaseButton;
class ControlSticker;
class RectRebuildLayout;

// The description of a product with its written "\n" pairs as line breaks.
std::string ProductDescriptionText(const Models::Product& product);

// A home background: the background itself, a home preview and the price while not owned.
class ControlProductBackgroundDetailItem : public ControlProductDetailItem {
public:
    enum class AnimationUIType : int32_t { CTR_PRODUCT_BACKGROUND_DETAIL = 0, CTR_BACKBUTTON = 1 };
    static constexpr std::string_view ClipNames[] = {"CTR_PRODUCT_BACKGROUND_DETAIL", "CTR_BACKBUTTON"};

    engine::Task<void> SetupAsync(Models::Product product, PopupShop& popup) override;
    engine::Task<void> RefreshItems() override;
    engine::Task<void> close() override;
    engine::Task<void> ShowPreview();

    std::vector<engine::Ref<::AnimationController>> AnimationUIList;
    engine::Ref<ControlBackgroundGenerator> ControlBackground;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonPreview;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<ControlPurchaseButton> CtrPurchaseButton;
    engine::Ref<ControlPreventTouch> CtrPreventTouch;

protected:
    void Awake() override;

private:
    void RefreshUI();
};

// A character or one of its skins: the character shown fading in, its price while the skin is not held.
class ControlProductCharacterSkinDetailItem : public ControlProductDetailItem {
public:
    enum class AnimationUIType : int32_t {
        CTR_PRODUCTPACK_DETAIL2 = 0,
        CTR_PRODUCTPACK_DETAIL2_BOTTOM = 1,
        CTR_PRODUCTCHARACTERSKIN_DETAIL = 2,
        CTR_BACKBUTTON = 3,
        END = 4
    };
    static constexpr std::string_view ClipNames[] = {"CTR_PRODUCTPACK_DETAIL2", "CTR_PRODUCTPACK_DETAIL2_BOTTOM", "CTR_PRODUCTCHARACTERSKIN_DETAIL",
                                                     "CTR_BACKBUTTON", "END"};

    engine::Task<void> SetupAsync(Models::Product product, PopupShop& popup) override;
    engine::Task<void> RefreshItems() override;
    engine::Task<void> close() override;
    engine::Task<void> ShowPreview();
    // The skin the product shows: its key, or for a character its default skin.
    static std::string SkinKeyOf(const Models::Product& product);
    const std::string& ShownSkinKey() const { return skinKey; }

    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextContent;
    engine::Ref<engine::RectTransform> RectCharacter;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonPreview;
    engine::Ref<ControlPurchaseButton> CtrPurchaseButton;
    engine::Ref<engine::RectTransform> RectInfo;
    std::vector<engine::Ref<::AnimationController>> AnimationControllerUI;
    // The character view shown, made anew at each set-up.
    engine::Ref<engine::Component> ControlCharacter;

protected:
    void Awake() override;

private:
    engine::Task<void> open();
    std::string skinKey;
};

// A hit-sound set: its picture and its price, bought or not.
class ControlProductCharmingDetailItem : public ControlProductDetailItem {
public:
    enum class AnimationType : int32_t { CTR_PRODUCTPACK_DETAIL2 = 0, CTR_PRODUCTPACK_DETAIL2_BOTTOM = 1, CTR_PRODUCTSTICKER_DETAIL = 2 };
    static constexpr std::string_view ClipNames[] = {"CTR_PRODUCTPACK_DETAIL2", "CTR_PRODUCTPACK_DETAIL2_BOTTOM", "CTR_PRODUCTSTICKER_DETAIL"};

    engine::Task<void> SetupAsync(Models::Product product, PopupShop& popup) override;
    engine::Task<void> RefreshItems() override;
    engine::Task<void> close() override;

    std::vector<engine::Ref<::AnimationController>> AnimtionUi;
    engine::Ref<CImage> ImageCharming;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<ControlPurchaseButton> CTR_PurchaseButton;

protected:
    void Awake() override;
};

// A dark-matter package: the dark matter, its bonus and the energy it gives, and its price.
class ControlProductDarkmatterDetailItem : public ControlProductDetailItem {
public:
    enum class AnimationDetail : int32_t {
        CTR_PRODUCTPACK_DETAIL2 = 0,
        CTR_PRODUCTPACK_DETAIL2_BOTTOM = 1,
        CTR_PRODUCTDARKMATTER_DETAIL = 2,
        CTR_BACKBUTTON = 3
    };
    static constexpr std::string_view ClipNames[] = {"CTR_PRODUCTPACK_DETAIL2", "CTR_PRODUCTPACK_DETAIL2_BOTTOM", "CTR_PRODUCTDARKMATTER_DETAIL",
                                                     "CTR_BACKBUTTON"};

    engine::Task<void> SetupAsync(Models::Product product, PopupShop& popup) override;
    engine::Task<void> RefreshItems() override;
    engine::Task<void> close() override;

    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextContent;
    engine::Ref<CRichText> TextPrice;
    engine::Ref<CRichText> TextDarkmatter;
    engine::Ref<CRichText> TextBonusDarkmatter;
    engine::Ref<CRichText> TextEnergy;
    engine::Ref<CImage> ImagePackagePriceKey;
    engine::Ref<CImage> ImageDarkmatter;
    engine::Ref<CImage> ImageEnergy;
    engine::Ref<engine::RectTransform> RectPrice;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonPackagePurchase;
    engine::Ref<engine::RectTransform> RectInfo;
    engine::Ref<::ControlSaleLabelItem> ControlSaleLabelItem;
    engine::Ref<RectRebuildLayout> rebuild;
    std::vector<engine::Ref<::AnimationController>> AnimationUIList;

protected:
    void Awake() override;

private:
    engine::Task<void> open();
};

// A note skin: a living play field with its parts, the parts it holds, and its price while not owned.
class ControlProductNoteSkinDetailItem : public ControlProductDetailItem {
public:
    enum class AnimationUiType : int32_t {
        CTR_PRODUCTPACK_DETAIL2 = 0,
        CTR_PRODUCTPACK_DETAIL2_BOTTOM = 1,
        CTR_PRODUCTSKIN_DETAIL = 2,
        CTR_BACKBUTTON = 3
    };
    static constexpr std::string_view ClipNames[] = {"CTR_PRODUCTPACK_DETAIL2", "CTR_PRODUCTPACK_DETAIL2_BOTTOM", "CTR_PRODUCTSKIN_DETAIL",
                                                     "CTR_BACKBUTTON"};

    engine::Task<void> SetupAsync(Models::Product product, PopupShop& popup) override;
    engine::Task<void> RefreshItems() override;
    engine::Task<void> close() override;
    // The preview's canvas stands apart from the panel and goes only with this.
    void DestoryDetailItem() override;

    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextContent;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<ControlPurchaseButton> CtrPurchaseButton;
    engine::Ref<ControlPreviewPlaySkin> CtrPreviewPlaySkin;
    std::vector<engine::Ref<::AnimationController>> AnimationUiList;
    engine::Ref<engine::ScrollRect> ScrollItem;
    engine::Ref<ControlItem> ControlItemTemplate;
    std::vector<engine::Ref<ControlItem>> ControlItemList;

protected:
    void Awake() override;

private:
    engine::Task<void> open();
};

// A sticker: the sticker itself, its name and its price while not owned.
class ControlProductStickerDetailItem : public ControlProductDetailItem {
public:
    enum class AnimationType : int32_t { CTR_PRODUCTPACK_DETAIL2 = 0, CTR_PRODUCTPACK_DETAIL2_BOTTOM = 1, CTR_PRODUCTSTICKER_DETAIL = 2 };
    static constexpr std::string_view ClipNames[] = {"CTR_PRODUCTPACK_DETAIL2", "CTR_PRODUCTPACK_DETAIL2_BOTTOM", "CTR_PRODUCTSTICKER_DETAIL"};

    engine::Task<void> SetupAsync(Models::Product product, PopupShop& popup) override;
    engine::Task<void> RefreshItems() override;
    engine::Task<void> close() override;

    std::vector<engine::Ref<::AnimationController>> AnimtionUi;
    engine::Ref<engine::RectTransform> RectSticker;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<ControlSticker> StickerSelf;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<ControlPurchaseButton> CTR_PurchaseButton;

protected:
    void Awake() override;

private:
    void DestroySticker();
};

}  // namespace Tonvale::UI
