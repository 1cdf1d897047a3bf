/*
 * Shows the picture of the player's equipped note skin and opens the popup in which it can be
 * changed. SetUIAsync resolves the equipped key to an item kept in playNoteItem, and
 * LoadPlayNoteImage then turns that item into a sprite, so the item has to be set first. RefreshUI
 * compares the stored item with the equipped key to skip needless loads. The coroutine bodies are
 * static and take an engine::Ref, which those that go on after a wait test again, because the
 * component may be gone by then.
 */
#include "features/settings/ControlUserPlaySkin.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/reactive/Observable.h"
#include "features/settings/PlaySkinPartsHelper.h"
#include "features/settings/PopupPlayCustomize.h"
#include "frame/assets/LoadAsset.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

// A missing user counts as a guest, so callers can pass the result of Global::User() without a
// test.
bool UserPlaySkinIsGuest(const std::shared_ptr<User>& user) { return !user || user->IsGuest; }

// The note-skin key the player has equipped now.
std::string UserPlaySkinNoteKey(const std::shared_ptr<User>& user) {
    if (UserPlaySkinIsGuest(user)) return std::string(PlaySkinPartsHelper::PlayNoteDefault);
    return PlaySkinPartsHelper::GetPlaySkinUserItemKey(Models::ItemCategoryType::PLAY_NOTE);
}

}  // namespace

void ControlUserPlaySkin::Awake() {
    if (ButtonChangePlaySkin)
        AddSubscription(ButtonChangePlaySkin->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickChangePlaySkin(); }));
}

engine::Task<void> ControlUserPlaySkin::SetUIAsync() { return SetUICore(engine::Ref<ControlUserPlaySkin>(*this)); }

engine::Task<void> ControlUserPlaySkin::SetUICore(engine::Ref<ControlUserPlaySkin> self) {
    if (!self) co_return;
    const std::shared_ptr<User> user = Global::User();
    const std::string key = UserPlaySkinNoteKey(user);
    // The match is copied into playNoteItem before the wait below, so no pointer into user->Items
    // is held across it.
    const Models::Item* item = user ? FirstOf(user->Items, [&](const Models::Item& entry) { return entry.Key == key; }) : nullptr;
    if (item)
        self->playNoteItem = *item;
    else
        self->playNoteItem.reset();
    // With playNoteItem empty this ends at once and the picture shown before stays.
    co_await self->LoadPlayNoteImage();
}

engine::Task<void> ControlUserPlaySkin::LoadPlayNoteImage() { return LoadPlayNoteImageCore(engine::Ref<ControlUserPlaySkin>(*this)); }

engine::Task<void> ControlUserPlaySkin::LoadPlayNoteImageCore(engine::Ref<ControlUserPlaySkin> self) {
    if (!self || !self->playNoteItem) co_return;
    // For the key "playnote.default" this asks for "preview_playnote.default".
    VodiVoza::LoadAssetSprite loader(engine::Format("preview_{0}", self->playNoteItem->Key));
    co_await loader.Load();
    if (!self || !loader.Result || !self->ImagePlaySkinNote) co_return;
    self->ImagePlaySkinNote->SetSprite(loader.Result);
}

void ControlUserPlaySkin::RefreshUI() {
    const std::string current = UserPlaySkinNoteKey(Global::User());
    // While no item was found the test fails, so each refresh searches again.
    if (playNoteItem && playNoteItem->Key == current) return;
    VodiVoza::LoomTaskExtension::Run(SetUIAsync());
}

void ControlUserPlaySkin::OnClickChangePlaySkin() {
    if (UserPlaySkinIsGuest(Global::User())) return;
    VodiVoza::LoomTaskExtension::Run(ChangePlayNote());
}

engine::Task<void> ControlUserPlaySkin::ChangePlayNote() { return ChangePlayNoteCore(engine::Ref<ControlUserPlaySkin>(*this)); }

engine::Task<void> ControlUserPlaySkin::ChangePlayNoteCore(engine::Ref<ControlUserPlaySkin> self) {
    if (!self) co_return;
    co_await PopupManager::ShowPopupAsync<PopupPlayCustomize>(PopupPlayCustomizeArgs(PopupPlayCustomize::PanelSettingType::PLAYSKIN),
                                                              true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // Runs whatever was done in the popup, since its result is not looked at.
    if (self && self->actionRefresh) self->actionRefresh();
}

}  // namespace Tonvale::UI
