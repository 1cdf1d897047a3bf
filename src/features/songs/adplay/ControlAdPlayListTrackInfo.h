#pragma once

#include "engine/core/Ref.h"
#include "features/songs/panels/ControlPlayListTrackInfo.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Tonvale::UI {

// The ad-play list's panel about the selected row: what the song list's panel shows, but locked by the
// ad-play rules alone: a mode ad play does not allow greys the cover and shows the lock mark.
class ControlAdPlayListTrackInfo : public ControlPlayListTrackInfo {
public:
    engine::Ref<engine::GameObject> RectLockLevel;
    engine::Ref<engine::GameObject> RectLockAbyss;
    engine::Ref<engine::GameObject> RectLockChaos;
    engine::Ref<engine::GameObject> RectLockCosmos;
    engine::Ref<engine::Text> TextLockDescription;

protected:
    void SetUILock() override;
};

}  // namespace Tonvale::UI
