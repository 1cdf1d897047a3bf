#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "models/play/RestrictionMode.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

class UIGradientEx;

namespace Tonvale::UI {

// Colour rows of the HP gauge.
enum class ColorDifficult : int32_t { NORMAL = 0, RISK = 1, ALLCOMBO = 2, ALLPERFECT = 3, LUNATIC = 4 };

// The HP gauge of the HUD: the gauge, its number and the decoration of the rule set.
class ControlIngameHp : public engine::Component {
public:
    // Sets the HP rules up, starts the gauge full or empty as the rule set wants and colours it.
    void Init(RestrictionMode restrictionMode, bool isLunatic);
    // Raised, limited to the rules' maximum and to the cap when one is set.
    void IncreaseHpValue(float value);
    // Lowered, limited to the rules' minimum.
    void DecreaseHpValue(float value);
    // Starts the gauge at `value` percent.
    void InitReziAlbumStartGauge(int32_t value);
    // Caps later rises at `value` percent.
    void InitMaxiumHpGauge(int32_t value);
    float GetHp() const;
    void HpValueChanged() { RefreshHp(); }

    // The number that the gauge shows for `hp`: hp × 100 to the nearest (halves to even), except that
    // 70 is shown only when the gauge really reached it.
    static int32_t HpDisplayNumber(float hp, int32_t clearHpValue);

    engine::Ref<engine::Text> TextHp;
    engine::Ref<engine::Text> TextHpShadow;
    engine::Ref<engine::Image> ImageHpDecoNormal;
    engine::Ref<engine::Image> ImageHpDecoDanger;
    engine::Ref<engine::Slider> SliderHp;
    engine::Ref<::UIGradientEx> UIGradientHp;
    int32_t ClearHpValue = 70;
    float HpValue = 0.0f;
    std::array<engine::Color, 5> hpColorTop = {
        engine::Color::FromBytes(0xAD, 0xFF, 0xB2), engine::Color::FromBytes(0xFC, 0x6A, 0x70),
        engine::Color::FromBytes(0xB4, 0xAE, 0xEC), engine::Color::FromBytes(0xFE, 0xBE, 0xF7),
        engine::Color::FromBytes(0xC7, 0x44, 0x4E)};
    std::array<engine::Color, 5> hpColorBottom = {
        engine::Color::FromBytes(0x99, 0xFF, 0xF6), engine::Color::FromBytes(0xFF, 0xB1, 0x83),
        engine::Color::FromBytes(0xFB, 0xE3, 0xFF), engine::Color::FromBytes(0xE4, 0xDF, 0xFF),
        engine::Color::FromBytes(0x8D, 0x5F, 0xAE)};
    bool isMaximumHpLimit = false;
    float maximumHpLimitValue = 0.0f;
    ColorDifficult colorDifficult = ColorDifficult::NORMAL;

private:
    void SetHpTexts(int32_t number);
    void RefreshHp();
    float gaugeValue = 0.0f;
};

}  // namespace Tonvale::UI
