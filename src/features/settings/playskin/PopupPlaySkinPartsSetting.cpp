/*
 * Runs the popup in which the player tries play-skin parts, saves them to a preset and switches
 * presets. Three records carry the state: SelectedPlaySkinInfo holds the owned parts chosen,
 * UsedPlaySkinInfo what is stored, and shownPlaySkinInfo what the preview was last told to show.
 * Touching a slot loads the list of its category, touching a part goes through SelectItem to the
 * slot and the preview, and SavePreset stores the selection and reads the records anew. Much of
 * this runs as coroutines, which hold a Ref to the popup and test it again after a wait, because
 * the popup may be gone by then. RefreshSlot is the common way back to the stored state, on
 * opening, after saving and on a preset change.
 */
#include "features/settings/playskin/PopupPlaySkinPartsSetting.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/settings/PlaySkinPartsHelper.h"
#include "features/settings/playskin/ControlPlaySkinParts.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "play/field/view/ControlIngamePanel.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using Models::ItemCategoryType;
using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// A button that is not set is passed over, so Awake needs no checks of its own.
void PartsPopupBind(const engine::Ref<CButton>& button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

void PartsPopupShow(engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

// The button's object under `parent`, where the parent's layout places it.
void PartsPopupMoveUnder(const engine::Ref<CButton>& button, const engine::Ref<engine::RectTransform>& parent) {
    if (!button || !parent) return;
    button->GetGameObject().SetParent(&parent->GetGameObject(), false);
    // Clears the offset left from the former parent, so the button sits on the place object
    // wherever that stands.
    if (engine::RectTransform* rect = engine::RectTransformOf(button->GetGameObject())) rect->SetAnchoredPosition({0.0f, 0.0f});
}

// Ownership is asked by key or by item id, as the caller needs. Without a user nothing counts as
// owned.
bool PartsPopupOwns(const Models::Item& item, bool byKey) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return false;
    return byKey ? user->GetItemUnlocked(item.Key) : user->GetItemUnlocked(item.ItemID);
}

// The nine keys alike (ordinal, case-sensitive).
bool PartsPopupSameKeys(const Models::PlaySkinInfo& a, const Models::PlaySkinInfo& b) {
    // A category missing from this table would never count as a change, so a new kind of part must
    // be added here too or it could not be saved on its own.
    static constexpr ItemCategoryType kCategories[] = {
        ItemCategoryType::PLAY_NOTE,       ItemCategoryType::PLAY_BACKGROUND,        ItemCategoryType::PLAY_SCOUTER,
        ItemCategoryType::PLAY_COMBOJUDGE, ItemCategoryType::PLAY_GEAR,              ItemCategoryType::PLAY_PULSEEFFECT,
        ItemCategoryType::PLAY_OFFSETSIGN, ItemCategoryType::PLAY_SPEEDCHANGEMARKER, ItemCategoryType::PLAY_HITEFFECT};
    return std::all_of(std::begin(kCategories), std::end(kCategories),
                       [&](ItemCategoryType category) { return a.GetPlayPartsKey(category) == b.GetPlayPartsKey(category); });
}

// The slot's own set-up with the category's part in use; the item is a named local here, as a temporary
// built inside the awaited call is destroyed twice by this compiler's coroutines.
engine::Task<void> PartsPopupSetUpSlot(engine::Ref<::ControlPlaySkinPartsSlot> slot, ItemCategoryType category,
                                       std::function<void(Models::Item)> onSelected) {
    // Slot and callback are taken by value, so they live in the coroutine until the set-up ends. A
    // null slot finishes at once, which lets RefreshSlot pass its list on unchecked. With no part
    // in use the slot is set up with a null item.
    if (!slot) co_return;
    slot->OnSelected = std::move(onSelected);
    std::shared_ptr<const Models::Item> item;
    if (const Models::Item* inUse = PlaySkinPartsHelper::GetPlaySkinUserItem(category)) item = std::make_shared<const Models::Item>(*inUse);
    co_await static_cast<ControlEquipmentSlotItem&>(*slot).SetupAsync(std::move(item));
}

// An entry without an item gives an empty key, so the search in SetCurrentPartItem can compare
// keys without a null check.
std::string PartsPopupKeyOf(const ::ControlPlaySkinPartsItem& entry) {
    const auto& item = entry.Item();
    return item ? item->Key : std::string();
}

}  // namespace

// The one source of the clip names, used both when the groups are built and when they are set up.
// A value outside the three gives an empty name.
std::string_view PopupPlaySkinPartsSetting::ClipName(AnimationUiType type) {
    switch (type) {
        case AnimationUiType::CTR_PLAYSKINPART_SLOT: return "CTR_PLAYSKINPART_SLOT";
        case AnimationUiType::CTR_PLAYSKINPART_PARTS: return "CTR_PLAYSKINPART_PARTS";
        case AnimationUiType::CTR_BACKBUTTON: return "CTR_BACKBUTTON";
    }
    return {};
}

// ---- Creation and frames ----

void PopupPlaySkinPartsSetting::Awake() {
    // The controls are visible at first, so the button offers to hide them.
    if (ImageShowHide) ImageShowHide->SetSprite(SpriteHideUI);
    PartsPopupBind(ButtonBack, [this] { LoomTaskExtension::Run(ClosePlaySkinPartsPopup()); });
    PartsPopupBind(ButtonShowAllUI, [this] { LoomTaskExtension::Run(ShowAllUI()); });
    PartsPopupShow(ButtonShowAllUI.Get(), false);
    PartsPopupBind(ButtonHideAllUI, [this] { LoomTaskExtension::Run(HideAllUI()); });
    PartsPopupBind(ButtonSavePreset, [this] { LoomTaskExtension::Run(SavePreset(true)); });
    // The part is read at the moment of the click, not when the button is bound, so it is the one
    // chosen last. With nothing chosen the click does nothing.
    PartsPopupBind(ButtonObtain, [this] {
        if (currentSelectedPartItem && currentSelectedPartItem->Item()) LoomTaskExtension::Run(ObtainItem(*currentSelectedPartItem->Item()));
    });
    // The index is captured by value; a reference to i would be dead by the time of the click.
    for (size_t i = 0; i < ButtonPresetList.size(); ++i)
        PartsPopupBind(ButtonPresetList[i], [this, i] { LoomTaskExtension::Run(PresetChange(static_cast<int32_t>(i))); });
}

void PopupPlaySkinPartsSetting::Update() {
    Popup::Update();
    // Only the popup's own preview is driven from here. For a lent one isPanelBaseSelf is not set
    // by the set-up, so its notes are not updated from this place.
    if (isPanelBaseSelf && ControlIngamePanelBase) ControlIngamePanelBase->PanelUINoteUpdate();
}

// Every path that turns the blocker on must turn it off again, or the popup would take no more
// touches; the closing path alone leaves it on.
void PopupPlaySkinPartsSetting::SetPreventTouch(bool on) { PartsPopupShow(ImagePreventTouch.Get(), on); }

// ---- Opening and closing ----

engine::Task<void> PopupPlaySkinPartsSetting::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPlaySkinPartsSetting>> popupArgs) {
    const auto* args = dynamic_cast<const PopupPlaySkinPartsSettingArgs*>(popupArgs.get());
    return SetupCore(engine::Ref<PopupPlaySkinPartsSetting>(*this), args ? args->ingamePanelBase : nullptr);
}

engine::Task<void> PopupPlaySkinPartsSetting::SetupAsync(PopupPlaySkinPartsSettingArgs args) {
    return SetupCore(engine::Ref<PopupPlaySkinPartsSetting>(*this), args.ingamePanelBase);
}

// Touches stay blocked until the groups have faded in, so nothing can be chosen while the slots
// are still loading. The popup and the lent panel come in as Refs by value and are held in the
// coroutine itself.
engine::Task<void> PopupPlaySkinPartsSetting::SetupCore(engine::Ref<PopupPlaySkinPartsSetting> self, engine::Ref<ControlIngamePanel> lent) {
    if (!self) co_return;
    self->SetPreventTouch(true);
    // The index is cast straight to AnimationUiType, so the groups must have been added in the
    // order of that enum.
    for (size_t i = 0; i < self->AnimationList.size(); ++i)
        if (self->AnimationList[i]) self->AnimationList[i]->AnimationInit(0.0f, std::string(ClipName(static_cast<AnimationUiType>(i))), -1.0f);
    // A lent panel takes the place of the popup's own, which is hidden. From here on
    // ControlIngamePanelBase is the lent one, so parts tried in the popup are loaded into it.
    if (lent) {
        PartsPopupShow(self->ControlIngamePanelBase.Get(), false);
        self->ControlIngamePanelBase = lent;
    } else if (engine::Ref<ControlIngamePanel> preview = self->ControlIngamePanelBase) {
        self->isPanelBaseSelf = true;
        preview->SetPanelUserConfigs(UserConfigs::PanelVertical.Value());
        co_await preview->SetupPlaySkinUiAsync();
        if (!self) co_return;
        if (preview) {
            // Notes are released only after the parts are loaded, and their update then starts
            // afresh.
            preview->IsNoteReady = true;
            preview->ResetNoteUpdate();
        }
    }
    // The popup opens on the note parts. The fade waits for this, so the lists are filled before
    // they become visible.
    co_await self->RefreshSlot(ItemCategoryType::PLAY_NOTE);
    if (!self) co_return;
    co_await self->FadeAllUiAnimation(1.0f);
    if (self) self->SetPreventTouch(false);
}

// Offers to save first, while the popup can still be used. SavePreset gets false because the
// preview is set up again right below, whatever the answer was; a part that was only tried does
// not stay there. The popup closes after the fade-out.
engine::Task<void> PopupPlaySkinPartsSetting::ClosePlaySkinPartsPopup() {
    engine::Ref<PopupPlaySkinPartsSetting> self = this;
    co_await SavePreset(false);
    if (!self) co_return;
    SetPreventTouch(true);
    if (engine::Ref<ControlIngamePanel> preview = ControlIngamePanelBase) co_await preview->SetupPlaySkinUiAsync();
    if (!self) co_return;
    co_await FadeAllUiAnimation(-1.0f);
    if (self) Popup::Close();
}

// ---- Slots and the parts list ----

std::vector<::ControlPlaySkinPartsSlot*> PopupPlaySkinPartsSetting::SlotsInSetupOrder() const {
    return {PlaySkinPartsSlotPlayScouter.Get(),          PlaySkinPartsSlotPlayComboJudge.Get(), PlaySkinPartsSlotPlayGear.Get(),
            PlaySkinPartsSlotPlayNote.Get(),             PlaySkinPartsSlotPlayBackground.Get(), PlaySkinPartsSlotPlayPulseEffect.Get(),
            PlaySkinPartsSlotPlayOffsetSign.Get(),       PlaySkinPartsSlotPlaySpeedChangeMarker.Get(), PlaySkinPartsHitEffect.Get()};
}

::ControlPlaySkinPartsSlot* PopupPlaySkinPartsSetting::GetCurrentPlaySkinPartsSlot(ItemCategoryType category) const {
    switch (category) {
        case ItemCategoryType::PLAY_NOTE: return PlaySkinPartsSlotPlayNote.Get();
        case ItemCategoryType::PLAY_BACKGROUND: return PlaySkinPartsSlotPlayBackground.Get();
        case ItemCategoryType::PLAY_SCOUTER: return PlaySkinPartsSlotPlayScouter.Get();
        case ItemCategoryType::PLAY_COMBOJUDGE: return PlaySkinPartsSlotPlayComboJudge.Get();
        case ItemCategoryType::PLAY_GEAR: return PlaySkinPartsSlotPlayGear.Get();
        case ItemCategoryType::PLAY_PULSEEFFECT: return PlaySkinPartsSlotPlayPulseEffect.Get();
        case ItemCategoryType::PLAY_OFFSETSIGN: return PlaySkinPartsSlotPlayOffsetSign.Get();
        case ItemCategoryType::PLAY_SPEEDCHANGEMARKER: return PlaySkinPartsSlotPlaySpeedChangeMarker.Get();
        case ItemCategoryType::PLAY_HITEFFECT: return PlaySkinPartsHitEffect.Get();
        default:
            // A category without a slot is logged and gives null. LoadSelectItem then leaves out
            // the slot and goes on to the preview.
            Log::Error("no play-skin slot for category : {0}", static_cast<int32_t>(category));
            return nullptr;
    }
}

// Makes the three records equal. After this IsPartItemChanged is false and the preview is taken to
// show the stored parts.
void PopupPlaySkinPartsSetting::SetCurrentPlayPartsSlotKey() {
    SelectedPlaySkinInfo.SetUserPlaySkinInfo();
    UsedPlaySkinInfo.SetUserPlaySkinInfo();
    shownPlaySkinInfo = UsedPlaySkinInfo;
}

void PopupPlaySkinPartsSetting::ResetSelectedPlayPartsKey(ItemCategoryType category) {
    // FieldOf gives a pointer to the member that holds the category's key, so one line serves all
    // categories. For a category without such a field it is null and nothing is reset.
    if (std::string Models::PlaySkinInfo::*const field = Models::PlaySkinInfo::FieldOf(category))
        SelectedPlaySkinInfo.*field = UsedPlaySkinInfo.*field;
}

// Rereads the preset index and the three records, sets up the nine slots together, then loads the
// list of the given category. A selection not yet saved is lost here, so a caller that wants to
// keep it must save first.
engine::Task<void> PopupPlaySkinPartsSetting::RefreshSlot(ItemCategoryType category) {
    engine::Ref<PopupPlaySkinPartsSetting> self = this;
    // The stored setting is the source of the index, which is why PresetChange writes the setting
    // before it comes here.
    currentPresetIndex = UserConfigs::UserPlaySkinPresetIndex.Value();
    SetPresetButtonUI();
    SetCurrentPlayPartsSlotKey();
    std::vector<engine::Task<void>> slots;
    static constexpr ItemCategoryType kSlotCategories[] = {
        ItemCategoryType::PLAY_SCOUTER,     ItemCategoryType::PLAY_COMBOJUDGE, ItemCategoryType::PLAY_GEAR,
        ItemCategoryType::PLAY_NOTE,        ItemCategoryType::PLAY_BACKGROUND, ItemCategoryType::PLAY_PULSEEFFECT,
        ItemCategoryType::PLAY_OFFSETSIGN,  ItemCategoryType::PLAY_SPEEDCHANGEMARKER, ItemCategoryType::PLAY_HITEFFECT};
    const std::vector<::ControlPlaySkinPartsSlot*> ordered = SlotsInSetupOrder();
    // The tasks are collected and awaited as one, so the slots need not wait for each other.
    for (size_t i = 0; i < ordered.size(); ++i)
        slots.push_back(PartsPopupSetUpSlot(ordered[i], kSlotCategories[i], [this](Models::Item item) { SelectSlot(std::move(item)); }));
    engine::WhenAll all(std::move(slots));
    co_await all;
    if (!self) co_return;
    co_await LoadSlotPartsItem(category);
    if (!self) co_return;
    // Chooses the part in use, to fill the detail area and set the mark. When its key is the one
    // just read into the records, SelectItem stops before loading, as the preview is already taken
    // to show it.
    for (int32_t i = 0; i < currentItemMaxindex && static_cast<size_t>(i) < SkinPartsItemList.size(); ++i) {
        ::ControlPlaySkinPartsItem* entry = SkinPartsItemList[static_cast<size_t>(i)].Get();
        if (entry && entry->isUsed() && entry->Item()) {
            SelectItem(*entry->Item());
            break;
        }
    }
}

void PopupPlaySkinPartsSetting::SelectSlot(Models::Item item) {
    // A touch on the slot whose list is already open does nothing.
    if (item.Category != currentItemCategory) LoomTaskExtension::Run(LoadSelectSlot(std::move(item)));
}

engine::Task<void> PopupPlaySkinPartsSetting::LoadSelectSlot(Models::Item item) {
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    // After this wait the code touches only static functions, so the loading sign is taken away
    // even if the popup has gone.
    co_await LoadSlotPartsItem(item.Category);
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

engine::Task<void> PopupPlaySkinPartsSetting::LoadSlotPartsItem(ItemCategoryType category) {
    engine::Ref<PopupPlaySkinPartsSetting> self = this;
    // Set before the first wait, so a second touch on the same slot during loading is stopped by
    // SelectSlot.
    currentItemCategory = category;
    if (TextPartsTitle) TextPartsTitle->SetText(L::Get(engine::Format("word.{0}", ItemHelper::ItemCategoryToLocalizationKey(category))));
    currentPlaySkinPartsSlot = GetCurrentPlaySkinPartsSlot(category);
    co_await RefreshPartsItems(category);
    if (!self) co_return;
    // List entries are used again for other categories, so an old mark must be cleared before the
    // selected part of this one is marked.
    AllPartsItemUnSelected();
    SetSelectedItem();
}

// Fills the list for one category. Entries are kept and used again: the list grows when a category
// needs more and never shrinks. After a category with 12 parts, one with 5 sets up the first five
// entries and hides the other seven.
engine::Task<void> PopupPlaySkinPartsSetting::RefreshPartsItems(ItemCategoryType category) {
    const std::shared_ptr<User> user = Global::User();
    std::vector<Models::Item> kept;
    if (user && user->Items) {
        std::vector<std::pair<bool, const Models::Item*>> listed;
        for (const Models::Item& item : *user->Items)
            if (item.Category == category) listed.emplace_back(user->GetItemUnlocked(item.ItemID), &item);
        // Owned parts come first, then the lower Order; parts equal in both keep the order of the
        // item table. Say A is owned with Order 5, B is not owned with Order 1, and C is owned
        // with Order 2: the list reads C, A, B.
        std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
            if (a.first != b.first) return a.first;
            return a.second->Order < b.second->Order;
        });
        // Every part except a hidden one the player does not own, released or not.
        for (const auto& [owned, item] : listed)
            if (!item->IsHidden || owned) kept.push_back(*item);
    }
    std::vector<engine::Task<void>> setups;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i >= SkinPartsItemList.size()) {
            engine::GameObject* content = ScrollPlaySkinParts && ScrollPlaySkinParts->content ? &ScrollPlaySkinParts->content->GetGameObject() : nullptr;
            engine::Ref<engine::GameObject> copy =
                TemplatePlaySkinPartsItem ? engine::Instantiate(TemplatePlaySkinPartsItem->GetGameObject(), content) : nullptr;
            // Without a template no entry can be made, so the list ends here and shows only as
            // many parts as it has entries for.
            if (!copy) break;
            copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            copy->SetActive(false);
            SkinPartsItemList.emplace_back(copy->GetComponent<::ControlPlaySkinPartsItem>());
        }
        // The items in kept stay alive until the wait below is over, as the vector belongs to this
        // coroutine.
        if (::ControlPlaySkinPartsItem* entry = SkinPartsItemList[i].Get())
            setups.push_back(entry->SetupAsync(kept[i], [this](Models::Item item) { SelectItem(std::move(item)); }));
    }
    for (size_t i = 0; i < SkinPartsItemList.size(); ++i) PartsPopupShow(SkinPartsItemList[i].Get(), i < kept.size());
    // Counts the entries that really stand for a part. If 8 parts are kept but only 3 entries
    // exist, it is 3, and later loops do not run past the list.
    currentItemMaxindex = static_cast<int32_t>(std::min(kept.size(), SkinPartsItemList.size()));
    engine::WhenAll all(std::move(setups));
    // No member is used after this wait, so no Ref to the popup is needed here; callers test their
    // own.
    co_await all;
}

void PopupPlaySkinPartsSetting::SetSelectedItem() {
    for (int32_t i = 0; i < currentItemMaxindex && static_cast<size_t>(i) < SkinPartsItemList.size(); ++i) {
        ::ControlPlaySkinPartsItem* entry = SkinPartsItemList[static_cast<size_t>(i)].Get();
        if (!entry || !entry->Item()) continue;
        // The mark follows the selection and not the stored part, so a choice that is not yet
        // saved is still marked after changing category and coming back.
        if (entry->Item()->Key == SelectedPlaySkinInfo.GetPlayPartsKey(entry->Item()->Category)) entry->SetItemUISelected(true);
        entry->GetGameObject().SetActive(true);
    }
}

void PopupPlaySkinPartsSetting::AllPartsItemUnSelected() {
    for (const auto& entry : SkinPartsItemList)
        if (entry) entry->SetItemUISelected(false);
}

void PopupPlaySkinPartsSetting::SetCurrentPartItem(const Models::Item& item) {
    // Cleared first, so a part that is not in the list leaves no older entry behind for the obtain
    // button to act on.
    currentSelectedPartItem = nullptr;
    for (const auto& entry : SkinPartsItemList)
        if (entry && PartsPopupKeyOf(*entry) == item.Key) {
            currentSelectedPartItem = entry;
            break;
        }
}

// ---- Touching a part ----

void PopupPlaySkinPartsSetting::SetPartItemSelectedUI(const Models::Item& item) {
    const bool owned = PartsPopupOwns(item, false);
    if (!owned && TextObtain) TextObtain->SetText(ItemHelper::GetIsGetItemDescriptionString(item));
    if (TextDescription) TextDescription->SetText(item.Description());
    PartsPopupShow(ButtonObtain.Get(), !owned);
    if (ImageButtonObtain) ImageButtonObtain->SetSprite(ItemHelper::IsCanMoveObtainTarget(item) ? SpriteButtonApply : SpriteButtonDisable);
    if (ImageButtonSavePreset) ImageButtonSavePreset->SetSprite(IsPartItemChanged() ? SpriteButtonApply : SpriteButtonDisable);
}

// Handles a touched part. An owned one becomes the selection and goes into the slot. One not owned
// is only tried: the category falls back to the stored key, the slot shows the part in use, and
// the preview alone shows the new one. Example with A stored: touching the owned B selects B and
// the save button lights up; touching C, not owned, sets the selection back to A, and there is
// nothing to save.
void PopupPlaySkinPartsSetting::SelectItem(Models::Item item) {
    // Read before the branches below change the selection, as the test further down needs the old
    // key.
    const std::string remembered = SelectedPlaySkinInfo.GetPlayPartsKey(item.Category);
    std::optional<Models::Item> slotItem;
    if (PartsPopupOwns(item, true)) {
        SelectedPlaySkinInfo.SetPlayPartsKey(item);
        slotItem = item;
    } else {
        ResetSelectedPlayPartsKey(item.Category);
        if (const Models::Item* stored = PlaySkinPartsHelper::GetPlaySkinUserItem(currentItemCategory)) slotItem = *stored;
    }
    SetPartItemSelectedUI(item);
    SetCurrentPartItem(item);
    AllPartsItemUnSelected();
    if (currentSelectedPartItem) currentSelectedPartItem->SetItemUISelected(true);
    // A part tried before may still be on the preview while the selection already holds this one.
    const bool shown = Util::StringEqualsOrdinalIgnoreCase(shownPlaySkinInfo.GetPlayPartsKey(item.Category), item.Key);
    // Loading is left out only if the part was both selected and on the preview. After trying C
    // the selection is A again while the preview has C, so touching A must still load it.
    if (Util::StringEqualsOrdinalIgnoreCase(remembered, item.Key) && shown) return;
    // Noted before the load starts, so a second touch on the same owned part during loading does
    // not start another.
    shownPlaySkinInfo.SetPlayPartsKey(item);
    LoomTaskExtension::Run(LoadSelectItem(std::move(slotItem), std::move(item)));
}

engine::Task<void> PopupPlaySkinPartsSetting::LoadSelectItem(std::optional<Models::Item> slotItem, Models::Item loadParts) {
    engine::Ref<PopupPlaySkinPartsSetting> self = this;
    // The slot is held in a Ref of its own, since the current slot can change while this one is
    // being set up. The slot is done first, then the preview.
    if (engine::Ref<::ControlPlaySkinPartsSlot> slot = currentPlaySkinPartsSlot) {
        std::shared_ptr<const Models::Item> shown = slotItem ? std::make_shared<const Models::Item>(*slotItem) : nullptr;
        co_await static_cast<ControlEquipmentSlotItem&>(*slot).SetupAsync(std::move(shown));
        if (!self) co_return;
    }
    co_await LoadParts(std::move(loadParts));
}

engine::Task<void> PopupPlaySkinPartsSetting::LoadParts(Models::Item item) {
    engine::Ref<ControlIngamePanel> preview = ControlIngamePanelBase;
    if (!preview) co_return;
    // Notes are held back while the part is being exchanged and let go after the load. The panel
    // is tested again then, as it may have gone in the meantime.
    preview->IsNoteReady = false;
    preview->ResetNoteUpdate();
    co_await preview->UIPlayPartsLoad(static_cast<int32_t>(item.Category), item.Key);
    if (preview) preview->IsNoteReady = true;
}

engine::Task<void> PopupPlaySkinPartsSetting::ObtainItem(Models::Item item) {
    engine::Ref<PopupPlaySkinPartsSetting> self = this;
    // The callback holds a Ref and not the bare popup, because the answer may come after the popup
    // has closed.
    co_await ItemHelper::ObtainCategoryAskAndResult(std::move(item), [self] {
        if (self) self->RefreshAfterObtain();
    });
}

// Loads the open category again, so a part just obtained gets its new place among the owned ones.
// The selection itself is not changed.
void PopupPlaySkinPartsSetting::RefreshAfterObtain() { LoomTaskExtension::Run(LoadSlotPartsItem(currentItemCategory)); }

// Parts that were only tried do not count, as SelectItem puts their category back to the stored
// key.
bool PopupPlaySkinPartsSetting::IsPartItemChanged() const { return !PartsPopupSameKeys(SelectedPlaySkinInfo, UsedPlaySkinInfo); }

// ---- Presets ----

void PopupPlaySkinPartsSetting::SetPresetButtonUI() {
    // An index that matches no button leaves all of them unselected.
    for (size_t i = 0; i < ImageButtonPresetList.size(); ++i)
        if (ImageButtonPresetList[i])
            ImageButtonPresetList[i]->SetSprite(static_cast<int32_t>(i) == currentPresetIndex ? SpritePresetSelected : SpritePresetUnSelected);
}

// Asks, then stores the selection under the current preset. It returns at once if nothing has
// changed, so callers need not check. Pass false when the caller sets the preview up again itself,
// as closing and changing the preset do.
engine::Task<void> PopupPlaySkinPartsSetting::SavePreset(bool refreshPanelBase) {
    engine::Ref<PopupPlaySkinPartsSetting> self = this;
    if (!IsPartItemChanged()) co_return;
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.livecontrol.savedecoyesno")), true,
                                                             IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    // No popup, or any answer but yes, ends here with the selection as it was.
    if (!self || !question.Popup() || !question.Popup()->Result) co_return;
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    auto save = user->UpdateUserPlaySkinPreset(SelectedPlaySkinInfo, currentPresetIndex);
    const std::pair<bool, std::string> outcome = co_await save;
    if (self && !outcome.first) {
        // The stored preset is unchanged: the selection and the preview stay for another try.
        SceneManager::SetLoading(false, LoadingType::BASIC);
        // The loading sign is taken away before the alert is shown, and the second value of the
        // outcome is the text of the alert.
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(outcome.second), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        co_return;
    }
    if (self) {
        SetCurrentPlayPartsSlotKey();
        // Runs after the store has succeeded, so the slots and records are read from the new state
        // and the save button goes dark again.
        co_await RefreshSlot(currentItemCategory);
        if (self) co_await RefreshPartsItems(currentItemCategory);
        engine::Ref<ControlIngamePanel> preview = self ? ControlIngamePanelBase : nullptr;
        if (refreshPanelBase && preview) co_await preview->SetupPlaySkinUiAsync();
    }
    // Also reached when the popup has gone during the save; the loading sign does not belong to
    // the popup and must be cleared anyway.
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

engine::Task<void> PopupPlaySkinPartsSetting::PresetChange(int32_t index) {
    engine::Ref<PopupPlaySkinPartsSetting> self = this;
    if (index == currentPresetIndex) co_return;
    // Must come before the index is written, because SavePreset stores under currentPresetIndex,
    // still the old preset here. If the player says no, the edits are dropped when RefreshSlot
    // reads the records again.
    co_await SavePreset(false);
    if (!self) co_return;
    UserConfigs::UserPlaySkinPresetIndex.SetValue(index);
    // Presets count from 0 inside and from 1 on screen: index 2 is announced as 3. The toast is
    // started and not waited for.
    LoomTaskExtension::Run(ToastMessageManager::ToastMessageNormal(ToastMessage(L::Get("global.presetsaveindex", index + 1), 0.2f)));
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    co_await RefreshSlot(currentItemCategory);
    // If the popup has gone there is no preview to set up, but the loading sign is still cleared
    // below.
    engine::Ref<ControlIngamePanel> preview = self ? ControlIngamePanelBase : nullptr;
    if (preview) co_await preview->SetupPlaySkinUiAsync();
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

// ---- Showing and hiding the controls ----

engine::Task<void> PopupPlaySkinPartsSetting::FadeAllUiAnimation(float timeSpeed) {
    engine::Ref<PopupPlaySkinPartsSetting> self = this;
    // A copy, because the popup and its list may go away during the delays. The empty case must
    // leave here, as back() needs at least one element.
    const std::vector<engine::Ref<::AnimationController>> groups = AnimationList;
    if (groups.empty()) co_return;
    for (size_t i = 0; i + 1 < groups.size(); ++i) {
        if (groups[i]) LoomTaskExtension::Run(groups[i]->Play(timeSpeed, "", true, nullptr));
        co_await engine::Delay(waitAnimationTime);
        if (!self) co_return;
    }
    if (groups.back()) co_await groups.back()->Play(timeSpeed, "", true, nullptr);
}

// Plays the groups together, unlike FadeAllUiAnimation, and ends when the slowest is done.
engine::Task<void> PopupPlaySkinPartsSetting::PlayAllUiAnimation(float timeSpeed) {
    std::vector<engine::Task<void>> plays;
    for (const auto& group : AnimationList)
        if (group) plays.push_back(group->Play(timeSpeed, "", true, nullptr));
    engine::WhenAll all(std::move(plays));
    co_await all;
}

engine::Task<void> PopupPlaySkinPartsSetting::HideAllUI() {
    engine::Ref<PopupPlaySkinPartsSetting> self = this;
    SetPreventTouch(true);
    if (ImageShowHide) ImageShowHide->SetSprite(SpriteShowUI);
    // The button normally lives in the parts group. It is moved out before the fade, or it would
    // vanish together with that group.
    PartsPopupMoveUnder(ButtonHideAllUI, RectShowHide);
    co_await PlayAllUiAnimation(-1.0f);
    if (!self) co_return;
    // Shown only after the fade, so the controls cannot be called back halfway through.
    PartsPopupShow(ButtonShowAllUI.Get(), true);
    SetPreventTouch(false);
}

engine::Task<void> PopupPlaySkinPartsSetting::ShowAllUI() {
    engine::Ref<PopupPlaySkinPartsSetting> self = this;
    // The reverse of HideAllUI. The show button goes first, so it cannot be pressed twice.
    PartsPopupShow(ButtonShowAllUI.Get(), false);
    SetPreventTouch(true);
    if (ImageShowHide) ImageShowHide->SetSprite(SpriteHideUI);
    co_await PlayAllUiAnimation(1.0f);
    if (!self) co_return;
    // Moved back only when the parts group is fully visible; earlier, the button would fade in
    // with the group and seem to blink.
    PartsPopupMoveUnder(ButtonHideAllUI, RectShowHideParts);
    SetPreventTouch(false);
}

}  // namespace Tonvale::UI
