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
    // A story of a pack: the second dot-separated piece of its item key names it.
    PopupStory2Args(std::string preposition, std::shared_ptr<const Models::Pack> pack, int32_t chapter, bool scenePreview,
                    bool canSkip);
    // A story named by its pack key, as "prologue" . "0" . 0.
    PopupStory2Args(std::string preposition, std::string packKey, int32_t chapter, bool scenePreview, bool canSkip);
    // The key that every row of the story contains: preposition, pack and chapter joined by dots.
    std::string StoryKey;
    std::string Preposition;
    std::shared_ptr<const Models::Pack> Pack;
    std::string PackKey;
    int32_t Chapter = 0;
    bool ScenePreview = false;
    bool CanSkip = false;
};

// The story player; its scripts and stage come with the story feature. A story without rows in the
// localisation tables closes at once, ended and not skipped; one with rows stays open until closed.
class PopupStory2 : public PopupStandIn<PopupStory2> {
public:
    static constexpr std::string_view TypeName = "PopupStory2";
    std::string PopupTitle() const override { return "story"; }
    std::string_view StandInTitleKey() const override { return "popup.story.title"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupStory2>> popupArgs) override;

    // The player skipped the story; read after it has closed.
    bool isStorySkiped = false;
    // The story has ended.
    bool convEnd = false;
};

}  // namespace Tonvale::UI
