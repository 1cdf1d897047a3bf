/*
 * Stretches a neck spread over two pictures by tweening their heights. Setup runs the reset to the
 * rest height, Animation rolls a target height for StretchTo, and both choose their steps by
 * `state`, which records whether the decoration carries part of the neck. When both pictures must
 * move, the tweens run one after the other: the main picture goes first on the way up, the
 * decoration first on the way down.
 */
#include "features/story/characters/CharacterWrenmoss.h"

#include <utility>

#include "engine/anim/Sequence.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "frame/tasks/LoomTask.h"

namespace Tonvale::UI {

namespace {

engine::RectTransform* NeckRectOf(const engine::Ref<engine::Image>& image) {
    return image ? engine::RectTransformOf(image->GetGameObject()) : nullptr;
}

// The rectangle's height to `height` in the neck's step time; the width stays.
engine::Tween NeckHeightTo(engine::RectTransform& rect, float height) {
    return engine::tweens::SizeDelta(rect, {rect.SizeDelta().x, height}, CharacterWrenmoss::animationDelay);
}

}  // namespace

void CharacterWrenmoss::Setup(std::string characterKey, int32_t emotion, bool showDecoration) {
    ControlCharacterImage::Setup(std::move(characterKey), emotion, showDecoration);
    VodiVoza::LoomTaskExtension::Run(ResetWrenmoss(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> CharacterWrenmoss::ResetWrenmoss() {
    engine::RectTransform* main = NeckRectOf(ImageMain);
    engine::RectTransform* deco = NeckRectOf(ImageDecoMain);
    if (!main) co_return;
    // A decoration taller than 3600 counts as a long neck whatever `state` says, so it is folded
    // away before the main picture shrinks.
    if (deco && deco->SizeDelta().y > minLongHeight) state = BrambulBirdState::LONG;
    engine::Sequence reset = engine::tweens::NewSequence();
    if (state == BrambulBirdState::LONG && deco) {
        reset.Insert(0.0f, NeckHeightTo(*deco, 0.0f));
        reset.Insert(animationDelay, NeckHeightTo(*main, basicHeight));
    } else {
        reset.Insert(0.0f, NeckHeightTo(*main, basicHeight));
    }
    // Set before the wait, so a stretch begun during the reset already plans from the rest state.
    state = BrambulBirdState::BASIC;
    reset.SetTarget(*main);
    auto done = reset.AsTween().WaitForCompletion();
    co_await done;
}

engine::Task<void> CharacterWrenmoss::Animation(ControlScriptItem2 /*scriptItem*/) {
    // The target lies between 2048 and 2648; an extra of 152 or more reaches maxHeight and makes a
    // long neck.
    auto stretch = StretchTo(basicHeight + engine::Random::Range(0.0f, maxBasicHeight));
    co_await stretch;
}

engine::Task<void> CharacterWrenmoss::StretchTo(float height) {
    engine::RectTransform* main = NeckRectOf(ImageMain);
    engine::RectTransform* deco = NeckRectOf(ImageDecoMain);
    if (!main || !deco) co_return;
    const bool longNeck = height >= maxHeight;
    engine::Sequence neck = engine::tweens::NewSequence();
    // For a long neck `height` only picks the branch: with 2300 from BASIC, the main picture goes
    // to 5000 in 0.3 s, then the decoration to a random 3600 to 4100.
    if (state == BrambulBirdState::BASIC && !longNeck) {
        neck.Insert(0.0f, NeckHeightTo(*main, height));
    } else if (state == BrambulBirdState::BASIC) {
        neck.Insert(0.0f, NeckHeightTo(*main, stretchedHeight));
        neck.Insert(animationDelay, NeckHeightTo(*deco, engine::Random::Range(minLongHeight, maxLongHeight)));
        state = BrambulBirdState::LONG;
    } else if (!longNeck) {
        neck.Insert(0.0f, NeckHeightTo(*deco, 0.0f));
        neck.Insert(animationDelay, NeckHeightTo(*main, height));
        state = BrambulBirdState::BASIC;
    } else {
        // The main picture is already stretched, so just the decoration takes a new length.
        neck.Insert(0.0f, NeckHeightTo(*deco, engine::Random::Range(minLongHeight, maxLongHeight)));
    }
    neck.SetTarget(*main);
    auto done = neck.AsTween().WaitForCompletion();
    co_await done;
}

engine::Task<void> CharacterWrenmoss::changeImage(int32_t index) {
    // An index outside the sprite list leaves the decoration as it is; the base still gets it.
    if (ImageDecoMain && index >= 0 && index < static_cast<int32_t>(SpriteCharacters.size()))
        ImageDecoMain->SetSprite(SpriteCharacters[index]);
    auto change = ControlCharacterImage::changeImage(index);
    co_await change;
}

}  // namespace Tonvale::UI
