#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Track.h"

namespace engine {
class RawImage;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class Rotate;

// One track of a preview list: its cover, title and artist, and a play mark that turns into a
// spinning pause mark while the row is selected.
class ControlPreviewTrackItem : public engine::Component {
public:
    engine::Ref<engine::RawImage> RawImageCover;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<CButton> ButtonPlay;
    engine::Ref<CImage> ImagePlay;
    std::shared_ptr<engine::Sprite> SpritePlay;
    std::shared_ptr<engine::Sprite> SpritePause;
    engine::Ref<UI::Rotate> Rotate;
    std::function<void(ControlPreviewTrackItem&)> actionClickItem;
    std::optional<Models::Track> CurrentTrack;

    engine::Task<void> Setup(Models::Track track, std::function<void(ControlPreviewTrackItem&)> actionClick);
    // The texts of the track; the membership row shows more.
    virtual void RefreshUI();
    engine::Task<void> LoadCover();
    void SetSelectedUI(bool isSelected);
    void OnClickItemSelf();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
