/*
 * Moves a figure between folded and spread wings by swapping her pictures in the dark and
 * animating two separate wing parts. Animation picks the motion from the script row, and
 * currentTaygeteAnimationState decides whether it runs. That state changes at the start of a
 * motion, so a repeated request ends at once even while the first is still playing. An overlay
 * picture masks the change in both directions. A new emotion chosen while the wings are spread
 * also starts the fold.
 */
#include "features/story/characters/CharacterTaygete.h"

#include <utility>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

constexpr engine::Color kWingBlack{0.0f, 0.0f, 0.0f, 1.0f};
// One frame at 60 per second, for the quick last steps of the spread.
constexpr float kWingFrame = 1.0f / 60.0f;

// Starts a task without awaiting it, so that a picture change and a fold can overlap.
void RunWingStep(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

// Parts may be unset; a null one is skipped.
void SetPartActive(engine::Component* part, bool active) {
    if (part) part->GetGameObject().SetActive(active);
}

}  // namespace

void CharacterTaygete::SetWingsActive(bool active) {
    SetPartActive(RectLeftWing.Get(), active);
    SetPartActive(RectRightWing.Get(), active);
}

void CharacterTaygete::Setup(std::string characterKey, int32_t emotion, bool showDecoration) {
    ControlCharacterImage::Setup(std::move(characterKey), emotion, showDecoration);
    SetCharacterColor(engine::Color::White());
    SetPartActive(ImageCharacterFront.Get(), false);
    SetWingsActive(false);
    if (ImageCharacterFront) {
        // Fully transparent, so the overlay shows nothing until a spread raises its colour.
        ImageCharacterFront->color = Util::ColorTransparentWhite;
        ImageCharacterFront->SetSprite(SpriteCharacterEmotion15_Dark);
    }
    // The figure starts folded, so a fold requested before the first spread does nothing.
    currentTaygeteAnimationState = TaygeteAnimationState::FOLD_WING;
}

engine::Task<void> CharacterTaygete::Animation(ControlScriptItem2 scriptItem) {
    const std::string action = scriptItem.CharacterAction1.value_or("");
    if (action == AnimationSpreadWing) {
        auto spread = SpreadWing();
        co_await spread;
    } else if (action == AnimationFoldWing) {
        auto fold = FoldWing();
        co_await fold;
    } else if (action == AnimationSpreadAndFoldWing) {
        auto both = SpreadAndFoldWing();
        co_await both;
    }
}

engine::Task<void> CharacterTaygete::SpreadWing() {
    if (currentTaygeteAnimationState == TaygeteAnimationState::SPREAD_WING) co_return;
    VodiVoza::UI::SceneManager::PlaySfx(std::string(SpreadSound), 1.0f, 0.0f);
    // From here a fold request is accepted, even while the spread is still playing.
    currentTaygeteAnimationState = TaygeteAnimationState::SPREAD_WING;
    // Index 15 needs at least 16 pictures and a filled slot; otherwise the figure keeps the
    // picture she has.
    if (ImageMain && TaygeteEmotionCloseEyeDarkIndex < static_cast<int32_t>(SpriteCharacters.size()) &&
        SpriteCharacters[TaygeteEmotionCloseEyeDarkIndex])
        ImageMain->SetSprite(SpriteCharacters[TaygeteEmotionCloseEyeDarkIndex]);
    SetCharacterColor(engine::Color::White());
    SetPartActive(ImageCharacterFront.Get(), true);
    SetWingsActive(false);
    if (ImageCharacterFront) {
        ImageCharacterFront->color = Util::ColorTransparentWhite;
        ImageCharacterFront->SetSprite(SpriteCharacterEmotion15_Dark);
    }
    // The timeline below dereferences these four parts. If one is missing, the motion stops here
    // with the state already at SPREAD_WING, so a later fold still runs.
    if (!ImageMain || !ImageCharacterFront || !RectLeftWing || !RectRightWing) co_return;

    // The callback fires 1.25 s in, when the view may already be gone.
    engine::Ref<CharacterTaygete> self = this;
    engine::Image& figure = *ImageMain;
    CImage& front = *ImageCharacterFront;
    engine::RectTransform& left = *RectLeftWing;
    engine::RectTransform& right = *RectRightWing;
    engine::Sequence spread = engine::tweens::NewSequence();
    // The overlay comes up from 0 s. The figure darkens from 0.5 to 1.0 s and the overlay from 0.5
    // to 1.25 s, so both are black when the callback swaps the pictures.
    spread.Insert(0.0f, engine::tweens::ColorTo(front, engine::Color::White(), 1.0f).SetEase(engine::Ease::OutCubic));
    spread.Insert(0.5f, engine::tweens::ColorTo(figure, kWingBlack, 0.5f));
    spread.Insert(0.5f, engine::tweens::ColorTo(front, kWingBlack, 0.75f).SetEase(engine::Ease::Linear));
    spread.InsertCallback(1.25f, [self] {
        if (!self) return;
        if (self->ImageMain) {
            self->ImageMain->SetSprite(self->SpriteCharacterEmotion9_NoWing);
            // Keeps the new picture black, so that the fade to white inserted at 1.25 s brings it
            // up out of the dark.
            self->ImageMain->color = kWingBlack;
        }
        if (self->ImageCharacterFront) {
            self->ImageCharacterFront->color = engine::Color::White();
            self->ImageCharacterFront->GetGameObject().SetActive(false);
        }
        const std::pair<engine::RectTransform*, CImage*> wings[] = {{self->RectLeftWing.Get(), self->ImageLeftWing.Get()},
                                                                     {self->RectRightWing.Get(), self->ImageRightWing.Get()}};
        // The left wing starts at 20 degrees, and the sign flip in the loop gives the right wing
        // -20. Zero scale lets the wings grow from nothing.
        float angle = 20.0f;
        for (const auto& [rect, image] : wings) {
            if (rect) {
                rect->GetGameObject().SetActive(true);
                rect->SetLocalEulerAngles({0.0f, 0.0f, angle});
                rect->SetLocalScale({0.0f, 0.0f, 0.0f});
            }
            if (image) image->color = engine::Color::White();
            angle = -angle;
        }
    });
    spread.Insert(1.25f, engine::tweens::ColorTo(figure, engine::Color::White(), 0.5f).SetEase(engine::Ease::OutCubic));
    // Each step turns the left wing to `angle` and the right wing to its mirror.
    const auto turn = [&](float at, float angle, float duration) {
        spread.Insert(at, engine::tweens::LocalRotate(left, {0.0f, 0.0f, angle}, duration));
        spread.Insert(at, engine::tweens::LocalRotate(right, {0.0f, 0.0f, -angle}, duration));
    };
    // Both wings take the same scale, since a size needs no mirroring.
    const auto grow = [&](float at, float scale, float duration) {
        spread.Insert(at, engine::tweens::Scale(left, scale, duration).SetEase(engine::Ease::Linear));
        spread.Insert(at, engine::tweens::Scale(right, scale, duration).SetEase(engine::Ease::Linear));
    };
    // The wings reach 0.8 of their size by 1.3 s, then open in short jerks with pauses between
    // them, from 20 degrees through 16, 14 and 10 down to 3.
    grow(1.25f, 0.8f, 0.05f);
    turn(1.5f, 16.0f, 0.025f);
    grow(1.5f, 0.9f, 0.025f);
    turn(1.525f, 14.0f, 0.05f);
    turn(1.75f, 10.0f, 0.025f);
    grow(1.75f, 0.95f, 0.025f);
    grow(2.0f, 1.0f, kWingFrame);
    turn(2.0f, 3.0f, kWingFrame);
    // Overshoots to -2 degrees and comes back to 0, so the last turn ends at 2.0 + 3/60 = 2.05 s.
    turn(2.0f + kWingFrame, -2.0f, kWingFrame);
    turn(2.0f + 2.0f * kWingFrame, 0.0f, kWingFrame);
    spread.SetTarget(figure);
    auto played = spread.AsTween().WaitForCompletion();
    co_await played;
}

engine::Task<void> CharacterTaygete::FoldWing() {
    if (currentTaygeteAnimationState == TaygeteAnimationState::FOLD_WING) co_return;
    VodiVoza::UI::SceneManager::PlaySfx(std::string(FoldSound), 1.0f, 0.0f);
    currentTaygeteAnimationState = TaygeteAnimationState::FOLD_WING;
    SetCharacterColor(engine::Color::White());
    // The overlay covers the figure with the wingless picture at full strength. As it fades
    // together with the wings, the picture beneath shows through.
    SetPartActive(ImageCharacterFront.Get(), true);
    if (ImageCharacterFront) {
        ImageCharacterFront->color = engine::Color::White();
        ImageCharacterFront->SetSprite(SpriteCharacterEmotion9_NoWing);
    }
    SetWingsActive(true);
    // Puts the wings at full size even if the fold begins in the middle of the spread.
    for (engine::RectTransform* rect : {RectLeftWing.Get(), RectRightWing.Get()})
        if (rect) rect->SetLocalScale(engine::Vector3::One());
    engine::Sequence fold = engine::tweens::NewSequence();
    for (CImage* image : {ImageLeftWing.Get(), ImageRightWing.Get(), ImageCharacterFront.Get()}) {
        if (!image) continue;
        image->color = engine::Color::White();
        // Inserted at time 0, so wings and overlay fade side by side; a missing image is left out.
        fold.Insert(0.0f, engine::tweens::ColorTo(*image, Util::ColorTransparentWhite, FoldDuration));
    }
    fold.AppendInterval(0.0f);
    engine::Ref<CharacterTaygete> self = this;
    fold.SetTarget(*this);
    auto played = fold.AsTween().WaitForCompletion();
    co_await played;
    // The view can be destroyed during the 1.5 s fade.
    if (!self) co_return;
    self->SetWingsActive(false);
    SetPartActive(self->ImageCharacterFront.Get(), false);
}

engine::Task<void> CharacterTaygete::SpreadAndFoldWing() {
    // With the wings already spread, the whole action is skipped, including its fold.
    if (currentTaygeteAnimationState == TaygeteAnimationState::SPREAD_WING) co_return;
    engine::Ref<CharacterTaygete> self = this;
    auto spread = SpreadWing();
    co_await spread;
    if (!self) co_return;
    // Holds the open wings for 1 s, so the fold begins about 3 s after the start.
    co_await engine::Delay(waitWingDuration);
    if (!self) co_return;
    // The emotion change folds the spread wings; the fold after it then finds them folded.
    RunWingStep(self->changeImage(0));
    auto fold = self->FoldWing();
    co_await fold;
}

engine::Task<void> CharacterTaygete::changeImage(int32_t index) {
    engine::Ref<CharacterTaygete> self = this;
    // The base's picture change is not awaited, so the fold overlaps it.
    RunWingStep(ControlCharacterImage::changeImage(index));
    // With folded wings only the picture changes.
    if (currentTaygeteAnimationState != TaygeteAnimationState::SPREAD_WING) co_return;
    auto fold = FoldWing();
    co_await fold;
}

}  // namespace Tonvale::UI
