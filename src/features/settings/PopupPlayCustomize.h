#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace Tonvale::UI {

class ControlIngamePanel;
class ControlPanelDetailSetting;
class ControlPanelSettingBase;
class ControlPlaySkinSetting;
class ControlStickerSetting;
class PopupPlayCustomizeUI;
struct PopupPlayCustomizeArgs;

// The play customisation: a live preview of the play field beside one of three setting panels (play
// skin, stickers, detail) chosen with tabs. Guests may use only the detail panel. The back key leaves
// it open; only its back button closes it, after the shown panel has saved.
class PopupPlayCustomize : public Popup, public VodiVoza::IPopupSetupAsync<PopupPlayCustomize> {
public:
    static constexpr std::string_view TypeName = "PopupPlayCustomize";

    enum class PanelSettingType : int32_t { PLAYSKIN = 0, STICKER = 1, DETAIL = 2 };
    // The popup's animated groups; the names are their clip names.
    enum class AnimationUiType : int32_t { CTR_PANELSETTING_CHANGEUI = 0, CTR_BACKBUTTON = 1, CTR_PANELBASE = 2 };
    // The clips of the panel base, the last animated group.
    enum class AnimationPanelUiType : int32_t { CTR_PANELBASE_DEFAULT = 0, CTR_PANELBASE_VERTICALPANEL = 1 };
    static std::string_view ClipName(AnimationUiType type);
    static std::string_view ClipName(AnimationPanelUiType type);
    static constexpr float SelectButtonMoveSeconds = 0.2f;

    engine::Ref<ControlIngamePanel> ControlIngamePanelBase;
    engine::Ref<Tonvale::UI::ControlPlaySkinSetting> ControlPlaySkinSetting;
    engine::Ref<Tonvale::UI::ControlStickerSetting> ControlStickerSetting;
    engine::Ref<Tonvale::UI::ControlPanelDetailSetting> ControlPanelDetailSetting;
    engine::Ref<PopupPlayCustomizeUI> UI;
    engine::Ref<ControlPanelSettingBase> CurrentPanelSettingBase;
    PanelSettingType currentPanelSettingType = PanelSettingType::PLAYSKIN;

    std::string PopupTitle() const override { return "panel_setting"; }
    // The back key does nothing here.
    void Close() override {}
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPlayCustomize>> popupArgs) override;
    // Loads the preview with the player's parts and stickers, then opens the starting panel.
    engine::Task<void> SetupAsync(PopupPlayCustomizeArgs args);
    // Saves the shown panel and shows another; a guest is asked to sign in for any but the detail panel.
    engine::Task<void> ChangeSetting(PanelSettingType type);
    PanelSettingType GetCurrentSettingType() const { return currentPanelSettingType; }
    // Restarts the tab and back-button groups at `speed` (1 shows, -1 hides), without waiting.
    void FadeAnimationUIExceptPanelBase(float speed);

    void SetCurrentSettingBase(PanelSettingType type);
    // The current panel's opening.
    engine::Task<void> LoadSettingUI();
    // The current panel's closing.
    engine::Task<void> CloseSettingUI();
    // Every group at `speed` without waiting, then the panel base of the orientation, waited for.
    engine::Task<void> FadeAllUI(float speed);
    // The back button: the panel saves and fades out, then the popup closes.
    engine::Task<void> PopupCloseAction();
    // The first-visit tutorial of a signed-in player.
    engine::Task<void> CheckTutorial();

protected:
    void Awake() override;
    // The preview's note demo and the panels' per-frame work.
    void Update() override;

private:
    static engine::Task<void> SetupCore(engine::Ref<PopupPlayCustomize> self, PanelSettingType type);
    static engine::Task<void> ChangeSettingCore(engine::Ref<PopupPlayCustomize> self, PanelSettingType type);
    static engine::Task<void> PopupCloseCore(engine::Ref<PopupPlayCustomize> self);
    static engine::Task<void> CheckTutorialCore(engine::Ref<PopupPlayCustomize> self);
    void SetPreventTouch(bool on);
};

struct PopupPlayCustomizeArgs : VodiVoza::IPopupArgs<PopupPlayCustomize> {
    explicit PopupPlayCustomizeArgs(PopupPlayCustomize::PanelSettingType panelSettingType) : PanelSettingType(panelSettingType) {}
    // The panel it opens on.
    PopupPlayCustomize::PanelSettingType PanelSettingType;
};

}  // namespace Tonvale::UI
