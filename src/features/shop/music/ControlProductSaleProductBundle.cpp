/*
 * Links a product to the first bundle that lists its key. Setup finds the bundle, keeps a copy and
 * shows the discount; a tap then hands that copy to the action given through SetAction, which may
 * be set before or after Setup.
 */
#include "features/shop/music/ControlProductSaleProductBundle.h"

#include <algorithm>
#include <memory>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "frame/util/Global.h"
#include "models/shop/Product.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlProductSaleProductBundle::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickMoveProductBundle(); }));
}

void ControlProductSaleProductBundle::Setup(const Models::Product& product) {
    if (product.IsPurchased()) {
        // The bundle kept from an earlier product is not cleared here, but the hidden mark takes
        // no taps.
        GetGameObject().SetActive(false);
        return;
    }
    const std::shared_ptr<User> user = Global::User();
    const std::string& key = product.ProductKey();
    const Models::ProductBundle* bundle = user ? FirstOf(user->ProductBundles, [&key](const Models::ProductBundle& b) {
        return std::find(b.ProductKeys.begin(), b.ProductKeys.end(), key) != b.ProductKeys.end();
    })
                                               : nullptr;
    // A copy rather than the pointer, so a tap still works after the user's bundle list has been
    // replaced.
    if (bundle) productBundleSelf = *bundle;
    else productBundleSelf.reset();
    GetGameObject().SetActive(bundle != nullptr);
    // A discount of 20 reads "-20%".
    if (bundle && TextSale) TextSale->SetText(engine::Format("-{0}%", bundle->DiscountPercentage));
}

void ControlProductSaleProductBundle::OnClickMoveProductBundle() {
    if (productBundleSelf && actionSelf) actionSelf(*productBundleSelf);
}

}  // namespace Tonvale::UI
