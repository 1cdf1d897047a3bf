#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "models/gacha/SelectedGachaItemInfo.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// The small card of the opening spin: it flies in white, opens in the colour of its grade (an SS card of
// a variant draw first shows the grade it is disguised as) and leaves again.
class ControlGachaCard : public engine::Component {
public:
    void InitCard(const Models::SelectedGachaItemInfo& gachaItemInfo, Tonvale::GachaVariableType gachaVariableType);
    void FadeInCard();
    void OpenCard();
    // The purple turn of an SS card in a variant draw.
    void VariablePurple();
    void FadeOutCard();

    engine::Ref<engine::RectTransform> RectCard;
    engine::Ref<engine::Image> SpriteRendererMain;
    engine::Ref<engine::ParticleSystem> ParticleOpen;
    engine::Ref<engine::ParticleSystem> ParticlePerfect;
    engine::Ref<engine::ParticleSystem> ParticleGold;
    std::shared_ptr<engine::Sprite> SpriteWhiteCard;
    // By grade index B to SS.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteOpenList;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleEdges;
    Tonvale::GachaGradeUI GachaGradeUI = Tonvale::GachaGradeUI::B;
    Tonvale::GachaVariableType gachaVariableType = Tonvale::GachaVariableType::NONE;

private:
    void SetPicture(int32_t index);
};

}  // namespace Tonvale::UI
