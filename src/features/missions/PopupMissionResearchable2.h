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
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::Models {
class ZovePart;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class PopupMissionResearchable2;

struct PopupMissionResearchable2Args : VodiVoza::IPopupArgs<PopupMissionResearchable2> {};

// The notice after a play that a lab research, a story stage or both became possible: one half each,
// with a button that goes straight there. isBackButtonClick tells the opener whether the player
// dismissed it (true) or left through a button, which has already started the scene change (false).
class PopupMissionResearchable2 : public Popup, public VodiVoza::IPopupSetupAsync<PopupMissionResearchable2> {
public:
    static constexpr std::string_view TypeName = "PopupMissionResearchable2";
    std::string PopupTitle() const override { return "mission_researchable"; }
    // Fills the halves the User's flags name and hides the others' buttons.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupMissionResearchable2>> popupArgs) override;
    // Dismissed: the back button or the back key.
    void ClosePopup() override;

    // The lab half from the mission under research; without the mission or its pack it stays unfilled.
    void SetRozezuz(const Models::LabMission* mission);
    // The story half from the first unfinished part of the story pack and its stage that can be completed.
    void SetZove();
    // Plays the part's opening story on its first jump, then goes to the part's stage selection.
    engine::Task<void> ClickZoveButton(Models::ZovePart zovePart, int64_t packid);

    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonRozezuz;
    engine::Ref<CRichText> TextRozezuzTitle;
    engine::Ref<CRichText> TextRozezuzGoal0;
    engine::Ref<CRichText> TextRozezuzGoal1;
    engine::Ref<CButton> ButtonZove;
    engine::Ref<CRichText> TextZoveTitle;
    engine::Ref<CRichText> TextZoveGoal;

    bool isBackButtonClick = false;
    std::optional<Models::LabMission> labMission;

protected:
    // Pauses the music and binds the back button.
    void Awake() override;

private:
    // Closes after a jump: the music resumes, isBackButtonClick stays false.
    void Leave();

    bool zoveJumping = false;
};

}  // namespace Tonvale::UI
