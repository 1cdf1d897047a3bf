/*
 * Plays the result screen of a friend match: it counts both players' figures up from zero, row by
 * row, over a looping score sound. InitRecord has to come first, since AnimationRecord returns at
 * once without a friend record. AnimationRecord clears the screen through ResetUI, then starts the
 * counting tasks with a pause between rows. Those tasks and AnimationRecord itself share
 * currentScoreSoundCount, and SoundEffectScore keeps the loop running until it falls to zero. The
 * rank and new-record sounds come from the animation handler instead, through the actions
 * InitRecord adds.
 */
#include "features/social/ControlPlayWithFriendResultRecord.h"

#include <cmath>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "ui/kit/deco/ControlAnimationEventHandler.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

namespace {

constexpr std::string_view ScoreSoundPath = "sfx/sfx_result_score";

// A text added to RecordTexts has to be listed here too, or it keeps its old content when the
// animation starts over.
void Clear(const ControlPlayWithFriendResultRecord::RecordTexts& texts) {
    for (CRichText* text : {texts.TextPerfect.Get(), texts.TextGreat.Get(), texts.TextGood.Get(), texts.TextMiss.Get(), texts.TextPlus.Get(),
                            texts.TextMinus.Get(), texts.TextMaxCombo.Get(), texts.TextRate.Get(), texts.TextRatePlus.Get(),
                            texts.TextScore.Get(), texts.TextScorePlus.Get()})
        if (text) text->SetText("");
}

bool IsOut(IngameEndState state) { return state == IngameEndState::DEAD || state == IngameEndState::ABANDON; }

}  // namespace

// SoundEffectScore pauses the loop only after the counter has dropped to zero, so a screen
// destroyed in mid-count needs this pause of its own.
void ControlPlayWithFriendResultRecord::OnDestroy() { SceneManager::SetSfxLoopPause(true); }

void ControlPlayWithFriendResultRecord::InitRecord(OwnPlay own, Models::PlayWithFriendFriendRecord record, bool newRecord, int64_t lastRate,
                                                   int64_t lastScore, IngameEndState endState) {
    ingameLogicMy = own;
    friendRecord = std::move(record);
    newRecordMy = newRecord;
    lastMyRate = lastRate;
    lastMySocre = lastScore;
    ingameEndState = endState;
    if (!ControlAnimationEventHandler) return;
    // Both actions capture this and are added anew on every InitRecord call. Without a handler the
    // data is stored but neither sound is hooked up.
    ControlAnimationEventHandler->AddAction([this] { PlaySfxRank(); });
    ControlAnimationEventHandler->AddAction([this] { PlaySfxNewRecord(); });
}

int32_t ControlPlayWithFriendResultRecord::GetSpriteIndexToEndState(IngameEndState endState) {
    switch (endState) {
        case IngameEndState::CLEAR:
        case IngameEndState::RISK_CLEAR: return 1;
        case IngameEndState::FULLCOMBO_CLEAR: return 2;
        case IngameEndState::PERFECT_CLEAR: return 3;
        // DEAD and ABANDON both land here.
        default: return 0;
    }
}

int32_t ControlPlayWithFriendResultRecord::GetSpriteIndexToRank(IngameEndState endState, int64_t rate) {
    return IsOut(endState) ? 1 : Global::RankToIngameLogicScore(rate);
}

// Truncates to hundredths of a percent: 987,654 gives 9876, which is later shown as 98.76%.
int64_t ControlPlayWithFriendResultRecord::RateOf(double score) { return static_cast<int64_t>(score / 100.0); }

void ControlPlayWithFriendResultRecord::SetSprite(CImage* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                                  int32_t index) const {
    // An index outside the list leaves the image with the sprite it had.
    if (image && index >= 0 && static_cast<size_t>(index) < sprites.size()) image->SetSprite(sprites[static_cast<size_t>(index)]);
}

void ControlPlayWithFriendResultRecord::ResetUI() {
    Clear(My);
    Clear(Friend);
    // Without a friend record the friend counts as DEAD: end-state sprite 0 and rank sprite 1.
    const IngameEndState friendState = friendRecord ? friendRecord->EndState : IngameEndState::DEAD;
    SetSprite(ImageEndStateMy.Get(), SpriteEndStateList, GetSpriteIndexToEndState(ingameEndState));
    SetSprite(ImageEndStateFriend.Get(), SpriteEndStateList, GetSpriteIndexToEndState(friendState));
    // The rank is taken from the full-scale score rounded to a whole number, not from RateOf's
    // hundredths. A score of 949,999.6 is ranked as 950,000.
    SetSprite(ImageRankMy.Get(), SpriteRankList,
              GetSpriteIndexToRank(ingameEndState, static_cast<int64_t>(std::nearbyint(ingameLogicMy.Tally.Score))));
    SetSprite(ImageRankFriend.Get(), SpriteRankList, GetSpriteIndexToRank(friendState, friendRecord ? friendRecord->ResultRate : 0));
    if (ImageNewRecordMy) ImageNewRecordMy->GetGameObject().SetActive(newRecordMy);
    if (ImageNewRecordFriend) ImageNewRecordFriend->GetGameObject().SetActive(friendRecord && friendRecord->IsNewRecord);
}

engine::Task<void> ControlPlayWithFriendResultRecord::Wait() { co_await engine::Delay(waitCounting); }

engine::Task<void> ControlPlayWithFriendResultRecord::AnimationRecord() {
    if (!friendRecord) co_return;
    // The copy keeps the friend's figures fixed across the waits below, even if InitRecord
    // replaces friendRecord in the meantime.
    const Models::PlayWithFriendFriendRecord other = *friendRecord;
    const Models::JudgementTally& tally = ingameLogicMy.Tally;
    const auto count = [this](const RecordTexts& texts, engine::Ref<CRichText> RecordTexts::*text, int64_t value) {
        StartTask(AnimationTextCounting(texts.*text, std::string(formatCount), value));
    };
    // AnimationRecord holds one count for itself, taken before SoundEffectScore starts because
    // that task stops as soon as it finds the counter below 1. The hold also bridges the pauses
    // between rows, when short counts may already have ended.
    ++currentScoreSoundCount;
    StartTask(SoundEffectScore());
    ResetUI();
    count(My, &RecordTexts::TextPerfect, tally.GradeCounts[0]);
    count(Friend, &RecordTexts::TextPerfect, other.ResultPerfect);
    co_await Wait();
    count(My, &RecordTexts::TextGreat, tally.GradeCounts[1]);
    count(Friend, &RecordTexts::TextGreat, other.ResultGreat);
    co_await Wait();
    count(My, &RecordTexts::TextGood, tally.GradeCounts[2]);
    count(Friend, &RecordTexts::TextGood, other.ResultGood);
    co_await Wait();
    count(My, &RecordTexts::TextMiss, tally.MissCount);
    count(Friend, &RecordTexts::TextMiss, other.ResultMiss);
    co_await Wait();
    count(My, &RecordTexts::TextPlus, ingameLogicMy.PlusCount);
    count(Friend, &RecordTexts::TextPlus, other.ResultPlus);
    count(My, &RecordTexts::TextMinus, ingameLogicMy.MinusCount);
    count(Friend, &RecordTexts::TextMinus, other.ResultMinus);
    count(My, &RecordTexts::TextMaxCombo, tally.MaxCombo);
    count(Friend, &RecordTexts::TextMaxCombo, other.ResultMaxComb);
    const int64_t rateMy = RateOf(tally.Score);
    const int64_t scoreMy = Util::GetScore(tally.GradeCounts[0], tally.GradeCounts[1], tally.GradeCounts[2]);
    StartTask(AnimationRatingCounting(My.TextRate, std::string(formatRating), rateMy));
    StartTask(AnimationRatingCounting(Friend.TextRate, std::string(formatRating), other.ResultRate / 100));
    StartTask(AnimationTextCounting(My.TextScore, std::string(formatScore), scoreMy));
    StartTask(AnimationTextCounting(Friend.TextScore, std::string(formatScore), other.ResultScore));
    co_await Wait();
    // Gives up the hold taken at the start; from here the sound lasts only as long as counting
    // tasks hold the counter.
    --currentScoreSoundCount;
    if (newRecordMy) {
        // lastMyRate is still on the 1,000,000 scale and is brought to hundredths first: a score
        // of 987,654 after 980,000 gives 9876 - 9800 = 76, shown as +0.76%. The last score needs
        // no scaling.
        StartTask(AnimationRatingCounting(My.TextRatePlus, std::string(formatRatingPlus), rateMy - lastMyRate / 100));
        StartTask(AnimationTextCounting(My.TextScorePlus, std::string(formatCountPlus), scoreMy - lastMySocre));
    }
    if (other.IsNewRecord) {
        StartTask(AnimationRatingCounting(Friend.TextRatePlus, std::string(formatRatingPlus), (other.ResultRate - other.PrevioudRate) / 100));
        StartTask(AnimationTextCounting(Friend.TextScorePlus, std::string(formatCountPlus), other.ResultScore - other.PrevioudScore));
    }
}

engine::Task<void> ControlPlayWithFriendResultRecord::AnimationTextCounting(engine::Ref<CRichText> text, std::string format, int64_t value) {
    // The extra 1 keeps the step above zero for values under 50, where value / 50 is 0 and the
    // loop in Counting would never end.
    return Counting(std::move(text), std::move(format), value, 1, false);
}

engine::Task<void> ControlPlayWithFriendResultRecord::AnimationRatingCounting(engine::Ref<CRichText> text, std::string format, int64_t value) {
    return Counting(std::move(text), std::move(format), value, 11, true);
}

engine::Task<void> ControlPlayWithFriendResultRecord::Counting(engine::Ref<CRichText> text, std::string format, int64_t value, int64_t extraStep,
                                                               bool rating) {
    // Capturing by reference works across the waits because text and format are by-value
    // parameters kept in the coroutine frame.
    const auto show = [&text, &format, rating](int64_t shown) {
        if (!text) return;
        if (rating)
            text->SetText(engine::Format(format, static_cast<double>(shown) * 0.01));
        else
            text->SetText(engine::Format(format, shown));
    };
    // Zero and negative values are shown at once and never touch the sound counter.
    if (value < 1) {
        show(value);
        co_return;
    }
    ++currentScoreSoundCount;
    // The step grows with the value, so a count takes at most 50 frames. A rate of 9876 gives 197
    // + 11 = 208 and runs 48 frames; a count of 100 gives 2 + 1 = 3 and runs 34.
    const int64_t step = value / 50 + extraStep;
    for (int64_t current = 0; current < value; current += step) {
        show(current);
        co_await engine::NextFrame();
    }
    --currentScoreSoundCount;
    // The loop stops short of the value, at 9776 in the rate example, so the exact figure is set
    // here.
    show(value);
}

engine::Task<void> ControlPlayWithFriendResultRecord::SoundEffectScore() {
    SceneManager::PlaySfxLoop(std::string(ScoreSoundPath));
    while (currentScoreSoundCount >= 1) co_await engine::NextFrame();
    SceneManager::SetSfxLoopPause(true);
}

void ControlPlayWithFriendResultRecord::PlaySfxRank() { SceneManager::PlaySfx("sfx/sfx_result_rank"); }

void ControlPlayWithFriendResultRecord::PlaySfxNewRecord() {
    if (newRecordMy || (friendRecord && friendRecord->IsNewRecord)) SceneManager::PlaySfx("sfx/sfx_result_rank");
}

}  // namespace Tonvale::UI
