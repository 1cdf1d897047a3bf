/*
 * Draws one price button from a stored copy of the lottery and the amounts the user holds at that
 * moment. SetGachaButton stores lottery and kind, then calls RefreshUI, which can also be called
 * alone to redraw after a balance changes. The switch in RefreshUI settles the cost key, the price
 * texts and the amount to compare; the steps after it derive the paid marks, the icons, the red
 * price and the badge from those, so they have to stay behind it.
 */
#include "features/gacha/banner/ControlGachaButton.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "frame/popups/Indicator.h"
#include "frame/util/CONSTANTS.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

using Helper::GachaHelper;

void ButtonShowRect(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

void ButtonText(const engine::Ref<CRichText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string ButtonTimes(int64_t amount) { return engine::Format("x{0}", amount); }

// Without a user the amount is 0, so a single draw falls back to the currency and a price above 0
// turns red.
int64_t ButtonHeld(const std::string& key) {
    auto user = Global::User();
    return user ? user->GetItemAmount(key) : 0;
}

}  // namespace

void ControlGachaButton::SetGachaButton(Models::Gacha gacha, GachaButtonType buttonType) {
    GetGameObject().SetActive(true);
    currentGacha = std::move(gacha);
    ButtonType = buttonType;
    RefreshUI();
}

void ControlGachaButton::RefreshUI() {
    if (!currentGacha) return;
    const Models::Gacha& gacha = *currentGacha;
    // Back to the plain look first: the cases below only switch parts away from it, so a button
    // that last showed a discounted step would otherwise keep its discount block when it becomes a
    // single draw. The colour needs this too, since the check near the end only ever sets red.
    ButtonShowRect(RectDiscount, false);
    ButtonShowRect(RectStepUpMain, false);
    ButtonShowRect(RectDefaultCost, true);
    if (TextCostCount) TextCostCount->color = engine::Color::White();

    int64_t comparedPrice = 0;
    switch (ButtonType) {
        case GachaButtonType::One:
            // One ticket is enough to show the ticket price. With 0 tickets and a DrawOnePrice of
            // 300 the text is "x300" and the icon that of DrawMoneyKey.
            if (ButtonHeld(gacha.DrawTicketKey) >= 1) {
                costKey = gacha.DrawTicketKey;
                ButtonText(TextCostCount, "x1");
                comparedPrice = 1;
            } else {
                costKey = gacha.DrawMoneyKey;
                ButtonText(TextCostCount, ButtonTimes(gacha.DrawOnePrice));
                comparedPrice = gacha.DrawOnePrice;
            }
            break;
        case GachaButtonType::Ten:
            // All or nothing: a player with fewer tickets than the constant sees the full ten-draw
            // price in currency, never a mix of both.
            if (ButtonHeld(gacha.DrawTicketKey) >= CONSTANTS::GachaTenDrawTicket) {
                costKey = gacha.DrawTicketKey;
                ButtonText(TextCostCount, "x10");
                // As shown: a ticket price compares with one ticket.
                comparedPrice = 1;
            } else {
                costKey = gacha.DrawMoneyKey;
                ButtonText(TextCostCount, ButtonTimes(gacha.DrawTenInOncePrice));
                comparedPrice = gacha.DrawTenInOncePrice;
            }
            break;
        case GachaButtonType::StepUp: {
            costKey = gacha.StepUpMoneyKey;
            comparedPrice = gacha.StepUpPrice;
            // Can be empty; the full StepUpPrice is then shown and the case block stays hidden.
            const std::optional<Models::GachaStepUp> step = GachaHelper::GetGachaStepUp(gacha);
            if (step && GachaHelper::IsStepupGachaDiscount(step->GachaStepUpType)) {
                // With a StepUpPrice of 1000 and a discounted price of 500, the discount block
                // reads "x1000" before and "x500" after, and takes the place of the default cost
                // block.
                const int32_t discounted = GachaHelper::GetGachaStepUpPrice(gacha);
                ButtonText(TextCostCount, ButtonTimes(discounted));
                ButtonText(TextCostCountTrick, ButtonTimes(gacha.StepUpPrice));
                ButtonText(TextCostDiscountBefore, ButtonTimes(gacha.StepUpPrice));
                ButtonText(TextCostDiscountAfter, ButtonTimes(discounted));
                ButtonShowRect(RectDiscount, true);
                ButtonShowRect(RectDefaultCost, false);
            } else {
                ButtonText(TextCostCount, ButtonTimes(gacha.StepUpPrice));
            }
            // Past the last step there is no case to show.
            const std::string caseText = step ? GachaHelper::GetGachaStepUpCaseString(*step) : std::string();
            if (!caseText.empty()) {
                ButtonShowRect(RectStepUpMain, true);
                ButtonText(TextStepUpCase, caseText);
                ButtonText(TextStepUpCaseTrick, caseText);
            }
            break;
        }
    }

    // Letter case does not matter in this comparison. Both paid marks are set whichever cost block
    // is visible, and the indicator is told on each refresh, true or false.
    const bool paid = Util::StringEqualsOrdinalIgnoreCase(costKey, PaidMoneyKey);
    ButtonShowRect(RectPaid, paid);
    ButtonShowRect(RectPaidDiscount, paid);
    Indicator::SetActiveFragmentHard(paid);

    const std::shared_ptr<engine::Sprite> icon = Util::GetSpriteItemIcon(costKey);
    if (ImageCost) ImageCost->SetSprite(icon);
    if (ImageDiscountCost) ImageDiscountCost->SetSprite(icon);
    // Strictly less: holding exactly 300 for a price of 300 keeps the text white.
    if (TextCostCount && ButtonHeld(costKey) < comparedPrice) TextCostCount->color = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    SetAlarm();
}

// A step-up button, or one without a lottery yet, matches neither test, so its badge is switched
// off rather than left as it was.
void ControlGachaButton::SetAlarm() {
    bool lit = false;
    if (currentGacha && ButtonType == GachaButtonType::One) lit = GachaHelper::IsOneGachaNeedShowAlarm(*currentGacha);
    if (currentGacha && ButtonType == GachaButtonType::Ten) lit = GachaHelper::IsTenGachaNeedShowAlarm(*currentGacha);
    ButtonShowRect(RectAlarm, lit);
}

}  // namespace Tonvale::UI
