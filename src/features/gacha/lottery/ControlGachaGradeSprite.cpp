/*
 * Puts the picture GachaHelper returns for the component's grade on its image, if one is set.
 */
#include "features/gacha/lottery/ControlGachaGradeSprite.h"

#include "engine/render/Sprite.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

void ControlGachaGradeSprite::SetImageGradeSprite() {
    if (ImageGrade) ImageGrade->SetSprite(Helper::GachaHelper::GetGachaGradeSprite(GachaGradeUI));
}

}  // namespace Tonvale::UI
