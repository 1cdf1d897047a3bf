#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/gacha/Gacha.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;

enum class GachaButtonType : int32_t { One = 0, Ten = 1, StepUp = 2 };

// One draw button of the lottery scene: what one draw, ten draws or the next step costs, in tickets while
// the player holds enough of them, else in the lottery's currency. It only shows prices; the scene decides
// what a press pays.
class ControlGachaButton : public engine::Component {
public:
    static constexpr std::string_view PaidMoneyKey = "fragment.hard";

    // Shows the button for that lottery and kind and draws it.
    void SetGachaButton(Models::Gacha gacha, GachaButtonType buttonType);
    void RefreshUI();
    // The badge: one ticket held for One, ten for Ten, never for StepUp.
    void SetAlarm();

    GachaButtonType ButtonType = GachaButtonType::One;
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::RectTransform> RectDefaultCost;
    engine::Ref<engine::RectTransform> RectDiscount;
    engine::Ref<engine::RectTransform> RectPaid;
    engine::Ref<engine::RectTransform> RectPaidDiscount;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::Image> ImageCost;
    engine::Ref<engine::Image> ImageDiscountCost;
    engine::Ref<CRichText> TextCostCount;
    engine::Ref<CRichText> TextCostCountTrick;
    engine::Ref<CRichText> TextCostDiscountBefore;
    engine::Ref<CRichText> TextCostDiscountAfter;
    engine::Ref<engine::RectTransform> RectAlarm;
    engine::Ref<engine::RectTransform> RectStepUpMain;
    engine::Ref<CRichText> TextStepUpCaseTrick;
    engine::Ref<CRichText> TextStepUpCase;

    // The key the price is shown in, as last drawn.
    const std::string& CostKey() const { return costKey; }

private:
    std::optional<Models::Gacha> currentGacha;
    std::string costKey;
};

}  // namespace Tonvale::UI
