#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Pack.h"

namespace engine {
class RawImage;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;

// A chart of an album whose pack the player lacks, in the not-owned popup: cover, track, pack and artist;
// a press leads to where the pack is obtained.
class ControlReziAlbumMapNotOwnItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<CRichText> TextTrackTitle;
    engine::Ref<CRichText> TextPackTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<CButton> ButtonSelf;

    // The row shows a chart whose pack is not owned.
    bool IsItemOpen() const { return isItemOpen; }
    void SetItemOpen(bool value) { isItemOpen = value; }
    // Fills the row for a chart whose pack is not owned; otherwise hides it. The popup shows it.
    engine::Task<void> SetupAsync(int32_t mapID, std::function<void(const Models::Pack&)> action);

protected:
    // Binds the press.
    void Awake() override;

private:
    bool isItemOpen = false;
    std::optional<Models::Pack> pack;
    std::function<void(const Models::Pack&)> actionPack;
};

}  // namespace Tonvale::UI
