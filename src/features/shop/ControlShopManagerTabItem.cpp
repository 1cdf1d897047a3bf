/*
 * Turns a press on a tab button into a call to its host, and lets the host change the tab's icon,
 * title and visibility.
 */
#include "features/shop/ControlShopManagerTabItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlShopManagerTabItem::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickTabItem(); }));
}

void ControlShopManagerTabItem::OnClickTabItem() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_tab");
    // Read at press time, so an action set after Awake still takes effect; without one, a press
    // only plays the sound.
    if (actionSelectTab) actionSelectTab(*this);
}

void ControlShopManagerTabItem::SetActiveTab(bool value) { GetGameObject().SetActive(value); }

void ControlShopManagerTabItem::ChangeTabUI(std::shared_ptr<engine::Sprite> sprite, const std::string& title) {
    if (ImageIcon) ImageIcon->SetSprite(std::move(sprite));
    if (TextTitle) TextTitle->SetText(title);
}

}  // namespace Tonvale::UI
