/*
 * Plays the spin part of a draw as a chain of coroutine stages. InitIdle has to run first: it
 * stores the prizes, finds the top grade and resets the panel. AnimationGachaAsync then starts the
 * chain as a separate task and waits for a flag, which is set by the chain's end or by a skip.
 * Stage handles, sequences and spin tweens are recorded in lists that the skip handler goes
 * through. The focus particles are driven indirectly: a tween changes a plain float, and
 * UpdateGachaAnimation copies it to the particle system while its own flag is on.
 */
#include "features/gacha/lottery/ControlGachaMain.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "features/gacha/lottery/ControlGachaCard.h"
#include "features/gacha/lottery/LotteryParts.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "ui/kit/deco/Rotate.h"
#include "ui/kit/deco/SpriteSwapSpriteRendererAlpha.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;
using GradeUI = Tonvale::GachaGradeUI;
using Variable = Tonvale::GachaVariableType;

using Lottery::EndLoopAt;
using Lottery::PlayAt;

void ControlGachaMain::Awake() {
    if (ButtonSkip) AddSubscription(ButtonSkip->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickSkipGacha(); }));
}

// The returned reference points into seqList and can become invalid at the next push_back, so the
// stages copy it into a local before they wait.
engine::Sequence& ControlGachaMain::NewKeptSequence() {
    seqList.push_back(engine::tweens::NewSequence());
    seqList.back().SetTarget(*this);
    return seqList.back();
}

// Returns a reference into tweenerList, with the same limit as in NewKeptSequence: copy it before
// another tween is kept.
engine::Tween& ControlGachaMain::KeepTween(engine::Tween tween) {
    tween.SetTarget(*this);
    tweenerList.push_back(std::move(tween));
    return tweenerList.back();
}

// The lambdas hold their own copy of the Ref and test it at each call, so without a pivot the
// tween reads zero and writes nothing.
engine::Tween ControlGachaMain::SpinSpeedTo(engine::Vector3 end, float duration) {
    engine::Ref<Rotate> spin = RotateCardPivot;
    return engine::tweens::To<engine::Vector3>([spin] { return spin ? spin->Speed : engine::Vector3{}; },
                                               [spin](engine::Vector3 v) {
                                                   if (spin) spin->Speed = v;
                                               },
                                               end, duration);
}

// Stops at the shorter of the two lists, so a draw of one prize reaches only the first card even
// if ten are set up.
void ControlGachaMain::ForEachCard(void (ControlGachaCard::*action)()) {
    for (std::size_t i = 0; i < GachaCardResultList.size() && i < GachaCardList.size(); ++i)
        if (GachaCardList[i]) (GachaCardList[i].Get()->*action)();
}

void ControlGachaMain::InitIdle(std::vector<Models::SelectedGachaItemInfo> prizes, Variable variableType) {
    GachaVariableType = variableType;
    if (SwapBG) SwapBG->InitAnimation();
    if (RectMain) RectMain->GetGameObject().SetActive(true);
    // The argument is moved from here, so everything below must read GachaCardResultList instead.
    GachaCardResultList = std::move(prizes);
    if (RectCardPivot) {
        RectCardPivot->SetLocalPosition({0.0f, 0.0f, 0.0f});
        RectCardPivot->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    if (RectStella) RectStella->SetLocalPosition({0.0f, 1000.0f, 0.0f});
    if (RectFrame) RectFrame->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (FrameRotation) FrameRotation->SetEnabled(false);
    if (RotateCardPivot) RotateCardPivot->Speed.y = 0.0f;
    if (SpriteMainBallCover1) SpriteMainBallCover1->color = engine::Color::White();
    if (SpriteMainBallCover2) SpriteMainBallCover2->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    highGachaGrade = Helper::GachaHelper::GetVariableMaxGrade(GachaCardResultList, GachaVariableType);
    // Grades below S start with the first ball picture, S and SS with SpriteBallNone. Both covers
    // get the same picture, the first opaque and the second transparent, which is the state
    // SwapMainBall starts from.
    const std::shared_ptr<engine::Sprite> ball =
        highGachaGrade < GradeUI::S ? (SpriteBallList.empty() ? nullptr : SpriteBallList[0]) : SpriteBallNone;
    if (SpriteMainBallCover1) SpriteMainBallCover1->SetSprite(ball);
    if (SpriteMainBallCover2) SpriteMainBallCover2->SetSprite(ball);
    // Prize i goes to card i. Cards beyond the prize count are hidden, so those left over from a
    // larger draw do not show.
    for (std::size_t i = 0; i < GachaCardList.size(); ++i) {
        if (!GachaCardList[i]) continue;
        const bool used = i < GachaCardResultList.size();
        GachaCardList[i]->GetGameObject().SetActive(used);
        if (used) GachaCardList[i]->InitCard(GachaCardResultList[i], GachaVariableType);
    }
    // The previous spin cleared these loop flags, so they are set again for each draw.
    for (const auto& shine : ParticleFocusShineList)
        if (shine) shine->loop = true;
    for (const auto& sub : RectSubBallList)
        if (sub) sub->SetLocalPosition({StartSubBallPositionX, 0.0f, 0.0f});
    if (RectSkip) RectSkip->GetGameObject().SetActive(false);
}

engine::Task<void> ControlGachaMain::AnimationGachaAsync() {
    // Cleared before the start, because a skip can leave the flag true and the wait below would
    // then end at once.
    isSpinAnimationEnd = false;
    stageSequence = StartTask(AnimationGachaSpin(highGachaGrade));
    co_await engine::WaitUntil([this] { return isSpinAnimationEnd; });
    isSpinAnimationEnd = false;
}

// Starts a stage as a task of its own, so that its handle can be stopped from outside while the
// chain waits on it. The local copy of the handle stays usable when the list grows during the
// wait.
engine::Task<void> ControlGachaMain::RunStage(engine::Task<void> stage) {
    engine::TaskHandle handle = StartTask(std::move(stage));
    stageTaskList.push_back(handle);
    co_await handle;
}

engine::Task<void> ControlGachaMain::AnimationGachaSpin(GradeUI grade) {
    // Drops the records of the previous run, so a later skip acts only on this one. This must come
    // before the first stage, which adds to the lists.
    stageTaskList.clear();
    seqList.clear();
    tweenerList.clear();
    co_await RunStage(GachaFadeIn());
    co_await RunStage(GachaAnimationSpin(grade));
    co_await RunStage(VariablePurple());
    co_await RunStage(GachaFadeOut());
    isSpinAnimationEnd = true;
}

engine::Task<void> ControlGachaMain::GachaFadeIn() {
    if (RectCardPivot) RectCardPivot->SetLocalEulerAngles({0.0f, 36.0f, 0.0f});
    SceneManager::PlaySfx(IsOnePrize() ? "sfx/sfx_gacha_card_ready_one" : "sfx/sfx_gacha_card_ready_ten");
    engine::Sequence star = NewKeptSequence();
    if (RectStella) {
        star.Insert(0.0f, engine::tweens::LocalMoveY(*RectStella, -20.0f, 0.8f).SetEase(engine::Ease::OutCubic));
        star.Insert(0.8f, engine::tweens::LocalMoveY(*RectStella, 0.0f, 0.2f).SetEase(engine::Ease::InCubic));
    }
    co_await engine::Delay(0.9);
    for (std::size_t i = 0; i < GachaCardResultList.size() && i < GachaCardList.size(); ++i) {
        if (GachaCardList[i]) GachaCardList[i]->FadeInCard();
        co_await engine::Delay(0.05);
    }
    // The star needs 1.0 s. With one card the loop ends after about 0.95 s and this waits for the
    // rest; with ten it ends after about 1.4 s, when the star has already landed.
    co_await star.WaitForCompletion();
    engine::Sequence gather = NewKeptSequence();
    if (RectCardPivot) {
        gather.Insert(0.2f, engine::tweens::LocalMove(*RectCardPivot, VecPivotCardPosition, 1.0f).SetEase(CurveFusion));
        gather.Insert(0.2f, engine::tweens::LocalRotate(*RectCardPivot, VecPivotRotation, 1.0f).SetEase(CurveFusion));
    }
    if (RectFrame) gather.Insert(0.0f, engine::tweens::LocalRotate(*RectFrame, {0.0f, 0.0f, 30.0f}, 1.0f).SetEase(CurveFusion));
    KeepTween(SpinSpeedTo(MinSpeedVector, 0.2f).SetEase(CurveFusion));
    co_await gather.WaitForCompletion();
    // Enabled only after the tween has turned the frame to 30 degrees, so that the two do not turn
    // it at the same time.
    if (FrameRotation) FrameRotation->SetEnabled(true);
}

engine::Task<void> ControlGachaMain::GachaAnimationSpin(GradeUI grade) {
    if (AudioLoopRotate) {
        // Set for each draw, since the end of the spin fades this source to 0.
        AudioLoopRotate->SetVolume(Tonvale::UserConfigs::Sfx.Value());
        AudioLoopRotate->SetClip(SceneManager::GetCilp("sfx/sfx_gacha_rotation"));
        AudioLoopRotate->Play();
    }
    if (RectBall) RectBall->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (ParticleFocusEnergy) {
        ParticleFocusEnergy->rateOverTime = FocusEmissionStart;
        ParticleFocusEnergy->loop = true;
    }
    // From here UpdateGachaAnimation overwrites the particle rate and speed, so both values are
    // set to their start before the particles play.
    IsGachaAnimationUpdate = true;
    focusEmissionValue = FocusEmissionStart;
    focusMainSpeedValue = StartSimulationSpeed;
    if (ParticleFocusEnergy) ParticleFocusEnergy->Play();

    // The rate climbs from 10 to the grade's value in 3 s, for example to 225 for S; B takes the
    // lowest rate, 100.
    const float emission = grade == GradeUI::A    ? FocusEnergyEmissionR
                           : grade == GradeUI::S  ? FocusEnergyEmissionSR
                           : grade == GradeUI::SS ? FocusEnergyEmissionSSR
                                                  : FocusEnergyEmissionC;
    KeepTween(engine::tweens::To<float>([this] { return focusEmissionValue; }, [this](float v) { focusEmissionValue = v; }, emission, 3.0f)
                  .SetEase(engine::Ease::InSine));
    KeepTween(SpinSpeedTo(IsOnePrize() ? MaxSpeedVectorOneCard : MaxSpeedVectorTenCard, 2.0f).SetEase(engine::Ease::InSine));
    co_await engine::Delay(waitFirstSpin);
    // The bound is inclusive, so B makes one colour step and SS four. Steps are started without
    // waiting for them, which keeps their spacing at waitChangeBall however long a step takes.
    for (int32_t i = 0; i <= static_cast<int32_t>(grade); ++i) {
        co_await engine::Delay(waitChangeBall);
        // Recorded with the stages, so that a skip stops a step that is still glowing.
        stageTaskList.push_back(StartTask(DoAnimationMoveSubBall(i)));
    }
    // Gives the last colour time to show before the burst. With the default waits, S bursts after
    // 2 + 3 x 1.33 + 1.33 = 7.32 s; SS gets there with its fourth step and bursts as soon as that
    // step has started.
    if (grade != GradeUI::SS) co_await engine::Delay(1.33);

    SceneManager::PlaySfx("sfx/sfx_gacha_finishbomb");
    if (AudioLoopRotate) KeepTween(engine::tweens::Fade(*AudioLoopRotate, 0.0f, 0.2f));
    const int32_t index = static_cast<int32_t>(grade);
    PlayAt(ParticleCondenseList, index);
    PlayAt(ParticleSpreadList, index);
    PlayAt(ParticleSpreadShineList, index);
    for (const auto& shine : ParticleFocusShineList)
        if (shine) shine->loop = false;
    if (ParticleFocusEnergy) ParticleFocusEnergy->loop = false;
    // Ends the per-frame copying. The 3 s emission tween is over by now, as even B takes about
    // 4.66 s with the default waits.
    IsGachaAnimationUpdate = false;
    ForEachCard(&ControlGachaCard::OpenCard);
    engine::Tween slow = KeepTween(SpinSpeedTo(MinSpeedVector, 2.0f).SetEase(engine::Ease::OutCubic));
    co_await slow.WaitForCompletion();
}

// One colour step: the small ball moves in, then sound, particles and the main ball's picture
// change together. Without a small ball for the index the move is left out and the rest still
// plays.
engine::Task<void> ControlGachaMain::DoAnimationMoveSubBall(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(RectSubBallList.size()) && RectSubBallList[static_cast<std::size_t>(index)]) {
        engine::Tween move = engine::tweens::LocalMoveX(*RectSubBallList[static_cast<std::size_t>(index)], EndSubBallPositionX, MoveSubBallDuration);
        move.SetTarget(*this);
        co_await move.WaitForCompletion();
    }
    static constexpr const char* glow[] = {"sfx/sfx_gacha_glow_grade0", "sfx/sfx_gacha_glow_grade1", "sfx/sfx_gacha_glow_grade2",
                                           "sfx/sfx_gacha_glow_grade3"};
    if (index >= 0 && index < 4) SceneManager::PlaySfx(glow[index]);
    PlayAt(ParticleChangeSpreadList, index);
    PlayAt(ParticleSubBallList, index);
    PlayAt(ParticleFocusShineList, index);
    // Index 0 has no earlier shine to end. From 1 on, the previous grade's shine stops looping as
    // the new one starts, so with index 2 the shine of index 1 runs out.
    if (index > 0) {
        EndLoopAt(ParticleFocusShineList, index - 1);
        PlayAt(ParticleBallList, index);
    }
    const std::shared_ptr<engine::Sprite> sprite =
        index >= 0 && index < static_cast<int32_t>(SpriteBallList.size()) ? SpriteBallList[static_cast<std::size_t>(index)] : nullptr;
    co_await SwapMainBall(sprite, 0.2f);
}

engine::Task<void> ControlGachaMain::VariablePurple() {
    // This pause applies to every draw, since the variant is checked only after it.
    co_await engine::Delay(0.5);
    if (GachaVariableType != Variable::VARIABLE_SS_SPIN) co_return;
    KeepTween(SpinSpeedTo(VariableVector, 2.3f).SetEase(engine::Ease::InQuad));
    co_await engine::Delay(0.2);
    SceneManager::PlaySfx("sfx/sfx_gacha_rotation_grade1to2");
    co_await engine::Delay(0.8);
    if (ParticleVariable) ParticleVariable->Play();
    co_await engine::Delay(1.5);
    // The waits above add up to 2.5 s, so the 2.3 s tween to -800 has finished and does not
    // overwrite this jump to forward speed. The next tween slows down from here.
    if (RotateCardPivot) RotateCardPivot->Speed = MaxSpeedVectorTenCard;
    KeepTween(SpinSpeedTo(MinSpeedVector, 2.0f).SetEase(engine::Ease::OutCubic));
    StartTask(SwapMainBall(SpriteBallList.size() > 3 ? SpriteBallList[3] : nullptr, 0.2f));
    PlayAt(ParticleSpreadList, 3);
    PlayAt(ParticleSubBallList, 3);
    ForEachCard(&ControlGachaCard::VariablePurple);
    co_await engine::Delay(2.0);
}

engine::Task<void> ControlGachaMain::GachaFadeOut() {
    SceneManager::PlaySfx(IsOnePrize() ? "sfx/sfx_gacha_card_take_one" : "sfx/sfx_gacha_card_take_ten");
    if (SwapBG) SwapBG->StopAndFadeOutSprite();
    // Switched off before the tween below brings the frame back to 0, or both would turn it.
    if (FrameRotation) FrameRotation->SetEnabled(false);
    engine::Sequence back = NewKeptSequence();
    if (RectCardPivot) {
        back.Insert(0.2f, engine::tweens::LocalMove(*RectCardPivot, {0.0f, 0.0f, 0.0f}, 1.0f).SetEase(CurveFusion));
        back.Insert(0.2f, engine::tweens::LocalRotate(*RectCardPivot, {0.0f, 0.0f, 0.0f}, 1.0f).SetEase(CurveFusion));
    }
    if (RectFrame) back.Insert(0.0f, engine::tweens::LocalRotate(*RectFrame, {0.0f, 0.0f, 0.0f}, 1.0f).SetEase(CurveFusion));
    co_await back.WaitForCompletion();
    engine::Sequence star = NewKeptSequence();
    if (RectStella) {
        star.Insert(0.4f, engine::tweens::LocalMoveY(*RectStella, 50.0f, 0.2f).SetEase(engine::Ease::OutCubic));
        star.Insert(0.6f, engine::tweens::LocalMoveY(*RectStella, -1000.0f, 0.5f).SetEase(engine::Ease::InCubic));
    }
    for (std::size_t i = 0; i < GachaCardResultList.size() && i < GachaCardList.size(); ++i) {
        if (GachaCardList[i]) GachaCardList[i]->FadeOutCard();
        co_await engine::Delay(0.1);
    }
    // The star leaves within 1.1 s. Ten cards take about 1.0 s of that, a single one only 0.1 s,
    // so this wait keeps the panel visible until the star is gone.
    co_await star.WaitForCompletion();
    if (RectMain) RectMain->GetGameObject().SetActive(false);
}

// Cross-fades the ball: the first cover takes over the current picture and stays opaque while the
// new one fades in on the second. The old picture must be handed over before the second cover is
// changed, or it would be lost. Calls share both covers, so their fades should not overlap; the
// colour steps are spaced far wider than the 0.2 s fade.
engine::Task<void> ControlGachaMain::SwapMainBall(std::shared_ptr<engine::Sprite> sprite, float duration) {
    if (!SpriteMainBallCover1 || !SpriteMainBallCover2) co_return;
    SpriteMainBallCover1->SetSprite(SpriteMainBallCover2->GetSprite());
    SpriteMainBallCover2->SetSprite(std::move(sprite));
    SpriteMainBallCover2->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Tween fade = engine::tweens::ColorTo(*SpriteMainBallCover2, engine::Color::White(), duration);
    fade.SetTarget(*this);
    co_await fade.WaitForCompletion();
}

void ControlGachaMain::UpdateGachaAnimation() {
    if (!IsGachaAnimationUpdate || !ParticleFocusEnergy) return;
    ParticleFocusEnergy->rateOverTime = focusEmissionValue;
    ParticleFocusEnergy->simulationSpeed = focusMainSpeedValue;
}

void ControlGachaMain::OnClickSkipGacha() {
    SceneManager::StopAllSfx();
    for (engine::Sequence& sequence : seqList) sequence.Kill();
    for (engine::Tween& tween : tweenerList) tween.Kill();
    // The handle is not valid before the first run. The chain is stopped ahead of its stages, so
    // that a stage ending here cannot lead it into the next one.
    if (stageSequence.IsValid()) stageSequence.Stop();
    for (const engine::TaskHandle& task : stageTaskList) task.Stop();
    for (const auto& shine : ParticleFocusShineList)
        if (shine) shine->Stop();
    for (const auto& condense : ParticleCondenseList)
        if (condense) condense->Stop();
    if (RectMain) RectMain->GetGameObject().SetActive(false);
    // The stopped chain no longer reaches its own line that sets this flag, so without it
    // AnimationGachaAsync would wait forever.
    isSpinAnimationEnd = true;
}

}  // namespace Tonvale::UI
