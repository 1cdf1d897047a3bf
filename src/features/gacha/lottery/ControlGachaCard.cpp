/*
 * Drives a small card through fly-in, opening, an optional second turn and fly-out. InitCard must
 * run first, because it stores the grade and variant that OpenCard and VariablePurple use to
 * choose pictures and particles. The moves are tweens that target this component, and no method
 * waits for them, so the caller does the timing.
 */
#include "features/gacha/lottery/ControlGachaCard.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

using GradeUI = Tonvale::GachaGradeUI;
using Variable = Tonvale::GachaVariableType;

// An index outside the list leaves the present picture in place.
void ControlGachaCard::SetPicture(int32_t index) {
    if (!SpriteRendererMain || index < 0 || index >= static_cast<int32_t>(SpriteOpenList.size())) return;
    SpriteRendererMain->SetSprite(SpriteOpenList[static_cast<std::size_t>(index)]);
}

void ControlGachaCard::InitCard(const Models::SelectedGachaItemInfo& gachaItemInfo, Variable variableType) {
    if (RectCard) RectCard->SetLocalPosition({0.0f, 1000.0f, 0.0f});
    if (SpriteRendererMain) SpriteRendererMain->SetSprite(SpriteWhiteCard);
    const auto prize = Helper::GachaHelper::GetGachaItem(gachaItemInfo);
    // A draw whose prize can't be found is treated as grade B.
    GachaGradeUI = prize ? Helper::GachaHelper::GetGachaGradeUI(prize->GachaGrade) : GradeUI::B;
    gachaVariableType = variableType;
    for (const auto& edge : ParticleEdges)
        if (edge) edge->startColor = engine::Color::White();
}

void ControlGachaCard::FadeInCard() {
    if (!RectCard) return;
    engine::Sequence sequence = engine::tweens::NewSequence();
    sequence.SetTarget(*this);
    // The card drops from 1000 past its place to -20 in 0.4 seconds, then settles at 0 in another
    // 0.1.
    sequence.Append(engine::tweens::LocalMoveY(*RectCard, -20.0f, 0.4f));
    sequence.Append(engine::tweens::LocalMoveY(*RectCard, 0.0f, 0.1f));
}

void ControlGachaCard::OpenCard() {
    // The grade's number is the picture index, except for SS in a variant draw. VARIABLE_A_TO_SS
    // opens with picture 1, VARIABLE_S_TO_SS with 2, and a plain SS with 3.
    int32_t index = static_cast<int32_t>(GachaGradeUI);
    if (GachaGradeUI == GradeUI::SS) {
        switch (gachaVariableType) {
            case Variable::VARIABLE_SS_SPIN:
            case Variable::VARIABLE_S_TO_SS: index = 2; break;
            case Variable::VARIABLE_A_TO_SS: index = 1; break;
            default: index = 3; break;
        }
    }
    SetPicture(index);
    if (ParticleOpen) ParticleOpen->Play();
    if (GachaGradeUI == GradeUI::A && ParticleGold) ParticleGold->Play();
    if (GachaGradeUI == GradeUI::S) {
        const engine::Ref<engine::ParticleSystem>& glow = gachaVariableType != Variable::NONE ? ParticlePerfect : ParticleGold;
        if (glow) glow->Play();
    }
}

void ControlGachaCard::VariablePurple() {
    // An SS card outside a variant draw already opened with picture 3, so it has nothing to turn
    // into.
    if (GachaGradeUI != GradeUI::SS || gachaVariableType == Variable::NONE) return;
    SetPicture(3);
    if (ParticlePerfect) ParticlePerfect->Play();
}

void ControlGachaCard::FadeOutCard() {
    if (RectCard) engine::tweens::LocalMoveY(*RectCard, 1000.0f, 0.5f).SetTarget(*this);
}

}  // namespace Tonvale::UI
