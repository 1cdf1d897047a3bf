#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Pack.h"

namespace engine {
class Button;
class RawImage;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;

// A pack tile: the pack's title, its icon and a button; its owner sets the pack.
class ControlChallengePackItem : public engine::Component {
public:
    engine::Ref<CRichText> TextPackTitle;
    engine::Ref<engine::RawImage> RawImagePackIcon;
    engine::Ref<engine::Button> ButtonSelf;
    std::optional<Models::Pack> pack;

    // Shows the downloaded icon file; a failed download changes nothing.
    engine::Task<void> LoadCover(std::string filename);
};

}  // namespace Tonvale::UI
