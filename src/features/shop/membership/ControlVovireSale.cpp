/*
 * Switches the member sale mark on or off for one product; the object is set both ways, so a
 * reused card drops an old mark.
 */
#include "features/shop/membership/ControlVovireSale.h"

#include "engine/core/GameObject.h"
#include "features/shop/ProductHelper.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "models/shop/MembershipType.h"
#include "models/shop/Product.h"

namespace Tonvale::UI {

void ControlVovireSale::SetVovireSale(const Models::Product& product) {
    engine::GameObject& main = RectMain ? *RectMain : GetGameObject();
    main.SetActive(IsCanShowVovireSale(product));
}

bool ControlVovireSale::IsCanShowVovireSale(const Models::Product& product) {
    // The product's own conditions come first, so the user's records are searched only for an
    // unbought sale product with a price.
    if (product.IsPurchased() || !Helper::ProductHelper::IsVovireSaleProduct(product) || product.GetFinalPrice() < 1) return false;
    return Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::VOVIRE);
}

}  // namespace Tonvale::UI
