/*
 * Wraps the shared membership panel in a popup: Awake wires the close button, and SetupAsync plays
 * the opening sound and completes once the panel's content is shown.
 */
#include "features/shop/membership/PopupSubscriptionShop.h"

#include "features/shop/membership/ControlShopContentMembership.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupSubscriptionShop::Awake() {
    if (ButtonBack)
        AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](engine::Unit) {
            VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_prof_button_close");
            Close();
        }));
}

engine::Task<void> PopupSubscriptionShop::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSubscriptionShop>>) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_prof_card_IBT");
    if (!ContentMembership) co_return;
    // The membership panel ignores both arguments, so "none" and 0 merely fill the parameters.
    auto shown = ContentMembership->ShowContentAsync("none", 0);
    co_await shown;
}

}  // namespace Tonvale::UI
