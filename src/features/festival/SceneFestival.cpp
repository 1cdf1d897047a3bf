/*
 * Runs the kiosk's front scene: a start layer, then questions shown one at a time, then the change
 * to the song list with the answers. OnInit resets settings, binds the buttons and starts
 * LoadingAsync, which reveals the start button after the opening animation and then fills the
 * previews. Button handlers write the Step_ values and either move on through ActiveStep or finish
 * through EndScene, which passes those values to ScenePlayList. The coroutines hold a Ref to the
 * scene and test it after a wait before using it again, because the scene may be gone by then.
 */
#include "features/festival/SceneFestival.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/settings/playskin/PreviewPlaySkinHelper.h"
#include "features/songs/ScenePlayList.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::SceneManager;

std::string SceneFestival::AnimationLoadingName(AnimationLoadingType type) {
    return std::string(type == AnimationLoadingType::SCENE_FESTIVAL_LOADING_OPEN ? OpenClip : CloseClip);
}

void SceneFestival::OnInit(const VodiVoza::UI::ISceneParameters&) {
    SceneManager::PlayBGM("bgm/TitleIntro3");
    ResetUserConfigs();
    // Only RectMain is enlarged; the start layer lies outside it and keeps its size.
    if (Util::isPC && RectMain) RectMain->SetLocalScale({PcScale, PcScale, PcScale});
    if (RectLoading) RectLoading->GetGameObject().SetActive(true);
    // LoadingAsync shows this button again, so it has to be hidden before that task starts.
    if (ButtonLoading) ButtonLoading->GetGameObject().SetActive(false);
    if (AnimationLoading) AnimationLoading->AnimationInit(0.0f, AnimationLoadingName(AnimationLoadingType::SCENE_FESTIVAL_LOADING_OPEN), -1.0f);
    BindButtons();
    LoomTaskExtension::Run(LoadingAsync(this), LoomTaskLevel::LEVEL_0);
    // The first question is made active while the start layer is still up, so it is ready when
    // StartAsync hides the layer.
    ActiveStep(UserSelectStep::DO_ORUNA);
}

engine::Task<void> SceneFestival::LoadingAsync(engine::Ref<SceneFestival> self) {
    if (!self) co_return;
    if (engine::Ref<::AnimationController> animation = self->AnimationLoading)
        co_await animation->ForcePlay(1.0f, "", true, nullptr);
    if (!self) co_return;
    // The button does not wait for the previews, so a visitor can start while they are still
    // loading.
    if (self->ButtonLoading) self->ButtonLoading->GetGameObject().SetActive(true);
    co_await PreviewPlaySkinHelper::SetupDefaultPreview(self->ControlPreviewPlaySkin, false);
    if (!self) co_return;
    co_await PreviewPlaySkinHelper::SetupDefaultPreview(self->ControlPreviewPlaySkinDefault, false);
    if (!self) co_return;
    co_await PreviewPlaySkinHelper::SetupDefaultPreview(self->ControlPreviewPlaySkinVertical, true);
    if (!self) co_return;
    // Stickers come after the setup of the previews they belong to. Only the two previews of the
    // panel-mode step get one.
    co_await PreviewPlaySkinHelper::FestivalStickerLoad(self->ControlPreviewPlaySkinDefault, DefaultPanelSticker);
    if (!self) co_return;
    co_await PreviewPlaySkinHelper::FestivalStickerLoad(self->ControlPreviewPlaySkinVertical, VerticalPanelSticker);
}

void SceneFestival::OnClickStart() {
    // Hiding the button first keeps a second touch from running StartAsync twice.
    if (ButtonLoading) ButtonLoading->GetGameObject().SetActive(false);
    LoomTaskExtension::Run(StartAsync(this), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> SceneFestival::StartAsync(engine::Ref<SceneFestival> self) {
    SceneManager::PlaySfx("sfx/sfx_playstart");
    // The fade is not awaited, so it runs alongside the closing animation. The next music starts
    // only after that animation.
    LoomTaskExtension::Run(SceneManager::SetBgmFade(0.0f, 0.5f), LoomTaskLevel::LEVEL_0);
    if (self && self->AnimationLoading) {
        engine::Ref<::AnimationController> animation = self->AnimationLoading;
        co_await animation->ForcePlay(1.0f, AnimationLoadingName(AnimationLoadingType::SCENE_FESTIVAL_LOADING_CLOSE), true, nullptr);
    }
    if (!self) co_return;
    SceneManager::PlayBGM("bgm/constellation");
    // Hiding the layer also lets OnBackKey act, which ignores the key while the layer is active.
    if (self->RectLoading) self->RectLoading->GetGameObject().SetActive(false);
}

// A step's numeric value is its index in GroupStep, so at most one group ends up active. Null
// entries are skipped.
void SceneFestival::ActiveStep(UserSelectStep step) {
    currentStep = step;
    for (std::size_t i = 0; i < GroupStep.size(); ++i)
        if (GroupStep[i]) GroupStep[i]->SetActive(i == static_cast<std::size_t>(step));
}

void SceneFestival::SetLanguage(const std::string& languageKey) {
    UserConfigs::Language.SetValue(languageKey);
    L::SetLanguage(languageKey);
}

void SceneFestival::OnClickLanguageButton(const std::string& languageKey) {
    SetLanguage(languageKey);
    ActiveStep(UserSelectStep::DO_RHYTHMGAME);
}

// Puts back settings that an earlier visit may have changed, such as PanelVertical, which the
// vertical-view button turns on. The language is not among them.
void SceneFestival::ResetUserConfigs() {
    UserConfigs::PlayListLunaticMode.SetValue(false);
    UserConfigs::GameMode.SetValue(0);
    UserConfigs::RestrictionMode.SetValue(0);
    UserConfigs::PanelVertical.SetValue(false);
    UserConfigs::FestivalStickerSlotIndex.SetValue(DefaultPanelSticker);
}

void SceneFestival::EndScene() {
    for (UI::ControlPreviewPlaySkin* preview :
         {ControlPreviewPlaySkin.Get(), ControlPreviewPlaySkinDefault.Get(), ControlPreviewPlaySkinVertical.Get()})
        PreviewPlaySkinHelper::DestoryCanvas(preview);
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    // The three answers travel under these names. A visitor who picks the third difficulty sends
    // true, 5 and 2.
    parameters->AddData("stepDoRhythmGameValue", Step_DoRhythmGameValue)
        .AddData("stepWhatRhythmGameValue", Step_WhatRhythmGameValue)
        .AddData("stepDetailGameValue", Step_DetailGameValue);
    SceneManager::SceneTo<ScenePlayList>(std::move(parameters), VodiVoza::UI::SceneLoadingType::NONE, true);
}

void SceneFestival::Log() const {
    Tonvale::Log::Warning("festival answers: {0} {1} {2}", Step_DoRhythmGameValue, Step_WhatRhythmGameValue, Step_DetailGameValue);
}

// A null button is skipped, so a scene built without some widget still binds the rest. The actions
// capture the scene's `this` and must not outlive it; the subscription is therefore handed to the
// scene.
void SceneFestival::Bind(CButton* button, std::function<void()> action) {
    if (button) AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
}

void SceneFestival::GoTo(UserSelectStep step) { ActiveStep(step); }

void SceneFestival::BindButtons() {
    Bind(ButtonLoading.Get(), [this] { OnClickStart(); });
    // This answer sends true, 0 and 0. Both zeros are written out so that values from an earlier
    // choice are not sent along.
    Bind(ButtonDoPlayOruna.Get(), [this] {
        Step_DoRhythmGameValue = true;
        Step_WhatRhythmGameValue = 0;
        Step_DetailGameValue = 0;
        EndScene();
    });
    Bind(ButtonNotPlayOruna.Get(), [this] {
        Step_DoRhythmGameValue = true;
        // The value 5 sets this branch apart from the kinds 0 to 4 chosen in the WHAT_RHYTHMGAME
        // step. With it, the detail value is a difficulty from 0 to 3.
        Step_WhatRhythmGameValue = 5;
        GoTo(UserSelectStep::SELECT_DIFFICULTY);
    });
    const std::array<CButton*, 4> difficulties = {ButtonDifficulty0.Get(), ButtonDifficulty1.Get(), ButtonDifficulty2.Get(),
                                                  ButtonDifficulty3.Get()};
    for (std::size_t i = 0; i < difficulties.size(); ++i)
        Bind(difficulties[i], [this, i] {
            Step_DetailGameValue = static_cast<int32_t>(i);
            EndScene();
        });
    Bind(ButtonBackSelectDifficulty.Get(), [this] { GoTo(UserSelectStep::DO_ORUNA); });

    Bind(CButtonLanguageKO.Get(), [this] { OnClickLanguageButton("ko"); });
    Bind(CButtonLanguageJP.Get(), [this] { OnClickLanguageButton("jp"); });
    Bind(CButtonLanguageEN.Get(), [this] { OnClickLanguageButton("en"); });

    Bind(ButtonDoRhythmGameYes.Get(), [this] {
        Step_DoRhythmGameValue = true;
        GoTo(UserSelectStep::WHAT_RHYTHMGAME);
    });
    Bind(ButtonDoRhythmGameNo.Get(), [this] {
        Step_DoRhythmGameValue = false;
        UserConfigs::FestivalStickerSlotIndex.SetValue(DefaultPanelSticker);
        EndScene();
    });
    Bind(CButtonBackToStep0.Get(), [this] { GoTo(UserSelectStep::SELECT_LANGUAGE); });

    // Makes the handler for one kind of game: kind(1, MOBILE_DETAIL) records 1 and opens the
    // mobile detail step. The returned handler holds its own copies, so it stays valid after this
    // function ends.
    const auto kind = [this](int32_t what, UserSelectStep next) {
        return [this, what, next] {
            Step_WhatRhythmGameValue = what;
            GoTo(next);
        };
    };
    Bind(ButtonOruna.Get(), kind(0, UserSelectStep::SELECT_PANELMODE));
    Bind(ButtonMobile.Get(), kind(1, UserSelectStep::MOBILE_DETAIL));
    Bind(ButtonArcade.Get(), kind(2, UserSelectStep::ARCADE_DETAIL));
    Bind(ButtonPC.Get(), kind(3, UserSelectStep::PC_DETAIL));
    Bind(ButtonETC.Get(), kind(4, UserSelectStep::SELECT_PANELMODE));
    Bind(ButtonBackToStep1.Get(), [this] { GoTo(UserSelectStep::DO_RHYTHMGAME); });

    // The recorded detail is the button's position in its own list, so the second answer gives 1
    // in all three steps. The kind recorded before tells them apart.
    for (const auto* details : {&ButtonMobileDetails, &ButtonArcadeDetails, &ButtonPCDetails})
        for (std::size_t i = 0; i < details->size(); ++i)
            Bind((*details)[i].Get(), [this, i] {
                Step_DetailGameValue = static_cast<int32_t>(i);
                GoTo(UserSelectStep::SELECT_PANELMODE);
            });
    for (const engine::Ref<CButton>& back : ButtonBackToStep2s)
        Bind(back.Get(), [this] {
            // Going back drops any detail recorded earlier.
            Step_DetailGameValue = 0;
            GoTo(UserSelectStep::WHAT_RHYTHMGAME);
        });

    // PanelVertical is not written here, since ResetUserConfigs set it to false when the scene
    // opened.
    Bind(ButtonDefaultView.Get(), [this] {
        UserConfigs::FestivalStickerSlotIndex.SetValue(DefaultPanelSticker);
        EndScene();
    });
    Bind(ButtonVerticalView.Get(), [this] {
        // Both settings belong to the vertical view and are written before EndScene asks for the
        // next scene.
        UserConfigs::PanelVertical.SetValue(true);
        UserConfigs::FestivalStickerSlotIndex.SetValue(VerticalPanelSticker);
        EndScene();
    });
    Bind(ButtonSelectModeBack.Get(), [this] { GoTo(UserSelectStep::WHAT_RHYTHMGAME); });
}

// The back key presses whichever back button is shown, so it runs the same handler as a touch.
// Returning after the first click keeps one key press to one step. On a step without a back
// button, such as DO_ORUNA, nothing happens.
void SceneFestival::OnBackKey() {
    if (RectLoading && RectLoading->GetGameObject().ActiveSelf()) return;
    for (const engine::Ref<CButton>& back : {ButtonBackSelectDifficulty, CButtonBackToStep0, ButtonBackToStep1, ButtonSelectModeBack})
        if (CButton::ClickIfShown(back.Get())) return;
    for (const engine::Ref<CButton>& back : ButtonBackToStep2s)
        if (CButton::ClickIfShown(back.Get())) return;
}

}  // namespace Tonvale::UI
