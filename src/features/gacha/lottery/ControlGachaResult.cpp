/*
 * Presents the drawn cards through coroutines that steer one another with shared flags and two
 * lists of running work. InitAsync must come first: it stores the results, resets the flags and
 * fills the cards, after which OneCardResultAsync or TenCardResultAsync plays the reveal. In the
 * ten-card loop, isTenCardFocusEnd ends the current wait, isResultAnimationEnd ends the whole
 * reveal and cardFocusIndex names the card being presented. Work kept in seqList and coroutinList
 * can be cut short by KillAllAction, so later steps set the final pose themselves instead of
 * relying on a finished tween.
 */
#include "features/gacha/lottery/ControlGachaResult.h"

#include <cmath>
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "features/gacha/lottery/ControlGachaCardResult.h"
#include "features/gacha/lottery/LotteryParts.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/MultiTask.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;
using GradeUI = Tonvale::GachaGradeUI;

namespace {

using Lottery::OutCirc;
using Lottery::Show;

void NoRotation(engine::RectTransform& rect) { rect.SetLocalEulerAngles({0.0f, 0.0f, 0.0f}); }

}  // namespace

// The view points at a string literal, so it stays valid after the call; a value without a case
// gives an empty name.
std::string_view ControlGachaResult::ClipName(AnimationType type) {
    switch (type) {
        case AnimationType::CTR_GACHA_RESULTUI: return "CTR_GACHA_RESULTUI";
    }
    return "";
}

void ControlGachaResult::Awake() {
    if (ButtonTenCardFocusSkip)
        AddSubscription(ButtonTenCardFocusSkip->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickTenCardFocusSkip(); }));
    // Started with StartTask and not with Keep, because SkipAllAnimation calls KillAllAction and
    // would otherwise stop its own task.
    if (ButtonSkipAllAnimation)
        AddSubscription(ButtonSkipAllAnimation->OnClickAsObservable().Subscribe([this](const engine::Unit&) { StartTask(SkipAllAnimation()); }));
}

// Starts a sequence that KillAllAction can cut short. The reference points into seqList, so a
// later push_back or clear can leave it dangling: fill the sequence before the first co_await,
// then wait on a copy.
engine::Sequence& ControlGachaResult::NewKeptSequence() {
    seqList.push_back(engine::tweens::NewSequence());
    seqList.back().SetTarget(*this);
    return seqList.back();
}

// Only tasks started here are stopped by KillAllAction; those started with StartTask alone run on
// through a skip.
engine::TaskHandle ControlGachaResult::Keep(engine::Task<void> task) {
    engine::TaskHandle handle = StartTask(std::move(task));
    coroutinList.push_back(handle);
    return handle;
}

// Gives null for an index outside the list as well as for an empty slot, so loops up to
// ResultCount() need just one null test even when there are fewer card objects than results.
ControlGachaCardResult* ControlGachaResult::Card(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(ControlGachaCardResultList.size())) return nullptr;
    return ControlGachaCardResultList[static_cast<std::size_t>(index)].Get();
}

// Reads currentGacha and resultList, so both must be set before. A general lottery shows exactly
// one of the two boxes and other lotteries show neither; any count but 1 selects the ten box.
void ControlGachaResult::SetRetryBoxes() {
    const bool general = currentGacha && Helper::GachaHelper::IsGeneralGacha(currentGacha->GachaType);
    Show(RectRetryOne.Get(), general && ResultCount() == 1);
    Show(RectRetryTen.Get(), general && ResultCount() != 1);
}

// The arguments are taken by value so that the coroutine frame owns them across the waits.
engine::Task<void> ControlGachaResult::InitAsync(Models::Gacha gacha, std::vector<Models::SelectedGachaItemInfo> results,
                                                 std::vector<Models::RewardItem> gachaBonusItemList, Tonvale::GachaVariableType variableType) {
    currentGacha = std::move(gacha);
    coroutinList.clear();
    seqList.clear();
    resultList = std::move(results);
    isTenCardMoveCircle = false;
    isTenCardFocusEnd = false;
    isResultAnimationEnd = false;
    // Must be set before InitUI, which chooses the large or the small layout from it.
    OpenCardCount = ResultCount();
    cardFocusIndex = 0;
    InitUI(true);
    SetRetryBoxes();
    // The batch runner is shared: another screen's batch ends before this one is filled.
    co_await engine::WaitWhile([] { return VodiVoza::MultiTask::IsTaskRunning(); });
    // With one result and ten card objects, card 0 is switched on and filled, while cards 1 to 9
    // are switched off, which also makes SkipAllAnimation pass over them. The fills are queued
    // here and awaited together by RunMultiTask at the end.
    for (int32_t i = 0; i < static_cast<int32_t>(ControlGachaCardResultList.size()); ++i) {
        ControlGachaCardResult* card = Card(i);
        if (!card) continue;
        const bool used = i < ResultCount();
        card->GetGameObject().SetActive(used);
        if (used) VodiVoza::MultiTask::AddTask(card->InitResultCard(resultList[static_cast<std::size_t>(i)], gachaBonusItemList, variableType));
    }
    for (std::size_t i = 0; i < AnimationUI.size(); ++i)
        if (AnimationUI[i]) AnimationUI[i]->AnimationInit(0.0f, std::string(ClipName(static_cast<AnimationType>(i))), -1.0f);
    co_await VodiVoza::MultiTask::RunMultiTask();
}

// A single card is laid out at scale 2.0 and y 30, any other count at scale 1.2 on the origin. The
// cards are then stacked on the start pivot, the place from which OneCardMove and
// AnimationTenCardMoveCircle set off.
void ControlGachaResult::InitUI(bool active) {
    Show(RectMain.Get(), active);
    if (RectCardMain) {
        if (OpenCardCount == 1) {
            RectCardMain->SetLocalPosition({0.0f, GachaOneLocalY, 0.0f});
            RectCardMain->SetLocalScale({GachaOneScale, GachaOneScale, GachaOneScale});
        } else {
            RectCardMain->SetLocalPosition({0.0f, 0.0f, 0.0f});
            RectCardMain->SetLocalScale({GachaTenScale, GachaTenScale, GachaTenScale});
        }
    }
    for (const auto& card : ControlGachaCardResultList) {
        if (!card || !card->RectSelf) continue;
        if (RectStartPivot) card->RectSelf->SetPosition(RectStartPivot->Position());
        NoRotation(*card->RectSelf);
    }
}

// Both tweens are inserted at time 0, so the move and the turn run together and the glide lasts
// 0.6 seconds.
engine::Task<void> ControlGachaResult::OneCardMove() {
    engine::Sequence& sequence = NewKeptSequence();
    for (int32_t i = 0; i < ResultCount(); ++i) {
        ControlGachaCardResult* card = Card(i);
        if (!card || !card->RectSelf) continue;
        sequence.Insert(0.0f, engine::tweens::LocalMove(*card->RectSelf, {0.0f, 0.0f, 0.0f}, 0.6f).SetEase(OutCirc));
        sequence.Insert(0.0f, engine::tweens::LocalRotate(*card->RectSelf, {0.0f, 0.0f, 0.0f}, 0.6f).SetEase(OutCirc));
    }
    // seqList may grow or be cleared during the wait, which would invalidate the reference; the
    // copy lives in the coroutine frame and does not depend on the list.
    engine::Sequence kept = sequence;
    co_await kept.WaitForCompletion();
}

// Runs the same glide as OneCardResultAsync, but as a kept task, so KillAllAction stops the task
// along with its sequence.
engine::Task<void> ControlGachaResult::MoveCenterOneCard() {
    engine::TaskHandle move = Keep(OneCardMove());
    co_await move;
}

engine::Task<void> ControlGachaResult::OneCardResultAsync() {
    co_await OneCardMove();
    co_await OpenCardResultAsync(0);
}

// A missing card ends the step at once, so the focus loop goes on instead of hanging.
engine::Task<void> ControlGachaResult::OpenCardResultAsync(int32_t index) {
    ControlGachaCardResult* card = Card(index);
    if (!card) co_return;
    co_await card->OpenResultAsync(OpenCardCount == 1);
}

engine::Task<void> ControlGachaResult::MoveFocusCardResult(int32_t) { co_return; }

// The loop is started outside coroutinList, so a tap that calls KillAllAction cuts the running
// tween but not the loop. The end is read from isResultAnimationEnd, which is set by the loop
// after the last card or by SkipAllAnimation when no card is left to stop at.
engine::Task<void> ControlGachaResult::TenCardResultAsync() {
    StartTask(DoFocusTenCardAsync());
    co_await engine::WaitUntil([this] { return isResultAnimationEnd; });
}

// Each round focuses a card, waits for the tween or a tap, opens the card, waits for a second
// go-ahead and advances. The index is a member read afresh after each wait, because
// SkipAllAnimation may have rewritten it meanwhile.
engine::Task<void> ControlGachaResult::DoFocusTenCardAsync() {
    while (true) {
        if (cardFocusIndex >= static_cast<int32_t>(ControlGachaCardResultList.size())) {
            isResultAnimationEnd = true;
            co_return;
        }
        // The fan is dealt once per draw, and InitAsync clears the flag. Later rounds instead fade
        // in from the full alpha left by AnimationScreenFadeOut, while the next card is already
        // moving.
        if (!isTenCardMoveCircle) {
            isTenCardMoveCircle = true;
            engine::TaskHandle circle = Keep(AnimationTenCardMoveCircle());
            co_await circle;
        } else {
            StartTask(AnimationScreenFadeIn());
        }
        // Not awaited, so that a tap can end the wait below before the tween does;
        // AnimationFocusCard raises the same flag when it runs to its end.
        StartTask(AnimationFocusCard(cardFocusIndex));
        co_await WaitSkipButton();
        co_await AnimationOpenFocusCardResult(cardFocusIndex);
        Show(RectResultSkip.Get(), true);
        co_await WaitSkipButton();
        Show(RectResultSkip.Get(), false);
        // SkipAllAnimation has already faded the screen out in this case, so leaving here avoids a
        // second fade.
        if (isResultAnimationEnd) co_return;
        ++cardFocusIndex;
        co_await AnimationScreenFadeOut();
    }
}

// Clears the flag before waiting, so that a tap or a finished tween from an earlier step cannot
// end this wait, and again afterwards for the next one.
engine::Task<void> ControlGachaResult::WaitSkipButton() {
    isTenCardFocusEnd = false;
    Show(RectTenCardFocusSkip.Get(), true);
    co_await engine::WaitUntil([this] { return isTenCardFocusEnd; });
    Show(RectTenCardFocusSkip.Get(), false);
    isTenCardFocusEnd = false;
}

// Serves both waits of the loop: during the focus tween it cuts the movement short and lets the
// card open, and after the opening it lets the next card come.
void ControlGachaResult::OnClickTenCardFocusSkip() {
    SceneManager::StopAllSfx();
    isTenCardFocusEnd = true;
    KillAllAction();
}

void ControlGachaResult::OnClickAllAnimationSkip() { StartTask(SkipAllAnimation()); }

// Killed tweens leave the cards and the fade image wherever they were, so whoever continues has to
// set the pose, as SetOneCard, SetTenCard and AnimationOpenFocusCardResult do.
void ControlGachaResult::KillAllAction() {
    for (engine::Sequence& sequence : seqList) sequence.Kill();
    seqList.clear();
    for (const engine::TaskHandle& task : coroutinList) task.Stop();
    coroutinList.clear();
}

engine::Task<void> ControlGachaResult::AnimationTenCardMoveCircle() {
    engine::Sequence& sequence = NewKeptSequence();
    // Each card in turn is put first among its siblings, so the order ends reversed: the last card
    // comes first and card 0 last.
    for (int32_t i = 0; i < ResultCount(); ++i)
        if (ControlGachaCardResult* card = Card(i)) card->GetGameObject().SetAsFirstSibling();
    for (int32_t i = 0; i < ResultCount(); ++i) {
        ControlGachaCardResult* card = Card(i);
        if (!card || !card->RectSelf) continue;
        engine::RectTransform& rect = *card->RectSelf;
        rect.SetRotation(engine::Quaternion::Euler({0.0f, 0.0f, -10.0f}));
        // The cards all end at the same position and differ only in angle, so the shifted pivot is
        // what spreads them into a fan.
        card->SetPivotBottom(1000.0f);
        sequence.Insert(0.0f, engine::tweens::LocalMove(rect, {0.0f, -980.0f, 0.0f}, 0.6f).SetEase(OutCirc));
        sequence.Insert(0.1f, engine::tweens::LocalRotate(rect, {0.0f, 0.0f, 0.0f}, 0.5f).SetEase(OutCirc));
        // Starts at 0.6, when the cards have arrived upright. With ten results the angles run in
        // steps of 4 from 18 for card 0 to 18 - 36 = -18 for card 9, a symmetric fan.
        sequence.Insert(0.6f, engine::tweens::LocalRotate(rect, {0.0f, 0.0f, 18.0f - 4.0f * static_cast<float>(i)}, 0.6f)
                                  .SetEase(engine::Ease::OutSine));
    }
    engine::Sequence kept = sequence;
    // The sequence lasts 0.6 + 0.6 = 1.2 seconds, so about 0.2 seconds remain for the wait that
    // follows.
    co_await engine::Delay(1.0);
    co_await kept.WaitForCompletion();
}

engine::Task<void> ControlGachaResult::AnimationFocusCard(int32_t cardIndex) {
    SceneManager::PlaySfx("sfx/sfx_gacha_card_open_skippable");
    engine::Sequence& sequence = NewKeptSequence();
    for (int32_t i = 0; i < ResultCount(); ++i) {
        ControlGachaCardResult* card = Card(i);
        if (!card || !card->RectSelf) continue;
        // Cards already presented are hidden, which also makes SkipAllAnimation pass over them.
        if (i < cardIndex) {
            card->GetGameObject().SetActive(false);
            continue;
        }
        engine::RectTransform& rect = *card->RectSelf;
        rect.SetLocalPosition({0.0f, -980.0f, 0.0f});
        if (i == cardIndex) {
            // The card rises from -980 to -930 by 0.3 and then sinks to -1000 by 1.0. The second
            // move starts just as the first ends, so the two never drive y at the same time.
            sequence.Insert(0.0f, engine::tweens::LocalMoveY(rect, -930.0f, 0.3f));
            sequence.Insert(0.1f, engine::tweens::LocalRotate(rect, {0.0f, 0.0f, 0.0f}, 0.7f).SetEase(engine::Ease::OutSine));
            sequence.Insert(0.3f, engine::tweens::LocalMoveY(rect, -1000.0f, 0.7f).SetEase(engine::Ease::OutSine));
            if (card->RectMain) sequence.Insert(0.1f, engine::tweens::Scale(*card->RectMain, 1.7f, 0.7f).SetEase(engine::Ease::OutSine));
        } else {
            sequence.Insert(0.15f, engine::tweens::LocalMoveY(rect, -2000.0f, 1.0f));
        }
    }
    engine::Sequence kept = sequence;
    co_await kept.WaitForCompletion();
    isTenCardFocusEnd = true;
}

// Repeats the end pose of AnimationFocusCard (y -1000, upright, scale 1.7, the others at y -2000),
// because a tap may have killed that tween halfway; change the numbers in both places together.
// The fade image is cleared for the same reason, as a killed fade-in would still cover the card.
engine::Task<void> ControlGachaResult::AnimationOpenFocusCardResult(int32_t focusIndex) {
    if (ImageFade) {
        ImageFade->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
        ImageFade->GetGameObject().SetActive(false);
    }
    for (int32_t i = 0; i < ResultCount(); ++i) {
        ControlGachaCardResult* card = Card(i);
        if (!card || !card->RectSelf) continue;
        if (i == focusIndex) {
            card->RectSelf->SetLocalPosition({0.0f, -1000.0f, 0.0f});
            NoRotation(*card->RectSelf);
            if (card->RectMain) card->RectMain->SetLocalScale({1.7f, 1.7f, 1.0f});
        } else {
            card->RectSelf->SetLocalPosition({0.0f, -2000.0f, 0.0f});
        }
    }
    co_await OpenCardResultAsync(cardFocusIndex);
}

// Raises the image to full alpha and then switches it off. The alpha stays at 1, which is where
// the next AnimationScreenFadeIn starts.
engine::Task<void> ControlGachaResult::AnimationScreenFadeOut() {
    if (!ImageFade) co_return;
    ImageFade->GetGameObject().SetActive(true);
    engine::Sequence& sequence = NewKeptSequence();
    sequence.Append(engine::tweens::Fade(*ImageFade, 1.0f, 0.15f));
    engine::Sequence kept = sequence;
    co_await kept.WaitForCompletion();
    if (ImageFade) ImageFade->GetGameObject().SetActive(false);
}

engine::Task<void> ControlGachaResult::AnimationScreenFadeIn() {
    if (!ImageFade) co_return;
    ImageFade->GetGameObject().SetActive(true);
    engine::Sequence& sequence = NewKeptSequence();
    sequence.Append(engine::tweens::Fade(*ImageFade, 0.0f, 0.15f));
    engine::Sequence kept = sequence;
    co_await kept.WaitForCompletion();
}

// Looks for the first active card worth stopping at. If card 5 is an unopened SS card and no
// earlier active card qualifies, cardFocusIndex becomes 4 and the loop raises it to 5.
engine::Task<void> ControlGachaResult::SkipAllAnimation() {
    SceneManager::StopAllSfx();
    for (int32_t k = 0; k < static_cast<int32_t>(ControlGachaCardResultList.size()); ++k) {
        ControlGachaCardResult* card = Card(k);
        if (!card || !card->GetGameObject().ActiveSelf()) continue;
        // A variable card is a stop even when its GachaGradeUI is not SS.
        if (!card->IsVariableCard && (card->GachaGradeUI != GradeUI::SS || card->IsCardOpened)) continue;
        // The loop, waiting for its continue, adds one and presents card k next.
        cardFocusIndex = k - 1;
        isTenCardFocusEnd = true;
        KillAllAction();
        co_return;
    }
    co_await AnimationScreenFadeOut();
    // Both flags are set with no co_await between them, so the loop, once woken, also sees
    // isResultAnimationEnd and leaves instead of advancing.
    isTenCardFocusEnd = true;
    isResultAnimationEnd = true;
    KillAllAction();
}

void ControlGachaResult::SetTenCardResultAll() {
    for (std::size_t i = 0; i < ControlGachaCardResultList.size(); ++i) {
        ControlGachaCardResult* card = ControlGachaCardResultList[i].Get();
        if (!card) continue;
        card->GetGameObject().SetActive(true);
        // AnimationTenCardMoveCircle moved the pivot away, so it is centred again before the card
        // is placed.
        card->SetPivotCenter();
        if (card->RectSelf) {
            if (i < RectCardPivot.size() && RectCardPivot[i]) card->RectSelf->SetPosition(RectCardPivot[i]->Position());
            card->RectSelf->SetRotation(engine::Quaternion::Euler({0.0f, 0.0f, 0.0f}));
        }
        if (card->RectMain) card->RectMain->SetLocalScale({0.8f, 0.8f, 0.8f});
        card->OpenResult();
        card->BeforeEffect();
    }
}

// Running tweens are killed before the card is placed, since a glide still in progress would move
// it away again.
void ControlGachaResult::SetOneCard() {
    KillAllAction();
    ControlGachaCardResult* card = Card(0);
    if (!card) return;
    card->SetPivotCenter();
    if (!card->RectSelf) return;
    card->RectSelf->SetLocalPosition({0.0f, 0.0f, 0.0f});
    NoRotation(*card->RectSelf);
}

void ControlGachaResult::SetTenCard() {
    KillAllAction();
    for (std::size_t i = 0; i < ControlGachaCardResultList.size(); ++i) {
        ControlGachaCardResult* card = ControlGachaCardResultList[i].Get();
        if (!card) continue;
        card->SetPivotCenter();
        if (!card->RectSelf) continue;
        // A card without a matching grid place keeps its position but is still centred and turned
        // upright.
        if (i < RectCardPivot.size() && RectCardPivot[i]) card->RectSelf->SetLocalPosition(RectCardPivot[i]->LocalPosition());
        NoRotation(*card->RectSelf);
    }
}

void ControlGachaResult::SetOpenCard() {
    for (int32_t i = 0; i < OpenCardCount; ++i)
        if (ControlGachaCardResult* card = Card(i)) card->SetResult();
}

// Touches stay blocked until the parts have finished, because the fade is awaited with
// waitAnimation set.
engine::Task<void> ControlGachaResult::OpenBottomUI() {
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    SetRetryBoxes();
    co_await FadeOnOffUI(1.0f, true);
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
}

// The part and the counter are taken by value, so the coroutine frame keeps its own hold on them
// even when FadeOnOffUI returns early.
engine::Task<void> ControlGachaResult::PlayPart(engine::Ref<::AnimationController> part, float speed, std::shared_ptr<int32_t> finished) {
    // Counted when the play ends, also when the part had nothing to play, so that the wait never hangs.
    if (part) co_await part->Play(speed, "", true, nullptr);
    ++*finished;
}

// Starts the parts 0.1 seconds apart: three parts begin at about 0, 0.1 and 0.2, and the count is
// checked from about 0.3 on. AnimationUI must not change meanwhile, because the loop holds
// iterators into it across the delays.
engine::Task<void> ControlGachaResult::FadeOnOffUI(float speed, bool waitAnimation) {
    auto finished = std::make_shared<int32_t>(0);
    int32_t started = 0;
    for (const auto& part : AnimationUI) {
        StartTask(PlayPart(part, speed, finished));
        ++started;
        co_await engine::Delay(waitAnimationTime);
    }
    // The wait reads the count through a plain pointer: the frame keeps `finished` alive meanwhile.
    const int32_t* count = finished.get();
    if (!waitAnimation) co_return;
    co_await engine::WaitUntil([count, started] { return *count >= started; });
}

// The cards and the parts leave side by side, so AllCardReset is not awaited but reports through a
// shared flag. RectMain is hidden only after both have ended; hiding it earlier would cut the
// cards off in flight.
engine::Task<void> ControlGachaResult::CloseResultUI() {
    SceneManager::PlaySfx("sfx/sfx_gacha_finish");
    auto cardsDone = std::make_shared<bool>(false);
    StartTask(AllCardReset([cardsDone] { *cardsDone = true; }));
    co_await FadeOnOffUI(-1.0f, true);
    const bool* done = cardsDone.get();
    co_await engine::WaitUntil([done] { return *done; });
    Show(RectMain.Get(), false);
}

engine::Task<void> ControlGachaResult::AllCardReset(std::function<void()> onfinish) {
    auto finished = std::make_shared<int32_t>(0);
    const int32_t count = ResultCount();
    for (int32_t i = 0; i < count; ++i) {
        StartTask(MoveCardReset(i, [finished] { ++*finished; }));
        co_await engine::Delay(0.05);
    }
    const int32_t* ended = finished.get();
    co_await engine::WaitUntil([ended, count] { return *ended >= count; });
    if (onfinish) onfinish();
}

// Calls onFinish even when the card is missing; otherwise AllCardReset would never reach its
// count.
engine::Task<void> ControlGachaResult::MoveCardReset(int32_t index, std::function<void()> onFinish) {
    ControlGachaCardResult* card = Card(index);
    if (card && card->RectSelf) {
        // Not added to seqList, so KillAllAction does not interrupt a card on its way out.
        engine::Sequence sequence = engine::tweens::NewSequence();
        sequence.SetTarget(*this);
        // Both moves are relative: the card dips by 20 and then rises by 1000, ending 980 above
        // wherever it stood.
        sequence.Append(engine::tweens::LocalMoveY(*card->RectSelf, -20.0f, 0.1f).SetRelative());
        sequence.Append(engine::tweens::LocalMoveY(*card->RectSelf, 1000.0f, 0.4f).SetRelative());
        co_await sequence.WaitForCompletion();
    }
    if (onFinish) onFinish();
}

}  // namespace Tonvale::UI
