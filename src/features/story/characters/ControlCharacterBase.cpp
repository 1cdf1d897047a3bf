/*
 * Runs script rows against a character figure and holds the motions and fades that its views
 * share. A row enters through HomeDoScript or DoScript; RunCommand then picks the action from
 * CharacterStatus, parses its numbers from text and awaits the matching coroutine, and the
 * callback follows once that has ended. Tints reach the figure through virtual methods and the
 * decorations through their list. Setup comes before the face close-up, since it stores the
 * CharacterKey that the close-up looks up.
 */
#include "features/story/characters/ControlCharacterBase.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/characters/CharacterHelper.h"
#include "features/story/characters/ControlCharacterParts.h"
#include "features/story/characters/ControlCharacterSpineGraphic.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "ui/kit/effects/ControlCharacterEffectBase.h"

namespace Tonvale::UI {

namespace {

constexpr std::string_view kMissingEffect = "해당 이팩트가 없습니다 : {0}";
constexpr std::string_view kBadNumber = "캐릭터 명령의 숫자를 읽을 수 없습니다 : {0} {1}";

// The whole text must be one number: "12" and "-3" parse, while "12a", " 12", "+12" and an empty
// text give nullopt, as does a value beyond int32_t.
std::optional<int32_t> ParseInt(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    int32_t value = 0;
    const char* end = text->data() + text->size();
    auto [last, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || last != end) return std::nullopt;
    return value;
}

// Takes fixed notation: "2.5" passes, but "1e2" stops at the e and is refused.
std::optional<float> ParseFraction(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    float value = 0.0f;
    const char* end = text->data() + text->size();
    auto [last, error] = std::from_chars(text->data(), end, value, std::chars_format::fixed);
    // The negated comparison refuses NaN along with negative values; `value < 0.0f` would let NaN
    // through.
    if (error != std::errc() || last != end || !(value >= 0.0f)) return std::nullopt;
    return value;
}

void LogBadNumber(const ControlScriptItem2& row) {
    Log::Error(kBadNumber, row.CharacterStatus.value_or(""), row.CharacterAction1.value_or(""));
}

}  // namespace

void ControlCharacterBase::SetupMainScale() {
    if (IsNotSetupScale || !UI || !UI->RectMain) return;
    UI->RectMain->SetLocalScale(Util::IsPC() ? PcSize : MobileSize);
}

void ControlCharacterBase::Setup(std::string characterKey, int32_t /*emotionIndex*/, bool showDecoration) {
    SetupMainScale();
    CharacterKey = std::move(characterKey);
    HideAllEffect();
    // With false the decorations are left as they are, not switched off.
    if (showDecoration) SetDecoration(true);
}

engine::Task<void> ControlCharacterBase::Animation(ControlScriptItem2 /*scriptItem*/) { co_return; }

engine::Task<void> ControlCharacterBase::Jump(std::string /*jumpType*/) {
    if (!UI || !UI->RectMain) co_return;
    engine::RectTransform& main = *UI->RectMain;
    const float half = jumpDuration / 2.0f;
    engine::Sequence hop = engine::tweens::NewSequence();
    // Both halves are relative: 20 up in 0.1 s, then 20 down in 0.1 s, so the hop returns to the
    // height it started from, whatever that was.
    hop.Insert(0.0f, engine::tweens::LocalMoveY(main, JumpHeight, half).SetRelative().SetEase(engine::Ease::OutCubic));
    hop.Insert(half, engine::tweens::LocalMoveY(main, -JumpHeight, half).SetRelative().SetEase(engine::Ease::InCubic));
    hop.SetTarget(main);
    co_await hop.AsTween().WaitForCompletion();
}

engine::Task<void> ControlCharacterBase::Shuffle() {
    if (!UI || !UI->RectMain) co_return;
    auto shake = engine::tweens::ShakePosition(*UI->RectMain, ShuffleDuration, ShuffleStrength, ShuffleVibrato,
                                               ShuffleRandomness, false, true)
                     .SetTarget(*UI->RectMain);
    co_await shake.WaitForCompletion();
}

// An unknown status matches no branch and ends at once, so DoScript still reports the row as
// finished.
engine::Task<void> ControlCharacterBase::RunCommand(ControlScriptItem2 scriptItem) {
    // Copied out because some branches below move the row away.
    const std::string status = scriptItem.CharacterStatus.value_or("");
    if (status == "changeemotion" || status == "show" || status == "changepose") {
        // The number is read before Show, so a "show" row with a bad number leaves the figure as
        // it was.
        const std::optional<int32_t> number = ParseInt(scriptItem.CharacterAction1);
        if (!number) {
            LogBadNumber(scriptItem);
            co_return;
        }
        if (status == "show") Show();
        if (status == "changepose")
            co_await Pose(*number);
        else
            co_await Emotion(*number);
    } else if (status == "effect") {
        // This command keeps its number in CharacterAction2, so the error is logged here and not
        // by LogBadNumber, which prints CharacterAction1.
        const std::optional<int32_t> index = ParseInt(scriptItem.CharacterAction2);
        if (!index) {
            Log::Error(kBadNumber, status, scriptItem.CharacterAction2.value_or(""));
            co_return;
        }
        co_await DoCharacterEffect(scriptItem.CharacterAction1.value_or(""), *index);
    } else if (status == "shuffle") {
        co_await Shuffle();
    } else if (status == "jump") {
        co_await Jump(scriptItem.CharacterAction1.value_or(""));
    } else if (status == "fadein") {
        co_await CharacterFadeIn(std::move(scriptItem));
    } else if (status == "animation") {
        co_await Animation(std::move(scriptItem));
    }
}

engine::Task<void> ControlCharacterBase::DoScript(ControlScriptItem2 scriptItem, std::function<void()> onFinished) {
    // Minor index 0 clears effects left by earlier rows; rows with another minor index let them
    // play on.
    if (scriptItem.ScriptMinorIndex == 0) HideAllEffect();
    co_await RunCommand(std::move(scriptItem));
    if (onFinished) onFinished();
}

engine::Task<void> ControlCharacterBase::HomeDoScript(ControlScriptItem2 scriptItem, std::function<void()> onFinished) {
    // Pose changes of spine figures take their own path, which bypasses DoScript and so leaves
    // running effects alone even at minor index 0.
    if (CharacterFormatType == Tonvale::CharacterFormatType::CHARACTER_SPINE &&
        scriptItem.CharacterStatus.value_or("") == "changepose") {
        const std::optional<int32_t> pose = ParseInt(scriptItem.CharacterAction1);
        auto* spine = dynamic_cast<ControlCharacterSpineGraphic*>(this);
        if (!pose)
            LogBadNumber(scriptItem);
        else if (spine)
            co_await spine->ChangePoseAndReset(*pose);
        // A bad number or a failed cast still gets here, so the caller is not left waiting.
        if (onFinished) onFinished();
        co_return;
    }
    co_await DoScript(std::move(scriptItem), std::move(onFinished));
}

engine::Task<void> ControlCharacterBase::DoCharacterEffect(std::string effectStatus, int32_t effectIndex) {
    // The index comes from a script row, so a negative or too large one, or an empty slot, is
    // logged instead of used.
    if (effectIndex < 0 || effectIndex >= static_cast<int32_t>(ControlCharacterEffectList.size()) ||
        !ControlCharacterEffectList[effectIndex]) {
        Log::Error(kMissingEffect, effectIndex);
        co_return;
    }
    engine::Ref<ControlCharacterEffectBase> effect = ControlCharacterEffectList[effectIndex];
    if (effectStatus == "stop")
        effect->Hide();
    else if (effectStatus == "go")
        co_await effect->PlayEffect();
}

engine::Task<void> ControlCharacterBase::FadeCharacter(bool isOn, std::string action) {
    // Takes effect at once, without a fade, and ignores isOn.
    if (action == "transparent") {
        SetCharacterAndDecorationColor(Util::ColorTransparentWhite);
        co_return;
    }
    co_await SetCharacterAndDecorationColorAsync(isOn ? normalColor : ShadowColor, defaultDuration);
}

engine::Task<void> ControlCharacterBase::CharacterFadeIn(ControlScriptItem2 scriptItem) {
    const std::optional<float> tenths = ParseFraction(scriptItem.CharacterAction1);
    if (!tenths) {
        LogBadNumber(scriptItem);
        co_return;
    }
    // Both tints jump to transparent first, so the fade starts from nothing even if the figure was
    // visible.
    SetCharacterColor(Util::ColorTransparentWhite);
    SetDecorationColor(Util::ColorTransparentWhite);
    // The text counts tenths of a second: "5" fades over 0.5 s, and "0" gives a duration of zero.
    co_await SetCharacterAndDecorationColorAsync(engine::Color::White(), *tenths / 10.0f);
}

engine::Task<void> ControlCharacterBase::FadeShowCharacterAndDecoration(engine::Color colorAfter, float duration,
                                                                        float addPostionValue) {
    if (UI && UI->RectMain) {
        engine::RectTransform& main = *UI->RectMain;
        // With the default vector, a value of 2 starts the slide at x 100 and -1 at x -50; both
        // end at 0.
        main.SetLocalPosition({FadeShowVector.x * addPostionValue, FadeShowVector.y * addPostionValue,
                               FadeShowVector.z * addPostionValue});
        // Not awaited: it shares `duration` with the fade below, which the task does wait for.
        engine::tweens::LocalMoveX(main, 0.0f, duration).SetTarget(main);
    }
    SetCharacterAndDecorationColor({colorAfter.r, colorAfter.g, colorAfter.b, FadeShowStartAlpha});
    co_await SetCharacterAndDecorationColorAsync(colorAfter, duration);
}

void ControlCharacterBase::SetDecoration(bool isOn) {
    for (const auto& decoration : ControlCharacterDecorationList)
        if (decoration) decoration->SetDecoration(isOn);
}

void ControlCharacterBase::SetDecorationColor(engine::Color color) {
    for (const auto& decoration : ControlCharacterDecorationList)
        if (decoration) decoration->SetDecoration(color);
}

void ControlCharacterBase::SetCharacterAndDecorationColor(engine::Color color) {
    SetCharacterColor(color);
    SetDecorationColor(color);
}

engine::Task<void> ControlCharacterBase::SetCharacterAndDecorationColorAsync(engine::Color color, float duration) {
    // Started before the awaited figure fade so that they run alongside it; awaiting them here
    // would play the fades one after another.
    for (const auto& decoration : ControlCharacterDecorationList)
        if (decoration)
            VodiVoza::LoomTaskExtension::Run(decoration->SetDecorationAsync(color, duration), VodiVoza::LoomTaskLevel::LEVEL_0);
    co_await SetCharacterColorAsync(color, duration);
}

void ControlCharacterBase::SetCharacterFacePostion() {
    const engine::Vector2 face = Helper::CharacterHelper::GetCharacterFaceVector(CharacterKey);
    // Acts on this object's own transform, not on UI->RectMain, and replaces scale and position
    // outright, so repeated calls do not add up.
    engine::Transform& self = GetTransform();
    self.SetLocalScale(engine::Vector3::One());
    self.SetLocalPosition({face.x, face.y, 0.0f});
}

void ControlCharacterBase::HideAllEffect() {
    // Inactive effects are skipped, so their Hide, which may start work of its own like the
    // transition effect's fade-out, is not run for nothing.
    for (const auto& effect : ControlCharacterEffectList)
        if (effect && effect->GetGameObject().ActiveInHierarchy()) effect->Hide();
}

}  // namespace Tonvale::UI
