#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/album/Album.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;
class ControlReziAlbumLamp;
class ControlReziAlbumMapItem;
class ControlReziAlbumPlayConstraintItem;

// The album scene's detail panel: the progress strip of the player's run, the chart rows, the lamps,
// the play constraints and, while the album cannot be played, the lock panel with its open conditions.
class ControlReziAlbumInfo : public engine::Component {
public:
    static constexpr float DefaultProgressWidth = 300.0f;

    // Set in the template.
    std::vector<engine::Ref<ControlReziAlbumPlayConstraintItem>> ControlReziAlbumPlayConstraintItemList;
    engine::Ref<engine::Image> ImageProgress;
    engine::Ref<engine::RectTransform> RectProgressLayout;
    std::vector<engine::Ref<engine::RectTransform>> RectProgressStepList;
    std::vector<engine::Ref<engine::Image>> ImageProgressStepList;
    std::vector<engine::Ref<engine::RectTransform>> RectCurrentPosition;
    engine::Ref<engine::ScrollRect> ScrollTrackList;
    // At least as many as the longest album has charts.
    std::vector<engine::Ref<ControlReziAlbumMapItem>> ControlReziAlbumMapItemList;
    engine::Ref<ControlReziAlbumLamp> ControlReziAlbumLampItem;
    engine::Ref<engine::RectTransform> RectLock;
    std::vector<engine::Ref<CRichText>> TextOpenConditionList;

    std::optional<Models::Album> currentAlbum;

    // Draws the strip, the charts, the lamps, the constraints and the lock, in that order.
    void SetUIWithAlbum(const Models::Album& album);
    void SetActionMapItemList(std::function<void(ControlReziAlbumMapItem&)> action);

private:
    void SetUIProgress();
    void SetUIMapList();
    void SetUILamp();
    void SertUIPlayConstraint();
    void SetUILock();
};

}  // namespace Tonvale::UI
