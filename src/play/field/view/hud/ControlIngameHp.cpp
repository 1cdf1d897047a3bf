/*
 * Keeps the HP as a fraction, where 1 is a full gauge, and shows it on a slider and in two texts.
 * Init comes first: it sets up the limits in IngameHpHelper that rises and falls are held to, and
 * it clears the cap and resets the gauge. InitReziAlbumStartGauge and InitMaxiumHpGauge therefore
 * have to follow it. Later changes go into HpValue, and RefreshHp then passes them on to the
 * display.
 */
#include "play/field/view/hud/ControlIngameHp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "play/field/IngameHpHelper.h"
#include "ui/kit/effects/UIGradientEx.h"

namespace Tonvale::UI {

namespace {

bool HpStartsFull(RestrictionMode mode) {
    return mode == RestrictionMode::RISK || mode == RestrictionMode::DARK_AREA || mode == RestrictionMode::REZI_ALBUM ||
           mode == RestrictionMode::ALL_COMBO || mode == RestrictionMode::ALL_PERFECT;
}

// The lunatic flag wins over the rule set, so a lunatic RISK play gets the LUNATIC colours.
ColorDifficult HpColourOf(RestrictionMode mode, bool isLunatic) {
    if (isLunatic) return ColorDifficult::LUNATIC;
    switch (mode) {
        case RestrictionMode::RISK:
        case RestrictionMode::DARK_AREA:
        case RestrictionMode::REZI_ALBUM: return ColorDifficult::RISK;
        case RestrictionMode::ALL_COMBO: return ColorDifficult::ALLCOMBO;
        case RestrictionMode::ALL_PERFECT: return ColorDifficult::ALLPERFECT;
        default: return ColorDifficult::NORMAL;
    }
}

}  // namespace

int32_t ControlIngameHp::HpDisplayNumber(float hp, int32_t clearHpValue) {
    const float percent = hp * 100.0f;
    // Default rounding mode: nearest, ties to even.
    const int32_t number = static_cast<int32_t>(std::nearbyint(percent));
    // With a clear value of 70, 0.697 rounds to 70 but is shown as 69, so the number doesn't claim
    // a clear too early. 0.704 is floored to 70 and stays 70. Other numbers keep their rounding:
    // 0.687 shows 69.
    if (number == clearHpValue) return static_cast<int32_t>(std::floor(percent));
    return number;
}

void ControlIngameHp::Init(RestrictionMode restrictionMode, bool isLunatic) {
    IngameHpHelper::InitHpMinMaxValue(restrictionMode);
    gaugeValue = HpStartsFull(restrictionMode) ? 1.0f : 0.0f;
    if (SliderHp) SliderHp->SetValue(gaugeValue);
    // Read back through GetHp, so HpValue starts from what the slider reports, or from gaugeValue
    // when there is no slider.
    HpValue = GetHp();
    isMaximumHpLimit = false;
    maximumHpLimitValue = 0.0f;
    SetHpTexts(static_cast<int32_t>(std::floor(HpValue * 100.0f)));
    const bool plain = restrictionMode == RestrictionMode::NONE;
    if (ImageHpDecoNormal) ImageHpDecoNormal->GetGameObject().SetActive(plain);
    if (ImageHpDecoDanger) ImageHpDecoDanger->GetGameObject().SetActive(!plain);
    colorDifficult = HpColourOf(restrictionMode, isLunatic);
    if (UIGradientHp) {
        // The enum value is the index into both colour arrays, so their rows must stay in the
        // enum's order.
        UIGradientHp->m_color1 = hpColorTop[static_cast<size_t>(colorDifficult)];
        UIGradientHp->m_color2 = hpColorBottom[static_cast<size_t>(colorDifficult)];
    }
}

void ControlIngameHp::IncreaseHpValue(float value) {
    HpValue = std::min(HpValue + value, IngameHpHelper::HPMaxValue);
    // With a cap of 0.5 and a rule maximum of 1, 0.45 plus 0.1 stops at 0.5. HP already above the
    // cap drops to it on the next rise.
    if (isMaximumHpLimit) HpValue = std::min(HpValue, maximumHpLimitValue);
    RefreshHp();
}

void ControlIngameHp::DecreaseHpValue(float value) {
    HpValue = std::max(HpValue - value, IngameHpHelper::HPMinValue);
    RefreshHp();
}

void ControlIngameHp::InitReziAlbumStartGauge(int32_t value) {
    HpValue = static_cast<float>(value) / 100.0f;
    RefreshHp();
}

void ControlIngameHp::InitMaxiumHpGauge(int32_t value) {
    isMaximumHpLimit = true;
    maximumHpLimitValue = static_cast<float>(value) / 100.0f;
}

float ControlIngameHp::GetHp() const { return SliderHp ? SliderHp->NormalizedValue() : gaugeValue; }

void ControlIngameHp::SetHpTexts(int32_t number) {
    const std::string text = std::to_string(number);
    if (TextHp) TextHp->SetText(text);
    if (TextHpShadow) TextHpShadow->SetText(text);
}

void ControlIngameHp::RefreshHp() {
    // GetHp returns this copy when there is no slider, so it is held to 0..1 like a normalized
    // slider value. HpValue itself isn't clamped here.
    gaugeValue = std::clamp(HpValue, 0.0f, 1.0f);
    if (SliderHp) SliderHp->SetValue(HpValue);
    SetHpTexts(HpDisplayNumber(HpValue, ClearHpValue));
}

}  // namespace Tonvale::UI
