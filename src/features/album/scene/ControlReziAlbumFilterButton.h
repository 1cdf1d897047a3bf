#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "features/album/scene/ReziAlbumFilterType.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;

// One choice of the album filter and sort popups: a face, a check mark and a title, on or off.
class ControlReziAlbumFilterButton : public engine::Component {
public:
    // Set in the template.
    std::optional<ReziAlbumFilterType> FilterType;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::Image> ImageButton;
    engine::Ref<engine::Image> ImageCheckBox;
    std::shared_ptr<engine::Sprite> SpriteFilterActive;
    std::shared_ptr<engine::Sprite> SpriteFilterDisable;
    engine::Ref<CRichText> TextTitle;
    engine::Color colorSelected{0.73f, 0.73f, 0.85f, 1.0f};
    engine::Color colorUnselected{0.5f, 0.5f, 0.6f, 1.0f};

    bool IsButtonOn = false;

    void SetOnClick(std::function<void(ReziAlbumFilterType)> action) { onClick = std::move(action); }
    void SetUIButton(bool on);
    void SetUI();

protected:
    // A click plays the tab sound, then runs the action with this button's choice.
    void Awake() override;

private:
    std::function<void(ReziAlbumFilterType)> onClick;
};

}  // namespace Tonvale::UI
