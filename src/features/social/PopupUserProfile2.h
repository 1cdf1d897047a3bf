#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class ControlBackgroundGenerator;
class ControlCharacterBase;
class PopupUserProfile2;

struct PopupUserProfile2Args : VodiVoza::IPopupArgs<PopupUserProfile2> {
    PopupUserProfile2Args() = default;
    PopupUserProfile2Args(int64_t userID, engine::Ref<ControlCharacterBase> character, engine::Ref<ControlBackgroundGenerator> background,
                          std::function<void()> actionOpen, std::function<void()> actionRefresh)
        : UserID(userID),
          Character(std::move(character)),
          Background(std::move(background)),
          ActionOpen(std::move(actionOpen)),
          ActionRefresh(std::move(actionRefresh)) {}
    int64_t UserID = 0;
    // The character the home scene shows, and its background generator.
    engine::Ref<ControlCharacterBase> Character;
    engine::Ref<ControlBackgroundGenerator> Background;
    std::function<void()> ActionOpen;
    // Called when the player applies a character, background, border, icon or title, and on going back.
    std::function<void()> ActionRefresh;
};

// The profile popup of a user; its tabs come with the social feature.
class PopupUserProfile2 : public PopupStandIn<PopupUserProfile2> {
public:
    static constexpr std::string_view TypeName = "PopupUserProfile2";
    std::string PopupTitle() const override { return "userprofile"; }
    std::string_view StandInTitleKey() const override { return "popup.userprofile.title"; }
};

}  // namespace Tonvale::UI
