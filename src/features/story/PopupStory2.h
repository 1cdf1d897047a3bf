#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::Models {
class Pack;
}

namespace Tonvale::UI {

class PopupStory2;
struct PopupStory2Args : VodiVoza::IPopupArgs<PopupStory2> {
    PopupStory2Args(std::string preposition, std::shared_ptr<const Models::Pack> pack, int32_t chapter, bool scenePreview,
                    bool canSkip)
        : Preposition(std::move(preposition)), Pack(std::move(pack)), Chapter(chapter), ScenePreview(scenePreview),
          CanSkip(canSkip) {}
    std::string Preposition;
    std::shared_ptr<const Models::Pack> Pack;
    int32_t Chapter = 0;
    bool ScenePreview = false;
    bool CanSkip = false;
};

// The story player; its scripts and stage come with the story feature.
class PopupStory2 : public PopupStandIn<PopupStory2> {
public:
    static constexpr std::string_view TypeName = "PopupStory2";
    std::string PopupTitle() const override { return "story"; }
};

}  // namespace Tonvale::UI
