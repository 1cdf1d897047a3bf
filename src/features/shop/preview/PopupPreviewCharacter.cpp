/*
 * Loads a character onto the dialog stage of a popup, then fades it in together with the popup's
 * clips; closing plays the same set backwards. SetupAsync and DoAnimationClosePopup both go
 * through PlayAll, which starts its parts together and waits for the last one. Touches are blocked
 * from the start of the load until the opening ends, and again once closing begins. The template
 * part at the end builds the widgets and gives each clip the name that PlayAll asks for by index.
 */
#include "features/shop/preview/PopupPreviewCharacter.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "features/shop/ShopTemplateParts.h"
#include "features/lobby/MainDialogHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

// The order matches AnimationUIType and the slots filled in the template: 0 is the stage, 1 is the
// back button.
constexpr std::array<std::string_view, 2> kPreviewCharacterClips = {"POPUP_PREVIEW_CHARACTER", "CTR_BACKBUTTON"};

// Awaits one animation and then raises the shared count. The count is held by shared pointer, so a
// part that ends after the popup is destroyed still has something valid to write to.
engine::Task<void> PreviewCounted(engine::Task<void> task, std::shared_ptr<size_t> finished) {
    co_await task;
    ++*finished;
}

}  // namespace

std::string PopupPreviewCharacter::AnimationClipName(size_t index) {
    // An index past the table gives an empty name instead of a read out of range.
    return index < kPreviewCharacterClips.size() ? std::string(kPreviewCharacterClips[index]) : std::string();
}

void PopupPreviewCharacter::Awake() {
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickClosePopup(); }));
}

void PopupPreviewCharacter::SetPreventTouch(bool on) {
    if (CtrPreventTouch) CtrPreventTouch->SetPreventTouch(on);
}

engine::Task<void> PopupPreviewCharacter::PlayAll(float speed, engine::Color characterColour) {
    engine::Ref<PopupPreviewCharacter> self(*this);
    auto finished = std::make_shared<size_t>(0);
    size_t started = 0;
    for (size_t i = 0; i < AnimationUIList.size(); ++i) {
        // An empty slot must not be counted, or the wait below would never end.
        if (!AnimationUIList[i]) continue;
        ++started;
        VodiVoza::LoomTaskExtension::Run(PreviewCounted(AnimationUIList[i]->ForcePlay(speed, AnimationClipName(i), true, nullptr), finished),
                                         VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    const engine::Ref<ControlCharacterBase> character = MainDialogHelper::CharacterOf(ControlMainDialog.Get());
    if (Story::CharacterViewHelper::ObjectOf(character)) {
        ++started;
        VodiVoza::LoomTaskExtension::Run(
            PreviewCounted(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(Story::CharacterViewHelper::AsView(character), characterColour, CharacterFadeDuration, false), finished),
            VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    // With two clips and a character, started is 3 and the loop ends when the third part finishes;
    // without a character object it is 2. The popup is tested after each frame, before the callers
    // touch it again.
    while (*finished < started) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
}

engine::Task<void> PopupPreviewCharacter::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPreviewCharacter>> popupArgs) {
    engine::Ref<PopupPreviewCharacter> self(*this);
    const auto* args = dynamic_cast<const PopupPreviewCharacterArgs*>(popupArgs.get());
    const std::string key = args ? args->CharacterKey : std::string();
    for (size_t i = 0; i < AnimationUIList.size(); ++i)
        if (AnimationUIList[i]) AnimationUIList[i]->AnimationInit(0.0f, AnimationClipName(i), -1.0f);
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    SetPreventTouch(true);
    auto load = MainDialogHelper::LoadCharacterAsync(ControlMainDialog, key);
    co_await load;
    if (!self) {
        // The loading mark belongs to SceneManager and not to the popup, so it must be taken off
        // even when the popup is gone.
        SceneManager::SetLoading(false, LoadingType::SIMPLE);
        co_return;
    }
    // Made transparent before the loading mark goes, so the character does not flash up ahead of
    // its fade-in.
    Story::CharacterViewHelper::SetCharacterAndDecorationColor(MainDialogHelper::CharacterOf(ControlMainDialog.Get()), Util::ColorTransparentWhite);
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    auto open = PlayAll(1.0f, engine::Color::White());
    co_await open;
    if (!self) co_return;
    SetPreventTouch(false);
}

void PopupPreviewCharacter::OnClickClosePopup() {
    MainDialogHelper::HideDialogButton(ControlMainDialog.Get());
    StartTask(DoAnimationClosePopup());
}

engine::Task<void> PopupPreviewCharacter::DoAnimationClosePopup() {
    engine::Ref<PopupPreviewCharacter> self(*this);
    // Not lifted again: the popup closes right after, and a second click must not start another
    // closing.
    SetPreventTouch(true);
    auto closing = PlayAll(-1.0f, Util::ColorTransparentWhite);
    co_await closing;
    if (!self) co_return;
    Close();
}

}  // namespace Tonvale::UI

// ---- Template ----

namespace Tonvale::Shop {

namespace {

using namespace Tonvale::UI;

void BuildPopupPreviewCharacter(engine::GameObject& root, PopupPreviewCharacter& popup) {
    // Sized first because the slots are assigned by index below.
    popup.AnimationUIList.resize(2);
    engine::Image& stage = ChildPanel("Stage", root, {0, -10}, {760, 640}, PanelStyle::Popup);
    popup.AnimationUIList[static_cast<size_t>(PopupPreviewCharacter::AnimationUIType::POPUP_PREVIEW_CHARACTER)] =
        &ShopParts::FadeClip(stage.GetGameObject(), PopupPreviewCharacter::AnimationClipName(0));
    ChildIcon("Floor", stage.GetGameObject(), {0, -200}, {520, 200}, "sprite/lobby/stage");
    popup.ControlMainDialog = &MainDialogHelper::BuildMainDialog(stage.GetGameObject(), {0, -20}, {600, 600});
    CButton& close = ChildIconButton("ButtonClose", root, {-580, 310}, {64, 64}, "sprite/icon/back", ButtonStyle::Quiet);
    popup.AnimationUIList[static_cast<size_t>(PopupPreviewCharacter::AnimationUIType::CTR_BACKBUTTON)] =
        &ShopParts::FadeClip(close.GetGameObject(), PopupPreviewCharacter::AnimationClipName(1));
    popup.ButtonClose = &close;
    popup.CtrPreventTouch = &ShopParts::Blocker(root);
}

}  // namespace

}  // namespace Tonvale::Shop

namespace Tonvale::UI {

void PopupPreviewCharacter::RegisterTemplate(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupPreviewCharacter>(registry, Shop::BuildPopupPreviewCharacter, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::UI
