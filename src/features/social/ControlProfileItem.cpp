/*
 * Drives the entries of the profile editor's item tabs: SetupAsync stores the item and resets its
 * marks, LoadPicture fetches the image, and a tap is passed to the popup. The entry types mainly
 * supply their tap operation in Awake and their picture key in LoadPicture. The pictures go
 * through LoadImageSelf, which uses the popup stored by SetupAsync, so nothing loads before setup.
 * Where an entry is touched after a wait, a Ref to it is tested first.
 */
#include "features/social/ControlProfileItem.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "features/social/PopupUserProfile2.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/ItemCategoryType.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;

namespace {

void ShowRect(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (rect) rect->GetGameObject().SetActive(on);
}

}  // namespace

engine::Task<void> ControlProfileItem::SetupAsync(Models::Item item, bool available, engine::Ref<PopupUserProfile2> popupUserProfile,
                                                  Finished) {
    Item = std::move(item);
    PopupUserProfile = popupUserProfile;
    Available = available;
    IsUse = false;
    ShowRect(RectSelected, false);
    ShowRect(RectIsUse, false);
    ShowOwnership();
    co_return;
}

engine::Task<void> ControlProfilePictureItem::SetupAsync(Models::Item item, bool available, engine::Ref<PopupUserProfile2> popupUserProfile,
                                                        Finished onFinished) {
    engine::Ref<ControlProfileItem> self = this;
    // The base gets no callback, because this setup is complete only after the picture below.
    auto base = ControlProfileItem::SetupAsync(std::move(item), available, popupUserProfile, nullptr);
    co_await base;
    if (self) {
        auto load = LoadPicture();
        co_await load;
    }
    // Runs even if the entry has gone or its picture was missing, so a caller waiting for several
    // entries still gets this report.
    if (onFinished) onFinished();
}

void ControlProfileItem::Refresh() {
    const auto user = Global::User();
    // Without a user the item counts as locked.
    Available = user && user->GetItemUnlocked(Item.ItemID);
    ShowOwnership();
}

void ControlProfileItem::SetUseItgem(bool isUse) {
    ShowRect(RectIsUse, isUse);
    IsUse = isUse;
}

void ControlProfileItem::ShowOwnership() {
    ShowRect(RectLock, !Available);
    if (ImageDefaultFrame) ImageDefaultFrame->GetGameObject().SetActive(Available);
}

engine::Task<void> ControlProfileItem::LoadImageSelf(std::string key) {
    engine::Ref<ControlProfileItem> self = this;
    engine::Ref<PopupUserProfile2> popup = PopupUserProfile;
    // Without a popup the image keeps what it shows; only a finished load replaces it.
    if (!popup) co_return;
    std::shared_ptr<engine::Sprite> sprite;
    // sprite lives in the coroutine frame, so the callback can write to it while the load is
    // awaited.
    auto load = popup->LoadAssetSprite(std::move(key), [&sprite](std::shared_ptr<engine::Sprite> loaded) { sprite = std::move(loaded); });
    co_await load;
    // A missing picture leaves the image empty.
    if (self && self->ImageSelf) self->ImageSelf->SetSprite(sprite);
}

engine::Task<void> ControlProfileItem::LoadProfileImage(std::string itemKey) {
    auto load = LoadImageSelf(engine::Format("profile_image.{0}", itemKey));
    co_await load;
}

void ControlProfileItem::BindButtonSelf(std::function<engine::Task<void>(PopupUserProfile2&, engine::Ref<ControlProfileItem>)> click) {
    if (!ButtonSelf) return;
    // The popup is read at tap time, not here: Awake binds the button, while PopupUserProfile is
    // set by SetupAsync. A tap without a popup does nothing.
    AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this, click = std::move(click)] {
        engine::Ref<PopupUserProfile2> popup = PopupUserProfile;
        // The listener is no coroutine, so the click's task is launched rather than awaited.
        if (popup) LoomTaskExtension::Run(click(*popup, engine::Ref<ControlProfileItem>(this)), LoomTaskLevel::LEVEL_0);
    }));
}

// ---- The five entries ----

void ControlProfileBackgroundItem2::Awake() {
    BindButtonSelf([](PopupUserProfile2& popup, engine::Ref<ControlProfileItem> entry) { return popup.ClickButtonBackgroundItem(entry); });
}

engine::Task<void> ControlProfileBackgroundItem2::LoadPicture() {
    auto load = LoadBackground();
    co_await load;
}

engine::Task<void> ControlProfileBackgroundItem2::LoadBackground() {
    // The format adds no separator: an item key "x.y" becomes "profilex.y", whereas
    // LoadProfileImage would make it "profile_image.x.y".
    auto load = LoadImageSelf(engine::Format("profile{0}", Item.Key));
    co_await load;
}

void ControlProfileBorderItem2::Awake() {
    BindButtonSelf([](PopupUserProfile2& popup, engine::Ref<ControlProfileItem> entry) { return popup.ClickButtonBorderItem(entry); });
}

engine::Task<void> ControlProfileBorderItem2::LoadPicture() {
    auto load = LoadProfileImage(Item.Key);
    co_await load;
}

void ControlProfileIconItem2::Awake() {
    BindButtonSelf([](PopupUserProfile2& popup, engine::Ref<ControlProfileItem> entry) { return popup.ClickButtonIconItem(entry); });
}

engine::Task<void> ControlProfileIconItem2::LoadPicture() {
    auto load = LoadProfileImage(Item.Key);
    co_await load;
}

void ControlProfileTitleItem2::Awake() {
    BindButtonSelf([](PopupUserProfile2& popup, engine::Ref<ControlProfileItem> entry) { return popup.ClickButtonTitleItem(entry); });
}

engine::Task<void> ControlProfileTitleItem2::LoadPicture() {
    if (TextTitle) TextTitle->SetText(Item.IsNameHiddenInTitle ? std::string() : Item.Name());
    auto load = LoadProfileImage(Item.Key);
    co_await load;
}

void ControlProfileCharacterItem2::Awake() {
    BindButtonSelf([](PopupUserProfile2& popup, engine::Ref<ControlProfileItem> entry) {
        // The popup's operation for this tab is given the derived type, so the entry is cast back
        // to it; the cast fits because only this class's Awake binds this function.
        return popup.ClickButtonCharacterItem(entry.As<ControlProfileCharacterItem2>());
    });
}

engine::Task<void> ControlProfileCharacterItem2::LoadPicture() {
    auto load = LoadProfileCharacter();
    co_await load;
}

void ControlProfileCharacterItem2::Refresh() {
    // The lock state is renewed first; the picture then follows on its own, as Refresh cannot wait
    // for it.
    ControlProfileItem::Refresh();
    LoomTaskExtension::Run(LoadProfileCharacter(), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlProfileCharacterItem2::LoadProfileCharacter() {
    const auto user = Global::User();
    // Looks for the root item that belongs to this skin: category ROOT_CHARACTER and the same
    // RootCharacterKey. The result is read only before the wait below.
    const Models::Item* root = user ? FirstOf(user->Items, [&](const Models::Item& entry) {
        return entry.Category == Models::ItemCategoryType::ROOT_CHARACTER && entry.RootCharacterKey == Item.RootCharacterKey;
    })
                                    : nullptr;
    // Without a user or a matching item this key and the name word end up empty, yet the skin's
    // picture is still loaded.
    RootCharacterKey = root ? root->Key : std::string();
    const std::vector<std::string> parts = engine::strings::Split(RootCharacterKey, '.');
    CharacterNameKey = parts.size() > 1 ? parts[1] : std::string();
    CharacterSkinItemKey = Item.Key;
    auto load = LoadImageSelf(engine::Format("profile{0}", CharacterSkinItemKey));
    co_await load;
}

}  // namespace Tonvale::UI
