/*
 * Runs the play customisation screen: a preview, three setting panels behind tabs, and the
 * animations that bring them in and out. SetupCore prepares the preview behind the loading screen
 * and then opens the starting panel; ChangeSettingCore and PopupCloseCore let the current panel
 * finish before it goes. CurrentPanelSettingBase and currentPanelSettingType are shared by these
 * paths and change together in SetCurrentSettingBase. The longer tasks are static and hold the
 * popup through a Ref, which they test again after a wait before using the popup.
 */
#include "features/settings/PopupPlayCustomize.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "features/lobby/EventPopupHelper.h"
#include "features/settings/ControlPanelDetailSetting.h"
#include "features/settings/ControlPanelSettingBase.h"
#include "features/settings/playskin/ControlPlaySkinSetting.h"
#include "features/settings/PopupPlayCustomizeUI.h"
#include "features/settings/stickers/ControlStickerSetting.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"
#include "ui/kit/tutorial/ControlStepTutorial.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::SceneManager;
using PanelSettingType = PopupPlayCustomize::PanelSettingType;

namespace {

bool PlayCustomizeUserIsGuest() {
    const auto user = Global::User();
    return !user || user->IsGuest;
}

void PlayCustomizeShow(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

// Restarts the groups before the panel base on their own clips, without waiting.
void PlayCustomizeFadeGroups(const PopupPlayCustomizeUI& ui, float speed) {
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. With three
    // groups, 0 and 1 play here and 2, the panel base, is left out.
    for (size_t i = 0; i + 1 < ui.AnimationUIList.size(); ++i) {
        const engine::Ref<::AnimationController>& group = ui.AnimationUIList[i];
        if (!group) continue;
        const auto type = static_cast<PopupPlayCustomize::AnimationUiType>(i);
        LoomTaskExtension::Run(group->ForcePlay(speed, std::string(PopupPlayCustomize::ClipName(type)), true, nullptr));
    }
}

// Takes the panel by value, so the task keeps acting on the panel it was started with even after
// CurrentPanelSettingBase has moved to another. ChangeSettingCore depends on this.
engine::Task<void> PlayCustomizeAwaitPanel(engine::Ref<ControlPanelSettingBase> panel, bool open) {
    if (!panel) co_return;
    if (open)
        co_await panel->OpenSetting();
    else
        co_await panel->CloseSetting();
}

engine::Task<void> PlayCustomizeFadeAll(engine::Ref<PopupPlayCustomize> self, float speed) {
    if (!self || !self->UI) co_return;
    const PopupPlayCustomizeUI& ui = *self->UI;
    PlayCustomizeFadeGroups(ui, speed);
    if (ui.AnimationUIList.empty() || !ui.AnimationUIList.back()) co_return;
    // The orientation is read at each fade, so if the setting changes while the popup is open, the
    // closing fade uses the clip of the new orientation.
    const auto clip = UserConfigs::PanelVertical.Value() ? PopupPlayCustomize::AnimationPanelUiType::CTR_PANELBASE_VERTICALPANEL
                                                         : PopupPlayCustomize::AnimationPanelUiType::CTR_PANELBASE_DEFAULT;
    engine::Ref<::AnimationController> panelBase = ui.AnimationUIList.back();
    co_await panelBase->Play(speed, std::string(PopupPlayCustomize::ClipName(clip)), true, nullptr);
}

}  // namespace

std::string_view PopupPlayCustomize::ClipName(AnimationUiType type) {
    switch (type) {
        case AnimationUiType::CTR_PANELSETTING_CHANGEUI: return "CTR_PANELSETTING_CHANGEUI";
        case AnimationUiType::CTR_BACKBUTTON: return "CTR_BACKBUTTON";
        case AnimationUiType::CTR_PANELBASE: return "CTR_PANELBASE";
    }
    return {};
}

std::string_view PopupPlayCustomize::ClipName(AnimationPanelUiType type) {
    return type == AnimationPanelUiType::CTR_PANELBASE_VERTICALPANEL ? "CTR_PANELBASE_VERTICALPANEL" : "CTR_PANELBASE_DEFAULT";
}

void PopupPlayCustomize::Awake() {
    // Done before the UI check, so the panels are activated even when the popup has no UI object.
    for (ControlPanelSettingBase* panel : {static_cast<ControlPanelSettingBase*>(ControlPanelDetailSetting.Get()),
                                           static_cast<ControlPanelSettingBase*>(ControlPlaySkinSetting.Get()),
                                           static_cast<ControlPanelSettingBase*>(ControlStickerSetting.Get())})
        if (panel) panel->GetGameObject().SetActive(true);
    if (!UI) return;
    if (UI->Tutorial) UI->Tutorial->GetGameObject().SetActive(false);
    if (UI->ButtonBack)
        AddSubscription(UI->ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) { LoomTaskExtension::Run(PopupCloseAction()); }));
    for (size_t i = 0; i < UI->ButtonSettingList.size(); ++i) {
        if (!UI->ButtonSettingList[i]) continue;
        // The button's place in the list is its panel type, so reordering the list would open the
        // wrong panels. The lambda copies the type because the loop variable is gone by the time
        // of a click.
        const auto type = static_cast<PanelSettingType>(i);
        AddSubscription(UI->ButtonSettingList[i]->OnClickAsObservable().Subscribe(
            [this, type](const engine::Unit&) { LoomTaskExtension::Run(ChangeSetting(type)); }));
    }
    const size_t count = UI->AnimationUIList.size();
    for (size_t i = 0; i < count; ++i) {
        const engine::Ref<::AnimationController>& group = UI->AnimationUIList[i];
        if (!group) continue;
        // The last group starts on the default clip whatever the orientation; PlayCustomizeFadeAll
        // picks between the two when it plays.
        const std::string_view clip = i + 1 < count ? ClipName(static_cast<AnimationUiType>(i))
                                                    : ClipName(AnimationPanelUiType::CTR_PANELBASE_DEFAULT);
        group->AnimationInit(0.0f, std::string(clip), -1.0f);
    }
}

void PopupPlayCustomize::Update() {
    Popup::Update();
    if (ControlIngamePanelBase) ControlIngamePanelBase->PanelUINoteUpdate();
    if (ControlPanelDetailSetting) ControlPanelDetailSetting->PanelUpdate();
    // The sticker panel is updated only while it is the current one, unlike the detail panel,
    // which is updated whenever it exists.
    if (ControlStickerSetting && CurrentPanelSettingBase.Get() == ControlStickerSetting.Get()) ControlStickerSetting->StickerImageUpdate();
}

void PopupPlayCustomize::SetPreventTouch(bool on) {
    if (UI && UI->ControlPreventTouch) UI->ControlPreventTouch->SetPreventTouch(on);
}

engine::Task<void> PopupPlayCustomize::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPlayCustomize>> popupArgs) {
    const auto* args = dynamic_cast<const PopupPlayCustomizeArgs*>(popupArgs.get());
    // Null arguments, or arguments of another type, open the detail panel. The type is copied out
    // here, so the setup does not need popupArgs to live on.
    return SetupCore(engine::Ref<PopupPlayCustomize>(*this), args ? args->PanelSettingType : PanelSettingType::DETAIL);
}

engine::Task<void> PopupPlayCustomize::SetupAsync(PopupPlayCustomizeArgs args) {
    return SetupCore(engine::Ref<PopupPlayCustomize>(*this), args.PanelSettingType);
}

engine::Task<void> PopupPlayCustomize::SetupCore(engine::Ref<PopupPlayCustomize> self, PanelSettingType type) {
    if (!self) co_return;
    // Touches stay blocked until the starting panel has opened, so no tab or back press can
    // interfere with the loading.
    self->SetPreventTouch(true);
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    self->SetCurrentSettingBase(type);
    engine::Ref<ControlIngamePanel> preview = self->ControlIngamePanelBase;
    if (preview) {
        preview->SetPanelUserConfigs(UserConfigs::PanelVertical.Value());
        if (preview->UI && preview->UI->RectSystemGradeLine) preview->UI->RectSystemGradeLine->GetGameObject().SetActive(true);
        co_await preview->SetupPlaySkinUiAsync();
        // The preview is tested again because it may have gone during the wait before.
        if (preview) co_await preview->UserStickerLoad();
    }
    // The loading screen belongs to SceneManager, not to the popup, so it must be taken down even
    // when the popup has gone. Otherwise it would stay up.
    if (!self) {
        SceneManager::SetLoading(false, LoadingType::BASIC);
        co_return;
    }
    if (preview) preview->SetViewPanel();
    SceneManager::SetLoading(false, LoadingType::BASIC);
    SceneManager::PlaySfx("sfx/sfx_button_home");
    if (preview) {
        preview->IsNoteReady = true;
        preview->ResetNoteUpdate();
    }
    // Not awaited, so the groups fade in while the panel opens.
    LoomTaskExtension::Run(self->FadeAllUI(1.0f));
    co_await self->LoadSettingUI();
    if (!self) co_return;
    self->SetPreventTouch(false);
    // Started separately, so the setup ends without waiting for the tutorial.
    LoomTaskExtension::Run(self->CheckTutorial());
}

void PopupPlayCustomize::SetCurrentSettingBase(PanelSettingType type) {
    currentPanelSettingType = type;
    switch (type) {
        case PanelSettingType::PLAYSKIN: CurrentPanelSettingBase = ControlPlaySkinSetting.Get(); break;
        case PanelSettingType::STICKER: CurrentPanelSettingBase = ControlStickerSetting.Get(); break;
        case PanelSettingType::DETAIL: CurrentPanelSettingBase = ControlPanelDetailSetting.Get(); break;
    }
    // The current panel is already set by now, so switching works without a UI object and only the
    // tab visuals are skipped.
    if (!UI) return;
    const auto chosen = static_cast<size_t>(type);
    for (size_t i = 0; i < 3; ++i) {
        // For STICKER, value 1, selected mark 1 and unselected marks 0 and 2 are shown. The size
        // tests allow lists shorter than three.
        if (i < UI->RectSelectedSettingUI.size()) PlayCustomizeShow(UI->RectSelectedSettingUI[i], i == chosen);
        if (i < UI->RectUnSelectedSettingUI.size()) PlayCustomizeShow(UI->RectUnSelectedSettingUI[i], i != chosen);
    }
    if (UI->RectSelectButtonUI && chosen < UI->ButtonSettingList.size() && UI->ButtonSettingList[chosen]) {
        // The target is read from the button itself, so the marker follows the layout of the tabs.
        // Only x is moved.
        const float x = UI->ButtonSettingList[chosen]->GetGameObject().GetTransform().Position().x;
        engine::tweens::MoveX(*UI->RectSelectButtonUI, x, SelectButtonMoveSeconds);
    }
}

engine::Task<void> PopupPlayCustomize::LoadSettingUI() { return PlayCustomizeAwaitPanel(CurrentPanelSettingBase, true); }

engine::Task<void> PopupPlayCustomize::CloseSettingUI() { return PlayCustomizeAwaitPanel(CurrentPanelSettingBase, false); }

void PopupPlayCustomize::FadeAnimationUIExceptPanelBase(float speed) {
    if (UI) PlayCustomizeFadeGroups(*UI, speed);
}

engine::Task<void> PopupPlayCustomize::FadeAllUI(float speed) { return PlayCustomizeFadeAll(engine::Ref<PopupPlayCustomize>(*this), speed); }

engine::Task<void> PopupPlayCustomize::ChangeSetting(PanelSettingType type) {
    // The Ref is made before the coroutine starts, so its frame holds a Ref it can test and not a
    // bare this pointer.
    return ChangeSettingCore(engine::Ref<PopupPlayCustomize>(*this), type);
}

engine::Task<void> PopupPlayCustomize::ChangeSettingCore(engine::Ref<PopupPlayCustomize> self, PanelSettingType type) {
    if (!self) co_return;
    // Tested before anything changes, so a guest who is sent to sign in keeps the present panel.
    if (PlayCustomizeUserIsGuest() && type != PanelSettingType::DETAIL) {
        Util::Login();
        co_return;
    }
    // Pressing the tab already shown does nothing, not even a save.
    if (type == self->currentPanelSettingType) co_return;
    SceneManager::PlaySfx("sfx/sfx_deco_cebu_out");
    // The old panel finishes while it is still the current one; the switch starts only after that.
    if (engine::Ref<ControlPanelSettingBase> leaving = self->CurrentPanelSettingBase) co_await leaving->SettingFinish();
    if (!self) co_return;
    self->SetPreventTouch(true);
    // Must come before SetCurrentSettingBase: CloseSettingUI copies the current panel when called,
    // so the other order would close the new panel. Going from PLAYSKIN to STICKER, the skin panel
    // closes while the sticker panel opens.
    LoomTaskExtension::Run(self->CloseSettingUI());
    self->SetCurrentSettingBase(type);
    co_await self->LoadSettingUI();
    if (self) self->SetPreventTouch(false);
}

engine::Task<void> PopupPlayCustomize::PopupCloseAction() { return PopupCloseCore(engine::Ref<PopupPlayCustomize>(*this)); }

engine::Task<void> PopupPlayCustomize::PopupCloseCore(engine::Ref<PopupPlayCustomize> self) {
    if (!self) co_return;
    // Kept in a local so that the panel that finishes is also the one that closes, whatever
    // becomes current during the waits.
    engine::Ref<ControlPanelSettingBase> panel = self->CurrentPanelSettingBase;
    if (panel) co_await panel->SettingFinish();
    if (!self) co_return;
    // The negative speed hides the groups, alongside the panel's own closing and not before it.
    LoomTaskExtension::Run(self->FadeAllUI(-1.0f));
    SceneManager::PlaySfx("sfx/sfx_button_back");
    if (panel) co_await panel->CloseSetting();
    // The base version is named because this class overrides Close to do nothing; a plain Close()
    // would leave the popup open.
    if (self) self->Popup::Close();
}

engine::Task<void> PopupPlayCustomize::CheckTutorial() { return CheckTutorialCore(engine::Ref<PopupPlayCustomize>(*this)); }

engine::Task<void> PopupPlayCustomize::CheckTutorialCore(engine::Ref<PopupPlayCustomize> self) {
    // A guest leaves before the flag is set, so the tutorial is still due after signing in.
    if (!self || PlayCustomizeUserIsGuest() || UserConfigs::TutorialGlobalPanelSetting.Value()) co_return;
    // Set before playing, so a tutorial that is cut short is not offered again.
    UserConfigs::TutorialGlobalPanelSetting.SetValue(true);
    EventPopupHelper::Open(true, true);
    engine::Ref<ControlStepTutorial> tutorial = self->UI ? self->UI->Tutorial : nullptr;
    if (tutorial) co_await tutorial->PlayTutorial(false, true);
    // Pairs with the Open above and runs even when there is no tutorial to play. The popup is not
    // touched after the wait, so it needs no second test.
    EventPopupHelper::Close();
}

}  // namespace Tonvale::UI
