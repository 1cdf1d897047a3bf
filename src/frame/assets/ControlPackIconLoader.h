#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RawImage;
}

namespace Tonvale::Models {
class Pack;
class Track;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

// A pack's icon: one cell of the pack icon atlas in a raw image. The texture is taken once, the first
// time the widget is enabled, so a widget enabled before the atlas arrived keeps the default icon.
class ControlPackIconLoader : public engine::Component {
public:
    // Cells per row and per column, and one cell's edge in texture coordinates.
    static constexpr int32_t INTERVAL = 16;
    static constexpr float IMAGE_LENGTH = 0.0625f;

    engine::Ref<engine::RawImage> ImageIcon;
    bool isTextureLoad = false;

    void SetPackIconImage(const Models::Pack& pack);
    // The cell of the first of the user's packs with the track's pack id; nothing when there is none.
    void SetPackIconImage(const Models::Track& track);
    // Cells count from 1, row by row from the top left; 0 shows cell 1.
    void SetImageUVRect(int32_t id);

protected:
    void OnEnable() override;
};

}  // namespace Tonvale::UI
