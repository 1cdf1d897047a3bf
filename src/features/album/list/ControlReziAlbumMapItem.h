#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "models/album/Album.h"
#include "models/catalogue/Map.h"

namespace engine {
class Image;
class RawImage;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlLoading;

// One chart of an album in the detail panel and the play option: its number, difficulty badge, lock
// mark, cover (dimmed while its pack is not owned) and preview button.
class ControlReziAlbumMapItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::RawImage> ImageAlbumCover;
    engine::Ref<CRichText> TextIndex;
    // A DifficultyMarkHelper badge.
    engine::Ref<engine::Component> ControlDifficultyMark;
    engine::Ref<engine::GameObject> RectlockMap;
    std::shared_ptr<engine::Sprite> SpriteHidden;
    engine::Ref<UI::ControlLoading> ControlLoading;
    engine::Ref<CButton> ButtonPlayPreview;
    engine::Ref<engine::Image> ImagePlay;
    std::shared_ptr<engine::Sprite> SpritePlay;
    std::shared_ptr<engine::Sprite> SpriteStop;
    engine::Color colorLock{0.5f, 0.5f, 0.5f, 1.0f};

    std::function<void(ControlReziAlbumMapItem&)> actionPreview;
    std::optional<Models::Album> album;
    std::optional<Models::Map> map;
    int32_t mapIndex = 0;
    bool isExtra = false;

    int64_t MapID() const { return map ? map->MapID() : 0; }

    engine::Task<void> SetupAsync(Models::Album album, int32_t mapIndex);
    void HideItem();
    void SetCoverColorByLock(bool unlocked);
    void SetUIAudioState(bool playing);
    // The chart's preview, or the noise clip for a chart whose cover the album hides.
    engine::Task<void> LoadAudio();
    void SetPreviewAction(std::function<void(ControlReziAlbumMapItem&)> action) { actionPreview = std::move(action); }

protected:
    // Binds the preview button.
    void Awake() override;

private:
    void SetUI();
    engine::Task<void> LoadCover();
    bool IsCoverHidden() const;
};

}  // namespace Tonvale::UI
