#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/gacha/lottery/GachaHelper.h"

namespace Tonvale::UI {

class CImage;

// A grade letter: its picture follows the grade set in the template.
class ControlGachaGradeSprite : public engine::Component {
public:
    void SetImageGradeSprite();

    engine::Ref<CImage> ImageGrade;
    Tonvale::GachaGradeUI GachaGradeUI = Tonvale::GachaGradeUI::B;

protected:
    void Awake() override { SetImageGradeSprite(); }
};

}  // namespace Tonvale::UI
