#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupLabStory;
struct PopupLabStoryArgs : VodiVoza::IPopupArgs<PopupLabStory> {
    PopupLabStoryArgs(std::string preposition, std::string packKey, int32_t chapter, bool useCalmBGM)
        : Preposition(std::move(preposition)), PackKey(std::move(packKey)), Chapter(chapter), UseCalmBGM(useCalmBGM) {}
    // The story key prefix.
    std::string Preposition;
    // The pack's item key in lower case.
    std::string PackKey;
    int32_t Chapter = 0;
    bool UseCalmBGM = false;
};

// The story of a research-lab mission; the story player comes with the story feature.
class PopupLabStory : public PopupStandIn<PopupLabStory> {
public:
    static constexpr std::string_view TypeName = "PopupLabStory";
    std::string PopupTitle() const override { return "labstory"; }
    std::string_view StandInTitleKey() const override { return "popup.labstory.title"; }
};

}  // namespace Tonvale::UI
