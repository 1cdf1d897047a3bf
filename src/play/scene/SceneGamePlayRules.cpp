// The play scene's rules of hits and misses: the count of judged notes, HP and the rule set's deaths,
// the clear banner, the rate and score shown, the background state and the album's play constraints.
#include <cmath>
#include <limits>

#include "features/album/constraint/IAlbumPlayConstraintPanel.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/characters/SceneGamePlaySkillHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "frame/util/Util.h"
#include "play/field/IngameHpHelper.h"
#include "play/field/screen/ControlGameOver.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlReziAlbumVersusHp.h"
#include "play/field/screen/ControlSuperAnim.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameHp.h"
#include "play/field/view/hud/ControlIngameRate.h"
#include "play/field/view/hud/ControlIngameScore.h"
#include "play/field/view/PlaySEManager.h"
#include "play/scene/SceneGamePlay.h"

namespace Tonvale::UI {

using Models::AlbumPlayConstraintType;

// The gauge as a fraction, where 1.0 is full. Without a gauge it reads as 0, which the code below
// takes for an empty one.
float SceneGamePlay::CurrentHp() const { return ControlIngameHp ? ControlIngameHp->GetHp() : 0.0f; }

void SceneGamePlay::OnNoteHit(const NoteHitEventArgs& e) {
    if (actionNoteHit) actionNoteHit(e);
}

void SceneGamePlay::OnNoteMiss(const NoteMissEventArgs& e) {
    if (actionNoteMiss) actionNoteMiss(e);
}

// The part of a hit that both modes share. The caller passes its own way to raise HP, which runs
// between the count and the score. False means a hold tick, which changes neither count, HP nor
// score, and tells the caller to stop there.
bool SceneGamePlay::ScoreHit(const NoteHitEventArgs& e, void (SceneGamePlay::*raiseHp)()) {
    // A hold tick is only told and felt.
    if (e.LongIng) {
        controlIngameActionManager.ActionLongNoteHit(e);
        VibrateLong();
        return false;
    }
    // The count goes up before the rest because the end check compares it with the chart's notes
    // and the rate is worked out over it.
    ++currentNoteCount;
    CheckGameEndByNoteCount();
    VibrateShort();
    (this->*raiseHp)();
    SfxCharming(e);
    ChangeRateAndScoreValue();
    controlIngameActionManager.ActionNoteHit(e);
    return true;
}

void SceneGamePlay::OnNoteHitDefault(const NoteHitEventArgs& e) {
    if (!ScoreHit(e, &SceneGamePlay::ChangeHpByHitDefault)) return;
    // Grade 0 is the best one, so under ALL_PERFECT the first hit of a lower grade ends the game.
    if (restrictionMode == RestrictionMode::ALL_PERFECT && e.GradeIndex > 0) gameOver();
    if (isPlayWithFriend) EmitMyRateAndScore();
    SetBackground();
}

void SceneGamePlay::OnNoteHitReziAlbum(const NoteHitEventArgs& e) {
    if (!ScoreHit(e, &SceneGamePlay::ChangeHpByHitReziAlbum)) return;
    CheckReziAlbumPlayConstraintHitProgress(e);
    SetBackground();
    // In a versus album the duel bar is moved by hits and misses beside the gauge;
    // OnNoteMissReziAlbum holds the other half.
    if (isReziVersus && ControlReziAlbumVersusHp) ControlReziAlbumVersusHp->SetHpHitEvent(e);
}

void SceneGamePlay::ChangeHpByHitDefault() {
    float factor = 1.0f;
    // The recovery skill works in solo play outside albums. In the other cases the factor stays
    // 1.0, even when the skill is active.
    if (!isReziAlbumPlay && !isPlayWithFriend &&
        SceneGamePlaySkillHelper::IsSkillActive("play.gauge_recovery.gauge_hp"))
        factor = SceneGamePlaySkillHelper::HpRecoveryIncrease;
    if (!ControlIngameHp) return;
    ControlIngameHp->IncreaseHpValue(IngameHpHelper::CalculateHpIncreaseValue(restrictionMode, factor));
    // The logic keeps its own copy of the gauge. Whatever moves the gauge has to write it back
    // like this, or the two drift apart.
    if (const auto& logic = Logic()) logic->HP = ControlIngameHp->GetHp();
}

void SceneGamePlay::ChangeHpByHitReziAlbum() {
    // Under UNRECOVERY a hit leaves both the gauge and the logic's copy untouched, whatever
    // recovery factor the album also sets.
    if (isImpossibleToRecover || !ControlIngameHp) return;
    const float factor = isRecoveryModify ? recoveryModifyValue : 1.0f;
    ControlIngameHp->IncreaseHpValue(IngameHpHelper::CalculateHpIncreaseValue(restrictionMode, factor));
    if (const auto& logic = Logic()) logic->HP = ControlIngameHp->GetHp();
}

// Takes the damage but does not judge it: the callers test for death afterwards, because a versus
// album must not end by the gauge.
void SceneGamePlay::LowerHp(float damage) {
    if (!ControlIngameHp) return;
    ControlIngameHp->DecreaseHpValue(damage);
    if (const auto& logic = Logic()) logic->HP = ControlIngameHp->GetHp();
}

// Runs after the damage, so that the background and the clear check see the lowered gauge. One
// event can stand for several notes, hence MissCount instead of a plain increment.
void SceneGamePlay::CountMiss(const NoteMissEventArgs& e) {
    SetBackground();
    controlIngameActionManager.ActionNoteMiss(e);
    currentNoteCount += e.MissCount;
    CheckGameEndByNoteCount();
    ChangeRateAndScoreValue();
}

void SceneGamePlay::OnNoteMissDefault(const NoteMissEventArgs& e) {
    if (isPlayWithFriend) EmitMyRateAndScore();
    LowerHp(IngameHpHelper::CalculateHpDecreaseValue(restrictionMode, 1.0f));
    // A death does not end the handler: the miss is still counted and shown below, so the rate
    // includes the note that ended the game.
    if (IngameHpHelper::IsGameOverByHP(CurrentHp(), restrictionMode)) gameOver();
    CountMiss(e);
}

void SceneGamePlay::OnNoteMissReziAlbum(const NoteMissEventArgs& e) {
    // The album's penalty replaces the usual damage and is not added to it: with a penalty of
    // 0.15, a miss costs 15 % of the gauge.
    LowerHp(isMissPenaltyIncreased ? missPenaltyValue : IngameHpHelper::CalculateHpDecreaseValue(restrictionMode, 1.0f));
    if (isReziVersus && ControlReziAlbumVersusHp) ControlReziAlbumVersusHp->SetHpMissEvent();
    // A versus album is lost by its duel bar, not by the gauge.
    if (!isReziVersus && IngameHpHelper::IsGameOverByHP(CurrentHp(), restrictionMode)) gameOver();
    CountMiss(e);
    // Comes after CountMiss, because the rate that it puts on the constraint panel has to include
    // this miss.
    CheckReziAlbumPlayConstraintMissProgress();
}

void SceneGamePlay::FixedUpdateDefaultGameLogic() { SetRateAndScoreUIText(); }

void SceneGamePlay::FixedUpdateReziAlbumGameLogic() {
    DotDamageReziAlbum();
    SetRateAndScoreUIText();
}

void SceneGamePlay::gameOver() {
    // Setting this also stops the periodic damage and the back key. ReLoad clears it for the next
    // stage of a run.
    isFinished = true;
    if (UI && UI->AudioPlayer) UI->AudioPlayer->Pause();
    if (PlaySE) PlaySEManager::PlaySE_LongEnd();
    if (IngameNotePanel) IngameNotePanel->IsPaused = true;
    const auto& logic = Logic();
    if (IngameGameOver) IngameGameOver->Show(playType, track, logic ? logic->Score : 0.0, retry);
}

void SceneGamePlay::SetBackground() {
    if (!backgroundEffect) return;
    const float hp = CurrentHp();
    BackgroundState state = BackgroundState::STATE_0;
    // The smallest positive float as the bound means that the difference must be zero or less, so
    // the gauge must be really full. Further down the bounds are exclusive: 0.75 gives STATE_70,
    // 0.7 gives STATE_40 and 0.4 gives STATE_0.
    if (1.0f - hp < std::numeric_limits<float>::denorm_min())
        state = BackgroundState::STATE_100;
    else if (hp > 0.7f)
        state = BackgroundState::STATE_70;
    else if (hp > 0.4f)
        state = BackgroundState::STATE_40;
    // This runs on each scored hit and miss, so the background is told of a change of state and
    // not of each change in HP.
    if (state == backgroundState) return;
    backgroundState = state;
    if (ControlIngameBackground) ControlIngameBackground->SetBackgroundState(state, false);
}

void SceneGamePlay::CheckGameEndByNoteCount() {
    const auto& logic = Logic();
    if (!logic || !IngameNotePanel) return;
    // Both counts must match: the judged notes and the systems that the panel has gone through.
    // Hold ticks do not count as notes, since ScoreHit returns before the increment.
    if (currentNoteCount != logic->NoteCount() || IngameNotePanel->CurrentIngameSystemCount != logic->SystemCount()) return;
    isAllNoteEnd = true;
    // A chart without a miss gets its banner in whatever mode and at whatever HP; the checks of
    // gauge and rate below are for charts with misses.
    if (logic->MissCount == 0) {
        ClearEvent(logic->GetGradeCount(0) == logic->NoteCount() ? ClearState::ALL_PERFECT : ClearState::ALL_COMBO);
        return;
    }
    if (restrictionMode == RestrictionMode::NONE || restrictionMode == RestrictionMode::PLAY_WITH_FRIEND) {
        // With a lower gauge no banner is shown, but isAllNoteEnd is already set, so the chart
        // still counts as played through.
        if (CurrentHp() >= 0.7f) ClearEvent(ClearState::CLEAR);
        return;
    }
    if (restrictionMode == RestrictionMode::REZI_ALBUM && isRateLimit) {
        float rate = 0.0f;
        int32_t score = 0;
        // The floor is held against this chart's own rate; earlier stages of the album do not lift
        // or lower it.
        GetCurrentGameScoreAndRate(rate, score);
        if (rate >= rateLimitValue) ClearEvent(ClearState::CLEAR);
        return;
    }
    ClearEvent(ClearState::CLEAR);
}

void SceneGamePlay::ClearEvent(ClearState clearState) {
    if (ControlSuperAnim) ControlSuperAnim->Play(static_cast<int32_t>(clearState));
    controlIngameActionManager.ActionClear(static_cast<int32_t>(clearState));
}

void SceneGamePlay::ChangeRateAndScoreValue() {
    float rate = 0.0f;
    int32_t score = 0;
    GetTotalScoreAndRate(rate, score);
    if (ControlIngameRate) ControlIngameRate->ChangeRateValue(rate, true);
    if (ControlIngameScore) ControlIngameScore->ChangeScoreValue(static_cast<float>(score), true);
}

namespace {

// Floored to hundredths of a percent; 0 without judged notes.
float PlaySceneRate(const IngameLogic& logic, int32_t perfect, int32_t great, int32_t good, int32_t judged) {
    const IngameLogicConfig& config = logic.GetLogicConfig();
    return Util::GetRate(perfect, great, good, static_cast<float>(config.GetGradeConfigScoreMultiply(0)),
                         static_cast<float>(config.GetGradeConfigScoreMultiply(1)),
                         static_cast<float>(config.GetGradeConfigScoreMultiply(2)), judged);
}

}  // namespace

// Both results are zeroed first, so a caller gets 0 and 0 when there is no chart. The rate is
// taken over the notes judged so far, not over the whole chart.
void SceneGamePlay::GetCurrentGameScoreAndRate(float& rate, int32_t& score) const {
    rate = 0.0f;
    score = 0;
    const auto& logic = Logic();
    if (!logic) return;
    const int32_t perfect = logic->GetGradeCount(0), great = logic->GetGradeCount(1), good = logic->GetGradeCount(2);
    rate = PlaySceneRate(*logic, perfect, great, good, currentNoteCount);
    score = Util::GetScore(perfect, great, good);
}

// A course shows one rate over its whole run, while the other play types show the chart's own. In
// a course the sums also land in the count members, which the other play types leave as they were.
void SceneGamePlay::GetTotalScoreAndRate(float& rate, int32_t& score) {
    if (playType != Models::PlayType::DARK_AREA) {
        GetCurrentGameScoreAndRate(rate, score);
        return;
    }
    rate = 0.0f;
    score = 0;
    const auto& logic = Logic();
    if (!logic) return;
    PerfectCount = logic->GetGradeCount(0);
    GreatCount = logic->GetGradeCount(1);
    GoodCount = logic->GetGradeCount(2);
    noteCount = currentNoteCount;
    // A finished stage adds its whole note count, the running one its judged notes: 500 finished
    // and 100 judged give a rate over 600. The entries need no null check because
    // KeepFinishedStage leaves out a missing logic.
    for (const auto& finished : ingameLogics) {
        PerfectCount += finished->GetGradeCount(0);
        GreatCount += finished->GetGradeCount(1);
        GoodCount += finished->GetGradeCount(2);
        noteCount += finished->NoteCount();
    }
    rate = PlaySceneRate(*logic, PerfectCount, GreatCount, GoodCount, noteCount);
    score = Util::GetScore(PerfectCount, GreatCount, GoodCount);
}

void SceneGamePlay::SetAlbumPlayConstraint() {
    if (ControlReziAlbumIngamePlayConstraint) {
        if (albumPlayConstraintList.empty())
            ControlReziAlbumIngamePlayConstraint->GetGameObject().SetActive(false);
        else
            ControlReziAlbumIngamePlayConstraint->Setup(albumPlayConstraintList);
    }
    // The constraints apply whether or not there is a panel to show them.
    for (const Models::AlbumPlayConstraint& constraint : albumPlayConstraintList) SetPlayConstraint(constraint);
}

// Turns one constraint into a flag and a value that the rest of the scene reads. The value means
// nothing while its flag is off. If a type comes twice, the later one wins, and a type without a
// case changes nothing.
void SceneGamePlay::SetPlayConstraint(const Models::AlbumPlayConstraint& constraint) {
    const int32_t v1 = constraint.ConditionValue1;
    const int32_t v2 = constraint.ConditionValue2;
    const auto turnOn = [](bool& flag, auto& field, auto value) {
        flag = true;
        field = value;
    };
    const float f1 = static_cast<float>(v1);
    switch (Helper::ReziAlbumHelper::GetAlbumPlayConstraintTypeToKey(constraint.ConditionKey)) {
        case AlbumPlayConstraintType::MISS_PENALTY: turnOn(isMissPenaltyIncreased, missPenaltyValue, f1 * 0.01f); break;
        case AlbumPlayConstraintType::START_GAUGE: turnOn(isStartGauge, startGaugeValue, v1); break;
        case AlbumPlayConstraintType::MAX_GAUGE: turnOn(isMaximumLinkGaugeLimit, maximumLinkGaugeLimitValue, v1); break;
        case AlbumPlayConstraintType::UNRECOVERY: isImpossibleToRecover = true; break;
        case AlbumPlayConstraintType::MISS_COUNT: turnOn(isMissCountLimit, missCountLimitValue, v1); break;
        case AlbumPlayConstraintType::GREAT_UNDER_COUNT: turnOn(isGreatCountLimit, greatCountLimitValue, v1); break;
        case AlbumPlayConstraintType::GOOD_UNDER_COUNT: turnOn(isGoodCountLimit, goodCountLimitValue, v1); break;
        // V1 in the logic's score units: 1,000,000 is 100 %.
        case AlbumPlayConstraintType::RATE_OVER: turnOn(isRateLimit, rateLimitValue, f1 * 0.0001f); break;
        case AlbumPlayConstraintType::SPEED_FIXED: turnOn(isFixedSpeed, fixedSpeedValue, v1); break;
        case AlbumPlayConstraintType::SIGHT_DISRUPTION: turnOn(isObstructionOfVission, obstructionOfVissionValue, v1); break;
        case AlbumPlayConstraintType::DOT_DAMAGE:
            // V1 in milliseconds, V2 in percent of the gauge.
            turnOn(isDotDamage, dotDamageDelay, f1 * 0.001f);
            dotDamageValue = static_cast<float>(v2) * 0.01f;
            break;
        // Penalty and advantage share one field as a factor on recovery: a V1 of 30 gives 0.7 here
        // and 1.3 for the advantage. With both in the list, the later one holds.
        case AlbumPlayConstraintType::RECOVERY_PENALTY: turnOn(isRecoveryModify, recoveryModifyValue, 1.0f - f1 * 0.01f); break;
        case AlbumPlayConstraintType::RECOVERY_ADVANTAGE: turnOn(isRecoveryModify, recoveryModifyValue, 1.0f + f1 * 0.01f); break;
    }
}

// Reads the flags that SetPlayConstraint sets, so the constraints have to be applied before this
// runs.
void SceneGamePlay::InitIngameHP() {
    if (!ControlIngameHp) return;
    ControlIngameHp->Init(restrictionMode, lunaticMode);
    // The order matters: the limit is first used as the start, then an explicit start replaces it.
    // With a limit of 80 and a start of 50, the gauge is set to 80, then to 50, and is then capped
    // at 80.
    if (isMaximumLinkGaugeLimit) ControlIngameHp->InitReziAlbumStartGauge(maximumLinkGaugeLimitValue);
    if (isStartGauge) ControlIngameHp->InitReziAlbumStartGauge(startGaugeValue);
    if (isMaximumLinkGaugeLimit) ControlIngameHp->InitMaxiumHpGauge(maximumLinkGaugeLimitValue);
}

// The allowance is the scene's own field, passed by reference, so what is spent stays spent. A
// limit of 3 goes to 2, 1 and 0, and the third spending ends the game. Without spending, the call
// just refreshes the panel as long as something is left.
void SceneGamePlay::CountDownAllowance(bool isSet, int32_t& allowance, bool spend,
                                      void (UI::IAlbumPlayConstraintPanel::*show)(int32_t)) {
    if (!isSet) return;
    if (spend) --allowance;
    if (allowance < 1) gameOver();
    if (ControlReziAlbumIngamePlayConstraint) (ControlReziAlbumIngamePlayConstraint.Get()->*show)(allowance);
}

void SceneGamePlay::ShowRateFloor() {
    if (!isRateLimit || !ControlReziAlbumIngamePlayConstraint) return;
    float rate = 0.0f;
    int32_t score = 0;
    GetCurrentGameScoreAndRate(rate, score);
    // Turns percent back into the units that RATE_OVER came in: 97.5 becomes 975000. This line
    // only shows the rate; the floor is judged when the chart ends.
    ControlReziAlbumIngamePlayConstraint->SetRateItem(static_cast<int32_t>(rate * 10000.0f));
}

void SceneGamePlay::CheckReziAlbumPlayConstraintHitProgress(const NoteHitEventArgs& e) {
    using Panel = UI::IAlbumPlayConstraintPanel;
    // A lower grade spends the allowances above it too: grade 1 costs one great, grade 2 costs one
    // great and one good.
    CountDownAllowance(isGreatCountLimit, greatCountLimitValue, e.GradeIndex > 0, &Panel::SetGreatItem);
    CountDownAllowance(isGoodCountLimit, goodCountLimitValue, e.GradeIndex > 1, &Panel::SetGoodItem);
    ShowRateFloor();
}

void SceneGamePlay::CheckReziAlbumPlayConstraintMissProgress() {
    using Panel = UI::IAlbumPlayConstraintPanel;
    // Each allowance drops by one a miss event, whatever its count.
    CountDownAllowance(isMissCountLimit, missCountLimitValue, true, &Panel::SetMissItem);
    // A miss is worse than great or good, so it uses up those allowances as well as its own.
    CountDownAllowance(isGreatCountLimit, greatCountLimitValue, true, &Panel::SetGreatItem);
    CountDownAllowance(isGoodCountLimit, goodCountLimitValue, true, &Panel::SetGoodItem);
    ShowRateFloor();
}

void SceneGamePlay::DotDamageReziAlbum() {
    if (!isDotDamage || isFinished || isAllNoteEnd || isPaused.Value() || (IngameNotePanel && IngameNotePanel->IsPaused)) return;
    currentDotDamageTime += engine::Time::FixedDeltaTime();
    if (currentDotDamageTime <= dotDamageDelay) return;
    // The delay is taken off instead of resetting the time to zero, so the overshoot counts
    // towards the next damage: with a delay of 0.5, a time of 0.52 leaves 0.02.
    currentDotDamageTime -= dotDamageDelay;
    LowerHp(dotDamageValue);
    if (IngameHpHelper::IsGameOverByHP(CurrentHp(), restrictionMode)) gameOver();
}

// Adds the running chart to the finished ones, so it must not be in ingameLogics yet.
// KeepFinishedStage puts it there, and until the next chart is up it would count twice. The two
// counts below work the same way.
int32_t SceneGamePlay::GetAllMissCount() const {
    int32_t count = 0;
    for (const auto& finished : ingameLogics) count += finished->MissCount;
    if (const auto& logic = Logic()) count += logic->MissCount;
    return count;
}

int32_t SceneGamePlay::GetAllGreatDownCount() const {
    int32_t count = 0;
    for (const auto& finished : ingameLogics) count += finished->GetGradeCount(1);
    if (const auto& logic = Logic()) count += logic->GetGradeCount(1);
    return count;
}

int32_t SceneGamePlay::GetAllGoodCount() const {
    int32_t count = 0;
    for (const auto& finished : ingameLogics) count += finished->GetGradeCount(2);
    if (const auto& logic = Logic()) count += logic->GetGradeCount(2);
    return count;
}

// Judges the running chart, best result first: a perfect or missless chart is settled before
// gauge, rate and allowances are looked at. Without a chart the result is DEAD.
IngameEndState SceneGamePlay::TrackEndState() const {
    const auto& logic = Logic();
    if (!logic) return IngameEndState::DEAD;
    if (logic->GetGradeCount(0) == logic->NoteCount()) return IngameEndState::PERFECT_CLEAR;
    if (logic->MissCount == 0) return IngameEndState::FULLCOMBO_CLEAR;
    switch (restrictionMode) {
        case RestrictionMode::NONE:
        case RestrictionMode::PLAY_WITH_FRIEND:
            return CurrentHp() - 0.7f >= std::numeric_limits<float>::denorm_min() ? IngameEndState::CLEAR : IngameEndState::DEAD;
        case RestrictionMode::REZI_ALBUM: {
            float rate = 0.0f;
            int32_t score = 0;
            GetCurrentGameScoreAndRate(rate, score);
            // Each limit counts only while its flag is set, since an unset field says nothing. An
            // allowance that has reached 0 is a failure, in line with CountDownAllowance.
            const bool failed = (isRateLimit && rate < rateLimitValue) || (isMissCountLimit && missCountLimitValue < 1) ||
                                (isGreatCountLimit && greatCountLimitValue < 1) || (isGoodCountLimit && goodCountLimitValue < 1);
            return failed ? IngameEndState::DEAD : IngameEndState::CLEAR;
        }
        case RestrictionMode::RISK: return IngameEndState::RISK_CLEAR;
        default: return IngameEndState::CLEAR;
    }
}

}  // namespace Tonvale::UI
