/*
 * Fills the parts of a purchase button from a product or a bundle. Both Setup overloads first
 * clear the former price, then show the final price, and bring the former price back only when the
 * item is not free. The bonus panel sums the product's reward lines by key and decides its own
 * visibility. Most parts may be unset, so the helpers check for null before they touch a part.
 */
#include "ui/kit/interactive/ControlPurchaseButton.h"

#include <string>

#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "frame/localisation/L.h"
#include "models/items/RewardItem.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "ui/kit/deco/ControlSaleLabelItem.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

void SetText(const engine::Ref<CRichText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(engine::Component* part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

// A key can occur on several lines: amounts of 100 and 50 give 150. No matching line gives 0.
int64_t SumOf(const std::vector<Models::RewardItem>& lines, std::string_view key) {
    int64_t sum = 0;
    for (const Models::RewardItem& line : lines)
        if (line.Key() == key) sum += line.Value;
    return sum;
}

// The amount text (empty for none) and the bonus text ("+{0}" and two spaces, or only the spaces).
void ShowOne(CImage* icon, const engine::Ref<CRichText>& amountText, const engine::Ref<CRichText>& bonusText, int64_t amount,
             int64_t bonus, bool shown) {
    // The icon and amount are switched as objects, while the bonus text is only rewritten. An
    // amount of 0 with a bonus of 20 shows the icon, an empty amount and "+20" with two spaces.
    SetShown(icon, shown);
    SetShown(amountText.Get(), shown);
    SetText(amountText, amount == 0 ? std::string() : std::to_string(amount));
    SetText(bonusText, bonus == 0 ? std::string("  ") : "+" + std::to_string(bonus) + "  ");
}

}  // namespace

void ControlDirodivoBonus::Setup(const Models::Product& product) {
    const int64_t darkBonus = SumOf(product.Bonuses(), "darkmatter");
    const int64_t energyBonus = SumOf(product.Bonuses(), "energy.green");
    const int64_t darkAmount = SumOf(product.ProductItems(), "darkmatter");
    const int64_t energyAmount = SumOf(product.ProductItems(), "energy.green");
    // Bonuses count too, so a product that gives only a bonus still shows the panel.
    GetGameObject().SetActive(darkAmount + darkBonus + energyAmount + energyBonus > 0);
    ShowOne(ImageDarkMatter.Get(), TextDarkMatterAmount, TextDarkMatterBonus, darkAmount, darkBonus, darkAmount + darkBonus > 0);
    ShowOne(ImageEnergy.Get(), TextEnergyAmount, TextEnergyBonus, energyAmount, energyBonus, energyAmount + energyBonus != 0);
}

void ControlPurchaseButton::Setup(const Models::Product& product, bool setBonus) {
    // A button can be set up again for another product, so the former price of the last one is
    // hidden first.
    ShowFormerPrice(false, 0);
    const int64_t price = product.GetFinalPrice();
    ShowPrice(price, product.MoneyType());
    // A free product shows no former price, even when discounted.
    if (price >= 1) ShowFormerPrice(product.IsDiscount(), product.OriginalPrice());
    if (ControlDirodivoBonusPack) {
        ControlDirodivoBonusPack->Setup(product);
        // Must follow the panel's own Setup, which may switch the panel on.
        if (!setBonus) ControlDirodivoBonusPack->GetGameObject().SetActive(false);
    }
    // Comes after the texts and visibility are set, since these can change the size of the
    // content.
    RebuildLayout();
    if (CtrSale) CtrSale->Setup(product);
}

void ControlPurchaseButton::Setup(const Models::ProductBundle& productBundle) {
    ShowFormerPrice(false, 0);
    const int64_t price = productBundle.GetFinalPrice();
    ShowPrice(price, productBundle.MoneyType);
    // Unlike a product, a bundle is not asked whether it is discounted: any price of 1 or more
    // shows the original price beside it.
    if (price >= 1) ShowFormerPrice(true, productBundle.GetOriginalPrice());
    RebuildLayout();
    // Hides a label that an earlier product may have left visible.
    SetShown(CtrSale.Get(), false);
}

void ControlPurchaseButton::ShowPrice(int64_t price, const std::string& moneyType) {
    if (price < 1) {
        // There is no currency to show for a free item; the next paid price switches the icon on
        // again.
        SetShown(ImagePriceKey.Get(), false);
        SetText(LabelPrice, L::Get("word.free"));
        SetText(LabelPriceSecond, L::Get("word.free"));
        return;
    }
    if (ImagePriceKey) {
        SetShown(ImagePriceKey.Get(), true);
        // The money type is the end of the resource path, so each type needs a sprite of that
        // name.
        ImagePriceKey->SetSprite(engine::Content::LoadResource<engine::Sprite>("sprite/itemicon/itemicon_" + moneyType));
    }
    SetText(LabelPrice, std::to_string(price));
    SetText(LabelPriceSecond, std::to_string(price));
}

void ControlPurchaseButton::ShowFormerPrice(bool shown, int64_t price) {
    SetShown(LabelFormerPrice.Get(), shown);
    // When hidden, the label keeps its old text, which is replaced before it is shown again.
    if (shown) SetText(LabelFormerPrice, std::to_string(price));
}

void ControlPurchaseButton::RebuildLayout() {
    // The task is started on the layout component, not on this button.
    if (Rebuild) Rebuild->StartTask(Rebuild->RebuildAsync());
}

}  // namespace Tonvale::UI
