#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/lab/LabMission.h"

namespace engine {
class GameObject;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlLoading;
class PopupMissionResearchable;

struct PopupMissionResearchableArgs : VodiVoza::IPopupArgs<PopupMissionResearchable> {};

// The notice after a mission claim or an ad play that the lab mission under research can now be
// researched: its card, and the preview of its track while the notice is open.
class PopupMissionResearchable : public Popup, public VodiVoza::IPopupSetupAsync<PopupMissionResearchable> {
public:
    static constexpr std::string_view TypeName = "PopupMissionResearchable";
    std::string PopupTitle() const override { return "obsolete_mission_researchable"; }
    // Fills the text and the card and starts the preview.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupMissionResearchable>> popupArgs) override;
    // The music resumes and the preview stops.
    void ClosePopup() override;

    // With `pause`, empties the preview; else downloads the file and plays it as the preview.
    engine::Task<void> LoadAudio(std::string filename, bool pause);
    void ActiveLoading();
    void InactiveLoading();

    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CRichText> TextNotice;
    // The parent of the mission card.
    engine::Ref<engine::GameObject> RectMissionCard;
    engine::Ref<UI::ControlLoading> ControlLoading;

    std::optional<Models::LabMission> labMission;

protected:
    // Pauses the music; the back button works from the first second on, the close button at once.
    void Awake() override;
};

}  // namespace Tonvale::UI
