/*
 * Binds new tween sequences to an owner object and fades a character view with its decorations to
 * a colour, frame by frame, in a coroutine.
 */
#include "features/gacha/banner/BannerParts.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "features/story/characters/CharacterViewHelper.h"

namespace Tonvale::UI::Banner {

engine::Sequence NewSequence(engine::Object& owner) {
    engine::Sequence sequence = engine::tweens::NewSequence();
    sequence.SetTarget(owner);
    return sequence;
}

engine::Task<void> TintCharacter(engine::Ref<engine::Component> view, engine::Color colour, float duration) {
    if (!view) co_return;
    const engine::Color from = Story::CharacterViewHelper::CharacterAndDecorationColor(*view);
    // With a duration of 0.5 and frames of 0.2, t runs 0.4, 0.8 and then 1.0, because 1.2 is
    // clamped.
    for (float elapsed = 0.0f; elapsed < duration;) {
        co_await engine::NextFrame();
        if (!view) co_return;
        elapsed += engine::Time::DeltaTime();
        const float t = std::min(1.0f, elapsed / duration);
        Story::CharacterViewHelper::SetCharacterAndDecorationColor(*view, engine::Color{from.r + (colour.r - from.r) * t, from.g + (colour.g - from.g) * t, from.b + (colour.b - from.b) * t,
                                                                                 from.a + (colour.a - from.a) * t});
    }
    // Lands on the exact end colour; with a duration of zero the loop is skipped and this is the
    // only write.
    if (view) Story::CharacterViewHelper::SetCharacterAndDecorationColor(*view, colour);
}

}  // namespace Tonvale::UI::Banner
