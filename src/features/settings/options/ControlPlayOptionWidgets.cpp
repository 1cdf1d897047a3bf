/*
 * Drives four option widgets that share one cycle: Awake subscribes to the button, a tap opens the
 * matching chooser popup, and once it closes the widget reads UserConfigs again and redraws
 * itself. Nothing is taken from the popup directly, so UserConfigs is the channel between the two.
 * Each coroutine holds a reference to its own component and tests it after waiting, since the
 * component can be gone by then. Three of the widgets refuse taps while fixed; the note speed one
 * still opens its chooser and only keeps its text.
 */
#include "features/settings/options/ControlPlayOptionWidgets.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/settings/charming/PopupCharming.h"
#include "frame/assets/LoadAsset.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "play/options/PopupModeSelect.h"
#include "play/options/PopupNoteSpeed2.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::IndicatorFlags;

void PlayOptionMark(const engine::Ref<engine::GameObject>& mark, bool shown) {
    if (mark) mark->SetActive(shown);
}

// An index outside the list gives an empty value instead of a read past the end, so callers test
// the result and keep the old picture.
template <class List>
auto PlayOptionAt(const List& list, int32_t index) -> typename List::value_type {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

// ---- Hit sound ----

void ControlOptionCharming::Awake() {
    if (ButtonChangeCharming)
        AddSubscription(ListenTo(*ButtonChangeCharming, ButtonChangeCharming->onClick, [this] { OnClickChangeCharming(); }));
}

engine::Task<void> ControlOptionCharming::SetupAsync() {
    engine::Ref<ControlOptionCharming> self(*this);
    const auto user = Global::User();
    if (!user) co_return;
    const std::string key = user->IsGuest ? std::string(DefaultSFXItemKey) : UserConfigs::CharmingKey.Value();
    const auto keyed = [&user](std::string_view wanted) {
        return FirstOf(user->Items, [wanted](const Models::Item& i) { return i.Key == wanted; });
    };
    // The stored key can name an item the user's list lacks; the default set is tried next, and if
    // that is missing too nothing on the widget changes.
    const Models::Item* item = keyed(key);
    if (!item) item = keyed(DefaultSFXItemKey);
    if (!item) co_return;
    // The item is copied because the pointer leads into the user's list, which may change while
    // the preview loads; after the wait the pointer is not used.
    charmingItem = *item;
    if (TextName) TextName->SetText(item->Name());
    if (ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    VodiVoza::LoadAssetSprite loader(engine::Format("preview_{0}", item->Key));
    co_await loader.Load();
    // The component may have been destroyed during the load, so its fields are off limits until
    // this test passes.
    if (!self) co_return;
    if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
    if (ImageCharming && loader.Result) ImageCharming->SetSprite(loader.Result);
}

void ControlOptionCharming::SetFix(bool value) {
    isFixCharming = value;
    PlayOptionMark(RectFix, value);
}

void ControlOptionCharming::OnClickChangeCharming() {
    const auto user = Global::User();
    if (isFixCharming || !user || user->IsGuest) return;
    // The loading indicator doubles as the lock: SetupAsync shows it during the load, and a tap in
    // that time is dropped.
    if (ControlLoading && ControlLoading->GetGameObject().ActiveSelf()) return;
    VodiVoza::LoomTaskExtension::Run(ChooseAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlOptionCharming::ChooseAsync() {
    engine::Ref<ControlOptionCharming> self(*this);
    auto chooser = PopupManager::ShowPopupAsync<PopupCharming>(PopupCharmingArgs(), false, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await chooser;
    if (!self) co_return;
    // Reloads only when the stored key differs from the set shown, which spares a preview load
    // after an unchanged choice. If the stored key names no item, the default is shown, the keys
    // keep differing and each closing of the chooser loads again.
    if (!charmingItem || charmingItem->Key != UserConfigs::CharmingKey.Value()) co_await SetupAsync();
}

// ---- Pattern mode ----

void ControlOptionGamePatternMode::Awake() {
    if (ButtonChangeGamePatternMode)
        AddSubscription(ListenTo(*ButtonChangeGamePatternMode, ButtonChangeGamePatternMode->onClick, [this] {
            // The flag is read at tap time, so SetFixGameMode takes effect without subscribing
            // again.
            if (!isFixGameMode) VodiVoza::LoomTaskExtension::Run(ChooseAsync());
        }));
}

void ControlOptionGamePatternMode::SetUI(Tonvale::GameMode gameMode) {
    GameMode = gameMode;
    // A mode without a sprite keeps the icon shown before, though GameMode already holds the new
    // value.
    if (ImageGamePatternModeIcon)
        if (auto sprite = PlayOptionAt(SpriteGamePatternModeList, static_cast<int32_t>(gameMode))) ImageGamePatternModeIcon->SetSprite(sprite);
}

void ControlOptionGamePatternMode::SetFixGameMode(bool value) {
    PlayOptionMark(RectFix, value);
    isFixGameMode = value;
}

engine::Task<void> ControlOptionGamePatternMode::ChooseAsync() {
    engine::Ref<ControlOptionGamePatternMode> self(*this);
    auto chooser = PopupManager::ShowPopupAsync<PopupPatternModeSelect>(PopupPatternModeSelectArgs(), false,
                                                                        IndicatorFlags::DO_NOT_OVERRIDE);
    co_await chooser;
    if (self) SetUI(static_cast<Tonvale::GameMode>(UserConfigs::GameMode.Value()));
}

// ---- Restriction mode ----

void ControlOptionGameRestrictionMode::Awake() {
    if (ButtonChangeGameRestrictionMode)
        AddSubscription(ListenTo(*ButtonChangeGameRestrictionMode, ButtonChangeGameRestrictionMode->onClick, [this] {
            if (IsFixed)
                VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_tab_stuck");
            else
                VodiVoza::LoomTaskExtension::Run(ChooseAsync());
        }));
}

void ControlOptionGameRestrictionMode::SetUI(Tonvale::RestrictionMode restrictionMode, Models::PlayType playType) {
    // The play type is kept because ChooseAsync hands it to the next chooser.
    currentPlayType = playType;
    RestrictionMode = restrictionMode;
    const auto index = static_cast<int32_t>(restrictionMode);
    if (ImageRestrictionMode)
        if (auto sprite = PlayOptionAt(SpriteRestrictionModeList, index)) {
            ImageRestrictionMode->SetSprite(sprite);
            ImageRestrictionMode->SetNativeSize();
        }
    // Colours and sprites are separate lists, so each gets its own bounds check; a mode may have
    // one and not the other.
    if (ImageButton && index >= 0 && static_cast<std::size_t>(index) < ColorToRestrictionModeList.size())
        ImageButton->color = ColorToRestrictionModeList[static_cast<std::size_t>(index)];
    PlayOptionMark(RectFixed, IsFixed);
}

void ControlOptionGameRestrictionMode::SetFixed(bool value) {
    IsFixed = value;
    PlayOptionMark(RectFixed, value);
}

void ControlOptionGameRestrictionMode::SetShine(bool value) { PlayOptionMark(RectShine, value); }

engine::Task<void> ControlOptionGameRestrictionMode::ChooseAsync() {
    engine::Ref<ControlOptionGameRestrictionMode> self(*this);
    auto chooser = PopupManager::ShowPopupAsync<PopupRestrictionModeSelect>(PopupRestrictionModeSelectArgs(currentPlayType),
                                                                            false, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await chooser;
    if (self) SetUI(static_cast<Tonvale::RestrictionMode>(UserConfigs::RestrictionMode.Value()), currentPlayType);
}

// ---- Note speed ----

void ControlOptionNoteSpeed::Awake() {
    if (ButtonChangeNoteSpeed)
        AddSubscription(ListenTo(*ButtonChangeNoteSpeed, ButtonChangeNoteSpeed->onClick,
                                 [this] { VodiVoza::LoomTaskExtension::Run(ChooseAsync()); }));
}

void ControlOptionNoteSpeed::SetUI() {
    // While fixed, the text last given to SetSpeedText stays. Releasing the fix redraws nothing,
    // so SetUI has to follow to show the setting.
    if (!IsFixNoteSpeed) SetSpeedText(UserConfigs::NoteSpeed.Value());
}

void ControlOptionNoteSpeed::SetSpeedText(int32_t noteSpeed) {
    // The speed is stored in thousandths: 4500 becomes 4.5 and shows as "X 4.5".
    if (TextSpeed) TextSpeed->SetText(engine::Format("X {0:f1}", static_cast<double>(noteSpeed) * 0.001));
}

void ControlOptionNoteSpeed::SetFixNoteSpeed(bool value) {
    IsFixNoteSpeed = value;
    PlayOptionMark(RectFix, value);
}

engine::Task<void> ControlOptionNoteSpeed::ChooseAsync() {
    engine::Ref<ControlOptionNoteSpeed> self(*this);
    auto chooser = PopupManager::ShowPopupAsync<PopupNoteSpeed2>(PopupNoteSpeed2Args(), false, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await chooser;
    if (self) SetUI();
}

}  // namespace Tonvale::UI
