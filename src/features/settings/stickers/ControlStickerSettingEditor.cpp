// The sticker panel's editor mode: the sub-modes, the sliders and handles, the drag frame's follow, storing,
// reverting and deleting the edited sticker, and the drawing-order moves.
#include <algorithm>
#include <optional>
#include <cmath>
#include <limits>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/stickers/ControlStickerParts.h"
#include "features/settings/stickers/ControlStickerSetting.h"
#include "features/settings/stickers/ControlStickerSettingUI.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "ui/kit/deco/ImageFlicker.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// The nearest integer, halves to the even neighbour.
int32_t StickerEditorRound(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

// A null blocker is skipped, so callers need no check of their own. The switch is a plain bool and
// not a count: the first call with false lifts the block, however many calls with true came
// before.
void StickerEditorBlock(const engine::Ref<Tonvale::UI::ControlPreventTouch>& blocker, bool on) {
    if (blocker) blocker->SetPreventTouch(on);
}

void StickerEditorShow(engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

void StickerEditorTint(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (image) image->color = color;
}

// Succeeds when the whole text is one integer. "45" gives 45, while "45%" is refused because stoi
// stops after two of its three characters. Text without digits and numbers out of int range make
// stoi throw, which also ends in false. On false, number must not be used, since a partly read
// text may already have written to it.
bool StickerLabelNumber(const engine::Ref<CRichText>& label, int32_t& number) {
    if (!label) return false;
    const std::string text = label->GetText();
    if (text.empty()) return false;
    size_t used = 0;
    try {
        number = std::stoi(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size();
}

}  // namespace

// ---- Entering and leaving ----

engine::Task<void> ControlStickerSetting::OpenStickerEditor() {
    // Held across the awaits and tested after them, because the panel can go away while the
    // coroutine is suspended. No member may be touched after an await before that test.
    engine::Ref<ControlStickerSetting> self = this;
    IsNeedStickerSave = true;
    if (ControlMoveImage) ControlMoveImage->GetGameObject().SetActive(true);
    SetUIPresetButton();
    StickerEditorBlock(ControlPreventTouch, true);
    // Ends in OPTION_SIMPLE whatever the state was before, because asking for the current state
    // also falls back to it.
    SetUIStickerOption(StickerOptionState::OPTION_SIMPLE);
    // Started without waiting, so the preview fades out while the slot list below is still being
    // rebuilt. A speed of -1 hides and 1 shows, here and in CloseStickerEditor.
    RunStickerTask(FadePreveiwAllUiAnimation(-1.0f, false));
    if (PopupGlobalPanelSetting) PopupGlobalPanelSetting->FadeAnimationUIExceptPanelBase(-1.0f);
    StickerEditorShow(RectStickerEditor.Get(), true);
    co_await RefreshStickerSlotLayerList();
    if (!self) co_return;
    // Comes after the awaited rebuild, so that the selection is marked on the new slots and not on
    // ones about to be replaced.
    RefreshUISlotLayer(currentSelectItemKey);
    co_await FadeStickerEditorUI(1.0f);
    // The touch block set at the start lasts until the editor has faded in, so no input reaches a
    // half-built editor.
    if (self) StickerEditorBlock(ControlPreventTouch, false);
}

// Fades the editor out and the preview back in at the same time, but waits for the preview alone.
// Blocking touches is left to the caller, as SaveSticker does around this call.
engine::Task<void> ControlStickerSetting::CloseStickerEditor() {
    engine::Ref<ControlStickerSetting> self = this;
    CloseAllUIStickerOption();
    // An inactive frame also stops StickerImageUpdate, which checks ActiveSelf before it moves the
    // sticker.
    if (ControlMoveImage) ControlMoveImage->GetGameObject().SetActive(false);
    RunStickerTask(FadeStickerEditorUI(-1.0f));
    if (PopupGlobalPanelSetting) PopupGlobalPanelSetting->FadeAnimationUIExceptPanelBase(1.0f);
    co_await FadePreveiwAllUiAnimation(1.0f, false);
    if (!self) co_return;
    SetAllStickerAddButtonInteractable(true);
    // Set last, so the editor's sub-mode stays readable during the fade. SetUIHideOption treats
    // LIST as the state in which it leaves the option groups alone.
    currentStickerOptionState = StickerOptionState::LIST;
}

// Works as a toggle: asking for OPTION_LAYER while it is open returns to OPTION_SIMPLE. The final
// state then drives the groups, tints and drag frame below, so it has to be settled first.
void ControlStickerSetting::SetUIStickerOption(StickerOptionState state) {
    currentStickerOptionState = state == currentStickerOptionState ? StickerOptionState::OPTION_SIMPLE : state;
    // The enum's value is the index into RectStickerOptionList, so the order of the list's entries
    // must match the order of the enum.
    const auto mode = static_cast<size_t>(currentStickerOptionState);
    for (size_t i = 0; i < RectStickerOptionList.size(); ++i)
        if (RectStickerOptionList[i]) StickerEditorShow(RectStickerOptionList[i].Get(), i == mode);
    const bool controller = currentStickerOptionState == StickerOptionState::OPTION_CONTROLLER;
    const bool layer = currentStickerOptionState == StickerOptionState::OPTION_LAYER;
    // The simple row stays visible in the layer mode too and gives way to the controller mode
    // alone.
    StickerEditorShow(RectOptionSimple.Get(), !controller);
    const engine::Color chosen = Util::ColorFromHex(SelectColor);
    StickerEditorTint(ImageButtonOptionController, controller ? chosen : engine::Color::White());
    StickerEditorTint(ImageOptionControllerIcon, controller ? chosen : engine::Color::White());
    StickerEditorTint(ImageButtonOptionLayer, layer ? chosen : engine::Color::White());
    StickerEditorTint(ImageOptionLayerIcon, layer ? chosen : engine::Color::White());
    if (TweenMoveImageAlpha) TweenMoveImageAlpha->SetEnabled(controller);
    // Outside the controller mode the frame turns transparent but stays active, so the sticker
    // keeps taking its position from it.
    if (ControlMoveImage) StickerEditorTint(ControlMoveImage->ImageSelf, controller ? engine::Color::White() : Util::ColorTransparentWhite);
    SetUIControlMoveImage();
}

// Fits the drag frame to the edited sticker in the controller mode and gives it its default size,
// unit scale and no rotation otherwise. It reads currentStickerOptionState, so it has to run after
// a change of state.
void ControlStickerSetting::SetUIControlMoveImage() {
    if (!ControlMoveImage || !ControlMoveImage->ImageSelf) return;
    engine::RectTransform* frame = engine::RectTransformOf(ControlMoveImage->ImageSelf->GetGameObject());
    if (!frame) return;
    if (currentStickerOptionState == StickerOptionState::OPTION_CONTROLLER && currentStickerView) {
        // The size comes from the sticker's image, but scale and rotation come from RectMain,
        // because that is the transform the sliders write to.
        if (currentStickerView->ImageMain)
            if (engine::RectTransform* image = engine::RectTransformOf(currentStickerView->ImageMain->GetGameObject()))
                frame->SetSizeDelta(image->SizeDelta());
        if (currentStickerView->RectMain) {
            frame->SetLocalScale(currentStickerView->RectMain->LocalScale());
            frame->SetLocalEulerAngles(currentStickerView->RectMain->LocalEulerAngles());
        }
        return;
    }
    frame->SetSizeDelta(SizeDeltaMoveImage);
    frame->SetLocalScale(engine::Vector3::One());
    frame->SetLocalEulerAngles(engine::Vector3{});
}

// Hides the groups but leaves currentStickerOptionState as it was; CloseStickerEditor resets it
// later.
void ControlStickerSetting::CloseAllUIStickerOption() {
    for (const auto& group : RectStickerOptionList) StickerEditorShow(group.Get(), false);
}

void ControlStickerSetting::SetUIHideOption(bool hide) {
    StickerEditorShow(ButtonHideEditorUI.Get(), !hide);
    StickerEditorShow(ButtonShowOptionController.Get(), !hide);
    StickerEditorShow(ButtonShowOptionLayer.Get(), !hide);
    StickerEditorShow(ButtonShowEditorUI.Get(), hide);
    const auto mode = static_cast<size_t>(currentStickerOptionState);
    // LIST is left out so that hiding or showing the editor does not switch the list's own group.
    // The bound check covers a list with fewer groups than the enum has states.
    if (currentStickerOptionState != StickerOptionState::LIST && mode < RectStickerOptionList.size())
        StickerEditorShow(RectStickerOptionList[mode].Get(), !hide);
    // Showing the editor again must not bring back the simple row in the controller mode, the same
    // rule as in SetUIStickerOption.
    StickerEditorShow(RectOptionSimple.Get(), !hide && currentStickerOptionState != StickerOptionState::OPTION_CONTROLLER);
}

// The buttons are switched before the fade out, whereas ShowEditorAllUI switches them after the
// fade in. The touch block covers the whole fade in both.
engine::Task<void> ControlStickerSetting::HideUIStickerEditorAll() {
    engine::Ref<ControlStickerSetting> self = this;
    StickerEditorBlock(ControlPreventTouch, true);
    SetUIHideOption(true);
    co_await FadeStickerEditorUI(-1.0f);
    if (self) StickerEditorBlock(ControlPreventTouch, false);
}

engine::Task<void> ControlStickerSetting::ShowEditorAllUI() {
    engine::Ref<ControlStickerSetting> self = this;
    StickerEditorBlock(ControlPreventTouch, true);
    co_await FadeStickerEditorUI(1.0f);
    if (!self) co_return;
    SetUIHideOption(false);
    StickerEditorBlock(ControlPreventTouch, false);
}

engine::Task<void> ControlStickerSetting::FadeStickerEditorUI(float timeSpeed) {
    // The local copy keeps a reference in the coroutine itself, so the awaited playback does not
    // go through the member of a panel that may be gone.
    engine::Ref<::AnimationController> clip = AnimationStickerEditor;
    if (clip) co_await clip->ForcePlay(timeSpeed, std::string(StickerEditorAnimationClip), true, nullptr);
}

// ---- Sliders ----

void ControlStickerSetting::StickerRotation(float value) {
    // Changes the view, the label and the frame but not the stored record; SaveStickerInfo reads
    // the slider for that. Without an edited sticker nothing happens, not even the sound.
    if (!currentStickerInfo() || !currentStickerView) return;
    // The slider's 0 to 1 covers a full turn in whole degrees: 0.125 gives 45. SaveStickerInfo
    // rounds in the same way, so the stored angle equals the one shown.
    const int32_t degrees = StickerEditorRound(value * 360.0f);
    const engine::Vector3 turn{0.0f, 0.0f, static_cast<float>(degrees)};
    if (currentStickerView->RectMain) currentStickerView->RectMain->SetLocalEulerAngles(turn);
    if (UI && UI->LabelStickerRotation) UI->LabelStickerRotation->SetText(std::to_string(degrees));
    if (currentStickerOptionState == StickerOptionState::OPTION_CONTROLLER && ControlMoveImage && ControlMoveImage->ImageSelf)
        ControlMoveImage->ImageSelf->GetGameObject().GetTransform().SetLocalEulerAngles(turn);
    PlaySfxHold();
}

void ControlStickerSetting::StickerScale(float value) {
    if (!currentStickerInfo() || !currentStickerView) return;
    // The slider covers one to two intervals of percent: 0 gives StickerIntervalScale, 0.5 one and
    // a half times it, and 1 twice it. SaveStickerInfo repeats this formula, so both must change
    // together.
    const int32_t percent = StickerEditorRound(value * static_cast<float>(StickerIntervalScale) + static_cast<float>(StickerIntervalScale));
    const float scale = static_cast<float>(percent) / 100.0f;
    if (currentStickerView->RectMain) currentStickerView->RectMain->SetLocalScale(engine::Vector3{scale, scale, scale});
    if (UI && UI->LabelStickerScale) UI->LabelStickerScale->SetText(std::to_string(percent));
    if (currentStickerOptionState == StickerOptionState::OPTION_CONTROLLER && ControlMoveImage && ControlMoveImage->ImageSelf)
        ControlMoveImage->ImageSelf->GetGameObject().GetTransform().SetLocalScale(engine::Vector3{scale, scale, scale});
    PlaySfxHold();
}

// The slider holds transparency, the opposite of alpha: 0.3 puts 30 in the label and gives the
// sticker an alpha of 0.7. The fill image takes the unrounded value.
void ControlStickerSetting::StickerAlpah(float value) {
    if (!currentStickerInfo() || !currentStickerView) return;
    const int32_t percent = StickerEditorRound(value * 100.0f);
    currentStickerView->SetStickerAlpha(1.0f - static_cast<float>(percent) / 100.0f);
    if (UI && UI->ImageOpacityFill) UI->ImageOpacityFill->SetFillAmount(value);
    if (UI && UI->LabelStickerAlpha) UI->LabelStickerAlpha->SetText(std::to_string(percent));
    PlaySfxHold();
}

// ---- Handles ----

void ControlStickerSetting::StickerRotationAdd(float value) {
    // Takes the new angle in degrees, not a step, and wraps it once: -10 becomes 350 and 370
    // becomes 10. Exactly 360 is kept and puts the slider at its end. One wrap is enough for
    // angles less than a full turn outside the range.
    if (value < 0.0f)
        value += 360.0f;
    else if (value > 360.0f)
        value -= 360.0f;
    if (UI && UI->SliderStickerRotation) UI->SliderStickerRotation->SetValue(value / 360.0f);
}

// Here the value is a step in slider units, not in percent: 0.1 adds a tenth of
// StickerIntervalScale to the percentage.
void ControlStickerSetting::StickerScaleAdd(float value) {
    if (UI && UI->SliderStickerScale) UI->SliderStickerScale->SetValue(UI->SliderStickerScale->Value() + value);
}

// The step is in percentage points and starts from the whole number in the label: 95 plus 10 is
// clamped to 100 and sets the slider to 1. If the label holds no plain integer, nothing changes.
void ControlStickerSetting::StickerAlphaAdd(float value) {
    int32_t percent = 0;
    if (!UI || !StickerLabelNumber(UI->LabelStickerAlpha, percent)) return;
    const float transparency = std::clamp(static_cast<float>(percent) + value, 0.0f, 100.0f);
    if (UI->SliderStickerAlpha) UI->SliderStickerAlpha->SetValue(transparency / 100.0f);
}

// Dims the option images and blocks touches for as long as a handle is held.
// OnPointUpStickerOptionBase undoes all three changes, so each press needs its release.
void ControlStickerSetting::OnPointDownStickerOptionBase() {
    controlSticker = true;
    for (const auto& image : ImageSimpleStickerOptionList) StickerEditorTint(image, engine::Color{1.0f, 1.0f, 1.0f, 0.5f});
    StickerEditorBlock(ControlPreventTouch, true);
}

void ControlStickerSetting::OnPointUpStickerOptionBase() {
    controlSticker = false;
    for (const auto& image : ImageSimpleStickerOptionList) StickerEditorTint(image, engine::Color::White());
    StickerEditorBlock(ControlPreventTouch, false);
}

void ControlStickerSetting::PlaySfxHold() { holdSound.PlaySfxHold(*this); }

void ControlStickerSetting::PlaySfxPointUp() { SceneManager::PlaySfx("sfx/sfx_slider_rel"); }

// ---- The edited sticker ----

void ControlStickerSetting::StickerImageUpdate() {
    // The frame's active state serves as the sign that the editor is open, since opening and
    // closing switch it.
    if (!ControlMoveImage || !ControlMoveImage->RectMove || !ControlMoveImage->GetGameObject().ActiveSelf()) return;
    if (!currentStickerView || currentSelectItemKey.empty()) return;
    // The local position is copied as it is, so the sticker lies under the frame as long as the
    // parents of both share the same space.
    currentStickerView->GetGameObject().GetTransform().SetLocalPosition(ControlMoveImage->RectMove->LocalPosition());
}

// Writes the controls' values into the layout's own record. A missing slider or drag frame leaves
// its fields as they were.
void ControlStickerSetting::SaveStickerInfo() {
    Models::StickerInfo* info = currentStickerInfo();
    if (!info || !UI) return;
    // The slider's value also while the label still holds the template's text.
    if (UI->SliderStickerScale)
        info->Scale = StickerEditorRound(UI->SliderStickerScale->Value() * static_cast<float>(StickerIntervalScale) +
                                         static_cast<float>(StickerIntervalScale));
    if (UI->SliderStickerRotation) info->Rotataion = StickerEditorRound(UI->SliderStickerRotation->Value() * 360.0f);
    if (ControlMoveImage) {
        const engine::Vector2 place = ControlMoveImage->GetVectorPositionNormalize();
        info->PositionX = place.x;
        info->PositionY = place.y;
    }
    info->Reversal = false;
    // Turns transparency back into alpha, without rounding to whole percent.
    if (UI->SliderStickerAlpha) info->Alpha = 1.0f - UI->SliderStickerAlpha->Value();
}

engine::Task<void> ControlStickerSetting::SaveSticker() {
    engine::Ref<ControlStickerSetting> self = this;
    StickerEditorBlock(ControlPreventTouch, true);
    // Has to come before the two refreshes, so that they rebuild the lists from the values just
    // stored.
    SaveStickerInfo();
    co_await RefreshStickerSlotLayerList();
    if (!self) co_return;
    co_await RefreshStickerItemList();
    if (!self) co_return;
    if (const Models::StickerInfoList* layout = currentStickerInfoList()) {
        // Slots and layout entries are matched by index: the entry with the edited key at position
        // 2 selects slot 2. The bound check covers a slot list shorter than the layout.
        for (size_t i = 0; i < layout->ListInfo.size(); ++i) {
            if (layout->ListInfo[i].Key != currentSelectItemKey) continue;
            if (i < ControlUserStickerSlotList.size() && ControlUserStickerSlotList[i]) ControlUserStickerSlotList[i]->SetSelectedUI(true);
            break;
        }
    }
    SetUIStickerSetting(GetStickerItem(currentSelectItemKey));
    // Clears the selection after the loop and SetUIStickerSetting, because both still need
    // currentSelectItemKey.
    ClearCurrentSticker();
    co_await CloseStickerEditor();
    if (self) StickerEditorBlock(ControlPreventTouch, false);
}

engine::Task<void> ControlStickerSetting::OnClickSaveSimpleOption() {
    SceneManager::PlaySfx("sfx/sfx_deco_cebu_out");
    co_await SaveSticker();
}

// Asks first and then removes the sticker from the play panel, clears the selection, rebuilds both
// lists and closes the editor.
engine::Task<void> ControlStickerSetting::DeleteSticker() {
    engine::Ref<ControlStickerSetting> self = this;
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.livecontrol.removedeco")), true,
                                                             IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    // A popup that no longer exists counts as a no, so nothing is deleted without a clear yes.
    if (!self || !question.Popup() || !question.Popup()->Result) co_return;
    if (ControlIngamePanelBase) {
        // The call gets a copy, which stays valid even if the layout's own record disappears
        // during the removal. It has to run before ClearCurrentSticker, while the edited record
        // can still be found.
        if (const Models::StickerInfo* info = currentStickerInfo()) ControlIngamePanelBase->DestorySticker(Models::StickerInfo(*info));
        ControlIngamePanelBase->DestoryStickerClone();
    }
    ClearCurrentSticker();
    SetUIStickerSetting(nullptr);
    RefreshUISlotLayer("");
    co_await RefreshStickerSlotLayerList();
    if (!self) co_return;
    co_await RefreshStickerItemList();
    if (!self) co_return;
    co_await CloseStickerEditor();
    if (self) SetAllStickerAddButtonInteractable(true);
}

void ControlStickerSetting::OnClickRevertCurrentStickerInfo() {
    Models::StickerInfo* info = currentStickerInfo();
    if (!info || !LastStickerInfo) return;
    SceneManager::PlaySfx("sfx/sfx_button_alter");
    // The record is overwritten first and the controls are then set from it. LastStickerInfo
    // itself is unchanged, so reverting can be repeated.
    info->CopyStickerInfo(*LastStickerInfo);
    SetStickerSampleControl(*info);
}

// ---- Drawing order ----

bool ControlStickerSetting::FindEditedLayer(bool& inFront, size_t& index) const {
    // The two lists form one drawing order, from index 0 of the back list to the end of the front
    // list. When the key is in neither, the result is false and both outputs keep their values.
    for (const bool front : {false, true}) {
        const auto& list = front ? StickerInfoLayerFrontList : StickerInfoLayerBackList;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].Key == currentSelectItemKey) {
                inFront = front;
                index = i;
                return true;
            }
    }
    return false;
}

namespace {

// Takes entry `from` out of `source` and puts it at `to` of `target` (the end for npos).
void StickerLayerMove(std::vector<Models::StickerInfo>& source, size_t from, std::vector<Models::StickerInfo>& target, size_t to,
                      std::optional<bool> layer) {
    // Copied before the erase, which invalidates the entry. The target index counts after the
    // removal, which matters when source and target are the same list: moving B of A, B, C to 2
    // leaves A, C and then gives A, C, B.
    Models::StickerInfo moved = source[from];
    source.erase(source.begin() + static_cast<std::ptrdiff_t>(from));
    // Set when a sticker changes lists, so that its Layer flag agrees with the list it is in;
    // nullopt keeps the flag.
    if (layer) moved.Layer = *layer;
    // Uses the size after the erase, so npos becomes the end of the list even within a single
    // list.
    to = std::min(to, target.size());
    target.insert(target.begin() + static_cast<std::ptrdiff_t>(to), moved);
}

}  // namespace

void ControlStickerSetting::OnClickMoveLayerTopBack() {
    SceneManager::PlaySfx("sfx/sfx_prof_button_close");
    bool front = false;
    size_t i = 0;
    if (!currentStickerInfo() || !FindEditedLayer(front, i)) return;
    // Already the rearmost sticker, so the lists stay untouched and no refresh follows, though the
    // sound has played.
    if (!front && i == 0) return;
    StickerLayerMove(front ? StickerInfoLayerFrontList : StickerInfoLayerBackList, i, StickerInfoLayerBackList, 0,
                     front ? std::optional<bool>(false) : std::nullopt);
    SetStickerLayerChangeUI();
}

void ControlStickerSetting::OnClickMoveLayerBack() {
    SceneManager::PlaySfx("sfx/sfx_prof_button_close");
    bool front = false;
    size_t i = 0;
    if (!currentStickerInfo() || !FindEditedLayer(front, i)) return;
    if (!front) {
        if (i == 0) return;
        StickerLayerMove(StickerInfoLayerBackList, i, StickerInfoLayerBackList, i - 1, std::nullopt);
    } else if (i == 0) {
        // The first front sticker goes to the end of the back list. With A, B behind and C, D in
        // front, moving C back gives A, B, C and D: the order among the stickers stays, but C
        // changes sides.
        StickerLayerMove(StickerInfoLayerFrontList, i, StickerInfoLayerBackList, std::string::npos, false);
    } else {
        StickerLayerMove(StickerInfoLayerFrontList, i, StickerInfoLayerFrontList, i - 1, std::nullopt);
    }
    SetStickerLayerChangeUI();
}

// The mirror of OnClickMoveLayerBack: the last back sticker becomes the first front one, and the
// last front sticker stays where it is.
void ControlStickerSetting::OnClickMoveLayerFront() {
    SceneManager::PlaySfx("sfx/sfx_prof_button");
    bool front = false;
    size_t i = 0;
    if (!currentStickerInfo() || !FindEditedLayer(front, i)) return;
    if (!front) {
        if (i + 1 == StickerInfoLayerBackList.size())
            StickerLayerMove(StickerInfoLayerBackList, i, StickerInfoLayerFrontList, 0, true);
        else
            StickerLayerMove(StickerInfoLayerBackList, i, StickerInfoLayerBackList, i + 1, std::nullopt);
    } else {
        if (i + 1 == StickerInfoLayerFrontList.size()) return;
        StickerLayerMove(StickerInfoLayerFrontList, i, StickerInfoLayerFrontList, i + 1, std::nullopt);
    }
    SetStickerLayerChangeUI();
}

void ControlStickerSetting::OnClickMoveLayerTopFront() {
    SceneManager::PlaySfx("sfx/sfx_prof_button");
    bool front = false;
    size_t i = 0;
    if (!currentStickerInfo() || !FindEditedLayer(front, i)) return;
    if (front && i + 1 == StickerInfoLayerFrontList.size()) return;
    // The npos target appends, so the sticker ends up above all others. The flag is set when it
    // comes from the back list.
    StickerLayerMove(front ? StickerInfoLayerFrontList : StickerInfoLayerBackList, i, StickerInfoLayerFrontList, std::string::npos,
                     front ? std::nullopt : std::optional<bool>(true));
    SetStickerLayerChangeUI();
}

// ---- Operations nothing calls ----

void ControlStickerSetting::StickerResetOption() {
    SceneManager::PlaySfx("sfx/sfx_result_score");
    if (UI) {
        if (UI->SliderStickerRotation) UI->SliderStickerRotation->SetValue(0.0f);
        if (UI->SliderStickerScale) UI->SliderStickerScale->SetValue(1.0f);
        if (UI->SliderStickerAlpha) UI->SliderStickerAlpha->SetValue(0.0f);
    }
    if (currentStickerView && currentStickerView->RectMain) currentStickerView->RectMain->SetLocalPosition(engine::Vector3{});
    // The frame has to be centred as well, otherwise the next StickerImageUpdate would move the
    // sticker back to the frame's old place.
    if (ControlMoveImage && ControlMoveImage->RectMove) ControlMoveImage->RectMove->SetLocalPosition(engine::Vector3{});
}

void ControlStickerSetting::StickerLayer(bool front) {
    if (Models::StickerInfo* info = currentStickerInfo()) info->Layer = front;
    // The revert copy gets the same side, so a later revert does not bring back the old one.
    if (LastStickerInfo) LastStickerInfo->Layer = front;
    RefreshStickerLayer();
}

void ControlStickerSetting::StickerChangeUiPosition(bool isOn) {
    if (!UI || !UI->RectStickerOption) return;
    engine::RectTransform& option = *UI->RectStickerOption;
    // The distance is read before the anchors change, as moving them can shift the local position.
    // With x at -300, true anchors the options left at 300 and false anchors them right at -300.
    const float x = std::abs(option.LocalPosition().x);
    option.SetAnchorMin(engine::Vector2{isOn ? 0.0f : 1.0f, option.AnchorMin().y});
    option.SetAnchorMax(engine::Vector2{isOn ? 0.0f : 1.0f, option.AnchorMax().y});
    const engine::Vector3 at = option.LocalPosition();
    option.SetLocalPosition(engine::Vector3{isOn ? x : -x, at.y, at.z});
}

// ---- Hold sound ----

void StickerHoldSound::PlaySfxHold(engine::Component& owner) {
    // The limit is the smallest positive normal float, so a level of zero counts as silent, and
    // neither the sound nor its timer starts.
    if (UserConfigs::Sfx.Value() < std::numeric_limits<float>::min()) return;
    // The sliders call this on every change; while the sound is still marked as playing, further
    // calls are dropped.
    if (created && isSfxPlay) return;
    SceneManager::PlaySfx("sfx/sfx_slider_on");
    isSfxPlay = true;
    if (created) {
        // The first call's sequence is used again with the clip length measured then, which is why
        // it is created without auto-kill.
        seqPlaySound.Restart();
        return;
    }
    created = true;
    // Without a source or clip the length stays 0, so the playing mark is cleared at the
    // sequence's start and the sound is not held back for long.
    float length = 0.0f;
    if (engine::AudioSource* source = SceneManager::GetAudioSourceSfx())
        if (source->Clip()) length = source->Clip()->Length();
    seqPlaySound = engine::tweens::NewSequence();
    seqPlaySound.SetAutoKill(false).SetTarget(owner);
    // The callback keeps the address of this object, so the object must neither move nor be
    // destroyed while the sequence can still run.
    seqPlaySound.InsertCallback(length, [this] { isSfxPlay = false; });
}

}  // namespace Tonvale::UI
