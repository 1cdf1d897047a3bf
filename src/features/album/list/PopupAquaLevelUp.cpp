/*
 * Plays the level-up clip once both badges have loaded, and reveals the close button when it is
 * over. SetupAsync prepares the clip, effects, text and images in that order, then starts
 * AnimationShowRankUp without waiting for it. While the clip runs, its events call back by name
 * into the particle methods. Those ask the effects of both modes to play, and only the ones that
 * setup activated respond.
 */
#include "features/album/list/PopupAquaLevelUp.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/reactive/Observable.h"
#include "features/album/list/ControlAquaLevelDetailItem.h"
#include "frame/indicator/ControlAquaLevelImage.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

void AquaParticleShow(const engine::Ref<engine::ParticleSystem>& particle, bool shown) {
    if (particle) particle->GetGameObject().SetActive(shown);
}

// Only the effects of the mode shown are active; the others stay hidden.
void AquaParticlePlay(const engine::Ref<engine::ParticleSystem>& particle) {
    if (particle && particle->GetGameObject().ActiveInHierarchy()) particle->Play();
}

}  // namespace

void PopupAquaLevelUp::Awake() {
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
    // The strings are the names under which the clip's events find their handlers, so a renamed
    // handler key has to be renamed in the clip as well.
    RegisterAnimationMethod("ParticleStartPlay", [this](const engine::AnimationEventArgument&) { ParticleStartPlay(); });
    RegisterAnimationMethod("ParticleBurstPlay", [this](const engine::AnimationEventArgument&) { ParticleBurstPlay(); });
    RegisterAnimationMethod("PlaySfx", [this](const engine::AnimationEventArgument&) { PlaySfx(); });
}

engine::Task<void> PopupAquaLevelUp::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAquaLevelUp>> popupArgs) {
    engine::Ref<PopupAquaLevelUp> self = this;
    const auto* args = dynamic_cast<const PopupAquaLevelUpArgs*>(popupArgs.get());
    // Missing arguments, or arguments of another type, fall back to thumb mode and level 0.
    const bool isThumb = args ? args->IsThumb : true;
    const int32_t level = args ? args->Level : 0;
    if (AnimationAquaLevelkUp) AnimationAquaLevelkUp->AnimationInit(0.0f, std::string(clipName), -1.0f);
    AquaParticleShow(ParticleThumbStart, isThumb);
    AquaParticleShow(ParticleThumbBurst, isThumb);
    AquaParticleShow(ParticleMultiStart, !isThumb);
    AquaParticleShow(ParticleMultiBurst, !isThumb);
    // Hidden until the clip has ended, so that a press cannot cut the animation short.
    if (ButtonClose) ButtonClose->GetGameObject().SetActive(false);
    if (TextDescription) TextDescription->SetText(L::Get("popup.aqualevelup.description", ControlAquaLevelDetailItem::LevelName(isThumb, level)));
    if (ControlAquaLevelImageOld) {
        engine::Ref<ControlAquaLevelImage> old = ControlAquaLevelImageOld;
        // The old badge is the level just below the new one: for level 5 it loads 4. Both loads
        // are awaited before the clip starts, so the change of badge never plays with an image
        // still pending.
        co_await old->LoadAquaLevel(isThumb, level - 1);
        if (!self) co_return;
    }
    if (ControlAquaLevelImageNew) {
        engine::Ref<ControlAquaLevelImage> fresh = ControlAquaLevelImageNew;
        co_await fresh->LoadAquaLevel(isThumb, level);
        if (!self) co_return;
    }
    VodiVoza::LoomTaskExtension::Run(AnimationShowRankUp(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupAquaLevelUp::AnimationShowRankUp() {
    engine::Ref<PopupAquaLevelUp> self = this;
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_aqualevelup");
    if (AnimationAquaLevelkUp) {
        engine::Ref<::AnimationController> clip = AnimationAquaLevelkUp;
        // The wait ends with the clip, and the popup may have been destroyed by then; hence the
        // check before the button is touched.
        co_await clip->ForcePlay(1.0f, std::string(clipName), true, nullptr);
        if (!self) co_return;
    }
    if (ButtonClose) ButtonClose->GetGameObject().SetActive(true);
}

// No mode is stored in the popup. The active state set during setup serves as the record of it,
// and the inactive effect is passed over.
void PopupAquaLevelUp::ParticleStartPlay() {
    AquaParticlePlay(ParticleThumbStart);
    AquaParticlePlay(ParticleMultiStart);
}

void PopupAquaLevelUp::ParticleBurstPlay() {
    AquaParticlePlay(ParticleThumbBurst);
    AquaParticlePlay(ParticleMultiBurst);
}

}  // namespace Tonvale::UI
