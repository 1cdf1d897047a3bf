/*
 * Fills the cells of option lists: which option is in use, selected or locked, and its preview
 * picture or speed text. Initialization stores the cell's data, and RefreshItem sets the marks
 * again when the selection changes. Clicks only reach the callback the owner passed in; nothing
 * here writes a setting.
 */
#include "ui/kit/settings/ControlOptionItems.h"

#include <string_view>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/assets/LoadAsset.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace {

void OptionItemMark(const engine::Ref<engine::GameObject>& mark, bool shown) {
    // A cell may leave a mark unset; it is then skipped.
    if (mark) mark->SetActive(shown);
}

bool OptionItemUnlocked(const Tonvale::Models::Item& item) {
    const auto user = Tonvale::Global::User();
    // With no user, every item counts as locked.
    return user && user->GetItemUnlocked(item.Key);
}

// Loads "preview_{key}" into `image`; a preview that does not load leaves the picture as it was.
engine::Task<void> OptionItemPreview(engine::Ref<engine::Image> image, std::string key) {
    // The image reference and the key are taken by value, so they outlive the caller's own while
    // the load is suspended.
    VodiVoza::LoadAssetSprite loader(engine::Format("preview_{0}", key));
    co_await loader.Load();
    // Checked after the wait, as the image may have been destroyed during the load.
    if (image && loader.Result) image->SetSprite(loader.Result);
}

}  // namespace

namespace Tonvale {

void ControlGameModeItem::Awake() {
    if (ButtonSelf)
        AddSubscription(UI::ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] {
            // Read at click time, so the subscription made in Awake serves whichever callback
            // InitAsync stores later; a click before that does nothing.
            if (ActionButton) ActionButton(*this);
        }));
}

void ControlGameModeItem::InitAsync(Action action) {
    ActionButton = std::move(action);
    // Compared with the saved setting only here; RefreshItem leaves this mark alone.
    OptionItemMark(RectUsed, static_cast<int32_t>(GameMode) == UserConfigs::GameMode.Value());
}

void ControlGameModeItem::RefreshItem(Tonvale::GameMode selectedGameMode) {
    OptionItemMark(RectSelected, selectedGameMode == GameMode);
    // Game modes are never locked, so the mark is hidden whatever state it was in.
    OptionItemMark(RectLock, false);
}

void ControlRestrictionModeItem::Awake() {
    if (ButtonSelf)
        AddSubscription(UI::ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] {
            if (ActionButton) ActionButton(*this);
        }));
}

void ControlRestrictionModeItem::InitAsync(Action action) {
    ActionButton = std::move(action);
    OptionItemMark(RectUsed, static_cast<int32_t>(RestrictionMode) == UserConfigs::RestrictionMode.Value());
}

void ControlRestrictionModeItem::RefreshItem(Tonvale::RestrictionMode selectedRestrictionMode) {
    OptionItemMark(RectSelected, selectedRestrictionMode == RestrictionMode);
    OptionItemMark(RectLock, false);
}

void ControlCharmingItem::Awake() {
    if (ButtonSelf)
        AddSubscription(UI::ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] {
            if (ActionButton) ActionButton(*this);
        }));
}

engine::Task<void> ControlCharmingItem::InitAsync(Models::Item item, Action action) {
    // The cell can be destroyed while the preview loads, so this reference is tested before any
    // member is used again.
    engine::Ref<ControlCharmingItem> self(*this);
    Item = item;
    ActionButton = std::move(action);
    OptionItemMark(RectUsed, UserConfigs::CharmingKey.Value() == item.Key);
    co_await OptionItemPreview(ImageSelf, item.Key);
    // The saved key is read again after the load, so a change made meanwhile shows.
    if (self) RefreshItem(UserConfigs::CharmingKey.Value());
}

void ControlCharmingItem::RefreshItem(const std::string& selectKey) {
    // Nothing to compare until InitAsync has stored an item.
    if (!Item) return;
    OptionItemMark(RectSelected, selectKey == Item->Key);
    IsLock = !OptionItemUnlocked(*Item);
    OptionItemMark(RectLock, IsLock);
}

}  // namespace Tonvale

engine::Task<void> ControlNoteSkinItem::InitAsync(Tonvale::Models::Item item, std::string selectKey,
                                                  std::function<void()> onFinished) {
    engine::Ref<ControlNoteSkinItem> self(*this);
    Item = item;
    co_await OptionItemPreview(ImageSelf, item.Key);
    // A cell destroyed during the load ends here, and onFinished is not called.
    if (!self) co_return;
    RefreshItem(selectKey);
    if (onFinished) onFinished();
}

void ControlNoteSkinItem::RefreshItem(const std::string& selectKey) {
    if (!Item) return;
    const auto user = Tonvale::Global::User();
    // Guests, and a missing user, see the fixed text instead of the item's name.
    if (TextName) TextName->SetText(!user || user->IsGuest ? std::string("NoteSkin") : Item->Name());
    OptionItemMark(RectSelected, selectKey == Item->Key);
    OptionItemMark(RectLock, !OptionItemUnlocked(*Item));
}

void ControlNoteSpeedItem::InitItem(int32_t speed, int32_t itemIndex) {
    Speed = speed;
    index = itemIndex;
    if (TextSpeed) TextSpeed->SetText(SpeedText(speed));
}

std::string ControlNoteSpeedItem::SpeedText(int32_t speed) {
    // Speeds are stored in thousandths: 6500 shows as 6.5. Dividing as double keeps the fraction
    // that integer division would drop.
    return engine::Format("{0:f1}", static_cast<double>(speed) / 1000.0);
}
