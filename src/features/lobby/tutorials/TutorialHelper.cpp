/*
 * Offers the play-panel tutorial once and opens it as a popup, and passes the step tutorial
 * builders on to screens. The two popup methods are coroutines: the offer awaits the answer, then
 * the tutorial itself, so its caller resumes only after both. The builders return base class
 * references, so callers need not know the concrete tutorials.
 */
#include "features/lobby/tutorials/TutorialHelper.h"

#include "features/lobby/tutorials/ControlConstellationTutorial.h"
#include "features/lobby/tutorials/ControlDarkAreaTutorial.h"
#include "features/lobby/tutorials/ControlPlayCustomizeTutorial.h"
#include "features/lobby/tutorials/ControlPlaylistTutorial.h"
#include "features/lobby/tutorials/PopupPanelTutorial.h"
#include "features/lobby/tutorials/StepTutorialTemplates.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "net/User.h"

namespace Tonvale::Helper {

using UI::PopupManager;
using VodiVoza::UI::IndicatorFlags;

engine::Task<void> TutorialHelper::ShowFirstGamePlayTutorial() {
    std::shared_ptr<User> user = Global::User();
    // A guest leaves here with the setting untouched, so the offer can still come once a player
    // signs in.
    if (!user || user->IsGuest || !UserConfigs::IsFirstPlayGame.Value()) co_return;
    UserConfigs::IsFirstPlayGame.SetValue(false);
    auto question = PopupManager::ShowPopupAsync<UI::PopupYesNo>(UI::PopupYesNoArgs(L::Get("popup.globalplayoption.showtutorial")),
                                                                 true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    // No popup and a refusal end the same way, without a tutorial; the pointer has to be tested
    // before Result is read.
    if (!question.Popup() || !question.Popup()->Result) co_return;
    auto tutorial = ShowPopupGamePlayTutorial();
    co_await tutorial;
}

engine::Task<void> TutorialHelper::ShowPopupGamePlayTutorial() {
    auto panel = PopupManager::ShowPopupAsync<UI::PopupPanelTutorial>(UI::PopupPanelTutorialArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await panel;
}

// Turning the result into a base reference needs the full class definition, hence the include of
// the concrete tutorial's header.
UI::ControlTutorialAnimation& TutorialHelper::BuildDarkAreaTutorial(engine::GameObject& parent, const std::vector<engine::GameObject*>& moved) {
    return UI::BuildDarkAreaTutorial(parent, moved);
}

UI::ControlTutorialAnimation& TutorialHelper::BuildConstellationTutorial(engine::GameObject& parent, const std::vector<engine::GameObject*>& moved) {
    return UI::BuildConstellationTutorial(parent, moved);
}

UI::ControlStepTutorial& TutorialHelper::BuildPlaylistTutorial(engine::GameObject& parent, const std::vector<engine::GameObject*>& moved) {
    return UI::BuildPlaylistTutorial(parent, moved);
}

UI::ControlStepTutorial& TutorialHelper::BuildPlayCustomizeTutorial(engine::GameObject& parent, UI::PopupPlayCustomize& popup,
                                                                    const std::vector<engine::GameObject*>& moved) {
    return UI::BuildPlayCustomizeTutorial(parent, popup, moved);
}

}  // namespace Tonvale::Helper
