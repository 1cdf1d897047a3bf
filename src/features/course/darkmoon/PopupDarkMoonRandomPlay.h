#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class PopupDarkMoonRandomPlay;

struct PopupDarkMoonRandomPlayArgs : VodiVoza::IPopupArgs<PopupDarkMoonRandomPlay> {
    explicit PopupDarkMoonRandomPlayArgs(bool isThumb) : IsThumb(isThumb) {}
    bool IsThumb;
};

// The dark-moon random play: the player picks a difficulty mode, a chart of that mode outside the dark
// moon's stages is drawn here and the play's price is paid on the server; the scene then opens the play
// options for the chart drawn.
class PopupDarkMoonRandomPlay : public Popup, public VodiVoza::IPopupSetupAsync<PopupDarkMoonRandomPlay> {
public:
    static constexpr std::string_view TypeName = "PopupDarkMoonRandomPlay";

    std::string PopupTitle() const override { return "darkmoon_random_play"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupDarkMoonRandomPlay>> popupArgs) override;
    // The close buttons and the back key: closes with no result.
    void ClosePopup() override;
    void InitUI();
    void OnClickSelectMode(int32_t mode);
    engine::Task<void> RandomPlayAsync();

    engine::Ref<CRichText> TextDescription;
    engine::Ref<engine::GameObject> RectThumb;
    engine::Ref<engine::GameObject> RectMulti;
    // Button i stands for difficulty mode i.
    std::vector<engine::Ref<CButton>> ButtonModeList;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonCloseBG;

    // True only after a paid random play.
    bool Result = false;
    int64_t ResultMapID = 0;
    bool isThumb = true;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
