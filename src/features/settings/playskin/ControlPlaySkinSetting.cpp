// The play-skin panel: the slots, the parts list of one category, the touched part's detail, the presets
// and their save over the preview field.
#include "features/settings/playskin/ControlPlaySkinSetting.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/playskin/ControlPlaySkinParts.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"
#include "play/field/view/ControlIngamePanel.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using Models::Item;
using Models::ItemCategoryType;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

void SkinPanelShow(engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

// Without a user nothing counts as owned, so parts then show as obtainable and cannot be picked
// for a preset. `byKey` chooses between lookup by key and lookup by ItemID.
bool SkinPanelOwned(const Item& item, bool byKey) {
    const auto user = Global::User();
    if (!user) return false;
    return byKey ? user->GetItemUnlocked(std::string_view(item.Key)) : user->GetItemUnlocked(item.ItemID);
}

// Ordinal comparison ignoring ASCII case.
bool SkinPanelSameKey(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from `b` as `a`
    // has. The cast to unsigned char is needed since std::tolower is undefined for negative char
    // values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The description's "\n" sequences as line breaks.
std::string SkinPanelDescription(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash and the n after it are two characters in the text; both are consumed and one
        // line break is written, so four characters such as A\nB come out as three. A backslash at
        // the very end is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// IsPartItemChanged walks this list too: a category missing here would neither have its slot set
// up nor count as an unsaved change.
constexpr ItemCategoryType kSkinPanelSlotOrder[] = {
    ItemCategoryType::PLAY_SCOUTER,    ItemCategoryType::PLAY_COMBOJUDGE, ItemCategoryType::PLAY_GEAR,
    ItemCategoryType::PLAY_NOTE,       ItemCategoryType::PLAY_BACKGROUND, ItemCategoryType::PLAY_PULSEEFFECT,
    ItemCategoryType::PLAY_OFFSETSIGN, ItemCategoryType::PLAY_SPEEDCHANGEMARKER, ItemCategoryType::PLAY_HITEFFECT};

}  // namespace

void ControlPlaySkinSetting::RunPlaySkinTask(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task)); }

void ControlPlaySkinSetting::SetPlaySkinBlocker(bool on) {
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(on);
}

void ControlPlaySkinSetting::SetGroupsTouchable(bool touchable) {
    for (const auto& group : AnimationList)
        if (group)
            if (auto* canvasGroup = group->GetGameObject().GetComponent<engine::CanvasGroup>()) canvasGroup->blocksRaycasts = touchable;
}

// ---- Panel ----

void ControlPlaySkinSetting::UiInit() {
    if (ButtonShowAllUI) {
        ButtonShowAllUI->onClick.AddListener([this] { RunPlaySkinTask(ShowAllUI()); });
        // The button that brings the controls back starts hidden; HideAllUI shows it and ShowAllUI
        // hides it again.
        SkinPanelShow(ButtonShowAllUI.Get(), false);
    }
    if (ButtonHideAllUI) ButtonHideAllUI->onClick.AddListener([this] { RunPlaySkinTask(HideAllUI()); });
    if (ButtonSavePreset) ButtonSavePreset->onClick.AddListener([this] { RunPlaySkinTask(SavePreset(true)); });
    if (ButtonObtain)
        ButtonObtain->onClick.AddListener([this] {
            if (currentSelectedPartItem && currentSelectedPartItem->Item()) SelectItemAction(*currentSelectedPartItem->Item());
        });
    // The index is captured by value, so each button keeps its own preset number after the loop
    // ends.
    for (size_t i = 0; i < ButtonPresetList.size(); ++i)
        if (ButtonPresetList[i])
            ButtonPresetList[i]->onClick.AddListener([this, i] { RunPlaySkinTask(PresetChange(static_cast<int32_t>(i))); });
    // Groups and animation names are matched by position, and the shorter of the two lists sets
    // the limit.
    for (size_t i = 0; i < AnimationList.size() && i < std::size(AnimationUiTypeNames); ++i)
        if (AnimationList[i]) AnimationList[i]->AnimationInit(0.0f, std::string(AnimationUiTypeNames[i]), -1.0f);
    // The groups stay closed to touches until a fade-in or ShowAllUI opens them.
    SetGroupsTouchable(false);
}

engine::Task<void> ControlPlaySkinSetting::SetupAsync() { co_await RefreshSlot(ItemCategoryType::PLAY_NOTE); }

engine::Task<void> ControlPlaySkinSetting::FadeUI(bool isOn) { co_await FadeAllUiAnimation(isOn ? 1.0f : -1.0f); }

engine::Task<void> ControlPlaySkinSetting::SettingFinish() { co_await SavePreset(true); }

engine::Task<void> ControlPlaySkinSetting::FadeAllUiAnimation(float timeSpeed) {
    engine::Ref<ControlPlaySkinSetting> self = this;
    // The list is copied because the loop runs across waits in which the component can be
    // destroyed, and the copy stays with the coroutine.
    const std::vector<engine::Ref<::AnimationController>> groups = AnimationList;
    if (groups.empty()) co_return;
    // Hidden controls let the touches through to the panel shown instead.
    if (timeSpeed > 0.0f) SetGroupsTouchable(true);
    // Starts are staggered: with three groups the second begins one waitAnimationTime after the
    // first and the third after two. Only the last is awaited, so this returns when the last
    // group's animation is over.
    for (size_t i = 0; i + 1 < groups.size(); ++i) {
        if (groups[i]) RunPlaySkinTask(groups[i]->Play(timeSpeed, "", true, nullptr));
        co_await engine::Delay(waitAnimationTime);
        if (!self) co_return;
    }
    if (groups.back()) {
        engine::Task<void> last = groups.back()->Play(timeSpeed, "", true, nullptr);
        co_await last;
    }
    // On the way out the touches are withdrawn last, and on the way in they are granted first.
    if (self && timeSpeed < 0.0f) SetGroupsTouchable(false);
}

// ---- Slots and list ----

engine::Task<void> ControlPlaySkinSetting::RefreshSlot(ItemCategoryType category) {
    // Rebuilds the panel from the stored preset: index and buttons, the three skin records, all
    // slots together, then the list of `category`, and last the entry in use is selected. The
    // records are refilled, so unsaved picks are lost here.
    engine::Ref<ControlPlaySkinSetting> self = this;
    currentPresetIndex = UserConfigs::UserPlaySkinPresetIndex.Value();
    SetPresetButtonUI();
    SetCurrentPlayPartsSlotKey();
    std::vector<engine::Task<void>> setups;
    for (ItemCategoryType slotCategory : kSkinPanelSlotOrder)
        if (engine::Ref<::ControlPlaySkinPartsSlot> slot = GetCurrentPlaySkinPartsSlot(slotCategory))
            setups.push_back(slot->SetupAsync(slotCategory, [this](Item item) { SelectSlot(item); }));
    engine::WhenAll slotsReady(std::move(setups));
    co_await slotsReady;
    if (!self) co_return;
    co_await LoadSlotPartsItem(category);
    if (!self) co_return;
    // Rows past currentItemMaxindex are left over from a longer list and may still hold old items,
    // so the loop must stop there as well as at the pool's end.
    for (int32_t i = 0; i < currentItemMaxindex && i < static_cast<int32_t>(SkinPartsItemList.size()); ++i) {
        const engine::Ref<::ControlPlaySkinPartsItem>& entry = SkinPartsItemList[static_cast<size_t>(i)];
        if (entry && entry->isUsed() && entry->Item()) {
            SelectItem(*entry->Item());
            break;
        }
    }
}

void ControlPlaySkinSetting::SetCurrentPlayPartsSlotKey() {
    // Selected holds the owned picks not yet saved, Visual what the preview shows and Used what is
    // stored. Filling all three the same way leaves IsPartItemChanged with no difference to
    // report.
    SelectedPlaySkinInfo.SetUserPlaySkinInfo();
    VisualPlaySkinInfo.SetUserPlaySkinInfo();
    UsedPlaySkinInfo.SetUserPlaySkinInfo();
}

void ControlPlaySkinSetting::ResetSelectedPlayPartsKey(ItemCategoryType category) {
    // Drops the pending pick of one category; a category without a field in the record changes
    // nothing.
    if (auto field = Models::PlaySkinInfo::FieldOf(category)) SelectedPlaySkinInfo.*field = UsedPlaySkinInfo.*field;
}

void ControlPlaySkinSetting::SetPresetButtonUI() {
    for (size_t i = 0; i < ImageButtonPresetList.size(); ++i) {
        const engine::Ref<engine::Image>& face = ImageButtonPresetList[i];
        if (!face) continue;
        const bool chosen = static_cast<int32_t>(i) == currentPresetIndex;
        face->SetSprite(chosen ? SpritePresetSelected : SpritePresetUnSelected);
        face->color = chosen ? SelectPresetButtonColor : engine::Color::White();
    }
}

void ControlPlaySkinSetting::SelectSlot(const Item& item) {
    // Touching the slot whose list is already open starts no reload.
    if (item.Category != currentItemCategory) RunPlaySkinTask(LoadSelectSlot(item));
}

// The item is taken by value because the task can outlive the call in SelectSlot, whose argument
// is only a reference.
engine::Task<void> ControlPlaySkinSetting::LoadSelectSlot(Item item) {
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    co_await LoadSlotPartsItem(item.Category);
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

engine::Task<void> ControlPlaySkinSetting::LoadSlotPartsItem(ItemCategoryType category) {
    engine::Ref<ControlPlaySkinSetting> self = this;
    // Set before the first wait, so a touch on the same slot during the load is already recognised
    // by SelectSlot.
    currentItemCategory = category;
    if (LabelPartsTitle) LabelPartsTitle->SetText(L::Get(engine::Format("word.{0}", ItemHelper::ItemCategoryToLocalizationKey(category))));
    if (currentPlaySkinPartsSlot) currentPlaySkinPartsSlot->SetSelectedUI(false);
    currentPlaySkinPartsSlot = GetCurrentPlaySkinPartsSlot(category);
    if (currentPlaySkinPartsSlot) currentPlaySkinPartsSlot->SetSelectedUI(true);
    co_await RefreshPartsItems(category);
    if (!self) co_return;
    AllPartsItemUnSelected();
    SetSelectedItem();
}

engine::Task<void> ControlPlaySkinSetting::RefreshPartsItems(ItemCategoryType category) {
    const auto user = Global::User();
    std::vector<std::pair<Item, bool>> listed;
    if (user && user->Items)
        for (const Item& item : *user->Items)
            if (item.Category == category) listed.emplace_back(item, user->GetItemUnlocked(std::string_view(item.Key)));
    // Owned parts come first, then lower Order: an owned part with Order 5 precedes an unowned one
    // with Order 1. The stable sort leaves ties in the order of the user's list.
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second) return a.second;
        return a.first.Order < b.first.Order;
    });
    // Unreleased parts are dropped even when owned, hidden ones only while not owned.
    std::erase_if(listed, [](const auto& entry) { return !entry.first.IsReleased() || (entry.first.IsHidden && !entry.second); });

    std::vector<engine::Task<void>> setups;
    for (size_t n = 0; n < listed.size(); ++n) {
        // Rows are a pool: item n goes into row n, and a new row is made only when the pool is too
        // short.
        if (n >= SkinPartsItemList.size()) {
            engine::Ref<::ControlPlaySkinPartsItem> made;
            if (TemplatePlaySkinPartsItem) {
                engine::GameObject* content = ScrollPlaySkinParts && ScrollPlaySkinParts->content ? &ScrollPlaySkinParts->content->GetGameObject()
                                                                                                    : &GetGameObject();
                engine::Ref<engine::GameObject> object = engine::Instantiate(TemplatePlaySkinPartsItem->GetGameObject(), content);
                if (object) {
                    object->GetTransform().SetLocalScale(engine::Vector3::One());
                    object->SetActive(false);
                    made = object->GetComponent<::ControlPlaySkinPartsItem>();
                }
            }
            // An empty reference is added too if no row could be made; without it the index n
            // below would pass the end.
            SkinPartsItemList.push_back(made);
        }
        if (const engine::Ref<::ControlPlaySkinPartsItem>& entry = SkinPartsItemList[n])
            setups.push_back(entry->SetupAsync(listed[n].first, [this](Item item) { SelectItem(item); }));
    }
    // With 12 rows and 8 parts, rows 8 to 11 are hidden and kept for a longer list.
    for (size_t i = 0; i < SkinPartsItemList.size(); ++i) SkinPanelShow(SkinPartsItemList[i].Get(), i < listed.size());
    currentItemMaxindex = static_cast<int32_t>(listed.size());
    engine::WhenAll entriesReady(std::move(setups));
    co_await entriesReady;
}

void ControlPlaySkinSetting::SetSelectedItem() {
    for (int32_t i = 0; i < currentItemMaxindex && i < static_cast<int32_t>(SkinPartsItemList.size()); ++i) {
        const engine::Ref<::ControlPlaySkinPartsItem>& entry = SkinPartsItemList[static_cast<size_t>(i)];
        if (!entry) continue;
        // The comparison uses the pending selection, so a pick not yet saved is marked again after
        // a visit to another category.
        if (entry->Item() && entry->Item()->Key == SelectedPlaySkinInfo.GetPlayPartsKey(entry->Item()->Category)) {
            entry->SetItemUISelected(true);
            SetPartItemSelectedUI(*entry->Item());
        }
        SkinPanelShow(entry.Get(), true);
    }
}

void ControlPlaySkinSetting::AllPartsItemUnSelected() {
    for (const auto& entry : SkinPartsItemList)
        if (entry) entry->SetItemUISelected(false);
}

void ControlPlaySkinSetting::SetCurrentPartItem(const Item& item) {
    // Cleared first, so an item that is not listed leaves no current part and the obtain button
    // then does nothing.
    currentSelectedPartItem = nullptr;
    for (int32_t i = 0; i < currentItemMaxindex && i < static_cast<int32_t>(SkinPartsItemList.size()); ++i) {
        const engine::Ref<::ControlPlaySkinPartsItem>& entry = SkinPartsItemList[static_cast<size_t>(i)];
        if (entry && entry->Item() && entry->Item()->Key == item.Key) {
            currentSelectedPartItem = entry;
            return;
        }
    }
}

// ---- The touched part ----

void ControlPlaySkinSetting::SetPartItemSelectedUI(const Item& item) {
    const bool owned = SkinPanelOwned(item, false);
    if (!owned && LabelObtain) LabelObtain->SetText(ItemHelper::GetIsGetItemDescriptionString(item));
    if (LabelItemTitle) LabelItemTitle->SetText(item.Name());
    if (LabelDescription) LabelDescription->SetText(SkinPanelDescription(item.Description()));
    SkinPanelShow(ButtonObtain.Get(), !owned);
    if (ImageButtonObtain) ImageButtonObtain->SetSprite(ItemHelper::IsCanMoveObtainTarget(item) ? SpriteBtnPurple : SpriteBtnDisable);
    // SelectItem stores the new pick before it calls this method; in the other order the save
    // button would show the state before the touch.
    if (ImageButtonSavePreset) ImageButtonSavePreset->SetSprite(IsPartItemChanged() ? SpriteBtnPurple : SpriteBtnDisable);
    if (RebuildDescription) RunPlaySkinTask(RebuildDescription->RebuildAsync());
    if (ScrollDescription) ScrollDescription->SetVerticalNormalizedPosition(0.0f);
}

void ControlPlaySkinSetting::SelectItem(const Item& item) {
    // An owned part becomes the pending pick and goes into the slot; an unowned one is only
    // previewed. After owned A, touching unowned B shows B on the field while A remains what a
    // save would store.
    const bool owned = SkinPanelOwned(item, true);
    std::shared_ptr<const Item> slotItem;
    if (owned) {
        SelectedPlaySkinInfo.SetPlayPartsKey(item);
        slotItem = std::make_shared<const Item>(item);
    }
    SetPartItemSelectedUI(item);
    SetCurrentPartItem(item);
    AllPartsItemUnSelected();
    if (currentSelectedPartItem) currentSelectedPartItem->SetItemUISelected(true);

    std::shared_ptr<const Item> previewItem;
    // The field already shows this part, so it is not loaded again; an owned one still goes on
    // without a preview item, because the slot may show another part.
    if (SkinPanelSameKey(VisualPlaySkinInfo.GetPlayPartsKey(item.Category), item.Key)) {
        if (!owned) return;
    } else {
        VisualPlaySkinInfo.SetPlayPartsKey(item);
        previewItem = std::make_shared<const Item>(item);
    }
    RunPlaySkinTask(LoadSelectItem(std::move(slotItem), std::move(previewItem)));
}

engine::Task<void> ControlPlaySkinSetting::LoadSelectItem(std::shared_ptr<const Item> slotItem, std::shared_ptr<const Item> loadParts) {
    engine::Ref<ControlPlaySkinSetting> self = this;
    // The blocker stays on until the slot and then the field have finished loading.
    SetPlaySkinBlocker(true);
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    if (slotItem && currentPlaySkinPartsSlot) {
        engine::Ref<::ControlPlaySkinPartsSlot> slot = currentPlaySkinPartsSlot;
        // The cast selects the overload that takes an item; the one with a category would look up
        // the part in use again and replace the callback.
        engine::Task<void> setup = static_cast<ControlEquipmentSlotItem&>(*slot).SetupAsync(slotItem);
        co_await setup;
    }
    if (self && loadParts) {
        engine::Task<void> load = LoadParts(*loadParts);
        co_await load;
    }
    // The loading display belongs to the scene, so it is taken down even if the panel is gone; the
    // blocker is a member and needs the test.
    SceneManager::SetLoading(false, LoadingType::BASIC);
    if (self) SetPlaySkinBlocker(false);
}

engine::Task<void> ControlPlaySkinSetting::LoadParts(Item item) {
    engine::Ref<ControlIngamePanel> preview = ControlIngamePanelBase;
    if (!preview) co_return;
    // The flag is down while parts are exchanged and goes up again only if the field still exists
    // after the load.
    preview->IsNoteReady = false;
    preview->ResetNoteUpdate();
    engine::Task<void> load = preview->UIPlayPartsLoad(static_cast<int32_t>(item.Category), item.Key);
    co_await load;
    if (preview) preview->IsNoteReady = true;
}

// ---- Obtaining ----

void ControlPlaySkinSetting::SelectItemAction(const Item& item) {
    SceneManager::PlaySfx("sfx/sfx_cons_tab");
    RunPlaySkinTask(ObtainItem(item));
}

engine::Task<void> ControlPlaySkinSetting::ObtainItem(Item item) {
    engine::Ref<ControlPlaySkinSetting> self = this;
    // The callback carries its own reference to the panel and tests it, because the panel may be
    // gone when it runs.
    engine::Task<void> obtain = ItemHelper::ObtainCategoryAskAndResult(std::move(item), [self] {
        if (self) self->RefreshAfterObtain();
    });
    co_await obtain;
}

// Listing the category again reads ownership afresh, which moves a newly obtained part up among
// the owned ones.
void ControlPlaySkinSetting::RefreshAfterObtain() { RunPlaySkinTask(LoadSlotPartsItem(currentItemCategory)); }

// ---- Presets ----

bool ControlPlaySkinSetting::IsPartItemChanged() const {
    for (ItemCategoryType category : kSkinPanelSlotOrder)
        if (SelectedPlaySkinInfo.GetPlayPartsKey(category) != UsedPlaySkinInfo.GetPlayPartsKey(category)) return true;
    return false;
}

engine::Ref<::ControlPlaySkinPartsSlot> ControlPlaySkinSetting::GetCurrentPlaySkinPartsSlot(ItemCategoryType category) const {
    switch (category) {
        case ItemCategoryType::PLAY_NOTE: return PlaySkinPartsSlotPlayNote;
        case ItemCategoryType::PLAY_HITEFFECT: return PlaySkinPartsHitEffect;
        case ItemCategoryType::PLAY_GEAR: return PlaySkinPartsSlotPlayGear;
        case ItemCategoryType::PLAY_BACKGROUND: return PlaySkinPartsSlotPlayBackground;
        case ItemCategoryType::PLAY_PULSEEFFECT: return PlaySkinPartsSlotPlayPulseEffect;
        case ItemCategoryType::PLAY_SCOUTER: return PlaySkinPartsSlotPlayScouter;
        case ItemCategoryType::PLAY_COMBOJUDGE: return PlaySkinPartsSlotPlayComboJudge;
        case ItemCategoryType::PLAY_OFFSETSIGN: return PlaySkinPartsSlotPlayOffsetSign;
        case ItemCategoryType::PLAY_SPEEDCHANGEMARKER: return PlaySkinPartsSlotPlaySpeedChangeMarker;
        // A category without a slot is logged and gives null, which both callers test for.
        default: Log::Error("no play-skin slot for category {0}", static_cast<int32_t>(category)); return nullptr;
    }
}

engine::Task<void> ControlPlaySkinSetting::SavePreset(bool refreshPanelBase) { co_await TrySavePreset(refreshPanelBase); }

engine::Task<bool> ControlPlaySkinSetting::TrySavePreset(bool refreshPanelBase) {
    // True means the caller may go on: nothing had changed, the player declined, or the save
    // worked. False means the save failed, or the panel was gone once the question or the save
    // returned.
    if (!IsPartItemChanged()) co_return true;
    engine::Ref<ControlPlaySkinSetting> self = this;
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.livecontrol.savedecoyesno")), true,
                                                             IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    if (!self) co_return false;
    // Declining leaves the pending picks in place; in PresetChange the RefreshSlot that follows
    // discards them.
    if (!question.Popup() || !question.Popup()->Result) co_return true;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    const auto user = Global::User();
    // Starts as a failure, so having no user takes the same path as a rejected save.
    std::pair<bool, std::string> outcome{false, std::string()};
    if (user) {
        auto save = user->UpdateUserPlaySkinPreset(SelectedPlaySkinInfo, currentPresetIndex);
        outcome = co_await save;
    }
    if (!self) {
        SceneManager::SetLoading(false, LoadingType::BASIC);
        co_return false;
    }
    if (!outcome.first) {
        // The stored preset is unchanged: the selection and the preview stay for another try.
        SceneManager::SetLoading(false, LoadingType::BASIC);
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(outcome.second), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        co_return false;
    }
    SetCurrentPlayPartsSlotKey();
    co_await RefreshSlot(currentItemCategory);
    if (self) co_await RefreshPartsItems(currentItemCategory);
    // PresetChange passes false because it rebuilds the field itself once the new preset is
    // active.
    if (self && refreshPanelBase) {
        if (engine::Ref<ControlIngamePanel> preview = ControlIngamePanelBase) {
            preview->IsNoteReady = false;
            preview->ResetNoteUpdate();
            co_await preview->SetupPlaySkinUiAsync();
            if (preview) preview->IsNoteReady = true;
        }
    }
    SceneManager::SetLoading(false, LoadingType::BASIC);
    co_return true;
}

engine::Task<void> ControlPlaySkinSetting::PresetChange(int32_t index) {
    if (index == currentPresetIndex) co_return;
    engine::Ref<ControlPlaySkinSetting> self = this;
    // The sound is for a switch made without a question; with unsaved picks the save popup comes
    // up instead.
    if (!IsPartItemChanged()) SceneManager::PlaySfx("sfx/sfx_deco_out");
    const bool saved = co_await TrySavePreset(false);
    // A refused save keeps the preset being edited.
    if (!self || !saved) co_return;
    engine::Ref<ControlIngamePanel> preview = ControlIngamePanelBase;
    if (preview) {
        preview->ResetNoteUpdate();
        preview->IsNoteReady = false;
    }
    // The index must be stored before RefreshSlot, which reads it from UserConfigs. The toast
    // counts from 1, so index 0 is announced as 1.
    UserConfigs::UserPlaySkinPresetIndex.SetValue(index);
    RunPlaySkinTask(ToastMessageManager::ToastMessageNormal(ToastMessage(L::Get("global.presetsaveindex", index + 1), 0.2f)));
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    co_await RefreshSlot(currentItemCategory);
    if (self && preview) {
        co_await preview->SetupPlaySkinUiAsync();
        if (preview) preview->IsNoteReady = true;
    }
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

// ---- Hiding the controls ----

engine::Task<void> ControlPlaySkinSetting::HideAllUI() {
    // Unlike FadeAllUiAnimation, all groups fade at the same time and all are awaited. The button
    // to show them again appears at once, and the blocker stays on until the fade ends.
    engine::Ref<ControlPlaySkinSetting> self = this;
    PlayShowHideAllCue();
    SetPlaySkinBlocker(true);
    SkinPanelShow(ButtonShowAllUI.Get(), true);
    SkinPanelShow(ButtonHideAllUI.Get(), false);
    if (PopupGlobalPanelSetting) PopupGlobalPanelSetting->FadeAnimationUIExceptPanelBase(-1.0f);
    std::vector<engine::Task<void>> plays;
    for (const auto& group : AnimationList)
        if (group) plays.push_back(group->Play(-1.0f, "", true, nullptr));
    engine::WhenAll played(std::move(plays));
    co_await played;
    if (!self) co_return;
    SetGroupsTouchable(false);
    SetPlaySkinBlocker(false);
}

engine::Task<void> ControlPlaySkinSetting::ShowAllUI() {
    engine::Ref<ControlPlaySkinSetting> self = this;
    PlayShowHideAllCue();
    SetPlaySkinBlocker(true);
    if (PopupGlobalPanelSetting) PopupGlobalPanelSetting->FadeAnimationUIExceptPanelBase(1.0f);
    // Touches are granted before the groups appear, with the blocker still on; the two buttons
    // change places only after the animation.
    SetGroupsTouchable(true);
    std::vector<engine::Task<void>> plays;
    for (const auto& group : AnimationList)
        if (group) plays.push_back(group->Play(1.0f, "", true, nullptr));
    engine::WhenAll played(std::move(plays));
    co_await played;
    if (!self) co_return;
    SkinPanelShow(ButtonShowAllUI.Get(), false);
    SkinPanelShow(ButtonHideAllUI.Get(), true);
    SetPlaySkinBlocker(false);
}

}  // namespace Tonvale::UI
