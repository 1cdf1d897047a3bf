/*
 * Draws the event background from two images, so that one picture can be blended into another.
 * ImageBackground holds the picture that stays, while ImageFront is shown only during a change and
 * hidden again once the back image has taken over the new picture. The title class at the end
 * tints its two images and starts their shine.
 */
#include "features/events/teamcompetition/ControlTeamCompetitionBackground.h"

#include "engine/anim/Tween.h"
#include "engine/anim/UiEffects.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "ui/kit/screen/ResolutionBackground.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using Models::TeamCompetitionBackgroundType;

void ControlTeamCompetitionBackground::SetBackgorund(TeamCompetitionBackgroundType type, engine::Color color) {
    // The type is recorded even when there is no image to draw it on.
    BackgroundType = type;
    if (!ImageBackground) return;
    ImageBackground->SetSprite(GetSpriteFromBackgroundType(type));
    ImageBackground->color = color;
}

std::shared_ptr<engine::Sprite> ControlTeamCompetitionBackground::GetSpriteFromBackgroundType(TeamCompetitionBackgroundType type) const {
    switch (type) {
    case TeamCompetitionBackgroundType::TEAM_2: return SpriteTeam2;
    case TeamCompetitionBackgroundType::TEAM_1: return SpriteTeam1;
    // BOTH and any value not listed above end here.
    default: return SpriteBoth;
    }
}

engine::Task<void> ControlTeamCompetitionBackground::DoAnimationChageSprite(TeamCompetitionBackgroundType type, engine::Color endColor, float delay) {
    engine::Ref<ControlTeamCompetitionBackground> self = this;
    const std::shared_ptr<engine::Sprite> sprite = GetSpriteFromBackgroundType(type);
    // Without a front image there is no fade and no wait: the back image switches at once.
    if (ImageFront) {
        ImageFront->SetSprite(sprite);
        // Starting from the end colour with alpha 0 means the tween changes only the opacity. An
        // end colour of (0.5, 0.5, 0.5, 1) starts as (0.5, 0.5, 0.5, 0).
        ImageFront->color = engine::Color{endColor.r, endColor.g, endColor.b, 0.0f};
        ImageFront->GetGameObject().SetActive(true);
        engine::Tween tween = engine::tweens::ColorTo(*ImageFront, endColor, delay);
        auto wait = tween.WaitForCompletion();
        co_await wait;
    }
    // The component may have been destroyed during the tween, so no member may be touched before
    // this test.
    if (!self) co_return;
    if (ImageBackground) {
        ImageBackground->SetSprite(sprite);
        ImageBackground->color = endColor;
    }
    // The front is hidden last, when the back already shows the same picture and colour, so the
    // old picture never flashes through.
    if (ImageFront) ImageFront->GetGameObject().SetActive(false);
}

engine::Task<void> ControlTeamCompetitionBackground::DoAnimationFade(float alphaValue, float delay) {
    if (!ImageBackground) co_return;
    engine::Tween tween = engine::tweens::Fade(*ImageBackground, alphaValue, delay);
    auto wait = tween.WaitForCompletion();
    co_await wait;
}

void ControlTeamCompetitionTitle::SetTitleColor(engine::Color color) {
    if (ImageTeam) ImageTeam->color = color;
    if (ImageTitle) ImageTitle->color = color;
}

void ControlTeamCompetitionTitle::PlayShine() {
    if (Shine) Shine->Play(true);
}

}  // namespace Tonvale::UI
