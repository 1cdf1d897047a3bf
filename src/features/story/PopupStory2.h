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
    // A story named by its pack key, as "prologue" . "0" . 0.
    PopupStory2Args(std::string preposition, std::string packKey, int32_t chapter, bool scenePreview, bool canSkip)
        : Preposition(std::move(preposition)), PackKey(std::move(packKey)), Chapter(chapter), ScenePreview(scenePreview),
          CanSkip(canSkip) {}
    std::string Preposition;
    std::shared_ptr<const Models::Pack> Pack;
    std::string PackKey;
    int32_t Chapter = 0;
    bool ScenePreview = false;
    bool CanSkip = false;
};

// The story player; its scripts and stage come with the story feature.
class PopupStory2 : public PopupStandIn<PopupStory2> {
public:
    static constexpr std::string_view TypeName = "PopupStory2";
    std::string PopupTitle() const override { return "story"; }

    // The player skipped the story; read after it has closed.
    bool isStorySkiped = false;
};

}  // namespace Tonvale::UI
