/*
 * Runs two endless sequences on the companion beside the figure, one for movement and one for
 * blinking, and applies colour changes to both companion and figure. Start builds the sequences
 * and OnDestroy kills them. Script rows addressed to the companion end in ChangeSubCharacterImage,
 * which also sets the flag the blink callbacks read; other rows go on to the base class.
 */
#include "features/story/characters/CharacterCodeI.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "frame/tasks/LoomTask.h"

namespace Tonvale::UI {

// All three parts are required: if one is absent neither sequence is built, so the companion does
// not blink either.
void CharacterCodeI::Start() {
    if (!ImageSubCharacter || !RectSubCharacterLeft || !RectSubCharacterRight) return;
    engine::Transform& companion = ImageSubCharacter->GetGameObject().GetTransform();
    engine::RectTransform& left = *RectSubCharacterLeft;
    engine::RectTransform& right = *RectSubCharacterRight;
    // Half of one move is a quarter of the whole loop: 2.3 / 2 = 1.15 s, and the loop lasts 4.6 s.
    const float quarter = MoveDelay / 2.0f;

    engine::Sequence bob = engine::tweens::NewSequence();
    // The zero-length tweens put all parts in the rest pose at time 0, so each restart begins from
    // the same position.
    bob.Insert(0.0f, engine::tweens::LocalMoveY(companion, 0.0f, 0.0f));
    bob.Insert(0.0f, engine::tweens::LocalRotate(left, {0.0f, 0.0f, 0.0f}, 0.0f));
    bob.Insert(0.0f, engine::tweens::LocalRotate(right, {0.0f, 0.0f, 0.0f}, 0.0f));
    bob.Insert(0.0f, engine::tweens::LocalMoveY(companion, MaxMoveY, MoveDelay).SetEase(engine::Ease::InOutQuad));
    bob.Insert(MoveDelay, engine::tweens::LocalMoveY(companion, 0.0f, MoveDelay).SetEase(engine::Ease::InOutQuad));
    // The left part reaches 10 degrees at 1.15 s, 0 at 2.3 s as the companion tops out at 30, -10
    // at 3.45 s and 0 at 4.6 s. The right part takes the negated angles and so mirrors it.
    const float leftAngles[] = {MoveAngle, 0.0f, -MoveAngle, 0.0f};
    for (int i = 0; i < 4; ++i) {
        const float at = quarter * static_cast<float>(i);
        bob.Insert(at, engine::tweens::LocalRotate(left, {0.0f, 0.0f, leftAngles[i]}, quarter).SetEase(engine::Ease::InSine));
        bob.Insert(at, engine::tweens::LocalRotate(right, {0.0f, 0.0f, -leftAngles[i]}, quarter).SetEase(engine::Ease::InSine));
    }
    bob.SetLoops(-1, engine::LoopType::Restart).SetTarget(*ImageSubCharacter);
    seqSubCharacter1 = bob;

    engine::Ref<CharacterCodeI> self = this;
    engine::Sequence blink = engine::tweens::NewSequence();
    // Sets the loop length to 4.5 s: eyes open until 4.3 s, then closed for 0.2 s.
    blink.AppendInterval(EmotionDelay + BlinkLength);
    // The flag is read when the callback fires, so the sequence keeps running during other
    // emotions without touching their sprite. The Ref is tested first because the component may be
    // gone by then.
    blink.InsertCallback(EmotionDelay, [self] {
        if (self && self->isEmotionChahge && self->ImageSubCharacter) self->ImageSubCharacter->SetSprite(self->SpriteSubCharacterCloseEye);
    });
    blink.InsertCallback(EmotionDelay + BlinkLength, [self] {
        if (self && self->isEmotionChahge && self->ImageSubCharacter && !self->SpriteSubCharacter.empty())
            self->ImageSubCharacter->SetSprite(self->SpriteSubCharacter[0]);
    });
    blink.SetLoops(-1, engine::LoopType::Restart).SetTarget(*ImageSubCharacter);
    seqSubCharacter2 = blink;
}

engine::Task<void> CharacterCodeI::ChangeSubCharacterImage(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(SpriteSubCharacter.size())) co_return;
    // Set after the range check, so a bad index leaves the blinking as it was.
    isEmotionChahge = index == 0;
    if (ImageSubCharacter) ImageSubCharacter->SetSprite(SpriteSubCharacter[index]);
}

engine::Task<void> CharacterCodeI::DoScript(ControlScriptItem2 scriptItem, std::function<void()> onFinished) {
    if (scriptItem.CharacterStatus.value_or("") == "changeemotion" && scriptItem.CharacterKey.value_or("") == SubCharacterName) {
        const std::string number = scriptItem.CharacterAction1.value_or("");
        // Text that is empty, not a number or too large leaves -1 in place, which
        // ChangeSubCharacterImage ignores. The row still counts as finished and onFinished is
        // called.
        int32_t index = -1;
        std::from_chars(number.data(), number.data() + number.size(), index);
        auto change = ChangeSubCharacterImage(index);
        co_await change;
        if (onFinished) onFinished();
        co_return;
    }
    // The callback moves on with the row, so it must not be called here as well.
    auto common = ControlCharacterImage::DoScript(std::move(scriptItem), std::move(onFinished));
    co_await common;
}

void CharacterCodeI::SetCharacterColor(engine::Color color) {
    ControlCharacterImage::SetCharacterColor(color);
    if (ImageSubCharacter) ImageSubCharacter->color = color;
    for (const auto& image : ImageSubCharacterDeco)
        if (image) image->color = color;
}

engine::Task<void> CharacterCodeI::SetCharacterColorAsync(engine::Color color, float duration) {
    // The companion's tweens are started without waiting and run beside the figure's change; the
    // task ends when the base class's part does.
    if (ImageSubCharacter) engine::tweens::ColorTo(*ImageSubCharacter, color, duration);
    for (const auto& image : ImageSubCharacterDeco)
        if (image) engine::tweens::ColorTo(*image, color, duration);
    auto figure = ControlCharacterImage::SetCharacterColorAsync(color, duration);
    co_await figure;
}

void CharacterCodeI::OnDestroy() {
    ControlCharacterImage::OnDestroy();
    // A sequence with -1 loops does not end by itself, so both must be killed here.
    seqSubCharacter1.Kill();
    seqSubCharacter2.Kill();
}

}  // namespace Tonvale::UI
