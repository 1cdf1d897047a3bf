#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Track.h"

namespace engine {
class RawImage;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class ControlPackIconLoader;
class PopupFavoriteSong;

// One favourite track of a character: its cover and pack icon. A press selects it in its popup.
class ControlConstellFavoriteMusicItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<CImage> ImageSelected;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<UI::ControlPackIconLoader> ControlPackIconLoader;

    // None for an id the catalogue does not know.
    std::optional<Models::Track> Track;
    engine::Ref<UI::PopupFavoriteSong> PopupFavoriteSong;

    engine::Task<void> SetAsync(UI::PopupFavoriteSong& characterInfo, std::optional<Models::Track> track, std::function<void()> onFinished);
    engine::Task<void> LoadCover(std::string filename);

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
