/*
 * Fills a notice with its texts and closes it from its button. Awake binds the button, while
 * SetupAsync plays the opening sound and puts the argument texts into whichever text widgets are
 * present.
 */
#include "frame/popups/PopupBigAlert.h"

#include "engine/reactive/Observable.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

PopupBigAlertArgs::PopupBigAlertArgs(std::string content, std::string title)
    : Title(title.empty() ? L::Get("word.notice") : std::move(title)), Content(std::move(content)) {}

void PopupBigAlert::Awake() {
    if (!ButtonClose) return;
    AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
        VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close", 1.0f);
        Close();
    }));
}

engine::Task<void> PopupBigAlert::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupBigAlert>> popupArgs) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_open", 1.0f);
    // Null or differently typed arguments fail the cast: the sound has played, but the texts stay
    // as the template set them.
    if (const auto* args = dynamic_cast<const PopupBigAlertArgs*>(popupArgs.get())) {
        if (TxtContent) TxtContent->SetText(args->Content);
        if (TxtTitle) TxtTitle->SetText(args->Title);
    }
    co_return;
}

}  // namespace Tonvale::UI
