/*
 * Plays the dialog sound and passes the text to the yes/no base; a null or different argument
 * record shows no new content.
 */
#include "frame/popups/PopupAprilFoolsDayYesNo.h"

#include "frame/scenes/SceneManager.h"

namespace Tonvale::UI {

engine::Task<void> PopupAprilFoolsDayYesNo::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAprilFoolsDayYesNo>> popupArgs) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_popup_misc", 1.0f);
    if (const auto* args = dynamic_cast<const PopupAprilFoolsDayYesNoArgs*>(popupArgs.get())) ShowContent(args->Content);
    co_return;
}

}  // namespace Tonvale::UI
