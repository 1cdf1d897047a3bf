/*
 * Fills a price button from a product, skipping each control that isn't set, so layouts with only
 * some of the parts can share it.
 */
#include "features/shop/ControlPurchaseButton.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "models/shop/Product.h"
#include "ui/kit/deco/ControlSaleLabelItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

void ControlPurchaseButton::Setup(const Models::Product& product, bool setBonus) {
    if (LabelPrice) LabelPrice->SetText(engine::Format("{0}", product.GetFinalPrice()));
    if (ImagePriceIcon) {
        // A sprite that can't be loaded leaves the current icon in place.
        if (auto sprite = engine::Content::LoadResource<engine::Sprite>("sprite/itemicon/itemicon_" + product.MoneyType()))
            ImagePriceIcon->SetSprite(sprite);
    }
    // Both conditions must hold: with setBonus true and a bonus of 0 the panel is still hidden.
    if (RectBonus) RectBonus->GetGameObject().SetActive(setBonus && product.Bonus() > 0);
    if (CtrSale) CtrSale->Setup(product);
}

}  // namespace Tonvale::UI
