/*
 * Holds the references through which a grid product item reaches its on-screen elements, with no
 * behaviour of its own. A field stays empty until the template fills it, so code using one must
 * cope with an element that a template leaves out. Fields are grouped by block: a Rect object
 * carries the block, and the texts, images and buttons next to it carry the content.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
// Names are enough here because the class only holds Refs to these types; a source file that calls
// into one must include its full header. Component is the base class, so it has to be complete and
// is included above.
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlAddressableImageLoader;
class ControlVovireSale;
class RectRebuildLayout;

// The elements of a grid product item, set by its template.
class ControlGridShardItemUI : public engine::Component {
public:
    // Character.
    engine::Ref<engine::GameObject> RectCharacter;
    engine::Ref<engine::GameObject> RectCharacterPivot;
    engine::Ref<engine::GameObject> RectPreivewCharacter;
    engine::Ref<CButton> ButtonPreivewCharacter;
    engine::Ref<CRichText> TextCharacterName;
    // Picture.
    engine::Ref<engine::GameObject> RectProductImage;
    engine::Ref<ControlAddressableImageLoader> ControlAddressableImageLoaderProductImage;
    // Pieces.
    engine::Ref<engine::GameObject> RectPiece;
    engine::Ref<engine::GameObject> RectNeedPiece;
    engine::Ref<engine::RectTransform> RectProgressBar;
    engine::Ref<ControlAddressableImageLoader> ControlAddressableImageLoaderPiece;
    engine::Ref<CRichText> TextNeedPiece;
    engine::Ref<engine::GameObject> RectPurchaseWithPiece;
    engine::Ref<CButton> ButtonPurchaseWhithPiece;
    engine::Ref<engine::GameObject> RectPieceUnlock;
    // Purchase.
    engine::Ref<engine::GameObject> RectPurchase;
    engine::Ref<RectRebuildLayout> RectRebuildLayoutName;
    engine::Ref<CRichText> TextProductName;
    engine::Ref<engine::GameObject> RectTextPrice;
    engine::Ref<CRichText> TextPrice;
    engine::Ref<CImage> ImagePurchaseProductMoneyType;
    engine::Ref<engine::GameObject> RectAdPrice;
    engine::Ref<CRichText> TextPurchaseLimit;
    engine::Ref<CButton> ButtonPurchase;
    engine::Ref<engine::GameObject> RectPurchased;
    engine::Ref<ControlVovireSale> ControlCosimcSale;
    // Bonus.
    engine::Ref<engine::GameObject> RectBonus;
    engine::Ref<ControlAddressableImageLoader> ControlAddressableImageLoaderBonus;
    // Discount.
    engine::Ref<engine::GameObject> RectSale;
    engine::Ref<CRichText> TextSale;
    // The discount block has its own texts and cost image, separate from TextPrice and
    // ImagePurchaseProductMoneyType, so filling one price display leaves the other unchanged.
    engine::Ref<engine::GameObject> RectDiscount;
    engine::Ref<CRichText> TextBeforePrice;
    engine::Ref<CRichText> TextAfterPrice;
    engine::Ref<CImage> ImageDiscountCost;
    // Amount.
    engine::Ref<engine::GameObject> RectAmount;
    engine::Ref<CImage> ImageAmount;
    engine::Ref<CRichText> TextAmount;
    // Badges.
    engine::Ref<engine::GameObject> RectAlarm;
    engine::Ref<engine::GameObject> RectTrackCount;
    engine::Ref<CRichText> TextTrackCount;
    // A separate element from TextTrackCount: a count written to one does not reach the other.
    engine::Ref<CRichText> TextTrackCountShadow;
};

}  // namespace Tonvale::UI
