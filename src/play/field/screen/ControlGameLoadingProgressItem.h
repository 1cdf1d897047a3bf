#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Track.h"

namespace engine {
class Image;
class RawImage;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// One stage mark of an album strip: the stage's cover (or the hidden picture), its cleared colour and
// the current-stage marker.
class ControlGameLoadingProgressItem : public engine::Component {
public:
    // The cover shows the hidden-stage picture.
    void SetHidden();
    // Loads the track's cover through the play caches and shows it.
    engine::Task<void> SetCoverAsync(Models::Track track);
    // The album's active colour when true, its disabled colour otherwise.
    void SetProgress(bool value);
    void SetCurrentPosition(bool value);

    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<engine::Image> ImageProgressState;
    std::shared_ptr<engine::Sprite> SpriteHidden;
    engine::Ref<engine::RectTransform> RectCurentPosition;
};

}  // namespace Tonvale::UI
