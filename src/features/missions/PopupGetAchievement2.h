#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/missions/Achievement.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class PopupGetAchievement2;

struct PopupGetAchievement2Args : VodiVoza::IPopupArgs<PopupGetAchievement2> {
    explicit PopupGetAchievement2Args(Models::Achievement achievement) : Achievement(std::move(achievement)) {}
    Models::Achievement Achievement;
};

// The notice of one reached achievement, in the look of its row.
class PopupGetAchievement2 : public Popup, public VodiVoza::IPopupSetupAsync<PopupGetAchievement2> {
public:
    static constexpr std::string_view TypeName = "PopupGetAchievement2";

    std::string PopupTitle() const override { return "get_achievement"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupGetAchievement2>> popupArgs) override;

    engine::Ref<CButton> ButtonOk;
    engine::Ref<CButton> ButtonReward;
    // Closes only once the popup has been open for a second.
    engine::Ref<CButton> ButtonBack;
    // The embedded achievement row.
    engine::Ref<engine::GameObject> AchievementItem;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
