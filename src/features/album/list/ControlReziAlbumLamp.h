#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/album/Album.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::Models {
class UserAlbum;
}

namespace Tonvale::UI {

class CRichText;

// The three lamps of an album with their condition texts; a lamp is lit while its image is drawn.
class ControlReziAlbumLamp : public engine::Component {
public:
    static constexpr float scaleAnimationDuration = 0.2f;

    // Set in the template: lamps 1 to 3 and their condition texts, in order.
    std::vector<engine::Ref<engine::Image>> ImageLampList;
    std::vector<engine::Ref<CRichText>> TextConditionList;
    std::shared_ptr<engine::Sprite> SpriteLampGeneral;
    std::shared_ptr<engine::Sprite> SpriteLampChallenge;

    std::optional<Models::Album> album;

    void Setup(const Models::Album& album);
    void SetUIFromUserAlbum(const Models::UserAlbum* userAlbum);
    // Lamps reached since they were drawn pop from 1.5 to their size together.
    void ShowOpenNewLamp();

private:
    std::vector<engine::Tween> tweens;
};

}  // namespace Tonvale::UI
