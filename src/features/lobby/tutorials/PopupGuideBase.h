#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;

// A paged guide that redraws when its page changes: previous, next, and start on the last page.
class PopupGuideBase : public Popup {
public:
    std::string PopupTitle() const override { return "guide"; }

    // Shows the page and cursor mark of Page and the buttons that lead on from it.
    void RefreshUI();
    void SetPage(int page);
    void OnClickPrev();
    void OnClickNext();
    void OnClickStart();

    std::vector<engine::Ref<engine::GameObject>> RectGuideList;
    std::vector<engine::Ref<engine::GameObject>> RectCursorList;
    engine::Ref<CButton> ButtonPrev;
    engine::Ref<CButton> ButtonNext;
    engine::Ref<CButton> ButtonStart;
    int Page = 0;

protected:
    void Awake() override;
};

class PopupGuideTeamCompetitionEvent;
struct PopupGuideTeamCompetitionEventArgs : VodiVoza::IPopupArgs<PopupGuideTeamCompetitionEvent> {};

// The guide of the team-competition event.
class PopupGuideTeamCompetitionEvent : public PopupGuideBase, public VodiVoza::IPopupSetupAsync<PopupGuideTeamCompetitionEvent> {
public:
    static constexpr std::string_view TypeName = "PopupGuideTeamCompetitionEvent";
    std::string PopupTitle() const override { return "guide_teamcompetitionevent"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupGuideTeamCompetitionEvent>> popupArgs) override;
};

}  // namespace Tonvale::UI
