#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/Popup.h"
#include "frame/popups/IPopupArgs.h"
#include "models/items/RewardItem.h"

class AnimationController;

namespace Tonvale::Api {
class ApiPerformerRewardRequest;
}

namespace Tonvale::UI {

class CButton;
class ControlPerformerLevelScrollView;
class ControlPreventTouch;
class PopupPerformerLevel;

struct PopupPerformerLevelArgs : VodiVoza::IPopupArgs<PopupPerformerLevel> {};

// The performer-level table as one horizontal list, with its claims one by one or all at once; it
// claims everything claimable by itself when it opens. Only its close button closes it.
class PopupPerformerLevel : public Popup, public VodiVoza::IPopupSetupAsync<PopupPerformerLevel> {
public:
    static constexpr std::string_view TypeName = "PopupPerformerLevel";
    // The clips, entry i of AnimationControllerUIList playing member i.
    enum class AnimationUIType : int32_t { POPUP_PERFORMERLEVEL = 0, CTR_BACKBUTTON = 1 };
    static constexpr const char* AnimationUINames[] = {"POPUP_PERFORMERLEVEL", "CTR_BACKBUTTON"};

    std::string PopupTitle() const override { return "performer_level"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPerformerLevel>> popupArgs) override;
    // The back key leaves the popup open.
    void ClosePopup() override {}

    engine::Task<void> GetAllRewradAsync();
    engine::Task<void> GetPerformerLevelRewardAsync(int32_t performerLevelID);
    engine::Task<void> GetPerformerHurdleMissionRewardAsync(int32_t performerHurdleMissionID);
    void AutoGetAllReward();
    void RefreshUI();
    void OnClickMoveToPlay();
    void OnClickClosePopup();
    void RefreshCurrentScene();
    engine::Task<void> DoClosePopup();
    engine::Task<void> ShowPopupGuideFirstAsync();
    engine::Task<void> ShowPopupPerformerLevelGuideAsync();

    // The lines a claim presents: the kept holdings' rewards, then the cosmic tickets; and whether the
    // cosmic-ticket toast goes with them.
    static bool HasCosmicTicket(const std::vector<Models::RewardItem>& rewards);

    engine::Ref<UI::ControlPerformerLevelScrollView> ControlPerformerLevelScrollView;
    engine::Ref<CButton> ButtonGetAll;
    engine::Ref<CButton> ButtonPlay;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonTutorial;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    std::vector<engine::Ref<::AnimationController>> AnimationControllerUIList;

protected:
    void Awake() override;

private:
    // One claim: the overlay, the request, then the alert or the rewards and a redraw.
    engine::Task<void> Claim(std::unique_ptr<Api::ApiPerformerRewardRequest> request);
    engine::Task<void> PlayAll(float speed);
};

}  // namespace Tonvale::UI
