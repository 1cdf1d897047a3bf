/*
 * Opens the shop on its membership tab when pressed and hides itself from guests. Awake wires the
 * press, while OnEnable runs the guest check each time the component is enabled.
 */
#include "features/lobby/ControlLobbyMembership.h"

#include "engine/core/GameObject.h"
#include "features/shop/PopupShopManager.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlLobbyMembership::Awake() {
    if (ButtonSelf)
        AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickShowShopMembership(); }));
}

void ControlLobbyMembership::OnClickShowShopMembership() {
    PopupManager::ShowPopup<PopupShopManager>(PopupShopManagerArgs(ShopTabType::MEMBERSHIP, "none", 0), true,
                                              VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

// A missing user counts as a guest. This never activates the object again.
void ControlLobbyMembership::RefreshUI() {
    const auto user = Global::User();
    if (!user || user->IsGuest) GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
