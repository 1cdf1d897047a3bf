#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "models/gacha/SelectedGachaItemInfo.h"

class SpriteSwapSpriteRendererAlpha;

namespace engine {
class AudioSource;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlGachaCard;
class Rotate;

// The first half of a draw's presentation: the cards fly in under the star, the ball spins up while its
// colour climbs grade by grade to the draw's best grade (or the grade a variant starts from), the cards
// open in a burst, an SS-spin variant turns the ball purple, and the cards fly out. Changes no game state.
class ControlGachaMain : public engine::Component {
public:
    static constexpr float StartSimulationSpeed = 0.5f;
    static constexpr float FocusEmissionStart = 10.0f;
    static constexpr float FocusEnergyEmissionC = 100.0f;
    static constexpr float FocusEnergyEmissionR = 175.0f;
    static constexpr float FocusEnergyEmissionSR = 225.0f;
    static constexpr float FocusEnergyEmissionSSR = 300.0f;
    static constexpr float StartSubBallPositionX = 20.0f;
    static constexpr float EndSubBallPositionX = -20.0f;
    static constexpr float MoveSubBallDuration = 0.1f;
    static constexpr float CondenseEffectDelay = 3.0f;

    // Prepares the panel for one draw.
    void InitIdle(std::vector<Models::SelectedGachaItemInfo> prizes, Tonvale::GachaVariableType variableType);
    // Plays the whole sequence; ends when it is done or skipped.
    engine::Task<void> AnimationGachaAsync();
    // Called by the scene every frame.
    void UpdateGachaAnimation();
    void OnClickSkipGacha();

    engine::Task<void> AnimationGachaSpin(Tonvale::GachaGradeUI grade);
    engine::Task<void> GachaFadeIn();
    engine::Task<void> GachaAnimationSpin(Tonvale::GachaGradeUI grade);
    engine::Task<void> DoAnimationMoveSubBall(int32_t index);
    engine::Task<void> VariablePurple();
    engine::Task<void> GachaFadeOut();
    engine::Task<void> SwapMainBall(std::shared_ptr<engine::Sprite> sprite, float duration);

    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::RectTransform> RectStella;
    engine::Ref<engine::RectTransform> RectFrame;
    engine::Ref<engine::RectTransform> RectCardPivot;
    engine::Ref<engine::RectTransform> RectBall;
    engine::Ref<engine::RectTransform> RectSkip;
    engine::Ref<CButton> ButtonSkip;
    // The frame's slow turn while the ball spins.
    engine::Ref<Rotate> FrameRotation;
    std::shared_ptr<engine::Sprite> SpriteBallNone;
    // By grade index B to SS.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteBallList;
    engine::Ref<::SpriteSwapSpriteRendererAlpha> SwapBG;
    engine::Ref<Rotate> RotateCardPivot;
    engine::Ref<engine::Image> SpriteMainBallCover1;
    engine::Ref<engine::Image> SpriteMainBallCover2;
    std::vector<engine::Ref<ControlGachaCard>> GachaCardList;
    engine::Ref<engine::ParticleSystem> ParticleFocusEnergy;
    // Each by grade index.
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleBallList;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSpreadShineList;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSpreadList;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleFocusShineList;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleCondenseList;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSubBallList;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleChangeSpreadList;
    engine::Ref<engine::ParticleSystem> ParticleVariable;
    engine::Ref<engine::AudioSource> AudioLoopRotate;
    engine::EaseCurve CurveFusion;
    std::vector<engine::Ref<engine::RectTransform>> RectSubBallList;

    engine::Vector3 MinSpeedVector{0.0f, 10.0f, 0.0f};
    engine::Vector3 MaxSpeedVectorTenCard{0.0f, 360.0f, 0.0f};
    engine::Vector3 MaxSpeedVectorOneCard{0.0f, 540.0f, 0.0f};
    engine::Vector3 VariableVector{0.0f, -800.0f, 0.0f};
    engine::Vector3 VecPivotCardPosition{-23.7f, 22.4f, 0.0f};
    engine::Vector3 VecPivotRotation{-20.0f, 0.0f, 20.0f};
    float waitFirstSpin = 2.0f;
    float waitChangeBall = 1.33f;

    Tonvale::GachaVariableType GachaVariableType = Tonvale::GachaVariableType::NONE;
    Tonvale::GachaGradeUI highGachaGrade = Tonvale::GachaGradeUI::B;
    std::vector<Models::SelectedGachaItemInfo> GachaCardResultList;
    bool IsGachaAnimationUpdate = false;
    float focusEmissionValue = 0.0f;
    float focusMainSpeedValue = 0.0f;
    bool isSpinAnimationEnd = false;
    std::vector<engine::TaskHandle> stageTaskList;
    std::vector<engine::Sequence> seqList;
    std::vector<engine::Tween> tweenerList;

protected:
    void Awake() override;

private:
    engine::Sequence& NewKeptSequence();
    engine::Tween& KeepTween(engine::Tween tween);
    engine::Task<void> RunStage(engine::Task<void> stage);
    engine::Tween SpinSpeedTo(engine::Vector3 end, float duration);
    bool IsOnePrize() const { return GachaCardResultList.size() == 1; }
    void ForEachCard(void (ControlGachaCard::*action)());

    // The stage sequence itself, stopped by a skip so that no later stage starts on the hidden panel.
    engine::TaskHandle stageSequence;
};

}  // namespace Tonvale::UI
