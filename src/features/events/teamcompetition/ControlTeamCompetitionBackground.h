#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "models/events/TeamCompetitionEnums.h"

namespace engine {
class Sprite;
class UiShiny;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CImage;
class ResolutionBackground;

// The event's full-screen background: both teams, or one team's side, with a cross-fade between them.
class ControlTeamCompetitionBackground : public engine::Component {
public:
    void SetBackgorund(Models::TeamCompetitionBackgroundType type, engine::Color color);
    std::shared_ptr<engine::Sprite> GetSpriteFromBackgroundType(Models::TeamCompetitionBackgroundType type) const;
    // Fades the type's picture in over the current one in `delay` seconds; the recorded type stays.
    engine::Task<void> DoAnimationChageSprite(Models::TeamCompetitionBackgroundType type, engine::Color endColor, float delay);
    engine::Task<void> DoAnimationFade(float alphaValue, float delay);

    engine::Ref<CImage> ImageBackground;
    engine::Ref<CImage> ImageFront;
    std::shared_ptr<engine::Sprite> SpriteBoth;
    std::shared_ptr<engine::Sprite> SpriteTeam1;
    std::shared_ptr<engine::Sprite> SpriteTeam2;
    engine::Ref<UI::ResolutionBackground> ResolutionBackground;
    Models::TeamCompetitionBackgroundType BackgroundType = Models::TeamCompetitionBackgroundType::BOTH;
};

// The event's title art: the team line and the title, tinted together, with a shine.
class ControlTeamCompetitionTitle : public engine::Component {
public:
    void SetTitleColor(engine::Color color);
    // Restarts the shine from its beginning.
    void PlayShine();

    engine::Ref<CImage> ImageTeam;
    engine::Ref<CImage> ImageTitle;
    engine::Ref<engine::UiShiny> Shine;
};

}  // namespace Tonvale::UI
