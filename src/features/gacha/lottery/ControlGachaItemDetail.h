#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "models/gacha/GachaItem.h"

namespace engine {
class UiGradient;
}

namespace Tonvale::UI {

class CRichText;

// One prize row of the rates popup: grade letter in its colours, name with amount, kind and chance.
class ControlGachaItemDetail : public engine::Component {
public:
    // Hides the row, with an error line, when the catalogue has no item of the prize's key.
    void Setup(const Models::GachaItem& gachaItem);

    // "{0}{1}": the name and, for an amount above 1, " x {0}".
    static std::string NameText(const std::string& name, int64_t value);
    // "{0}%" with the chance in three decimals.
    static std::string PercentageText(double appearProportion);

    engine::Ref<CRichText> TextGrade;
    engine::Ref<engine::UiGradient> GradientGrade;
    engine::Ref<CRichText> TextName;
    engine::Ref<CRichText> TextCategory;
    engine::Ref<CRichText> TextPercentage;
    engine::Color colorB{0.73f, 0.74f, 0.81f, 1.0f};
    engine::Color colorA{0.59f, 0.5f, 0.93f, 1.0f};
    engine::Color colorS{0.91f, 0.75f, 0.1f, 1.0f};
    engine::Color colorSSTop{1.0f, 0.47f, 0.9f, 1.0f};
    engine::Color colorSSBottom{0.15f, 0.8f, 1.0f, 1.0f};
};

}  // namespace Tonvale::UI
