/*
 * Shows one skin and passes presses on to the popup that owns the selection. SetAsync stores the
 * popup and item, sets the three marks, preselects the skin in use, and then waits for the
 * picture. Refresh can run later on its own, because it needs only the stored item.
 */
#include "features/characters/constellation/ControlConstellDressRoomItem.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Sprite.h"
#include "features/characters/collection/PopupDressRoom.h"
#include "frame/assets/LoadAsset.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

void ShowDressRect(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

}  // namespace

void ControlConstellDressRoomItem::Awake() {
    if (ButtonSelf)
        AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // The sound plays on every press, even before SetAsync has supplied a popup.
            VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_scroll_con");
            if (DressRoom) DressRoom->ClickButtonDressRoomItem(this);
        }));
}

engine::Task<void> ControlConstellDressRoomItem::SetAsync(PopupDressRoom& characterInfo, Models::Item item, bool unlocked, bool isUse,
                                                          std::function<void()> onFinish) {
    engine::Ref<ControlConstellDressRoomItem> self = this;
    DressRoom = &characterInfo;
    Item = std::move(item);
    IsUnlock = unlocked;
    // The marks are reset before the popup is called below, so whatever it changes on this row in
    // that call is not overwritten here.
    ShowDressRect(RectSelected, false);
    ShowDressRect(RectIsUse, isUse);
    ShowDressRect(RectLock, !unlocked);
    // The popup receives this row, so DressRoom, Item and IsUnlock must already be set. It is also
    // the last use of the characterInfo reference, which nothing here keeps alive across the wait.
    if (isUse) characterInfo.ClickButtonDressRoomItem(this);
    auto load = LoadCharacter();
    co_await load;
    if (onFinish) onFinish();
    (void)self;
}

void ControlConstellDressRoomItem::Refresh() {
    const auto user = Global::User();
    // No user reads as locked. Only the lock changes; the selected and in-use marks stay as they
    // were.
    IsUnlock = user && user->GetItemUnlocked(Item.ItemID);
    ShowDressRect(RectLock, !IsUnlock);
}

engine::Task<void> ControlConstellDressRoomItem::LoadCharacter() {
    engine::Ref<ControlConstellDressRoomItem> self = this;
    // The key is joined without a separator, so a Key of ".a" gives "profile.a". It is read before
    // the wait, while the row surely exists.
    VodiVoza::LoadAssetSprite loader("profile" + Item.Key);
    auto load = loader.Load();
    co_await load;
    if (!self || !ImageSelf) co_return;
    ImageSelf->SetSprite(loader.Result);
}

}  // namespace Tonvale::UI
