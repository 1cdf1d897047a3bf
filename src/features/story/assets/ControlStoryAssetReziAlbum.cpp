/*
 * Drives four story stage assets: a versus intro, a score board on which the player comes out
 * ahead, a line of typed speech and a message box. Show puts an asset into its starting state, and
 * the rows that follow reach AssetAction, which lets the base class handle its own words before
 * matching the asset's. An animated word builds a sequence or a typing task and awaits it, so the
 * row lasts as long as that wait. Both typing assets go through the same TypeMessage, which starts
 * and pauses the same SceneManager sound loop that the score count uses.
 */
#include "features/story/assets/ControlStoryAssetReziAlbum.h"

#include <algorithm>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/Typewriter.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "net/User.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

namespace {

// Alpha stays at 1, so fading to this colour darkens the picture without letting what lies behind
// show through.
constexpr engine::Color kChallengeDimmedRezi{0.3f, 0.3f, 0.3f, 1.0f};

// Stretches the asset over its stage slot; an object without a RectTransform is left as it is.
void FillChallengeSlot(engine::Component& asset) {
    if (engine::RectTransform* rect = engine::RectTransformOf(asset.GetGameObject())) rect->Stretch();
}

// Prefers the profile's nickname and falls back to the user's own NickName while there is no
// profile. Without a user the result is an empty string, so the label is blanked.
std::string ChallengePlayerName() {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return std::string();
    if (user->Profile()) return user->Profile()->Nickname;
    return user->NickName;
}

// Labels are optional parts of a template, so one that is not set is skipped and callers need no
// test of their own.
void SetChallengeLabel(const engine::Ref<CRichText>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Takes a reference, so callers must test their Ref before they dereference it for this call.
engine::Transform& ChallengeTransform(engine::Component& component) { return component.GetGameObject().GetTransform(); }

}  // namespace

// ---- Versus intro ----

engine::Task<void> ControlStoryAssetReziAlbumChallenge::Show(ControlScriptItem2 /*row*/) {
    // Everything the later words bring in is put out of sight here. The screen frame and the
    // versus clip are deactivated, while the message and ImageBG_2 stay active and turn
    // transparent, because their words animate the colour.
    FillChallengeSlot(*this);
    if (RectScreenMain) RectScreenMain->GetGameObject().SetActive(false);
    if (AnimationVersus) AnimationVersus->GetGameObject().SetActive(false);
    SetChallengeLabel(TMPUIUserName, ChallengePlayerName());
    SetChallengeLabel(TMPUIReziName, L::Get(reziName));
    if (ImageMessage) ImageMessage->color = Util::ColorTransparentWhite;
    if (ImageBG_2) ImageBG_2->color = Util::ColorTransparentWhite;
    co_return;
}

engine::Task<void> ControlStoryAssetReziAlbumChallenge::AssetAction(ControlScriptItem2 row) {
    // The base runs first, so "show" and "hide" have finished before the words below are compared.
    // Those two match no branch here, and a row without an action becomes an empty string that
    // matches none either.
    auto base = ControlStoryAsset::AssetAction(row);
    co_await base;
    const std::string action = row.AssetAction.value_or(std::string());
    if (action == ANIMATION_SHOW_MESSAGE) {
        auto show = ShowMessage();
        co_await show;
    } else if (action == ANIMATION_SHOW_MESSAGE_SKIP) {
        // Jumps to the state ShowMessage ends in, without a tween. The scale is written as well
        // because HideMessage leaves the message at 1.3.
        if (!ImageMessage) co_return;
        ChallengeTransform(*ImageMessage).SetLocalScale({1.0f, 1.0f, 1.0f});
        ImageMessage->color = engine::Color::White();
        ChallengeTransform(*ImageMessage).SetLocalPosition({0.0f, 0.0f, 0.0f});
    } else if (action == ANIMATION_HIDE_MESSAGE) {
        auto hide = HideMessage();
        co_await hide;
    } else if (action == ANIMATION_SHOW_REZI) {
        auto fade = FadeRezi(true);
        co_await fade;
    } else if (action == ANIMATION_SHOW_REZI_SKIP) {
        // Same end state as FadeRezi(true), reached at once.
        if (ImageBG_2) ImageBG_2->color = engine::Color::White();
    } else if (action == ANIMATION_HIDE_REZI) {
        auto fade = FadeRezi(false);
        co_await fade;
    } else if (action == ANIMATION_SHOW_SCREEN) {
        auto screen = ShowScreen();
        co_await screen;
    } else if (action == ANIMATION_SHOW_VERSUS) {
        auto versus = ShowVersus();
        co_await versus;
    }
}

engine::Task<void> ControlStoryAssetReziAlbumChallenge::ShowMessage() {
    if (!ImageMessage) co_return;
    ImageMessage->color = engine::Color::White();
    engine::Transform& message = ChallengeTransform(*ImageMessage);
    message.SetLocalPosition({0.0f, messageStartPositionY, 0.0f});
    engine::Sequence rise = engine::tweens::NewSequence();
    rise.Insert(0.0f, engine::tweens::LocalMoveY(message, 15.0f, 0.8f).SetEase(engine::Ease::OutCubic));
    rise.Insert(0.8f, engine::tweens::LocalMoveY(message, 0.0f, 0.2f));
    auto done = rise.WaitForCompletion();
    co_await done;
}

engine::Task<void> ControlStoryAssetReziAlbumChallenge::HideMessage() {
    if (!ImageMessage) co_return;
    engine::Transform& message = ChallengeTransform(*ImageMessage);
    // The message shrinks to 0.9 in the first 0.1 seconds, then swells to 1.3 while fading out
    // over the remaining 0.3, which makes up messageHideDuration of 0.4. Changing that constant
    // stretches the second part alone; it has to stay above 0.1.
    engine::Sequence pop = engine::tweens::NewSequence();
    pop.Insert(0.0f, engine::tweens::Scale(message, messageScaleMin, 0.1f));
    pop.Insert(0.1f, engine::tweens::Scale(message, messageScaleMax, messageHideDuration - 0.1f));
    pop.Insert(0.1f, engine::tweens::ColorTo(*ImageMessage, Util::ColorTransparentWhite, messageHideDuration - 0.1f));
    auto done = pop.WaitForCompletion();
    co_await done;
}

// One tween serves both directions: it starts from the colour the picture has now, so it also
// brings back a picture that ShowScreen has dimmed.
engine::Task<void> ControlStoryAssetReziAlbumChallenge::FadeRezi(bool shown) {
    if (!ImageBG_2) co_return;
    auto fade =
        engine::tweens::ColorTo(*ImageBG_2, shown ? engine::Color::White() : Util::ColorTransparentWhite, showReziDuration).WaitForCompletion();
    co_await fade;
}

engine::Task<void> ControlStoryAssetReziAlbumChallenge::ShowScreen() {
    if (!RectScreenMain) co_return;
    // The frame must be active before its parts animate, since Show switched it off.
    RectScreenMain->GetGameObject().SetActive(true);
    engine::Sequence open = engine::tweens::NewSequence();
    // The three parts start transparent and fade in side by side at second 0. A missing part is
    // skipped and does not hold up the others.
    for (CImage* part : {ImageScreenTop.Get(), ImageScreenBottom.Get(), ImageScreen.Get()}) {
        if (!part) continue;
        part->color = Util::ColorTransparentWhite;
        open.Insert(0.0f, engine::tweens::ColorTo(*part, engine::Color::White(), screenFadeDruation));
    }
    // The picture behind darkens during the same 0.2 seconds, which sets the frame off against it.
    if (ImageBG_2) open.Insert(0.0f, engine::tweens::ColorTo(*ImageBG_2, kChallengeDimmedRezi, screenFadeDruation));
    // The frame begins as a strip 8 high and keeps its width of 500. The start size is set before
    // the sequence plays, so the strip is already in place while it fades in.
    RectScreenMain->SetSizeDelta(vectorScreenStartSize);
    // screenOpenDuration is used both as start time and as length: the strip is visible by 0.2,
    // waits until 0.4, then grows to a height of 184 by 0.8.
    open.Insert(screenOpenDuration, engine::tweens::SizeDelta(*RectScreenMain, vectorScreenOpenSize, screenOpenDuration));
    auto done = open.WaitForCompletion();
    co_await done;
}

engine::Task<void> ControlStoryAssetReziAlbumChallenge::ShowVersus() {
    // This zoom is not awaited. It runs beside the clip, still happens when there is no
    // AnimationVersus, and does not lengthen the row.
    if (RectMain) engine::tweens::Scale(*RectMain, 1.1f, 0.66f);
    if (!AnimationVersus) co_return;
    // The clip is first initialised under its current name, then played; the row ends when the
    // awaited play does.
    const std::string clip = AnimationVersus->currentClipName;
    AnimationVersus->AnimationInit(0.0f, clip, -1.0f);
    auto play = AnimationVersus->ForcePlay(1.0f, "", true, nullptr);
    co_await play;
}

// ---- Score board ----

int32_t ControlStoryAssetReziAlbumChallengeResult::ReziScore(int32_t total) { return total - 100 * engine::Random::Range(10, 19); }

// 12345 becomes "12,345".
std::string ControlStoryAssetReziAlbumChallengeResult::ScoreText(int32_t score) { return engine::Format("{0:#,###}", score); }

int32_t ControlStoryAssetReziAlbumChallengeResult::CurrentTotalScore() {
    // The cast gives null for another kind of scene as well as for no scene, and both end in the
    // logged 0.
    if (auto* play = dynamic_cast<SceneGamePlay*>(SceneManager::GetCurrentScene())) return play->GetTotalScore();
    Log::Error("플레이 씬이 아닙니다");
    return 0;
}

engine::Task<void> ControlStoryAssetReziAlbumChallengeResult::CountLabel(engine::Ref<CRichText> label, int32_t start, int32_t last,
                                                                         std::shared_ptr<bool> finished) {
    SetChallengeLabel(label, ScoreText(start));
    // Adding 1 keeps the step above zero for short counts and limits a rising count to 50 frames.
    // From 0 to 12345 the step is 246 + 1 = 247, and the loop runs 50 times; a gap of 30 gives
    // step 1 and 30 frames.
    const int32_t step = (last - start) / CountFrames + 1;
    int32_t value = start;
    while (value < last) {
        SetChallengeLabel(label, ScoreText(value));
        value += step;
        co_await engine::NextFrame();
    }
    // The steps rarely land on the target, so the exact value is written after the loop. In the
    // example above the last value drawn in the loop is 12103. If last is not above start, the
    // loop is skipped and this line alone sets the result.
    SetChallengeLabel(label, ScoreText(last));
    // Set after the final text, so whoever waits on the flag finds the label complete. Callers
    // that await the task itself pass null.
    if (finished) *finished = true;
}

engine::Task<void> ControlStoryAssetReziAlbumChallengeResult::Show(ControlScriptItem2 /*row*/) {
    // The copy serves as a glow for the win and stays disabled until AnimationResult needs it.
    if (ImageMyIconCopy) ImageMyIconCopy->SetEnabled(false);
    SetChallengeLabel(TMPUIMyName, ChallengePlayerName());
    SetChallengeLabel(TMPUIReziName, L::Get(reziName));
    // The zeros are written as plain text because ScoreText shows nothing for 0.
    SetChallengeLabel(TMPUIMyScore, "0");
    SetChallengeLabel(TMPUIReziSocre, "0");
    co_return;
}

engine::Task<void> ControlStoryAssetReziAlbumChallengeResult::AssetAction(ControlScriptItem2 row) {
    auto base = ControlStoryAsset::AssetAction(row);
    co_await base;
    if (row.AssetAction.value_or(std::string()) != ANIMATION_RESULT) co_return;
    auto result = AnimationResult();
    co_await result;
}

engine::Task<void> ControlStoryAssetReziAlbumChallengeResult::AnimationResult() {
    // The asset may be destroyed during a wait, so this Ref is tested again before its members are
    // used.
    engine::Ref<ControlStoryAssetReziAlbumChallengeResult> self = this;
    const int32_t result = CurrentTotalScore();
    // Rezi's score is drawn once and kept, as both counts and the player's second count must agree
    // on it.
    const int32_t rezi = ReziScore(result);

    // The flags are shared with the two started tasks, so they stay valid whichever side ends
    // first.
    auto myDone = std::make_shared<bool>(false);
    auto reziDone = std::make_shared<bool>(false);
    // Both labels run to Rezi's score with the same step, so they rise level and the player's lead
    // stays hidden until the second count.
    StartTask(CountLabel(TMPUIMyScore, 0, rezi, myDone));
    StartTask(CountLabel(TMPUIReziSocre, 0, rezi, reziDone));
    SceneManager::PlaySfxLoop(std::string(CountSound));
    // The condition captures the flags and not the asset, so polling it does not touch any member.
    engine::WaitUntil bothCounted([myDone, reziDone] { return *myDone && *reziDone; });
    co_await bothCounted;
    // The loop is paused for the one second of suspense and resumed for the second count, then
    // paused again before the win sound.
    SceneManager::SetSfxLoopPause(true);
    co_await engine::Delay(1.0);
    if (!self) co_return;

    SceneManager::SetSfxLoopPause(false);
    // Starts where the first count stopped. The gap is 1000 to 1800; for 1200 the step is 25 and
    // the count takes 48 frames.
    auto rest = CountLabel(TMPUIMyScore, rezi, result, nullptr);
    co_await rest;
    if (!self) co_return;

    SceneManager::SetSfxLoopPause(true);
    SceneManager::PlaySfx(std::string(WinSound));
    if (ImageMyIcon) ImageMyIcon->SetSprite(SpriteMyWin);
    if (ImageReziIocn) ImageReziIocn->SetSprite(SpriteReziLose);
    engine::Sequence win = engine::tweens::NewSequence();
    if (RectMy) {
        // The winner's panel starts at 1.5 and drops to normal size in 0.2 seconds. It rests until
        // 1.0, hops up to y 100, then falls by the canvas height until 1.6.
        RectMy->SetLocalScale({1.5f, 1.5f, 1.0f});
        win.Insert(0.0f, engine::tweens::Scale(*RectMy, 1.0f, 0.2f));
        win.Insert(1.0f, engine::tweens::LocalMoveY(*RectMy, 100.0f, 0.1f));
        win.Insert(1.1f, engine::tweens::LocalMoveY(*RectMy, -Util::convertedHeight, 0.5f));
    }
    if (ImageMyIconCopy) {
        // The copy starts at half opacity over the icon and grows to 2.5 times its size while it
        // fades out, giving a flash of half a second.
        ImageMyIconCopy->color = engine::Color::White().WithAlpha(0.5f);
        ChallengeTransform(*ImageMyIconCopy).SetLocalScale({1.0f, 1.0f, 1.0f});
        ImageMyIconCopy->SetEnabled(true);
        win.Insert(0.0f, engine::tweens::Scale(ChallengeTransform(*ImageMyIconCopy), 2.5f, 0.5f));
        win.Insert(0.0f, engine::tweens::ColorTo(*ImageMyIconCopy, Util::ColorTransparentWhite, 0.5f));
    }
    if (RectRezi) {
        // Rezi's panel makes the same hop and fall 0.05 seconds later, so with both panels present
        // the sequence ends at 1.65.
        win.Insert(1.05f, engine::tweens::LocalMoveY(*RectRezi, 100.0f, 0.1f));
        win.Insert(1.15f, engine::tweens::LocalMoveY(*RectRezi, -Util::convertedHeight, 0.5f));
    }
    auto done = win.WaitForCompletion();
    co_await done;
}

// ---- Rezi's speech and the message box ----

float ControlStoryAssetReziAlbumDiologueRezi::TypingSeconds(std::string_view text) {
    const int32_t speed = Util::GetLanguageTextSpeed();
    // Guards the division. Zero seconds is the answer for a language without a usable speed;
    // otherwise 50 characters at speed 20 take 2.5 seconds.
    if (speed <= 0) return 0.0f;
    return static_cast<float>(engine::CountVisibleCharacters(text)) / static_cast<float>(speed);
}

engine::Task<void> ControlStoryAssetReziAlbumDiologueRezi::TypeMessage(engine::Ref<CRichText> content, engine::Ref<CImage> mark,
                                                                       std::string text, std::string sound) {
    // The mark is hidden before the label test, so a row without a label leaves it hidden and
    // starts no sound.
    if (mark) mark->GetGameObject().SetActive(false);
    if (!content) co_return;
    content->SetText("");
    SceneManager::PlaySfxLoop(sound);
    // The length must be taken before the text is moved into the tween below; inside the same call
    // the string could already be empty.
    const float seconds = TypingSeconds(text);
    auto typed = engine::tweens::TypeText(*content, std::move(text), seconds).SetEase(engine::Ease::Linear).WaitForCompletion();
    co_await typed;
    // Pausing ends the typing sound, since the loop would go on after the last character. The mark
    // then appears to show that the line is out.
    SceneManager::SetSfxLoopPause(true);
    if (mark) mark->GetGameObject().SetActive(true);
}

engine::Task<void> ControlStoryAssetReziAlbumDiologueRezi::Show(ControlScriptItem2 /*row*/) {
    FillChallengeSlot(*this);
    SetChallengeLabel(TMPUIContent, "");
    co_return;
}

engine::Task<void> ControlStoryAssetReziAlbumDiologueRezi::AssetAction(ControlScriptItem2 row) {
    auto base = ControlStoryAsset::AssetAction(row);
    co_await base;
    if (row.AssetAction.value_or(std::string()) != DIOLOGUE_MESSAGE) co_return;
    // The text comes from the row's Script and the sound from this asset; the message box below
    // makes the same call with its own.
    auto type = TypeMessage(TMPUIContent, ImageMark, row.Script, std::string(SpeakSound));
    co_await type;
}

engine::Task<void> ControlStoryAssetReziAlbumDiologueMessage::Show(ControlScriptItem2 /*row*/) {
    FillChallengeSlot(*this);
    if (ImageMessage) ImageMessage->color = Util::ColorTransparentWhite;
    if (RectMessageBox) RectMessageBox->SetSizeDelta(vectorStartSize);
    // The width depends on the canvas, so it is worked out on each Show: a canvas 1280 wide gives
    // 1000. Hide reads the same field and therefore relies on Show having run.
    vectorMaxSize.x = Util::convertedWidth - maxWidthInterval;
    if (TMPUIContent) {
        TMPUIContent->GetGameObject().SetActive(true);
        TMPUIContent->SetText("");
    }
    if (ImageMark) ImageMark->GetGameObject().SetActive(false);
    engine::Sequence open = engine::tweens::NewSequence();
    if (ImageMessage) open.Insert(0.0f, engine::tweens::ColorTo(*ImageMessage, engine::Color::White(), defualtDuration));
    if (RectMessageBox) {
        // The box widens at its starting height for 0.25 seconds while it fades in, then grows to
        // full height in another 0.125.
        open.Insert(0.0f, engine::tweens::SizeDelta(*RectMessageBox, {vectorMaxSize.x, vectorStartSize.y}, defualtDuration));
        open.Insert(defualtDuration, engine::tweens::SizeDelta(*RectMessageBox, vectorMaxSize, defualtDuration / 2.0f));
    }
    auto done = open.WaitForCompletion();
    co_await done;
}

engine::Task<void> ControlStoryAssetReziAlbumDiologueMessage::Hide(ControlScriptItem2 /*row*/) {
    // Text and mark go first, so they are not squeezed while the box folds.
    SetChallengeLabel(TMPUIContent, "");
    if (ImageMark) ImageMark->GetGameObject().SetActive(false);
    engine::Sequence close = engine::tweens::NewSequence();
    if (RectMessageBox) {
        // The height folds first, then the width.
        close.Insert(0.0f, engine::tweens::SizeDelta(*RectMessageBox, {vectorMaxSize.x, vectorStartSize.y}, defualtDuration / 2.0f));
        close.Insert(defualtDuration / 2.0f, engine::tweens::SizeDelta(*RectMessageBox, vectorStartSize, defualtDuration));
    }
    // The fade shares the start and length of the width fold, so the box is gone at 0.375 seconds,
    // just as it reaches its small size.
    if (ImageMessage) close.Insert(defualtDuration / 2.0f, engine::tweens::ColorTo(*ImageMessage, Util::ColorTransparentWhite, defualtDuration));
    auto done = close.WaitForCompletion();
    co_await done;
}

engine::Task<void> ControlStoryAssetReziAlbumDiologueMessage::AssetAction(ControlScriptItem2 row) {
    auto base = ControlStoryAsset::AssetAction(row);
    co_await base;
    if (row.AssetAction.value_or(std::string()) != DIOLOGUE_MESSAGE) co_return;
    auto type = ControlStoryAssetReziAlbumDiologueRezi::TypeMessage(TMPUIContent, ImageMark, row.Script, std::string(SystemSound));
    co_await type;
}

}  // namespace Tonvale::UI
