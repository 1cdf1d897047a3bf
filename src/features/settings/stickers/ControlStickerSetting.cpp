// The sticker panel: its life in the customise popup, the presets and their save, the layer list and the
// choice of the sticker being edited.
#include "features/settings/stickers/ControlStickerSetting.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/StickerHelper.h"
#include "features/settings/stickers/ControlStickerParts.h"
#include "features/settings/stickers/ControlStickerSettingUI.h"
#include "features/settings/stickers/StickerSettingLayout.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

void StickerPanelBlock(const engine::Ref<Tonvale::UI::ControlPreventTouch>& blocker, bool on) {
    if (blocker) blocker->SetPreventTouch(on);
}

// Shows a yes/no popup and waits for it to end. The answer is true only when the popup exists and
// its Result is true, so a popup that could not be shown counts as a no.
engine::Task<bool> StickerPanelAsk(std::string text) {
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(std::move(text)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    co_return question.Popup() && question.Popup()->Result;
}

// A faded-out group stays active under its canvas group; it must not take taps meant for the panel
// shown in its place.
void SetStickerGroupTouchable(const engine::Ref<::AnimationController>& group, bool touchable) {
    if (!group) return;
    if (auto* canvasGroup = group->GetGameObject().GetComponent<engine::CanvasGroup>()) canvasGroup->blocksRaycasts = touchable;
}

}  // namespace

// ---- State ----

Models::StickerInfoList* ControlStickerSetting::currentStickerInfoList() {
    // Points at the field panel's own list, not at a copy, so a change made through it is a change
    // to the layout on the field. Null when there is no field panel.
    return ControlIngamePanelBase ? &ControlIngamePanelBase->StickerInfoList : nullptr;
}

// Finds the edited sticker's entry by key on each call instead of keeping a pointer. The result
// points into a vector, so use it at once: adding entries or replacing the list makes it invalid.
Models::StickerInfo* ControlStickerSetting::currentStickerInfo() {
    Models::StickerInfoList* layout = currentStickerInfoList();
    if (!layout || currentSelectItemKey.empty()) return nullptr;
    for (Models::StickerInfo& info : layout->ListInfo)
        if (info.Key == currentSelectItemKey) return &info;
    return nullptr;
}

// Starts a task that the caller does not wait for. The panel can therefore go away while the task
// is suspended, which is why the tasks below hold a Ref to the panel and test it after a co_await
// before touching members again.
void ControlStickerSetting::RunStickerTask(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task)); }

void ControlStickerSetting::BindStickerButton(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

void ControlStickerSetting::ShowStickerObject(engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

// ---- Creation ----

void ControlStickerSetting::UiInit() {
    // Must come first: the layout is built onto this panel, and the bindings below skip whatever
    // control is still null.
    if (!UI) StickerSettingLayout::Build(*this);
    ControlIngamePanelUI* field = ControlIngamePanelBase ? ControlIngamePanelBase->UI.Get() : nullptr;
    // Returns the canvas group of a field layer, adding one when the layer has none. The result is
    // null only for a null layer.
    auto layerRenderer = [](engine::Ref<engine::RectTransform> layer) -> engine::CanvasGroup* {
        if (!layer) return nullptr;
        if (auto* group = layer->GetGameObject().GetComponent<engine::CanvasGroup>()) return group;
        return &layer->GetGameObject().AddComponent<engine::CanvasGroup>();
    };
    if (!LayerRendererBack && field) LayerRendererBack = layerRenderer(field->RectViewportBack);
    if (!LayerRendererFront && field) LayerRendererFront = layerRenderer(field->RectViewportFront);
    for (const auto& handle : {ControlStickerAlpha, ControlStickerRotation, ControlStickerScale})
        if (handle) handle->controlStickerSetting = this;

    BindStickerButton(ButtonStickerTooltip, [this] { RunStickerTask(ShowItemTooltip(currentSelectItemKey)); });
    BindStickerButton(ButtonFilter, [this] { RunStickerTask(ShowPopupStickerFilter()); });
    BindStickerButton(ButtonRevertStickerInfo, [this] { OnClickRevertCurrentStickerInfo(); });
    for (const auto& close : {ButtonHideOptionController, ButtonCloseOptionLayer})
        BindStickerButton(close, [this] {
            SceneManager::PlaySfx("sfx/sfx_cons_close");
            SetUIStickerOption(StickerOptionState::OPTION_SIMPLE);
        });
    BindStickerButton(ButtonShowOptionLayer, [this] {
        // The sound is picked before the state changes. A press while this option is already open
        // plays the closing sound, any other press the opening one; SetUIStickerOption gets the
        // same value in both cases.
        SceneManager::PlaySfx(currentStickerOptionState == StickerOptionState::OPTION_LAYER ? "sfx/sfx_cons_close" : "sfx/sfx_open");
        SetUIStickerOption(StickerOptionState::OPTION_LAYER);
    });
    BindStickerButton(ButtonShowOptionController, [this] {
        SceneManager::PlaySfx(currentStickerOptionState == StickerOptionState::OPTION_CONTROLLER ? "sfx/sfx_cons_close" : "sfx/sfx_open");
        SetUIStickerOption(StickerOptionState::OPTION_CONTROLLER);
    });
    BindStickerButton(ButtonLayerTopBack, [this] { OnClickMoveLayerTopBack(); });
    BindStickerButton(ButtonLayerBack, [this] { OnClickMoveLayerBack(); });
    BindStickerButton(ButtonLayerFornt, [this] { OnClickMoveLayerFront(); });
    BindStickerButton(ButtonLayerTopFront, [this] { OnClickMoveLayerTopFront(); });
    BindStickerButton(ButtonHideEditorUI, [this] {
        SceneManager::PlaySfx("sfx/sfx_open");
        RunStickerTask(HideUIStickerEditorAll());
    });
    BindStickerButton(ButtonShowEditorUI, [this] {
        SceneManager::PlaySfx("sfx/sfx_close");
        RunStickerTask(ShowEditorAllUI());
    });
    BindStickerButton(ButtonHidePreviewAllUI, [this] { RunStickerTask(HidePreviewAllUI()); });
    BindStickerButton(ButtonShowPreviewAllUI, [this] { RunStickerTask(ShowPreveiwAllUI()); });
    // The index is captured by value, since each button needs its own number and the loop variable
    // is gone by the time of a tap.
    for (size_t i = 0; i < ButtonPresetList.size(); ++i)
        BindStickerButton(ButtonPresetList[i], [this, i] { RunStickerTask(ChangePresetLoad(static_cast<int32_t>(i))); });
    BindStickerButton(ButtonSavePreset, [this] { RunStickerTask(SaveStickerPreset()); });
    BindStickerButton(ButtonDeleteAllSlot, [this] { RunStickerTask(DeleteAllSlot()); });
    BindStickerButton(ButtonSimpleOptionDelete, [this] { RunStickerTask(DeleteSticker()); });
    if (UI && UI->ButtonStickerDelete) UI->ButtonStickerDelete->onClick.AddListener([this] { RunStickerTask(DeleteSticker()); });
    BindStickerButton(ButtonSimpleOptionSave, [this] { RunStickerTask(OnClickSaveSimpleOption()); });
    if (UI && UI->ButtonStickerSave) UI->ButtonStickerSave->onClick.AddListener([this] { RunStickerTask(SaveSticker()); });
    ShowStickerObject(ButtonShowEditorUI.Get(), false);
    ShowStickerObject(ButtonShowPreviewAllUI.Get(), false);

    if (UI) {
        // Pairs each slider with the member function that takes its value, so that one loop can
        // wire all three.
        const std::pair<engine::Ref<engine::Slider>, void (ControlStickerSetting::*)(float)> sliders[] = {
            {UI->SliderStickerRotation, &ControlStickerSetting::StickerRotation},
            {UI->SliderStickerScale, &ControlStickerSetting::StickerScale},
            {UI->SliderStickerAlpha, &ControlStickerSetting::StickerAlpah}};
        for (const auto& [slider, handler] : sliders) {
            if (!slider) continue;
            // The member pointer is copied into the listener, because the table is local to this
            // block and the listener lives on after it.
            slider->onValueChanged.AddListener([this, handler = handler](float value) { (this->*handler)(value); });
            // Reuses a release component that is already on the slider, so a slider does not end
            // up with two of them.
            auto* release = slider->GetGameObject().GetComponent<StickerPointerRelease>();
            if (!release) release = &slider->GetGameObject().AddComponent<StickerPointerRelease>();
            release->OnRelease = [] { SceneManager::PlaySfx("sfx/sfx_slider_rel"); };
        }
    }

    // The clip names are a fixed array while the groups are a list, so the second bound keeps a
    // longer list from reading past the names.
    for (size_t i = 0; i < AnimationUiList.size(); ++i)
        if (AnimationUiList[i] && i < std::size(AnimationUiTypeNames)) {
            AnimationUiList[i]->AnimationInit(0.0f, std::string(AnimationUiTypeNames[i]), -1.0f);
            // The groups take no taps until FadePreveiwAllUiAnimation runs with a positive speed.
            SetStickerGroupTouchable(AnimationUiList[i], false);
        }
    if (AnimationStickerEditor) AnimationStickerEditor->AnimationInit(0.0f, std::string(StickerEditorAnimationClip), -1.0f);
    ShowStickerObject(RectStickerEditor.Get(), false);
}

engine::Task<void> ControlStickerSetting::SetupAsync() {
    engine::Ref<ControlStickerSetting> self = this;
    // Read before SetUIPresetButton, which marks the button whose position equals this index.
    currentPresetIndex = UserConfigs::UserStickerInfoIndex.Value();
    SetUIPresetButton();
    SetUIStickerSetting(nullptr);
    // The tap targets are made here but stay dead until OpenSetting switches them on.
    InitControlStickerAddButton();
    co_await RefreshStickerSlotLayerList();
    if (!self) co_return;
    co_await RefreshStickerItemList();
}

engine::Task<void> ControlStickerSetting::OpenSetting() {
    engine::Ref<ControlStickerSetting> self = this;
    co_await ControlPanelSettingBase::OpenSetting();
    // Stickers become tappable only once the base class has finished opening the panel.
    if (self) SetAllStickerAddButtonInteractable(true);
}

engine::Task<void> ControlStickerSetting::FadeUI(bool isOn) { co_await FadePreveiwAllUiAnimation(isOn ? 1.0f : -1.0f, true); }

engine::Task<void> ControlStickerSetting::SettingFinish() {
    engine::Ref<ControlStickerSetting> self = this;
    // Switched off before the save question, so that no sticker on the field can be chosen while
    // the popup waits for its answer.
    SetAllStickerAddButtonInteractable(false);
    if (IsNeedStickerSave) co_await SaveStickerPreset();
    if (!self) co_return;
    // The choice, the name labels and the row marks are cleared together; otherwise the next
    // opening would start with a sticker still marked as chosen.
    ClearCurrentSticker();
    SetUIStickerSetting(nullptr);
    RefreshUISlotLayer("");
}

// Plays the groups one after another: a positive speed shows them and a negative one hides them.
// With isWait there is a pause of WaitAnimationSeconds after each start but the last, so of three
// groups the third starts two pauses after the first. The task ends when the last group's
// animation ends.
engine::Task<void> ControlStickerSetting::FadePreveiwAllUiAnimation(float timeSpeed, bool isWait) {
    engine::Ref<ControlStickerSetting> self = this;
    // A copy, because the loop goes on after pauses during which the panel's own list may change.
    const std::vector<engine::Ref<::AnimationController>> groups = AnimationUiList;
    if (groups.empty()) co_return;
    // Touch is switched for all groups before the first animation starts, so a group that is about
    // to fade out stops taking taps at once, not when its turn comes.
    for (const auto& group : groups) SetStickerGroupTouchable(group, timeSpeed > 0.0f);
    for (size_t i = 0; i + 1 < groups.size(); ++i) {
        if (groups[i]) VodiVoza::LoomTaskExtension::Run(groups[i]->Play(timeSpeed, "", true, nullptr));
        if (isWait) {
            co_await engine::Delay(WaitAnimationSeconds);
            if (!self) co_return;
        }
    }
    // Awaited even without isWait, so a caller can rely on the last group having played. The
    // others are started without being awaited.
    if (groups.back()) co_await groups.back()->Play(timeSpeed, "", true, nullptr);
}

// ---- Layer list ----

engine::Task<void> ControlStickerSetting::RefreshStickerSlotLayerList() {
    // Rebuilds the rows from the layout. Row i shows entry i, rows beyond the entries are hidden,
    // and each shown entry is copied into the back or the front list by its Layer flag.
    // SetStickerLayerChangeUI then needs both lists and the finished rows.
    engine::Ref<ControlStickerSetting> self = this;
    StickerInfoLayerBackList.clear();
    StickerInfoLayerFrontList.clear();
    Models::StickerInfoList* layout = currentStickerInfoList();
    const size_t length = layout ? layout->ListInfo.size() : 0;
    std::vector<Models::StickerInfo> kept;
    for (size_t i = 0; i < ControlUserStickerSlotList.size(); ++i) {
        const engine::Ref<ControlUserStickerSlot>& row = ControlUserStickerSlotList[i];
        if (i < length) {
            // Copied, because the row's setup is a task that runs past this pass, and the layout
            // may be cut or replaced in the meantime.
            const Models::StickerInfo entry = layout->ListInfo[i];
            kept.push_back(entry);
            if (row) {
                row->GetGameObject().SetActive(true);
                // The setups are only collected here; RunMultiTask below runs them and waits for
                // them.
                VodiVoza::MultiTask::AddTask(row->SetupAsync(entry, [this](Models::Item item) { OnClickLayerSlotItem(item); }));
            }
            (entry.Layer ? StickerInfoLayerFrontList : StickerInfoLayerBackList).push_back(entry);
        } else if (row) {
            row->HideSlot();
        }
    }
    // Only as many stickers as there are rows stay in the layout.
    if (layout && layout->ListInfo.size() > kept.size()) layout->ListInfo = kept;
    // Called after the layout is cut to the number of rows, so the count shown is the number of
    // stickers really kept.
    SetSlotUI();
    co_await VodiVoza::MultiTask::RunMultiTask();
    if (!self) co_return;
    // Has to wait for the row setups, since it finds rows through their items and a row has its
    // new item only after its setup.
    SetStickerLayerChangeUI();
}

void ControlStickerSetting::SetSlotUI() {
    const Models::StickerInfoList* layout = currentStickerInfoList();
    const std::string text = L::Get("popup.playcustomize.stickerlayer", layout ? layout->ListInfo.size() : 0, StickerHelper::MaxStickerCount);
    if (LabelStickerLayerCount) LabelStickerLayerCount->SetText(text);
    if (LabelUserUsed) LabelUserUsed->SetText(text);
}

// Moves each row under its back or front section, numbers it and writes the resulting order back
// to the layout. The lists are walked from the rearmost sticker on, and every row goes to the top
// of its section, so the frontmost sticker ends up first.
void ControlStickerSetting::SetStickerLayerChangeUI() {
    // Numbers count down from the total. With two back stickers and one front sticker, the back
    // ones get 3 and 2 and the front one gets 1, so the lowest number is the frontmost.
    int32_t n = static_cast<int32_t>(StickerInfoLayerBackList.size() + StickerInfoLayerFrontList.size());
    const std::pair<const std::vector<Models::StickerInfo>*, engine::Ref<engine::RectTransform>> sections[] = {
        {&StickerInfoLayerBackList, RectLayerViewBack}, {&StickerInfoLayerFrontList, RectLayerViewFront}};
    for (const auto& [list, section] : sections) {
        for (const Models::StickerInfo& entry : *list) {
            engine::Ref<ControlUserStickerSlot> row = GetUserStickerSlot(entry.Key);
            if (!row) continue;
            if (section) row->GetGameObject().SetParent(&section->GetGameObject(), false);
            row->GetGameObject().SetAsFirstSibling();
            row->SetSlotNumber(n);
            --n;
        }
    }
    if (Models::StickerInfoList* layout = currentStickerInfoList()) {
        // The layout is stored as all back entries followed by all front entries, each part in its
        // former order. ResetStickerLayer at the end is called once this order is in place.
        std::vector<Models::StickerInfo> ordered = StickerInfoLayerBackList;
        ordered.insert(ordered.end(), StickerInfoLayerFrontList.begin(), StickerInfoLayerFrontList.end());
        layout->ListInfo = std::move(ordered);
        if (LastStickerInfo) {
            for (const Models::StickerInfo& info : layout->ListInfo)
                if (info.Key == LastStickerInfo->Key) {
                    // The working copy of the edited sticker takes over the layer flag, so that it
                    // does not carry an outdated one.
                    LastStickerInfo->Layer = info.Layer;
                    break;
                }
        }
    }
    if (RectRebuildLayout) RectRebuildLayout->Rebuild();
    if (ControlIngamePanelBase) ControlIngamePanelBase->ResetStickerLayer();
}

void ControlStickerSetting::RefreshUISlotLayer(std::string_view key) {
    // Marks the row that holds the key and unmarks the others. The callers pass an empty key to
    // clear the marks after a deletion or a preset change.
    for (const auto& row : ControlUserStickerSlotList)
        if (row) row->SetSelectedUI(row->Item() && row->Item()->Key == key);
}

engine::Ref<ControlUserStickerSlot> ControlStickerSetting::GetUserStickerSlot(std::string_view key) {
    for (const auto& row : ControlUserStickerSlotList)
        if (row && row->Item() && row->Item()->Key == key) return row;
    return nullptr;
}

void ControlStickerSetting::RefreshStickerLayer() {
    if (ControlIngamePanelBase) ControlIngamePanelBase->ResetStickerLayer();
}

// ---- Presets ----

void ControlStickerSetting::SetUIPresetButton() {
    for (size_t i = 0; i < ImageButtonPresetList.size(); ++i) {
        const engine::Ref<engine::Image>& image = ImageButtonPresetList[i];
        if (!image) continue;
        const bool chosen = static_cast<int32_t>(i) == currentPresetIndex;
        image->SetSprite(chosen ? SpritePresetSelected : SpritePresetUnSelected);
        image->color = chosen ? SelectPresetButtonColor : engine::Color::White();
    }
    if (ImageButtonSavePreset) ImageButtonSavePreset->SetSprite(IsNeedStickerSave ? SpriteCanSave : SpriteCanNotSave);
}

// Switches to another preset: offers to save open changes, stores the new index, swaps the
// stickers on the field and rebuilds targets, rows and catalogue. The touch blocker is on from
// before the old stickers go until the new ones can be chosen.
engine::Task<void> ControlStickerSetting::ChangePresetLoad(int32_t index) {
    engine::Ref<ControlStickerSetting> self = this;
    if (IsNeedStickerSave) {
        co_await SaveStickerPreset();
        if (!self) co_return;
    } else {
        SceneManager::PlaySfx("sfx/sfx_deco_out");
    }
    // After a no the flag is still set. It is cleared here because it concerned the preset being
    // left; otherwise the new one would appear as unsaved.
    IsNeedStickerSave = false;
    StickerPanelBlock(ControlPreventTouch, true);
    UserConfigs::UserStickerInfoIndex.SetValue(index);
    currentPresetIndex = index;
    SetUIPresetButton();
    // The old views and their tap targets go before the load. The new views need new targets,
    // which AddAllStickerAddButton can make only once the load has finished.
    DestoryAllSticker();
    if (engine::Ref<ControlIngamePanel> preview = ControlIngamePanelBase) co_await preview->UserStickerLoad();
    if (!self) co_return;
    AddAllStickerAddButton();
    co_await RefreshStickerSlotLayerList();
    if (!self) co_return;
    co_await RefreshStickerItemList();
    if (!self) co_return;
    // Presets count from 0 in the code and from 1 on screen, so index 0 is announced as 1.
    VodiVoza::LoomTaskExtension::Run(ToastMessageManager::ToastMessageNormal(ToastMessage(L::Get("global.presetsaveindex", index + 1), 0.2f)));
    ClearCurrentSticker();
    RefreshUISlotLayer("");
    SetUIStickerSetting(nullptr);
    StickerPanelBlock(ControlPreventTouch, false);
}

// Returns at once when nothing is unsaved, so it may be called without a check. A no leaves the
// flag and the layout as they are.
engine::Task<void> ControlStickerSetting::SaveStickerPreset() {
    if (!IsNeedStickerSave) co_return;
    engine::Ref<ControlStickerSetting> self = this;
    const bool yes = co_await StickerPanelAsk(L::Get("popup.livecontrol.savedecoyesno"));
    if (!yes || !self) co_return;
    // Cleared before the request is sent, so a second press during the save ends at the check
    // above. A failed save sets it again.
    IsNeedStickerSave = false;
    SetUIPresetButton();
    StickerPanelBlock(ControlPreventTouch, true);
    // The request gets its own copy of the layout, so later edits cannot change what is being
    // sent.
    Models::StickerInfoList sent;
    if (const Models::StickerInfoList* layout = currentStickerInfoList()) sent = *layout;
    auto save = StickerHelper::SaveSticker(std::move(sent));
    const StickerHelper::SaveOutcome outcome = co_await save;
    if (!self) co_return;
    StickerPanelBlock(ControlPreventTouch, false);
    if (outcome.IsSucceed) co_return;
    // The layout is still unsaved: say why and keep the button ready for another try.
    IsNeedStickerSave = true;
    SetUIPresetButton();
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(outcome.Message), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

engine::Task<void> ControlStickerSetting::DeleteAllSlot() {
    engine::Ref<ControlStickerSetting> self = this;
    const bool yes = co_await StickerPanelAsk(L::Get("popup.globalpanelsetting.deleteallsticker"));
    if (!yes || !self) co_return;
    IsNeedStickerSave = true;
    SetUIPresetButton();
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    DestoryAllSticker();
    co_await RefreshStickerSlotLayerList();
    if (self) co_await RefreshStickerItemList();
    // The loading display belongs to the scene manager, not to this panel, so it is switched off
    // before the check that the panel still exists. The other way round it could stay on for good.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    ClearCurrentSticker();
    RefreshUISlotLayer("");
    SetUIStickerSetting(nullptr);
    co_await CloseStickerEditor();
}

// Removes the chosen sticker after a yes. The row's position in the slot list serves as the index
// for DeleteSticker, because rows are filled in the order of the layout.
engine::Task<void> ControlStickerSetting::DeleteCurrentSlot() {
    engine::Ref<ControlStickerSetting> self = this;
    engine::Ref<ControlUserStickerSlot> row = GetUserStickerSlot(currentSelectItemKey);
    if (!row) co_return;
    const auto found = std::find(ControlUserStickerSlotList.begin(), ControlUserStickerSlotList.end(), row);
    const int32_t index = static_cast<int32_t>(found - ControlUserStickerSlotList.begin());
    const bool yes = co_await StickerPanelAsk(L::Get("popup.livecontrol.removedeco"));
    if (!yes || !self) co_return;
    IsNeedStickerSave = true;
    SetUIPresetButton();
    if (ControlIngamePanelBase) ControlIngamePanelBase->DeleteSticker(index);
    // The clone and its tap target go before the rows are rebuilt, and the choice is cleared so
    // that nothing refers to the deleted key any longer.
    DestoryStickerClone();
    ClearCurrentSticker();
    SetUIStickerSetting(nullptr);
    RefreshUISlotLayer("");
    co_await RefreshStickerSlotLayerList();
    if (self) co_await RefreshStickerItemList();
}

// Moves the chosen sticker by interval places in the drawing order. The field's list is swapped
// first and the rows follow in SwapSlot. Without a row for the chosen key nothing happens and
// nothing is marked as unsaved.
engine::Task<void> ControlStickerSetting::SwapCurrentStickerLayer(int32_t interval) {
    engine::Ref<ControlUserStickerSlot> row = GetUserStickerSlot(currentSelectItemKey);
    if (!row) co_return;
    const auto found = std::find(ControlUserStickerSlotList.begin(), ControlUserStickerSlotList.end(), row);
    const int32_t from = static_cast<int32_t>(found - ControlUserStickerSlotList.begin());
    SceneManager::PlaySfx("sfx/sfx_prof_button");
    IsNeedStickerSave = true;
    SetUIPresetButton();
    if (ControlIngamePanelBase) {
        ControlIngamePanelBase->SwapStickerList(from, interval);
        ControlIngamePanelBase->ResetStickerLayer();
    }
    SwapSlot(from, interval);
}

void ControlStickerSetting::SwapSlot(int32_t from, int32_t interval) {
    const int32_t to = from + interval;
    const auto count = static_cast<int32_t>(ControlUserStickerSlotList.size());
    // Both ends must be existing rows: moving row 0 by -1 gives -1 and stops here, as does a step
    // past the last row.
    if (from < 0 || to < 0 || from >= count || to >= count) return;
    engine::Ref<ControlUserStickerSlot> first = ControlUserStickerSlotList[static_cast<size_t>(from)];
    engine::Ref<ControlUserStickerSlot> second = ControlUserStickerSlotList[static_cast<size_t>(to)];
    if (!first || !second) return;
    // The rows trade contents and keep their places in the slot list, so row numbers stay valid as
    // indexes. The chosen key now sits in the other row, hence the new marking right after.
    first->SwapSlotData(*second);
    RefreshUISlotLayer(currentSelectItemKey);
    engine::Transform& a = first->GetGameObject().GetTransform();
    engine::Transform& b = second->GetGameObject().GetTransform();
    // Running moves are stopped first, as they would go on writing the positions that are read and
    // set below.
    engine::TweenManager::Kill(a);
    engine::TweenManager::Kill(b);
    const Models::StickerInfoList* layout = currentStickerInfoList();
    const size_t length = layout ? layout->ListInfo.size() : 0;
    if (ScrollSlot && length > 1) {
        // One place is 1 / (length - 1) of the scroll range, hence the check for more than one
        // sticker. With 5 stickers a step of 1 moves the list by 0.25; from 0.9 that would be
        // 1.15, which the clamp turns into 1.
        const float moved = ScrollSlot->VerticalNormalizedPosition() + static_cast<float>(interval) / static_cast<float>(length - 1);
        engine::tweens::VerticalNormalizedPosition(*ScrollSlot, std::clamp(moved, 0.0f, 1.0f), 0.2f);
    }
    const engine::Vector3 placeA = a.LocalPosition();
    const engine::Vector3 placeB = b.LocalPosition();
    // Since the contents have already changed rows, each row jumps to the other's place and glides
    // back to its own. To the eye, each sticker travels from its old place to its new one.
    a.SetLocalPosition(placeB);
    b.SetLocalPosition(placeA);
    engine::tweens::LocalMove(a, placeA, 0.2f);
    engine::tweens::LocalMove(b, placeB, 0.2f);
}

// ---- Touch targets ----

void ControlStickerSetting::InitControlStickerAddButton() {
    if (!ControlIngamePanelBase) return;
    // Adds targets only to views that have none among their children. New ones are left
    // untappable, unlike those of AddAllStickerAddButton.
    for (const auto& view : ControlIngamePanelBase->ControlStickerList)
        if (view && !view->GetGameObject().GetComponentInChildren<ControlStickerAddButton>()) SetStickerAddButton(view);
}

void ControlStickerSetting::SetStickerAddButton(engine::Ref<ControlSticker> view) {
    if (!view || !TemplateControlStickerAddButton) return;
    const std::string& key = view->GetStickerInfo().Key;
    // One target per key: a view whose sticker already has a target in the list gets no second
    // one.
    for (const auto& target : ControlStickerAddButtonList)
        if (target && target->ControlSticker() && target->ControlSticker()->GetStickerInfo().Key == key) return;
    auto object = engine::Instantiate(TemplateControlStickerAddButton->GetGameObject(), &view->GetGameObject());
    auto* target = object ? object->GetComponent<ControlStickerAddButton>() : nullptr;
    if (!target) return;
    object->SetActive(true);
    target->Setup(view, [this](engine::Ref<ControlSticker> tapped) { OnClickStickerItem(tapped); });
    ControlStickerAddButtonList.emplace_back(target);
}

void ControlStickerSetting::AddAllStickerAddButton() {
    if (ControlIngamePanelBase)
        for (const auto& view : ControlIngamePanelBase->ControlStickerList) SetStickerAddButton(view);
    SetAllStickerAddButtonInteractable(true);
}

void ControlStickerSetting::SetAllStickerAddButtonInteractable(bool value) {
    // Targets are children of their views and can disappear with them, so empty references are
    // dropped first. The loop after this relies on it and uses the targets without a null check.
    std::erase_if(ControlStickerAddButtonList, [](const engine::Ref<ControlStickerAddButton>& target) { return !target; });
    for (const auto& target : ControlStickerAddButtonList) target->SetButtonInteractable(value);
}

engine::Ref<ControlStickerAddButton> ControlStickerSetting::GetControlStickerAddButton(std::string_view key) {
    std::erase_if(ControlStickerAddButtonList, [](const engine::Ref<ControlStickerAddButton>& target) { return !target; });
    for (const auto& target : ControlStickerAddButtonList)
        if (target->ControlSticker() && target->ControlSticker()->GetStickerInfo().Key == key) return target;
    return nullptr;
}

void ControlStickerSetting::DestoryAllSticker() {
    if (ControlIngamePanelBase) ControlIngamePanelBase->DeleteAllSticker();
    // Cleared together with the views, so that the key check in SetStickerAddButton finds no
    // leftovers when the same stickers are loaded again.
    ControlStickerAddButtonList.clear();
}

void ControlStickerSetting::DestoryStickerClone() {
    if (!ControlIngamePanelBase) return;
    // Kept before the clone is destroyed, because the target that belongs to it is found by
    // comparing views.
    engine::Ref<ControlSticker> clone = ControlIngamePanelBase->CloneControlSticker;
    std::erase_if(ControlStickerAddButtonList,
                  [&](const engine::Ref<ControlStickerAddButton>& target) { return !target || (clone && target->ControlSticker() == clone); });
    ControlIngamePanelBase->DestoryStickerClone();
}

// ---- Choosing the edited sticker ----

void ControlStickerSetting::OnClickStickerItem(engine::Ref<ControlSticker> view) {
    // Handles a tap on a sticker on the field. A tap on the sticker that is already chosen changes
    // nothing. From the list state the tap also opens the editor; in the other states it only
    // moves the choice.
    if (!view) return;
    const std::string key = view->GetStickerInfo().Key;
    if (key == currentSelectItemKey) return;
    // Has to happen before the choice moves, because currentStickerInfo looks up the entry by the
    // key that is still chosen here.
    if (currentStickerInfo()) SaveStickerInfo();
    RefreshUISlotLayer(key);
    auto choose = [&] {
        SetCurrentSticker(key);
        // All targets on, then the chosen one off. In the reverse order the chosen sticker's
        // target would be switched on again.
        SetAllStickerAddButtonInteractable(true);
        if (auto target = GetControlStickerAddButton(key)) target->SetButtonInteractable(false);
    };
    if (currentStickerOptionState == StickerOptionState::LIST) {
        SceneManager::PlaySfx("sfx/sfx_cons_tab");
        choose();
        RunStickerTask(OpenStickerEditor());
    } else {
        SceneManager::PlaySfx("sfx/sfx_scroll_on");
        choose();
    }
    SetUIControlMoveImage();
}

void ControlStickerSetting::OnClickLayerSlotItem(const Models::Item& item) {
    // As with a tap on the field, the sticker being edited is saved while its key is still the
    // chosen one. This path does not open the editor.
    if (currentStickerInfo()) SaveStickerInfo();
    RefreshUISlotLayer(item.Key);
    SetAllStickerAddButtonInteractable(true);
    SetCurrentSticker(item.Key);
    if (auto target = GetControlStickerAddButton(item.Key)) target->SetButtonInteractable(false);
}

// Makes a key the edited sticker: looks up its view, copies its entry into LastStickerInfo and
// sets the controls to it. A key that is not in the layout yet gets a new entry at the end, with
// default values apart from the key.
void ControlStickerSetting::SetCurrentSticker(const std::string& itemKey) {
    currentSelectItemKey = itemKey;
    if (!LastStickerInfo) LastStickerInfo.emplace();
    Models::StickerInfoList* layout = currentStickerInfoList();
    if (layout && !currentStickerInfo()) {
        Models::StickerInfo added;
        added.Key = itemKey;
        layout->ListInfo.push_back(added);
    }
    currentStickerView = ControlIngamePanelBase ? ControlIngamePanelBase->GetControlSticker(itemKey) : nullptr;
    // Looked up only now, because the push_back above may have moved the entries.
    const Models::StickerInfo* info = currentStickerInfo();
    if (!info) return;
    LastStickerInfo->CopyStickerInfo(*info);
    SetStickerSampleControl(*info);
}

void ControlStickerSetting::SetStickerSampleControl(const Models::StickerInfo& info) {
    // The argument refers to the live layout entry. Working from a copy keeps the values still to
    // be shown unchanged, even if a slider's listener writes to that entry while the sliders are
    // being set.
    const Models::StickerInfo shown = info;
    if (UI) {
        // A full turn of 360 is the slider's 1, so 90 gives 0.25.
        if (UI->SliderStickerRotation) UI->SliderStickerRotation->SetValue(static_cast<float>(shown.Rotataion) / 360.0f);
        if (UI->SliderStickerScale)
            UI->SliderStickerScale->SetValue(static_cast<float>(shown.Scale - StickerIntervalScale) / static_cast<float>(StickerIntervalScale));
        // The slider runs against the alpha: an alpha of 1 puts it at 0, and an alpha of 0.25 at
        // 0.75.
        if (UI->SliderStickerAlpha) UI->SliderStickerAlpha->SetValue(1.0f - shown.Alpha);
    }
    if (currentStickerView) currentStickerView->SetSticker(shown);
    RefreshStickerLayer();
    if (ControlMoveImage && ControlMoveImage->RectMove && currentStickerView)
        ControlMoveImage->RectMove->SetLocalPosition(currentStickerView->GetGameObject().GetTransform().LocalPosition());
    const auto user = Global::User();
    const Models::Item* item = user ? FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == shown.Key; }) : nullptr;
    if (item) {
        if (LabelSelectedStickerName) LabelSelectedStickerName->SetText(item->Name());
        if (LabelSelectedStickerNameTrick) LabelSelectedStickerNameTrick->SetText(item->Name());
    }
}

void ControlStickerSetting::ClearCurrentSticker() {
    // LastStickerInfo is left alone; with the key empty, currentStickerInfo returns null and no
    // entry counts as being edited.
    currentStickerView = nullptr;
    currentSelectItemKey.clear();
}

// Puts the item's name in both name labels; a null item empties them.
void ControlStickerSetting::SetUIStickerSetting(const Models::Item* item) {
    const std::string name = item ? item->Name() : std::string();
    if (LabelSelectedStickerName) LabelSelectedStickerName->SetText(name);
    if (LabelSelectedStickerNameTrick) LabelSelectedStickerNameTrick->SetText(name);
}

// ---- Hiding the panel's controls ----

engine::Task<void> ControlStickerSetting::HidePreviewAllUI() {
    engine::Ref<ControlStickerSetting> self = this;
    PlayShowHideAllCue();
    StickerPanelBlock(ControlPreventTouch, true);
    // When hiding, the two buttons change places before the fade, so the one that brings the
    // controls back is there from the start. ShowPreveiwAllUI changes them only after its fade.
    ShowStickerObject(ButtonHidePreviewAllUI.Get(), false);
    ShowStickerObject(ButtonShowPreviewAllUI.Get(), true);
    if (PopupGlobalPanelSetting) PopupGlobalPanelSetting->FadeAnimationUIExceptPanelBase(-1.0f);
    co_await FadePreveiwAllUiAnimation(-1.0f, true);
    // Touch comes back only after the last group has faded, so no second hide or show can start
    // from the panel in between.
    if (self) StickerPanelBlock(ControlPreventTouch, false);
}

engine::Task<void> ControlStickerSetting::ShowPreveiwAllUI() {
    engine::Ref<ControlStickerSetting> self = this;
    PlayShowHideAllCue();
    StickerPanelBlock(ControlPreventTouch, true);
    if (PopupGlobalPanelSetting) PopupGlobalPanelSetting->FadeAnimationUIExceptPanelBase(1.0f);
    co_await FadePreveiwAllUiAnimation(1.0f, true);
    if (!self) co_return;
    ShowStickerObject(ButtonHidePreviewAllUI.Get(), true);
    ShowStickerObject(ButtonShowPreviewAllUI.Get(), false);
    StickerPanelBlock(ControlPreventTouch, false);
}

engine::Task<void> ControlStickerSetting::Refresh() {
    engine::Ref<ControlStickerSetting> self = this;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    co_await RefreshStickerItemList();
    // Switched off before the panel is tested, so the loading display also ends when the panel has
    // gone away.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    // The choice outlasts a refresh, so the name and the row mark are set again from the key that
    // is still chosen.
    SetUIStickerSetting(GetStickerItem(currentSelectItemKey));
    RefreshUISlotLayer(currentSelectItemKey);
}

void ControlStickerSetting::RefreshUI() { RunStickerTask(Refresh()); }

}  // namespace Tonvale::UI
