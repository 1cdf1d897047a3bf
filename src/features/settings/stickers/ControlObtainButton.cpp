/*
 * Shows how one item can be earned and offers to take the player there on a tap. Setup stores the
 * item and its callback and sets the button's look; a tap then starts the ask-and-move task with
 * both.
 */
#include "features/settings/stickers/ControlObtainButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/gacha/items/ItemHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlObtainButton::Awake() {
    // The handler reads itemSelf at the tap, so a later Setup needs no new listener.
    if (ButtonSelf) ButtonSelf->onClick.AddListener([this] { MoveToGetItem(); });
}

void ControlObtainButton::Setup(Models::Item item, std::function<void()> actionEndCall) {
    itemSelf = std::move(item);
    ActionEndCall = std::move(actionEndCall);
    const auto user = Global::User();
    // Without a user the item counts as not owned and the button is not hidden.
    if (user && user->GetItemUnlocked(itemSelf->Key)) GetGameObject().SetActive(false);
    const bool canObtain = ItemHelper::IsCanMoveObtainTarget(*itemSelf);
    if (ImageButton) ImageButton->SetSprite(canObtain ? SpriteCanObtain : SpriteCanNotObtain);
    if (ButtonSelf) ButtonSelf->SetInteractable(canObtain);
    if (LabelObtainText) LabelObtainText->SetText(ItemHelper::GetIsGetItemDescriptionString(*itemSelf));
}

void ControlObtainButton::MoveToGetItem() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_cons_tab");
    // A tap before Setup only makes the sound.
    if (!itemSelf) return;
    VodiVoza::LoomTaskExtension::Run(ItemHelper::ObtainCategoryAskAndResult(*itemSelf, ActionEndCall), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace Tonvale::UI
